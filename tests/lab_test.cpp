// The ground lab under the offscreen platform: every preset opens, the editor
// undoes and redoes, bad numbers change nothing, the window fits a small
// screen, and what the legend shows is what the scene draws.
#include "explorer/ExplorerWindow.h"
#include "labdrawing/Drawing.h"
#include "lab/LabWindow.h"
#include "surface/RecordingSurface.h"

#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <set>

using lab::LabWindow;

namespace {

LabWindow* open_lab()
{
    auto* w = new LabWindow;
    // Closing the window must not delete it, because each test owns it through a unique_ptr and
    // that would free it a second time.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->resize(1024, 768);
    w->show();
    w->activateWindow();
    // A window that never reports itself active only logs a warning; the test that called this
    // carries on regardless.
    if (!QTest::qWaitForWindowActive(w))
        qWarning("window not active");
    return w;
}

// Parses a spec such as "5:30/8" (a layer of speed 5 and thickness 30 over a half-space of speed
// 8) and dereferences the result unchecked, so the spec must parse.
std::vector<ground::Layer> layers_of(const char* spec) { return ground::parse_ground(spec).ground->layers(); }

} // namespace

class LabTest : public QObject {
    Q_OBJECT

private slots:
    // Every preset is loaded into one window in turn, so each load must fully replace the ground,
    // source and table rows left by the preset before it.
    void opensWithEachPreset()
    {
        std::unique_ptr<LabWindow> w(open_lab());
        for (const ground::Preset& p : ground::presets()) {
            QVERIFY2(w->load_preset(p.id), p.id.c_str());
            QCOMPARE(w->ground().layers(), p.ground.layers());
            QCOMPARE(w->source().x, p.source.x);
            QCOMPARE(w->source().depth, p.source.depth);
            QCOMPARE(w->table->rowCount(), p.ground.layer_count());
            // Every receiver's stretch is reached within the time shown.
            for (double x : {w->state().x_lo, w->state().x_hi}) {
                const auto first = w->waves().first_arrival(x);
                // An empty optional, meaning no wave reaches x, fails the check just as an arrival
                // later than kEnd does.
                QVERIFY2(first && first->t <= LabWindow::kEnd, p.id.c_str());
            }
            // Drawing is forced so that each preset is drawn at least once, not just loaded.
            w->scene->render_now();
            w->graph->render_now();
            QVERIFY(!w->table->accessibleDescription().isEmpty());
        }
        // An unknown id must return false rather than leave a half-loaded ground.
        QVERIFY(!w->load_preset("no such ground"));
    }

    void graphsFirstArrivalsAreTheEarliestBranch()
    {
        // A layer 30 thick of speed 5 over 8, a shot at the surface: the
        // direct wave first up to the crossover at 124.90, the head wave after.
        ground::Ground g;
        g.set(layers_of("5:30/8"));
        const ground::Waves waves(g, {0, 0});
        const auto pieces = lab::first_arrivals(waves, 0, 300, 600);
        QCOMPARE(pieces.size(), std::size_t(1));
        for (const lab::FirstPoint& p : pieces.front()) {
            // The values follow from sin ic = 5/8, which gives cos ic ≈ 0.7806 and tan ic ≈
            // 0.8006. The head wave starts at 2·30·0.8006 ≈ 48.04 and arrives at x/8 + 60·0.7806/5
            // = x/8 + 9.3675; beyond 48.04 nothing but the direct wave exists.
            const double direct = p.x / 5, head = p.x >= 48.04 ? p.x / 8 + 9.3675 : INFINITY;
            // The tolerance grows with time: 2e-3·(1 + t), so at t = 40 it is about 0.082.
            QVERIFY2(std::fabs(p.t - std::min(direct, head)) < 2e-3 * (1 + p.t), qPrintable(QString::number(p.x)));
            // Within 0.05 of the crossover both branches take nearly equal times, so either one
            // may win there and the branch is left unchecked.
            const bool head_first = p.x > 124.95, direct_first = p.x < 124.85;
            // For example, at x = 200 the direct wave takes 40 and the head wave 25 + 9.3675 =
            // 34.37, so the head wave must be the one reported.
            if (head_first)
                QCOMPARE(p.branch.kind, ground::BranchKind::Head);
            if (direct_first)
                QCOMPARE(p.branch.kind, ground::BranchKind::Direct);
        }
    }

