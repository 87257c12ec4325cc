// The record section of the ground lab under the offscreen platform: picks
// made from the keyboard and the mouse, picks saved and read back, straight
// lines fitted to a two-layer ground's first arrivals, and the ground kept
// hidden until revealed.
#include "lab/LabWindow.h"
#include "lab/RecordPanel.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

using lab::RecordPanel;

namespace {

ground::Ground ground_of(const char* spec) { return *ground::parse_ground(spec).ground; }

std::vector<double> receivers_0_200_by_5()
{
    std::vector<double> r;
    for (int i = 0; i <= 40; ++i)
        r.push_back(5.0 * i);
    return r;
}

// A panel showing the record of a shot at the surface of 5:30/8.
std::unique_ptr<RecordPanel> two_layer_panel()
{
    auto panel = std::make_unique<RecordPanel>();
    panel->resize(900, 700);
    panel->set_waves(ground::Waves(ground_of("5:30/8"), ground::Source{0, 0}), receivers_0_200_by_5());
    panel->show();
    return panel;
}

std::vector<record::Pick> true_first_arrivals(const ground::Waves& waves, const std::vector<double>& receivers)
{
    std::vector<record::Pick> picks;
    for (double x : receivers)
        if (const auto a = waves.first_arrival(x); a && x > 0)
            picks.push_back({x, a->t});
    return picks;
}

// The number after "name = " in the readout.
double read_value(const QString& readout, const QString& name)
{
    const QRegularExpression re(QRegularExpression::escape(name) + QStringLiteral(" = (-?[0-9.]+)"));
    const QRegularExpressionMatch m = re.match(readout);
    return m.hasMatch() ? m.captured(1).toDouble() : NAN;
}

} // namespace

class RecordPanelTest : public QObject {
    Q_OBJECT

private slots:
    void keyboardSetsMovesAndRemovesAPick()
    {
        auto panel = two_layer_panel();
        QSignalSpy chosen(panel.get(), &RecordPanel::receiver_chosen);
        const double dt = panel->record().interval;
        QVERIFY(dt > 0);
        panel->section->setFocus();

        QTest::keyClick(panel->section, Qt::Key_Right);
        QTest::keyClick(panel->section, Qt::Key_Right);
        QCOMPARE(panel->current_trace(), 2);
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.last().at(0).toDouble(), 10.0);
        QVERIFY(panel->picks().empty());

        // Time runs down the screen: Down is later, Shift moves ten samples.
        QTest::keyClick(panel->section, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(panel->section, Qt::Key_Down);
        QTest::keyClick(panel->section, Qt::Key_Return);
        QCOMPARE(panel->picks().size(), std::size_t(1));
        QCOMPARE(panel->picks()[0].x, 10.0);
        QCOMPARE(panel->picks()[0].t, panel->record().time(11));

        QTest::keyClick(panel->section, Qt::Key_Up);
        QTest::keyClick(panel->section, Qt::Key_Up);
        QCOMPARE(panel->picks()[0].t, panel->record().time(11)); // moved, not yet set
        QTest::keyClick(panel->section, Qt::Key_Enter);
        QCOMPARE(panel->picks().size(), std::size_t(1));
        QCOMPARE(panel->picks()[0].t, panel->record().time(9));

        // With time up, Up is later.
        panel->time_up->setChecked(true);
        QTest::keyClick(panel->section, Qt::Key_Up);
        QTest::keyClick(panel->section, Qt::Key_Return);
        QCOMPARE(panel->picks()[0].t, panel->record().time(10));

        // Another trace keeps its own pick; Delete removes only the current one.
        QTest::keyClick(panel->section, Qt::Key_Left);
        QTest::keyClick(panel->section, Qt::Key_Return);
        QCOMPARE(panel->picks().size(), std::size_t(2));
        QTest::keyClick(panel->section, Qt::Key_Delete);
        QCOMPARE(panel->picks().size(), std::size_t(1));
        QCOMPARE(panel->picks()[0].x, 10.0);
        QVERIFY(panel->section->accessibleDescription().contains(QStringLiteral("41 traces")));
    }

