// The record section of the ground lab under the offscreen platform: picks
// made from the keyboard and the mouse, picks saved and read back, straight
// lines fitted to a two-layer ground's first arrivals, and the ground kept
// hidden until revealed.
#include "lab/LabWindow.h"
#include "lab/RecordPanel.h"
#include "labdrawing/Drawing.h"
#include "record/Segy.h"
#include "surface/RecordingSurface.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <set>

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

// What was found from the picks is drawn in one colour on both graphs.
constexpr surface::Colour kFound = surface::RGB(170, 0, 150);

std::vector<surface::Call> calls_of(const views::PanelView* view, surface::Op op, surface::Colour colour)
{
    std::vector<surface::Call> found;
    for (const surface::Call& call : view->picture().kept_calls())
        if (call.op == op && call.colour == colour)
            found.push_back(call);
    return found;
}

bool printed(const views::PanelView* view, const std::string& text)
{
    for (const surface::Call& call : view->picture().kept_calls())
        if (call.op == surface::Op::Print && call.text == text)
            return true;
    return false;
}

// Samples within half the largest swing of a trace, as a time: the width of
// the wavelet's main lobe.
double lobe_width(const record::Record& r, int trace)
{
    const float* a = r.trace(trace);
    float peak = 0;
    for (int i = 0; i < r.samples; ++i)
        peak = std::max(peak, std::abs(a[i]));
    int above = 0;
    for (int i = 0; i < r.samples; ++i)
        above += a[i] > 0.5f * peak;
    return above * r.interval;
}