    void interfaceMarksOfALayerOverAHalfSpace()
    {
        ground::Ground g;
        g.set(layers_of("5:30/8"));
        const ground::Waves waves(g, {0, 0});
        // A single interface gives exactly one mark, and it carries the same critical distance,
        // crossover and intercept worked out in the test above.
        const auto marks = lab::interface_marks(waves, -300, 300);
        QCOMPARE(marks.size(), std::size_t(1));
        QVERIFY(marks[0].head);
        QVERIFY(std::fabs(marks[0].critical_distance - 48.0384) < 1e-3);
        QVERIFY(std::fabs(marks[0].crossover_distance - 124.900) < 1e-3);
        QVERIFY(std::fabs(marks[0].intercept_time - 9.3675) < 1e-3);
        // The slow layer under a fast one sends no head wave along its top.
        ground::Ground hidden;
        // Speed 6 for 20, then 4 for 10, over 8. Going from 6 to 4 has no critical angle; going
        // from 4 to 8 does. The marks are indexed by interface from the top down.
        hidden.set(layers_of("6:20/4:10/8"));
        const auto hidden_marks = lab::interface_marks(ground::Waves(hidden, {0, 0}), -300, 300);
        QVERIFY(!hidden_marks[0].head);
        QVERIFY(hidden_marks[1].head);
    }