    void clickPicksTheTraceUnderThePointer()
    {
        auto panel = two_layer_panel();
        panel->section->render_now();
        const record::Record& r = panel->record();
        record::SectionView v;
        v.width = panel->section->width();
        v.height = panel->section->height();
        const lab::SectionFrame f = lab::section_frame(r, v);
        const double t = r.time(r.samples / 3);
        QSignalSpy chosen(panel.get(), &RecordPanel::receiver_chosen);
        QTest::mouseClick(panel->section, Qt::LeftButton, {}, QPointF(f.px(100) + 1, f.py(t)).toPoint());
        QCOMPARE(panel->current_trace(), 20);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0].at(0).toDouble(), 100.0);
        QCOMPARE(panel->picks().size(), std::size_t(1));
        QVERIFY(std::abs(panel->picks()[0].t - t) <= (f.t_hi - f.t_lo) / (f.bottom - f.top) + r.interval);
    }

    // The scene's time crosses the record level, and as a V about the
    // source once the time is reduced; the keyboard's mark sits on its trace.
    void drawsTheSceneTimeAndTheMark()
    {
        auto panel = two_layer_panel();
        const surface::Colour now = surface::RGB(200, 40, 40), mark = surface::RGB(0, 140, 60);
        const auto lines_in = [&](surface::Colour c) {
            std::vector<surface::Call> found;
            for (const surface::Call& call : panel->section->picture().kept_calls())
                if (call.op == surface::Op::LineColour && call.colour == c)
                    found.push_back(call);
            return found;
        };
        panel->set_time(10);
        panel->choose_trace(4);
        panel->section->render_now();
        auto level = lines_in(now);
        QCOMPARE(level.size(), std::size_t(1));
        QCOMPARE(level[0].y1, level[0].y2);
        QVERIFY(!lines_in(mark).empty());

        panel->reduce->setChecked(true);
        panel->section->render_now();
        const auto reduced = lines_in(now);
        QVERIFY(reduced.size() > 10);
        // Times fall away from the source at x = 0, at the left edge: time
        // down, the line rises to the right.
        QVERIFY(reduced.front().y1 > reduced.back().y2);
    }

    void savedPicksReadBackEqual()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        auto panel = two_layer_panel();
        panel->auto_pick();
        const std::vector<record::Pick> picks = panel->picks();
        QVERIFY(picks.size() >= 35);
        const QString path = dir.filePath(QStringLiteral("picks.csv"));
        panel->ask_path = [&](QWidget*, bool) { return std::optional<QString>(path); };
        panel->save_button->click();
        QVERIFY(QFile::exists(path));

        auto other = two_layer_panel();
        other->ask_path = panel->ask_path;
        other->open_button->click();
        QCOMPARE(other->picks(), picks);

        // A bad file is refused with its line named; the picks stay.
        QFile bad(dir.filePath(QStringLiteral("bad.csv")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("x,t\n10,0.5\nten,2\n");
        bad.close();
        QVERIFY(!other->open_picks(bad.fileName()));
        QCOMPARE(other->picks(), picks);
        QVERIFY(other->readout_text().contains(QStringLiteral("bad.csv")));
        QVERIFY(!other->open_picks(dir.filePath(QStringLiteral("missing.csv"))));
        QCOMPARE(other->picks(), picks);
    }

    void linesFitTheTwoLayerGround()
    {
        auto panel = two_layer_panel();
        const ground::Waves waves(ground_of("5:30/8"), ground::Source{0, 0});
        panel->set_picks(true_first_arrivals(waves, receivers_0_200_by_5()));
        panel->segments_box->setValue(2);
        panel->lines_button->click();
        const QString text = panel->readout_text();
        QVERIFY2(std::abs(read_value(text, QStringLiteral("v1")) - 5) < 5e-3, qPrintable(text));
        QVERIFY2(std::abs(read_value(text, QStringLiteral("v2")) - 8) < 8e-3, qPrintable(text));
        QVERIFY2(std::abs(read_value(text, QStringLiteral("h1")) - 30) < 3e-2, qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("\u00b1")));
    }

    void hideAndRevealToggleTheTruth()
    {
        auto panel = two_layer_panel();
        const ground::Waves waves(ground_of("5:30/8"), ground::Source{0, 0});
        panel->set_picks(true_first_arrivals(waves, receivers_0_200_by_5()));
        QSignalSpy hidden(panel.get(), &RecordPanel::ground_hidden_changed);
        const QString hide_text = panel->hide_button->text();

        panel->hide_button->click();
        QCOMPARE(hidden.size(), 1);
        QCOMPARE(hidden[0].at(0).toBool(), true);
        QVERIFY(panel->ground_hidden());
        QVERIFY(panel->hide_button->text() != hide_text);
        panel->fit_lines();
        QVERIFY(!panel->readout_text().contains(QStringLiteral("true"), Qt::CaseInsensitive));

        panel->hide_button->click();
        QCOMPARE(hidden.size(), 2);
        QCOMPARE(hidden[1].at(0).toBool(), false);
        QCOMPARE(panel->hide_button->text(), hide_text);
        const QString text = panel->readout_text();
        QVERIFY2(text.contains(QStringLiteral("True ground")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("(true 5.000")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("(true 30.000")), qPrintable(text));
    }

    void followsTheLabAndChoosesItsReceiver()
    {
        lab::LabWindow w;
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.show();
        RecordPanel* panel = w.record_panel;
        QVERIFY(panel);
        QCOMPARE(panel->record().traces(), static_cast<int>(w.receivers().size()));
        QVERIFY(w.load_preset("layer"));
        QCOMPARE(panel->record().receivers, w.receivers());
        QCOMPARE(panel->record().source_x, w.source().x);

        panel->choose_trace(3);
        QCOMPARE(w.receiver(), w.receivers()[3]);
        panel->hide_button->click();
        QVERIFY(w.ground_dock->isHidden());
        panel->hide_button->click();
        QVERIFY(!w.ground_dock->isHidden());
    }
};

QTEST_MAIN(RecordPanelTest)
#include "record_panel_test.moc"