// A lab window large enough for the graphs' legends.
std::unique_ptr<lab::LabWindow> big_lab()
{
    auto w = std::make_unique<lab::LabWindow>();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->resize(1500, 1000);
    w->show();
    return w;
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

    // Lines, a gradient and an inversion are all kept and drawn, each in its
    // own line style, until the ground changes and they no longer describe
    // the record; a lesson can hide what they found while the lines stay.
    void everyFitStaysUntilTheGroundChanges()
    {
        auto w = big_lab();
        QVERIFY(w->start_with(ground_of("14.5,0.25"), ground::Source{-50, 50.1}));
        RecordPanel* panel = w->record_panel;
        std::vector<record::Pick> picks;
        for (int x = -100; x <= 100; x += 5)
            picks.push_back({double(x), record::gradient_time(14.5, 0.25, x, -50, 50.1)});
        panel->set_picks(picks);
        panel->fit_lines();
        panel->fit_gradient();
        panel->invert();
        const QString text = panel->readout_text();
        QVERIFY2(panel->fitted_lines() && panel->fitted_gradient() && panel->inverted(), qPrintable(text));
        for (const char* heading : {"Straight lines", "Speed growing with depth", "Herglotz"})
            QVERIFY2(text.contains(QLatin1String(heading)), qPrintable(text));
        w->graph->render_now();
        w->profile->render_now();
        QVERIFY(printed(w->graph, "Fitted lines") && printed(w->graph, "Fitted gradient"));
        QVERIFY(printed(w->profile, "Fitted layers") && printed(w->profile, "Fitted gradient"));
        std::set<int> styles;
        for (const surface::Call& c : w->profile->picture().kept_calls())
            if (c.op == surface::Op::LineColour && c.colour == kFound)
                styles.insert(c.draw_style);
        QCOMPARE(styles.size(), std::size_t{3});

        panel->set_fit_hidden(true);
        w->profile->render_now();
        QVERIFY(calls_of(w->profile, surface::Op::LineColour, kFound).empty());
        QVERIFY(!panel->readout_text().contains(QLatin1String("v0 =")));
        w->graph->render_now();
        QVERIFY(printed(w->graph, "Fitted lines"));
        panel->set_fit_hidden(false);

        // The same ground again changes nothing; another one clears the fits.
        QVERIFY(w->start_with(ground_of("14.5,0.25"), ground::Source{-50, 50.1}));
        QVERIFY(panel->fitted_lines());
        QVERIFY(w->start_with(ground_of("5:30/8"), ground::Source{-50, 50.1}));
        QVERIFY(!panel->fitted_lines() && !panel->fitted_gradient() && !panel->inverted());
        QVERIFY2(panel->readout_text().contains(QLatin1String("the fits were cleared")), qPrintable(panel->readout_text()));
        QCOMPARE(panel->picks().size(), picks.size()); // the student's picks are kept
        w->profile->render_now();
        QVERIFY(calls_of(w->profile, surface::Op::LineColour, kFound).empty());
    }

    // While the ground is hidden the scene shows the surface, the source and
    // the receivers, and nothing that gives the ground away.
    void aHiddenGroundLeavesTheSceneBare()
    {
        const ground::Waves waves(ground_of("5:30/8"), ground::Source{0, 0});
        lab::Scene scene;
        scene.waves = &waves;
        scene.t = 20;
        scene.view = lab::fit_view(-100, 100, 60, 900, 500);
        scene.receivers = receivers_0_200_by_5();
        scene.chosen = 100;
        scene.rays = true;
        const auto lines_and_words = [&] {
            surface::RecordingSurface rec;
            lab::draw_scene(rec, scene, 900, 500);
            std::pair<int, int> n{0, 0};
            for (const surface::Call& c : rec.calls()) {
                n.first += c.op == surface::Op::LineColour;
                n.second += c.op == surface::Op::Print;
            }
            return n;
        };
        const auto shown = lines_and_words();
        scene.ground_hidden = true;
        const auto hidden = lines_and_words();
        // Left: the surface, the receivers' triangles and the source's star.
        QVERIFY(hidden.first <= 1 + 3 * int(scene.receivers.size()) + 4);
        QVERIFY2(shown.first > hidden.first + 50, qPrintable(QString::number(shown.first)));
        QCOMPARE(hidden.second, 0); // no legend of the branches

        auto w = big_lab();
        QVERIFY(w->start_with(ground_of("5:30/8"), ground::Source{0, 0}));
        w->record_panel->set_ground_hidden(true);
        QVERIFY2(w->scene->accessibleDescription().startsWith(QLatin1String("The ground is hidden")),
                 qPrintable(w->scene->accessibleDescription()));
    }

    // A student's copy of a lesson that hides the ground holds the record,
    // not the ground: the student sees the very record the teacher does.
    void aStudentCopyShowsTheTeachersRecord()
    {
        auto teacher = big_lab();
        QVERIFY(teacher->start_with(ground_of("5:30/8"), ground::Source{0, 0}));
        teacher->record_panel->noise_box->setValue(0.05);
        teacher->record_panel->seed_box->setValue(7);
        lessons::Lesson lesson;
        lesson.hidden = {QStringLiteral("ground")};
        lesson.lab = teacher->lesson_state();
        const lessons::ReadResult copy = lessons::read(lessons::write(lessons::student_copy(lesson)));
        QVERIFY2(copy.lesson, qPrintable(copy.error));
        QVERIFY(copy.lesson->lab->ground.isEmpty());

        auto student = big_lab();
        student->apply_lesson_state(*copy.lesson->lab);
        const record::Record& mine = student->record_panel->record();
        const record::Record& theirs = teacher->record_panel->record();
        QCOMPARE(mine.receivers, theirs.receivers);
        QCOMPARE(mine.interval, theirs.interval);
        QCOMPARE(mine.samples, theirs.samples);
        QVERIFY(mine.data == theirs.data);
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

        // A chosen trace shows the rays to its receiver in the scene.
        QVERIFY(!w.show_rays->isChecked());
        panel->choose_trace(3);
        QCOMPARE(w.receiver(), w.receivers()[3]);
        QVERIFY(w.show_rays->isChecked());
        QVERIFY(w.scene->accessibleDescription().contains(QStringLiteral("rays to the receiver")));

        // Hidden: the table and the source go, the speed-depth graph stays
        // for what the picks find, and cannot be edited.
        panel->hide_button->click();
        QVERIFY(w.ground_hidden());
        QVERIFY(w.table->isHidden());
        QVERIFY(w.source_x_edit->isHidden());
        QVERIFY(!w.profile->isHidden());
        const auto before = w.state().layers;
        w.profile->setFocus();
        QTest::keyClick(w.profile, Qt::Key_PageDown);
        QTest::keyClick(w.profile, Qt::Key_Right);
        QVERIFY(!w.selected());
        QVERIFY(w.state().layers == before);
        panel->hide_button->click();
        QVERIFY(!w.table->isHidden());
        QVERIFY(!w.ground_hidden());
    }

    // Variable area: a positive lobe is filled from the trace's base line;
    // a quiet trace is one straight line however many rows it spans.
    void sectionFillsPositiveLobesAndDrawsQuietTracesAsOneLine()
    {
        record::Record r;
        r.receivers = {0, 10, 20};
        r.interval = 0.01;
        r.samples = 500;
        r.data.assign(3 * 500, 0.0f);
        for (int k = 0; k < r.samples; ++k)
            r.trace(1)[k] = static_cast<float>(record::ricker(2, k * r.interval - 2.5));
        record::SectionView v;
        v.width = 400;
        v.height = 300;
        surface::RecordingSurface s;
        record::draw_section(s, r, v);
        const lab::SectionFrame f = lab::section_frame(r, v);
        // The pixels the calls light, without smoothing: a level line those
        // under it, an upright one those of its column from end to end.
        std::set<std::pair<int, int>> lit;
        int quiet = 0;
        const int quiet_column = static_cast<int>(std::floor(f.px(0)));
        for (const surface::Call& c : s.calls()) {
            if (c.op != surface::Op::LineColour || c.colour != surface::RGB(0, 0, 0))
                continue;
            const int x1 = static_cast<int>(std::floor(std::min(c.x1, c.x2)));
            const int x2 = static_cast<int>(std::floor(std::max(c.x1, c.x2)));
            const int y1 = static_cast<int>(std::floor(std::min(c.y1, c.y2)));
            const int y2 = static_cast<int>(std::floor(std::max(c.y1, c.y2)));
            if (x1 == quiet_column && x2 == quiet_column)
                ++quiet;
            for (int x = x1; x <= x2; ++x)
                for (int y = y1; y <= y2; ++y)
                    lit.insert({x, y});
        }
        // The quiet trace: one line down its column.
        QCOMPARE(quiet, 1);
        // The wavelet's positive peak filled from the base out, its trough
        // (under half as deep) only outlined.
        const int base = static_cast<int>(std::floor(f.px(10)));
        const int peak = static_cast<int>(std::floor(f.py(2.5)));
        const int trough = static_cast<int>(std::floor(f.py(2.5 + std::sqrt(1.5) / (M_PI * 2))));
        for (int k = 1; k <= 40; ++k)
            QVERIFY2(lit.count({base + k, peak}), qPrintable(QStringLiteral("column %1 at the peak").arg(k)));
        bool outline = false, inside = false;
        for (int k = 1; k <= 80; ++k)
            (k > 40 ? outline : inside) |= lit.count({base - k, trough}) > 0;
        QVERIFY(outline);
        QVERIFY(!inside);

        // The axis numbers as the language writes them.
        v.decimal_point = ",";
        r.interval = 0.0123; // a duration that is not whole
        surface::RecordingSurface greek;
        record::draw_section(greek, r, v);
        int with_comma = 0;
        for (const surface::Call& c : greek.calls())
            if (c.op == surface::Op::Print) {
                QVERIFY2(c.text.find('.') == std::string::npos, c.text.c_str());
                with_comma += c.text.find(',') != std::string::npos;
            }
        QVERIFY(with_comma > 0);
    }

    // The picks as markers on the travel-time graph with a legend entry, and
    // the fitted lines over them; hidden, the true curves go and the picks stay.
    void picksAndFittedLinesOnTheTravelTimeGraph()
    {
        auto w = big_lab();
        QVERIFY(w->load_preset("layer"));
        RecordPanel* panel = w->record_panel;
        std::vector<record::Pick> picks;
        for (const record::Pick& p : true_first_arrivals(w->waves(), w->receivers()))
            if (p.x > w->source().x)
                picks.push_back(p);
        QVERIFY(picks.size() >= 8);
        panel->set_picks(picks);
        w->graph->render_now();
        const surface::Colour direct = lab::branch_style({ground::BranchKind::Direct, 0}).colour;
        QVERIFY(!calls_of(w->graph, surface::Op::LineColour, direct).empty());
        // One marker a pick, one in the legend.
        auto markers = calls_of(w->graph, surface::Op::FilledBox, kFound);
        QCOMPARE(markers.size(), picks.size() + 1);
        QVERIFY(printed(w->graph, "Picks"));
        // Time runs up the graph: the farther picks, later, stand higher.
        QVERIFY(markers[0].y1 > markers[picks.size() - 1].y1);
        QVERIFY(markers[0].x1 < markers[picks.size() - 1].x1);
        QVERIFY(calls_of(w->graph, surface::Op::LineColour, kFound).empty());

        panel->segments_box->setValue(2);
        panel->fit_lines();
        QVERIFY(panel->fitted_lines());
        w->graph->render_now();
        const auto lines = calls_of(w->graph, surface::Op::LineColour, kFound);
        QVERIFY(lines.size() > 10);
        QVERIFY(printed(w->graph, "Fitted lines"));
        // The fitted lines pass through the noise-free picks' markers.
        markers = calls_of(w->graph, surface::Op::FilledBox, kFound);
        for (std::size_t i = 0; i < picks.size(); ++i) {
            const double cx = 0.5 * (markers[i].x1 + markers[i].x2), cy = 0.5 * (markers[i].y1 + markers[i].y2);
            double nearest = 1e9;
            for (const surface::Call& l : lines)
                for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}})
                    nearest = std::min(nearest, std::hypot(x - cx, y - cy));
            QVERIFY2(nearest < 12, qPrintable(QString::number(nearest)));
        }

        panel->hide_button->click();
        w->graph->render_now();
        QVERIFY(calls_of(w->graph, surface::Op::LineColour, direct).empty());
        QCOMPARE(calls_of(w->graph, surface::Op::FilledBox, kFound).size(), picks.size() + 1);
        QVERIFY(!calls_of(w->graph, surface::Op::LineColour, kFound).empty());
    }

    // Herglotz-Wiechert on the speed-depth graph, where the true line is
    // drawn only once revealed: the drawn speeds are the true ones at their depths.
    void inversionOnTheSpeedDepthGraph()
    {
        auto w = big_lab();
        QVERIFY(w->start_with(ground_of("14.5,0.25"), ground::Source{0, 0}));
        RecordPanel* panel = w->record_panel;
        std::vector<record::Pick> picks;
        for (int x = 2; x <= 100; x += 2)
            picks.push_back({double(x), record::gradient_time(14.5, 0.25, x, 0, 0)});
        panel->set_picks(picks);
        panel->invert();
        QVERIFY(panel->inverted());
        w->profile->render_now();
        const surface::Colour truth = surface::RGB(0, 60, 160);
        QVERIFY(!calls_of(w->profile, surface::Op::LineColour, truth).empty());
        const lab::ProfileFrame f =
            lab::profile_frame(lab::Profile{&w->ground(), 0, lab::depth_to_show(w->ground(), w->source()), {}},
                               w->profile->width(), w->profile->height());
        int checked = 0;
        for (const surface::Call& c : calls_of(w->profile, surface::Op::LineColour, kFound)) {
            if (c.y1 == c.y2)
                continue; // the legend's sample
            const double depth = f.depth_at(c.y1), speed = f.speed_at(c.x1);
            QVERIFY2(std::abs(speed - (14.5 + 0.25 * depth)) < 0.02 * speed,
                     qPrintable(QStringLiteral("%1 at %2").arg(speed).arg(depth)));
            ++checked;
        }
        QVERIFY(checked > 10);
        QVERIFY(printed(w->profile, "Herglotz\u2013Wiechert"));

        panel->hide_button->click();
        w->profile->render_now();
        QVERIFY(calls_of(w->profile, surface::Op::LineColour, truth).empty());
        QVERIFY(calls_of(w->profile, surface::Op::LineColour, kFound).size() > 10);
    }

    // A SEG-Y file opened from the lab's menu shows in the section and is
    // picked like a synthetic record; a bad one changes nothing.
    void opensASegyRecordFromTheMenu()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        record::Record r;
        r.receivers = {10, 20, 30, 40};
        r.interval = 0.004;
        r.samples = 250;
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < r.samples; ++k)
                r.data.push_back(static_cast<float>(record::ricker(25, k * r.interval - 0.1 * (i + 1))));
        std::string error;
        const std::string bytes = record::segy_bytes(r, &error);
        QVERIFY2(error.empty(), error.c_str());
        const auto write = [&](const char* name, const std::string& content) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            if (!file.open(QIODevice::WriteOnly))
                return QString();
            file.write(content.data(), static_cast<qint64>(content.size()));
            return file.fileName();
        };
        const QString good = write("shot.sgy", bytes);
        auto w = big_lab();
        RecordPanel* panel = w->record_panel;
        QString asked = good;
        panel->ask_segy_path = [&](QWidget*) { return std::optional<QString>(asked); };
        // Ctrl+O opens a lesson; a record is Ctrl+Shift+O.
        QCOMPARE(w->open_segy_action->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
        w->open_segy_action->trigger();
        QCOMPARE(panel->record().receivers, r.receivers);
        QCOMPARE(panel->record().data, r.data);
        QVERIFY(!panel->noise_box->isEnabled());
        panel->choose_trace(1);
        QTest::keyClick(panel->section, Qt::Key_Return);
        QCOMPARE(panel->picks().size(), std::size_t(1));
        QCOMPARE(panel->picks()[0].x, 20.0);

        const struct {
            const char* name;
            std::string content;
        } bad[] = {{"cut.sgy", bytes.substr(0, bytes.size() - 100)},
                   {"words.sgy", std::string(5000, 'x')},
                   {"missing.sgy", std::string()}};
        for (const auto& b : bad) {
            asked = std::string(b.name) == "missing.sgy" ? dir.filePath(QStringLiteral("missing.sgy"))
                                                         : write(b.name, b.content);
            w->open_segy_action->trigger();
            QCOMPARE(panel->record().data, r.data);
            QCOMPARE(panel->picks().size(), std::size_t(1));
            const QString first = panel->readout_text().section(QLatin1Char('\n'), 0, 0);
            QVERIFY2(first.contains(QString::fromLatin1(b.name)), qPrintable(first));
        }

        // Receivers all at one place: the file does not give them, and they
        // are asked for; cancelled, the traces are numbered.
        r.receivers.assign(4, 0.0);
        asked = write("unplaced.sgy", record::segy_bytes(r, &error));
        panel->ask_spacing = [](QWidget*) { return std::optional<std::pair<double, double>>({100, -5}); };
        QVERIFY(panel->open_segy(asked));
        QCOMPARE(panel->record().receivers, (std::vector<double>{100, 95, 90, 85}));
        panel->ask_spacing = [](QWidget*) { return std::optional<std::pair<double, double>>(); };
        QVERIFY(panel->open_segy(asked));
        QCOMPARE(panel->record().receivers, (std::vector<double>{1, 2, 3, 4}));
    }

    // The record's noise, seed and wavelet, from the keyboard; picks stay.
    void noiseSeedAndFrequencyRemakeTheRecord()
    {
        auto panel = two_layer_panel();
        for (QAbstractSpinBox* box :
             std::initializer_list<QAbstractSpinBox*>{panel->frequency_box, panel->noise_box, panel->seed_box}) {
            QVERIFY(!box->accessibleName().isEmpty());
            QVERIFY(box->focusPolicy() & Qt::TabFocus);
            QVERIFY(box->isEnabled());
        }
        panel->pick(5, 1.0);
        const std::vector<float> clean = panel->record().data;

        panel->noise_box->setValue(0.05);
        const std::vector<float> noisy = panel->record().data;
        QVERIFY(noisy != clean);
        panel->seed_box->setValue(2);
        QVERIFY(panel->record().data != noisy);
        panel->seed_box->setValue(1);
        QCOMPARE(panel->record().data, noisy);
        panel->noise_box->setValue(0);
        QCOMPARE(panel->record().data, clean);
        QCOMPARE(panel->picks().size(), std::size_t(1));

        // Twice the frequency, half the lobe; from the keyboard.
        panel->frequency_box->setFocus();
        panel->frequency_box->setSingleStep(1);
        QTest::keyClick(panel->frequency_box, Qt::Key_Up);
        QCOMPARE(panel->frequency_box->value(), 1.0);
        const double one = lobe_width(panel->record(), 20);
        QTest::keyClick(panel->frequency_box, Qt::Key_Up);
        const double two = lobe_width(panel->record(), 20);
        QVERIFY2(std::abs(one - 2 * two) <= 3 * panel->record().interval,
                 qPrintable(QStringLiteral("%1 / %2").arg(one).arg(two)));
        QVERIFY(panel->record().interval <= 1 / (10 * 2.0) + 1e-12);
        QCOMPARE(panel->picks().size(), std::size_t(1));
    }
};

QTEST_MAIN(RecordPanelTest)
#include "record_panel_test.moc"