    void undoAndRedoRestoreTheGround()
    {
        std::unique_ptr<LabWindow> w(open_lab());
        QVERIFY(w->load_preset("three"));
        const std::vector<ground::Layer> start = w->ground().layers();
        // Undo steps are counted from the index reached after the preset loads, so the checks do
        // not depend on how the stack stood before.
        const int base = w->undo_stack->index();

        // Row 1, column 1 is the second layer's speed. This edit is one undo step.
        QVERIFY(w->edit_cell(1, 1, QStringLiteral("6.5")));
        QCOMPARE(w->ground().layer(1).speed, 6.5);
        // A run of key presses on one boundary is one step.
        w->profile->setFocus();
        w->select(lab::Handle{lab::Handle::Boundary, 0});
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(w->profile, Qt::Key_Down);
        // Three Down presses on the first boundary move it to 23 while leaving the interface below
        // at 50, so the layer under it grows thinner instead of shifting.
        QCOMPARE(w->ground().interface_depth(1), 23.0);
        QCOMPARE(w->ground().interface_depth(2), 50.0); // the boundary below stays
        // Two steps so far: the cell edit, plus the three key presses merged into one.
        QCOMPARE(w->undo_stack->index(), base + 2);
        // A drag is one step too.
        w->end_drag();
        // Two moves on the same speed handle before end_drag must merge into a single step ending
        // at 11.
        w->drag_to(lab::Handle{lab::Handle::Speed, 2}, 10, 0);
        w->drag_to(lab::Handle{lab::Handle::Speed, 2}, 11, 0);
        w->end_drag();
        QCOMPARE(w->ground().layer(2).speed, 11.0);
        QCOMPARE(w->undo_stack->index(), base + 3);

        QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Z undoes only the drag, restoring the preset's speed of 9.
        QCOMPARE(w->ground().layer(2).speed, 9.0);
        // These two undos remove the key run and then the cell edit, in that order, which brings
        // back the loaded preset.
        w->undo_stack->undo();
        w->undo_stack->undo();
        QCOMPARE(w->ground().layers(), start);
        QCOMPARE(w->table->item(1, 1)->text(), QStringLiteral("6"));
        // Ctrl+Shift+Z redoes just the cell edit, and the table must follow the model as well.
        QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w->ground().layer(1).speed, 6.5);
        QCOMPARE(w->table->item(1, 1)->text(), QStringLiteral("6.5"));
    }

    void aDragWithTheMouseIsDrawnWholeWhenLetGo()
    {
        // While a boundary is held the scene and the graph are drafts and the
        // table waits; let go, all three are what a window opened on the new
        // ground shows.
        std::unique_ptr<LabWindow> w(open_lab());
        QVERIFY(w->load_preset("three"));
        w->set_time(10);
        // Events are processed so that the profile has its final size before pixel positions are
        // computed from it.
        QCoreApplication::processEvents(); // laid out before the drag
        const double depth = w->ground().interface_depth(1);
        // The Profile and frame are built the same way the window builds them, so f.py maps the
        // boundary's depth to the row the widget draws it on.
        const lab::Profile p{&w->ground(), w->state().source.depth, lab::depth_to_show(w->ground(), w->state().source),
                             std::nullopt};
        const lab::ProfileFrame f = lab::profile_frame(p, w->profile->width(), w->profile->height());
        // The scan moves right one pixel at a time until pick finds the boundary; if it never
        // does, x stops at f.right and the dragging check below fails.
        double x = f.left;
        while (x < f.right && !lab::pick(p, f, x, f.py(depth)))
            x += 1;
        const QString thickness = w->table->item(0, 0)->text();
        w->profile->on_press(QPointF(x, f.py(depth)));
        QVERIFY(w->dragging());
        // A move 4 units deeper only needs to raise the depth past 3, which leaves room for
        // rounding from pixel to depth.
        w->profile->on_move(QPointF(x, f.py(depth + 4)));
        QVERIFY(w->ground().interface_depth(1) > depth + 3);
        w->scene->render_now();
        w->graph->render_now();
        const QImage scene_draft = w->scene->image(), graph_draft = w->graph->picture().image();
        // While the drag is in progress, the thickness cell still shows the value it had before.
        QCOMPARE(w->table->item(0, 0)->text(), thickness);
        w->profile->on_release();
        QVERIFY(!w->dragging());
        w->scene->render_now();
        w->graph->render_now();
        // After release the scene and graph must be redrawn in full, so they differ from the
        // drafts captured mid-drag.
        QVERIFY(w->scene->image() != scene_draft);
        QVERIFY(w->graph->picture().image() != graph_draft);

        std::unique_ptr<LabWindow> fresh(open_lab());
        QVERIFY(fresh->load_preset("three"));
        // A second window started on the dragged ground, source and units is the reference that
        // the released window must match exactly.
        QVERIFY(fresh->start_with(w->ground(), w->state().source, w->state().units));
        fresh->set_time(10);
        QCoreApplication::processEvents();
        // The sizes must agree, otherwise the pixel-for-pixel image comparisons below would fail
        // on size alone.
        QCOMPARE(w->graph->size(), fresh->graph->size());
        fresh->scene->render_now();
        fresh->graph->render_now();
        QCOMPARE(w->table->item(0, 0)->text(), fresh->table->item(0, 0)->text());
        QVERIFY(w->table->item(0, 0)->text() != thickness);
        QCOMPARE(w->scene->image(), fresh->scene->image());
        QCOMPARE(w->graph->picture().image(), fresh->graph->picture().image());
    }

    void badValuesAreRefusedAndNothingChanges_data()
    {
        // Each row gives a cell (row, column), the text typed into it, and a substring the message
        // must contain.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("says");
        QTest::newRow("not a number") << 0 << 1 << "fast"
                                      << "not a number";
        QTest::newRow("empty") << 0 << 0 << "  "
                               << "empty";
        QTest::newRow("speed zero") << 1 << 1 << "0"
                                    << "Layer 2";
        QTest::newRow("thickness negative") << 0 << 0 << "-3"
                                            << "thickness";
        QTest::newRow("speed falls to zero") << 0 << 2 << "-0.5"
                                             << "before its base";
        // 1e999 overflows to infinity when read, and it must be refused with the same wording as
        // plain text.
        QTest::newRow("not finite") << 0 << 1 << "1e999"
                                    << "not a number";
    }
    void badValuesAreRefusedAndNothingChanges()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, says);
        std::unique_ptr<LabWindow> w(open_lab());
        QVERIFY(w->load_preset("layer"));
        const LabWindow::State before = w->state();
        const int index = w->undo_stack->index();
        // As a student types it into the cell.
        w->table->item(row, column)->setText(typed);
        // A refused value must leave the state unchanged and must not push an undo step.
        QVERIFY(w->state() == before);
        QCOMPARE(w->undo_stack->index(), index);
        QVERIFY(w->message->isVisibleTo(w.get()));
        QVERIFY2(w->message->text().contains(says), qPrintable(w->message->text()));
        QVERIFY(w->message->text().contains(QStringLiteral("Nothing was changed")));
        // The cell shows the number in force again.
        QCOMPARE(w->table->item(0, 1)->text(), QStringLiteral("5"));
    }

    void aSourceWhereTheSpeedIsGoneIsRefused()
    {
        std::unique_ptr<LabWindow> w(open_lab());
        // "5,-0.1" is speed 5 at the surface falling by 0.1 per unit of depth, which reaches 0 at
        // depth 5 / 0.1 = 50.
        QVERIFY(w->start_with(*ground::parse_ground("5,-0.1").ground, {0, 0}));
        const LabWindow::State before = w->state();
        // A source at depth 60 would sit where no speed is left. It is refused, and the depth
        // field keeps showing 0.
        QVERIFY(!w->edit_source(0, 60)); // the speed is 0 at depth 50
        QVERIFY(w->state() == before);
        QVERIFY(w->message->text().contains(QStringLiteral("source")));
        QCOMPARE(w->source_depth_edit->text(), QStringLiteral("0"));
    }

    void atMostFiftyLayers()
    {
        std::unique_ptr<LabWindow> w(open_lab());
        QVERIFY(w->load_preset("layer"));
        // Sixty adds go past the cap on purpose; the extra calls must change nothing, and the
        // button must end up disabled.
        for (int i = 0; i < 60; ++i)
            w->add_layer();
        QCOMPARE(w->ground().layer_count(), ground::kMaxLayers);
        QVERIFY(!w->add_button->isEnabled());
    }

    void fitsASmallScreen()
    {
        std::unique_ptr<LabWindow> w(open_lab());
        // The larger of the size hint and the explicit minimum is what the layout actually
        // enforces.
        const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
        QVERIFY2(least.width() <= 1024 && least.height() <= 768,
                 qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));
        w->resize(1024, 768);
        QCoreApplication::processEvents();
        for (QWidget* part : std::initializer_list<QWidget*>{w->scene, w->time_bar, w->graph, w->table, w->profile}) {
            QVERIFY(part->isVisible());
            // The rectangle is mapped into window coordinates, so a part pushed off-screen is
            // caught by the containment check below.
            const QRect r(part->mapTo(w.get(), QPoint(0, 0)), part->size());
            QVERIFY2(r.width() >= 100 && r.height() >= 40, qPrintable(part->accessibleName()));
            QVERIFY(QRect(QPoint(0, 0), w->size()).contains(r.topLeft()));
        }
    }

    void legendShowsTheStylesTheSceneDraws()
    {
        // Every front drawn strong or faint in a legend entry's colour and
        // line style, and every legend entry drawn as such.
        ground::Ground g;
        g.set(layers_of("4:20/6:30/9"));
        const ground::Waves waves(g, {0, 0});
        // Arrival times are precomputed for the scene's first-arrival overlay, which the drawing
        // reads through scene.times.
        const ground::TimeGrid times = ground::first_arrival_times(g, {0, 0}, -300, 300, 300, 3.75);
        lab::Scene scene;
        scene.waves = &waves;
        scene.t = 12;
        // The view is fitted to the same 900×500 that draw_scene is given.
        scene.view = lab::fit_view(-150, 150, 80, 900, 500);
        scene.times = &times;
        surface::RecordingSurface rec;
        // RecordingSurface stores each drawing call, so colours and line styles can be read back
        // without looking at pixels.
        lab::draw_scene(rec, scene, 900, 500);
        // The legend needs one entry per branch; the check below rules out merged or missing
        // entries.
        const std::vector<lab::LegendEntry> entries = lab::legend(waves, {});
        QCOMPARE(entries.size(), waves.branches().size());
        // The key is red, green, blue and line style; LineColour calls are the only ones kept.
        std::set<std::tuple<int, int, int, int>> drawn; // colour and style of every line
        for (const surface::Call& c : rec.calls())
            if (c.op == surface::Op::LineColour)
                drawn.insert({c.colour.r, c.colour.g, c.colour.b, c.draw_style});
        auto has = [&](surface::Colour c, int style) { return drawn.count({c.r, c.g, c.b, style}) > 0; };
        std::set<std::string> labels;
        for (const lab::LegendEntry& e : entries) {
            // Two entries with the same label could not be told apart, so each label may appear
            // only once.
            QVERIFY(labels.insert(e.label).second); // told apart by name
            QVERIFY2(has(e.style.colour, e.style.line), e.label.c_str());
        }
        int fronts = 0;
        // Fronts at t = 12 with no pieces draw nothing and are skipped.
        for (const ground::Front& f : waves.fronts(scene.t)) {
            if (f.pieces.empty())
                continue;
            ++fronts;
            const lab::Style st = lab::branch_style(f.branch);
            // A front may be drawn at full strength or faint, but it must keep its line style
            // either way.
            QVERIFY(has(st.colour, st.line) || has(lab::faint(st.colour), st.line));
            bool listed = false;
            for (const lab::LegendEntry& e : entries)
                listed = listed || e.style == st;
            QVERIFY(listed);
        }
        // At least three fronts have to be drawn, so the checks above cannot pass on an empty
        // scene.
        QVERIFY(fronts >= 3);
        // Kinds differ by line style, not only by colour.
        QVERIFY(lab::branch_style({ground::BranchKind::Direct, 0}).line !=
                lab::branch_style({ground::BranchKind::Reflected, 1}).line);
        QVERIFY(lab::branch_style({ground::BranchKind::Head, 1}).line !=
                lab::branch_style({ground::BranchKind::Reflected, 1}).line);
    }

    void theExplorerOpensOneLab()
    {
        std::unique_ptr<explorer::ExplorerWindow> explorer(new explorer::ExplorerWindow);
        explorer->setAttribute(Qt::WA_DeleteOnClose, false);
        explorer->show();
        auto* button = explorer->findChild<QPushButton*>(QStringLiteral("lab_button"));
        QVERIFY(button && !button->text().isEmpty());
        // A second click must bring back the existing lab instead of opening another.
        button->click();
        button->click();
        QCOMPARE(explorer->findChildren<LabWindow*>().size(), 1);
        QVERIFY(explorer->findChild<LabWindow*>()->isVisible());
    }

    void badCommandLinesSayWhyInOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        // Each row gives the arguments and a substring that the single line on stderr must
        // contain.
        QTest::newRow("source above the surface") << QStringList{"lab", "--source-depth", "-1"} << "--source-depth";
        QTest::newRow("no speed at the source")
            << QStringList{"lab", "--ground", "5,-0.1", "--source-depth", "60"} << "speed at the source";
        QTest::newRow("unreadable ground") << QStringList{"lab", "--ground", "5:30/x"} << "--ground";
        QTest::newRow("thickness zero") << QStringList{"lab", "--ground", "5:0/8"} << "--ground";
    }
    void badCommandLinesSayWhyInOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        QProcess p;
        // TELLURA_BINARY is supplied at build time as the path of the program under test.
        p.start(QStringLiteral(TELLURA_BINARY), arguments);
        // The 30-second wait fails the test rather than hanging if the program never exits.
        QVERIFY(p.waitForFinished(30000));
        // Exit code 2 is expected for every refused command line, with nothing at all written to
        // stdout.
        QCOMPARE(p.exitCode(), 2);
        const QString err = QString::fromUtf8(p.readAllStandardError()).trimmed();
        QVERIFY2(err.contains(says) && !err.contains(QLatin1Char('\n')), qPrintable(err));
        QVERIFY(p.readAllStandardOutput().isEmpty());
    }

    void spokenSummaryOfTheGround()
    {
        std::unique_ptr<LabWindow> w(open_lab());
        QVERIFY(w->load_preset("crust"));
        // The summary spells out layer count, speeds and thicknesses in words, for screen readers.
        QCOMPARE(w->ground_summary(), QStringLiteral("2 layers: 6.3 km/s for 35 km, then 8.2 km/s below"));
        QVERIFY(w->load_preset("gradient"));
        // A gradient layer is summarized as its starting speed plus its growth per unit of depth.
        QVERIFY(w->ground_summary().contains(QStringLiteral("4 for 20, then 6 growing by 0.05 per unit of depth")));
    }
};

QTEST_MAIN(LabTest)
#include "lab_test.moc"
