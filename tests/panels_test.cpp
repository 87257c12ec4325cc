// The explorer's refracted layers, graphs and probe under the offscreen
// platform, driven as a student would, checked against the models.
#include "frames/Frames.h"
#include "explorer/ExplorerWindow.h"
#include "explorer/ModelsColumn.h"
#include "i18n/Language.h"
#include "models/Profile.h"
#include "models/Refracted.h"
#include "simulation/exact.h"
#include "surface/RecordingSurface.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <cmath>
#include <sys/stat.h>

using explorer::ExplorerWindow;
using explorer::ModelsColumn;

namespace {

// Builds a window for one coefficient and launch angle and makes it ready for simulated keys.
// Warnings are routed to qWarning instead of a dialog, so an unexpected one is logged and does not
// block the run. The window is shown and activated, and the test waits until it is active. The
// scene gets focus, so bare key clicks in the tests go to the scene unless they name another
// widget.
std::unique_ptr<ExplorerWindow> open(int coefficient, double degrees)
{
    auto w = std::make_unique<ExplorerWindow>(coefficient, degrees);
    w->set_warn([](QWidget*, const QString& text) { qWarning("unexpected warning: %s", qPrintable(text)); });
    w->show();
    w->activateWindow();
    // Key events need an active window. If the window never becomes active, this is only logged
    // and the test goes on, so later key checks are what fail.
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("window not active");
    w->scene->setFocus();
    return w;
}

// Types text into a spin box the way a user would. The box is focused and its inner line edit is
// fully selected, so the typed text replaces the old value rather than being added to it. Return
// then commits the entry, which is when the box accepts or rejects it.
void type_into(QAbstractSpinBox* box, const QString& text)
{
    QLineEdit* edit = box->findChild<QLineEdit*>();
    box->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The exact travel time along the ground, written out here on its own.
double closed_form_time(double k, double x)
{
    // Travel time from the source to the ground point (x, 0), with speed 14.5 at y = 0 changing by
    // -k per unit of y. When k is zero the ray is straight, so the time is the distance over 14.5.
    // Otherwise the time is acosh(1 + k²r² / (2·c0·14.5)) / |k|, where c0 is the speed at the
    // source. The absolute value keeps the time positive when k is negative. For x = x0, r is
    // |y0|.
    const double x0 = seism1::kSourceX, y0 = seism1::kSourceY;
    // Straight-line distance from the source to the ground point, since the ground is at y = 0.
    const double r = std::hypot(x - x0, y0);
    if (k == 0)
        return r / 14.5;
    // Speed at the source depth, found by running the linear profile from its ground value of 14.5
    // down to y0.
    const double c0 = 14.5 - k * y0;
    return std::acosh(1 + k * k * r * r / (2 * c0 * 14.5)) / std::fabs(k);
}

// Records the calls the scene makes for the window's current time, shown flags and view into a
// RecordingSurface instead of pixels. Tests can then match ops, colours and model coordinates
// exactly. The models column's extras are passed in, as the scene passes them, and the scene's own
// width and height are used, so the result matches what is on screen. The calls are copied out
// into a vector before the recorder goes away.
std::vector<surface::Call> scene_calls(const ExplorerWindow& w)
{
    surface::RecordingSurface rec;
    const seism1::SceneExtras extras = w.models_column->extras(w.time(), w.shown());
    w.model().draw(rec, w.time(), w.shown(), w.view(), w.scene->width(), w.scene->height(), {}, &extras);
    return {rec.calls().begin(), rec.calls().end()};
}

} // namespace

// QtTest fixture. Each slot ending in _data supplies the rows for the slot of the same name
// without that suffix. The other slot is then run once per row, reading the row with QFETCH.
class PanelsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row has a coefficient as an integer scroll value (the row names give it divided by
    // 100), a thickness as the text to type, and a number of Right presses, which is the time to
    // step to.
    void errorReadoutMatchesTheModels_data()
    {
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<int>("steps");
        QTest::newRow("0.25, d 0.2, t 9") << 25 << "0.2" << 9;
        QTest::newRow("0.25, d 2, t 5") << 25 << "2" << 5;
        QTest::newRow("0.10, d 0.05, t 3") << 10 << "0.05" << 3;
        QTest::newRow("-0.10, d 1, t 4") << -10 << "1" << 4;
    }
    void errorReadoutMatchesTheModels()
    {
        QFETCH(int, coefficient);
        QFETCH(QString, thickness);
        QFETCH(int, steps);
        auto w = open(coefficient, 0);
        ModelsColumn* c = w->models_column;
        type_into(c->thickness_spin, thickness);
        const double d = thickness.toDouble();
        QCOMPARE(c->thickness(), d);
        // Each Right press in the scene advances the time by one unit, so for example 9 presses
        // must give time 9.0, as the next comparison checks.
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(w->scene, Qt::Key_Right);
        QCOMPARE(w->time(), double(steps));
        // The models' own functions, on a model made here.
        const models::Medium m = models::medium_from_scroll(coefficient);
        const models::RefractedModel refracted(m, d);
        std::vector<models::FrontPoint> rp, sp;
        // One front point per fan ray at the stepped time, from the refracted layers and from
        // straight rays through the same layers.
        for (int i = 0; i < models::kFanRays; ++i) {
            rp.push_back(refracted.point(i, steps));
            sp.push_back(models::straight_ray_point(m, d, i, steps));
        }
        const models::FrontError re = models::front_error(m, steps, rp);
        const models::FrontError se = models::front_error(m, steps, sp);
        // counted is how many points entered the error. Requiring it to be above zero keeps the
        // largest error from passing on an empty set.
        QVERIFY(re.counted > 0 && se.counted > 0);
        // Exact equality is required: both sides run the same functions on the same medium,
        // thickness and time, so any difference means the column used other inputs.
        QCOMPARE(c->models().refracted_error(steps).largest, re.largest);
        QCOMPARE(c->models().straight_error(steps).largest, se.largest);
        // Formats an error as the readout does: four decimals below 1, two decimals from 1 up.
        auto shown = [](double e) { return i18n::decimal(e, e < 1 ? 4 : 2); };
        const QString text = c->errors->text();
        // QVERIFY2 prints the whole readout on failure, so a wording or rounding mismatch can be
        // seen directly.
        QVERIFY2(text.contains(QStringLiteral("refracted layers %1").arg(shown(re.largest))), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("straight rays, same layers %1").arg(shown(se.largest))),
                 qPrintable(text));
        // The thinner layers refract closer to the exact front; straight rays do not.
        if (coefficient == 25 && d == 0.2)
            QVERIFY(re.largest < 1 && se.largest > 50);
    }

    // At angle -30 and time 7.5, the refracted front's dots must be exactly the model's travelling
    // points below ground, in fan order. They must appear only after the check box is ticked.
    void refractedFrontIsDrawnWhereTheModelPutsIt()
    {
        auto w = open(25, -30);
        w->set_time(7.5);
        const models::Medium m = models::medium_from_scroll(25);
        const models::RefractedModel refracted(m, models::kDefaultThickness);
        // Collects the position of every single-pixel call in the refracted colour. These are the
        // dots of the refracted front.
        auto dots = [&] {
            std::vector<QPointF> out;
            for (const surface::Call& call : scene_calls(*w))
                if (call.op == surface::Op::PSet && call.colour == seism1::kExploreRefracted)
                    out.emplace_back(call.x1, call.y1);
            return out;
        };
        // The refracted front is off at first, so no such dots may be drawn.
        QVERIFY(dots().empty());
        QTest::keyClick(w->models_column->show_refracted, Qt::Key_Space);
        QVERIFY(w->shown().refracted);
        const std::vector<QPointF> drawn = dots();
        std::vector<QPointF> expected;
        for (int i = 0; i < models::kFanRays; ++i) {
            const models::FrontPoint p = refracted.point(i, 7.5);
            // Points from rays that have stopped, or that are not strictly below ground (y < 0),
            // are not expected on screen. They are cast to float because the recorded calls hold
            // floats.
            if (p.state == models::RayEnd::Travelling && p.y < 0)
                expected.emplace_back(float(p.x), float(p.y));
        }
        // More than 20 points makes sure the point-by-point comparison below has something real to
        // compare.
        QVERIFY(expected.size() > 20);
        QCOMPARE(drawn.size(), expected.size());
        // The dots are compared by index, so the scene must draw them in the same order as the fan
        // rays.
        for (std::size_t i = 0; i < drawn.size(); ++i)
            QCOMPARE(drawn[i], expected[i]);
        // Without the flag the scene is drawn exactly as before, extras or not.
        w->models_column->show_refracted->setChecked(false);
        surface::RecordingSurface plain, with;
        const seism1::ExploreShown shown = w->shown();
        seism1::SceneExtras nothing;
        // The same frame is drawn at a fixed 640 by 480, once without extras and once with empty
        // extras. The two must record the same number of calls.
        w->model().draw(plain, 7.5, shown, w->view(), 640, 480);
        w->model().draw(with, 7.5, shown, w->view(), 640, 480, {}, &nothing);
        QCOMPARE(with.calls().size(), plain.calls().size());
    }

    // Right presses each move the cursor 0.5 from x = 0. A negative count means that many
    // Shift+Left presses, each moving it -5. So 75 presses give 37.5 and -16 gives -80.
    void cursorReadsTheArrivingRay_data()
    {
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<int>("clicks"); // Right presses from x = 0, Shift+Left when negative
        QTest::newRow("0.25, x 0") << 25 << 0;
        QTest::newRow("0.25, x 37.5") << 25 << 75;
        QTest::newRow("0.25, x -80") << 25 << -16;
        QTest::newRow("0.00, x 20") << 0 << 40;
        QTest::newRow("-0.05, x 12") << -5 << 24;
    }
    void cursorReadsTheArrivingRay()
    {
        QFETCH(int, coefficient);
        QFETCH(int, clicks);
        auto w = open(coefficient, 0);
        explorer::TravelTimePanel* panel = w->models_column->travel_times;
        // The graph is focused first, so the arrow keys move its cursor rather than the scene's
        // time.
        panel->graph->setFocus();
        for (int i = 0; i < std::abs(clicks); ++i)
            QTest::keyClick(panel->graph, clicks > 0 ? Qt::Key_Right : Qt::Key_Left,
                            clicks > 0 ? Qt::NoModifier : Qt::ShiftModifier);
        // The expected cursor position, following the same rule as the key presses: for example
        // clicks = 24 gives 12, and clicks = -16 gives -80.
        const double x = clicks >= 0 ? clicks * 0.5 : clicks * 5.0;
        QCOMPARE(panel->cursor(), x);
        const models::Medium m = models::medium_from_scroll(coefficient);
        // The exact ray reaching the ground at x and its ray parameter p. Every row places x where
        // such a ray arrives.
        const models::ExactArrival arrival = models::exact_arrival(m, x);
        QVERIFY(arrival.reached);
        // At the cursor, the exact curve's slope must equal p to within 1e-9, and its time must
        // equal the closed form written out above.
        const auto exact = panel->reading(models::Model::Exact);
        QVERIFY(exact.valid);
        QVERIFY2(std::fabs(exact.slope - arrival.p) < 1e-9, qPrintable(QString::number(exact.slope - arrival.p)));
        QVERIFY(std::fabs(exact.t - closed_form_time(m.k, x)) < 1e-9);
        // The refracted layers' first arrival: the same p, nearly.
        const auto refracted = panel->reading(models::Model::Refracted);
        QVERIFY(refracted.valid);
        QVERIFY2(std::fabs(refracted.slope - arrival.p) < 2e-3,
                 qPrintable(QString::number(refracted.slope - arrival.p)));
        QVERIFY(std::fabs(refracted.t - exact.t) < 0.05);
        // The graph's accessible description must state the exact time to three decimals.
        QVERIFY(panel->graph->accessibleDescription().contains(i18n::decimal(exact.t, 3)));

        // Reduced time: T - |x - x0| / v, and v must be above 0.
        QTest::keyClick(panel->reduced, Qt::Key_Space);
        type_into(panel->reduce_speed_box, QStringLiteral("20"));
        const auto reduced = panel->reading(models::Model::Exact);
        // With speed 20, the reduced time is the exact time minus |x - x0| / 20, to within
        // rounding.
        QVERIFY(std::fabs(reduced.t - (exact.t - std::fabs(x - m.x0) / 20)) < 1e-12);
        // A negative speed is rejected. The box keeps 20 and shows a message quoting the input.
        // Zero is rejected the same way, because the speed must be above 0.
        type_into(panel->reduce_speed_box, QStringLiteral("-3"));
        QCOMPARE(panel->reduce_speed_box->value(), 20.0);
        QVERIFY(panel->message->isVisible());
        QVERIFY(panel->message->text().contains(QStringLiteral("\u201C-3\u201D is not a speed")));
        type_into(panel->reduce_speed_box, QStringLiteral("0"));
        QCOMPARE(panel->reduce_speed_box->value(), 20.0);
    }

    // A left click on the graph moves the cursor to the data x under the click and gives the graph
    // focus. The graph is rendered first, and graph->data_x(px) is the pixel-to-data mapping the
    // click is checked against.
    void cursorFollowsTheMouse()
    {
        auto w = open(25, 0);
        explorer::PanelView* graph = w->models_column->travel_times->graph;
        graph->render_now();
        // Three quarters of the way across, halfway down.
        const int px = graph->width() * 3 / 4;
        QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, QPoint(px, graph->height() / 2));
        QCOMPARE(w->models_column->travel_times->cursor(), graph->data_x(px));
        QVERIFY(graph->hasFocus());
    }

    // Each ] press moves the probe time from 3 by +0.1, and each [ press by -0.1. So 5 gives 3.5,
    // -20 gives 1, -8 gives 2.2, 30 gives 6 and 11 gives 4.1.
    void probeReadsSnellAndARightAngle_data()
    {
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("forward"); // presses of ]
        QTest::newRow("0.25, -30, t 3.5") << 25 << -30.0 << 5;
        QTest::newRow("0.25, -30, t 1") << 25 << -30.0 << -20;
        QTest::newRow("0.10, 20, t 2.2") << 10 << 20.0 << -8;
        QTest::newRow("-0.10, -10, t 6") << -10 << -10.0 << 30;
        QTest::newRow("0.30, -60, t 4.1") << 30 << -60.0 << 11;
    }
    void probeReadsSnellAndARightAngle()
    {
        QFETCH(int, coefficient);
        QFETCH(double, degrees);
        QFETCH(int, forward);
        auto w = open(coefficient, degrees);
        ModelsColumn* c = w->models_column;
        // The probe starts off. The first bracket press both turns it on and moves it, as the
        // following checks show.
        QVERIFY(!c->probe_on());
        // [ and ] turn the probe on and move it, from the scene.
        for (int i = 0; i < std::abs(forward); ++i)
            QTest::keyClick(w->scene, forward > 0 ? Qt::Key_BracketRight : Qt::Key_BracketLeft);
        QVERIFY(c->probe_on());
        QVERIFY(std::fabs(c->probe_time() - (3 + 0.1 * forward)) < 1e-9);
        const models::ProbeReading r = c->probe_reading();
        // The launched ray's own parameter p. By Snell's law, sin θ / v must equal p at any point
        // along the ray, including the probe. The tolerance is relative once p exceeds 1.
        const double p = seism1::TimedRay(degrees, seism1::Simulation::coefficient_from_scroll(coefficient),
                                          seism1::kSourceX, seism1::kSourceY)
                             .p();
        QVERIFY2(std::fabs(r.sin_over_speed - p) < 1e-9 * std::max(1.0, p),
                 qPrintable(QString::number(r.sin_over_speed - p)));
        QVERIFY(r.has_front);
        // The exact front must cross the ray at a right angle, and the probe must lie on that
        // front.
        QVERIFY2(std::fabs(r.front_angle - 90) < 1e-6, qPrintable(QString::number(r.front_angle)));
        QVERIFY(r.off_front < 1e-6);
        // The probe lies on the ray where the scene draws it.
        const seism1::RayTip q = w->model().ray().at(c->probe_time());
        QVERIFY(std::fabs(r.x - q.x) < 1e-6 && std::fabs(r.y - q.y) < 1e-6);
        const QString text = c->probe_readout->text();
        QVERIFY2(text.contains(QStringLiteral("sin \u03B8 / v = %1").arg(i18n::decimal(p, 6))), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("exact front: 90.00\u00B0")));
    }

    // Dragging from the probe's pixel to where the ray is at time 5 must move the probe time there
    // without panning. A drag that starts away from the probe must pan and leave the probe alone.
    void probeIsDraggedAlongTheRay()
    {
        auto w = open(25, -30);
        ModelsColumn* c = w->models_column;
        QTest::keyClick(c->show_probe, Qt::Key_Space);
        w->scene->render_now();
        // Maps model coordinates to widget pixels. The view centre sits at the widget centre, and
        // y is flipped because screen y grows downward. Rounding to whole pixels is why the probe
        // time is only checked to 0.05.
        auto pixel = [&](double x, double y) {
            const seism1::ExploreView& v = w->view();
            return QPoint(int(std::lround(w->scene->width() / 2.0 + (x - v.centre_x) * v.pixels_per_unit)),
                          int(std::lround(w->scene->height() / 2.0 - (y - v.centre_y) * v.pixels_per_unit)));
        };
        const seism1::RayTip from = w->model().ray().at(c->probe_time());
        const seism1::RayTip to = w->model().ray().at(5.0);
        const seism1::ExploreView before = w->view();
        QTest::mousePress(w->scene, Qt::LeftButton, Qt::NoModifier, pixel(from.x, from.y));
        QTest::mouseMove(w->scene, pixel(to.x, to.y));
        QTest::mouseRelease(w->scene, Qt::LeftButton, Qt::NoModifier, pixel(to.x, to.y));
        QVERIFY2(std::fabs(c->probe_time() - 5.0) < 0.05, qPrintable(QString::number(c->probe_time())));
        QCOMPARE(w->view().centre_x, before.centre_x); // the view did not pan
        // Away from the probe a drag pans as before.
        QTest::mousePress(w->scene, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseMove(w->scene, QPoint(45, 5));
        QTest::mouseRelease(w->scene, Qt::LeftButton, Qt::NoModifier, QPoint(45, 5));
        // The press at (5, 5) is taken as away from the probe. The 40-pixel drag must change the
        // view centre.
        QVERIFY(w->view().centre_x != before.centre_x);
        QVERIFY(std::fabs(c->probe_time() - 5.0) < 0.05);
    }

    // Every row launches a ray that turns in the medium, including -170, which points down and to
    // the left.
    void turningDepthIsTheRaysDeepestPoint_data()
    {
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<double>("degrees");
        QTest::newRow("0.25, -30") << 25 << -30.0;
        QTest::newRow("0.25, 0") << 25 << 0.0;
        QTest::newRow("0.10, -45") << 10 << -45.0;
        QTest::newRow("0.30, -170") << 30 << -170.0;
    }
    void turningDepthIsTheRaysDeepestPoint()
    {
        QFETCH(int, coefficient);
        QFETCH(double, degrees);
        auto w = open(coefficient, degrees);
        const models::SpeedProfile& profile = w->models_column->models().profile();
        QVERIFY(profile.ray.turns);
        const seism1::TimedRay& ray = w->model().ray();
        double deepest = 0;
        // The path up to its emergence is sampled every 0.001, with at most 1 << 20 points.
        // deepest starts at the ground (0) and tracks the lowest y. Its negation is a depth,
        // compared with the profile's turning depth.
        for (const seism1::RayPoint& q : ray.path(ray.emergence_time(), 0.001, 1 << 20))
            deepest = std::min(deepest, q.y);
        QVERIFY2(std::fabs(-deepest - profile.ray.turning_depth) < 1e-6,
                 qPrintable(QString::number(-deepest - profile.ray.turning_depth)));
        // The scene marks that depth; the speed-depth readout gives it.
        bool marked = false;
        // marked keeps only the result of the last call in the turning colour. That last call must
        // sit exactly at y = -turning_depth.
        for (const surface::Call& call : scene_calls(*w))
            if (call.op == surface::Op::PSet && call.colour == seism1::kExploreTurning)
                marked = call.y1 == float(-profile.ray.turning_depth);
        QVERIFY(marked);
        // The speed-depth readout must give the turning depth to two decimals.
        QVERIFY(w->models_column->speed_depth->readout->text().contains(i18n::decimal(profile.ray.turning_depth, 2)));
    }

    // What the depth where the speed is 1/p is to the launched ray, over the
    // signs of the coefficient and of the launch direction: decided by the
    // profile, borne out by the exact ray followed in time, and said so in
    // the speed-depth readout.
    void levelDepthIsNamedForWhatItIsToTheRay_data()
    {
        using models::LevelPoint;
        // The level kind is stored as an int, because the column holds a plain type.
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("words");
        const QString deepest = "at its deepest point", highest = "at its highest point";
        const QString away = "heads away from there", above = "only above the ground";
        QTest::newRow("speed grows, down") << 25 << -30.0 << int(LevelPoint::Deepest) << deepest;
        QTest::newRow("speed grows, level") << 25 << 0.0 << int(LevelPoint::Deepest) << deepest;
        QTest::newRow("speed grows, down to the left") << 25 << -150.0 << int(LevelPoint::Deepest) << deepest;
        QTest::newRow("speed grows, up") << 25 << 30.0 << int(LevelPoint::NotOnPath) << away;
        QTest::newRow("speed grows, up to the left") << 10 << 150.0 << int(LevelPoint::NotOnPath) << away;
        QTest::newRow("speed falls, up") << -10 << 30.0 << int(LevelPoint::Highest) << highest;
        QTest::newRow("speed falls, level") << -10 << 0.0 << int(LevelPoint::Highest) << highest;
        QTest::newRow("speed falls, down") << -10 << -30.0 << int(LevelPoint::NotOnPath) << away;
        QTest::newRow("speed falls, steeply up") << -10 << 60.0 << int(LevelPoint::AboveGround) << above;
        QTest::newRow("speed falls, steeply down") << -10 << -60.0 << int(LevelPoint::AboveGround) << above;
        QTest::newRow("same speed") << 0 << -30.0 << int(LevelPoint::None) << "same at every depth";
        QTest::newRow("straight down") << 25 << -90.0 << int(LevelPoint::None) << "never runs level";
    }
    void levelDepthIsNamedForWhatItIsToTheRay()
    {
        QFETCH(int, coefficient);
        QFETCH(double, degrees);
        QFETCH(int, level);
        QFETCH(QString, words);
        const models::Medium m = models::medium_from_scroll(coefficient);
        // profile_ray classifies the level depth from the medium and angle alone. The ray is then
        // followed in time to confirm the class.
        const models::ProfileRay r = models::profile_ray(m, degrees);
        QCOMPARE(int(r.level), level);

        // Followed in time: where the ray runs level, and how deep and how
        // high it goes.
        const models::ExactRayPath path(m, degrees);
        // lowest and highest are depths (-y), both starting at the source depth. lowest keeps the
        // largest depth reached and highest the smallest. previous_dy holds the vertical direction
        // at launch.
        double lowest = -m.y0, highest = -m.y0, previous_dy = path.at(0).dy;
        bool runs_level = std::fabs(previous_dy) < 1e-9; // sent level
        // 20000 even samples over the path's duration. A change in the sign of dy between two
        // samples means the ray ran level somewhere between them.
        for (int i = 1; i <= 20000; ++i) {
            const models::ExactRayPath::State q = path.at(path.end_time() * i / 20000);
            lowest = std::max(lowest, -q.y);
            highest = std::min(highest, -q.y);
            runs_level = runs_level || (q.dy > 0) != (previous_dy > 0);
            previous_dy = q.dy;
        }
        // Deepest and Highest must have levelled at the profile's depth, to within the sampling
        // error of 1e-3. NotOnPath must never level, and its depth must lie more than 1 beyond the
        // depths the ray reaches. The other kinds must never level.
        switch (models::LevelPoint(level)) {
        case models::LevelPoint::Deepest:
            QVERIFY(runs_level);
            QVERIFY2(std::fabs(lowest - r.turning_depth) < 1e-3, qPrintable(QString::number(lowest)));
            break;
        case models::LevelPoint::Highest:
            QVERIFY(runs_level);
            QVERIFY2(std::fabs(highest - r.turning_depth) < 1e-3, qPrintable(QString::number(highest)));
            break;
        case models::LevelPoint::NotOnPath:
            QVERIFY(!runs_level);
            QVERIFY(r.turning_depth > 0);
            QVERIFY2(r.turning_depth > lowest + 1 || r.turning_depth < highest - 1,
                     qPrintable(QStringLiteral("%1 in %2 to %3").arg(r.turning_depth).arg(highest).arg(lowest)));
            break;
        case models::LevelPoint::AboveGround:
        case models::LevelPoint::None:
            QVERIFY(!runs_level);
            break;
        }

        // The window's profile must give the same class, and the readout must use the row's words
        // for it.
        auto w = open(coefficient, degrees);
        QCOMPARE(int(w->models_column->models().profile().ray.level), level);
        const QString readout = w->models_column->speed_depth->readout->text();
        QVERIFY2(readout.contains(words), qPrintable(readout));
    }

    // shadow says whether the ground has an unlit stretch. arrives says whether the launched ray
    // itself comes up.
    void shadowZoneIsShaded_data()
    {
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<bool>("shadow");
        QTest::addColumn<bool>("arrives");
        QTest::newRow("-0.10, down 10") << -10 << -10.0 << true << false;
        QTest::newRow("-0.05, up 45") << -5 << 45.0 << true << true;
        QTest::newRow("0.25, down 30") << 25 << -30.0 << false << true;
    }
    void shadowZoneIsShaded()
    {
        QFETCH(int, coefficient);
        QFETCH(double, degrees);
        QFETCH(bool, shadow);
        QFETCH(bool, arrives);
        auto w = open(coefficient, degrees);
        w->scene->setFocus();
        // Far enough out that both ends of the shadow are in view on a small screen.
        QTest::keyClick(w->scene, Qt::Key_Minus, Qt::NoModifier);
        QTest::keyClick(w->scene, Qt::Key_Minus);
        QTest::keyClick(w->scene, Qt::Key_Minus);
        QTest::keyClick(w->scene, Qt::Key_Minus);
        // The lit stretch of ground, from lo to hi, and whether a shadow exists at all.
        const models::LitGround lit = models::lit_ground(models::medium_from_scroll(coefficient));
        QCOMPARE(lit.shadow, shadow);
        std::vector<std::pair<float, float>> shaded;
        // Collects the x extent of each filled box drawn in the shadow colour.
        for (const surface::Call& call : scene_calls(*w))
            if (call.op == surface::Op::FilledBox && call.colour == seism1::kExploreShadow)
                shaded.emplace_back(call.x1, call.x2);
        if (!shadow) {
            QVERIFY(shaded.empty());
        } else {
            // The shadow is drawn as two boxes, the first ending at lit.lo and the second starting
            // at lit.hi. It therefore covers the ground on both sides of the lit stretch, in that
            // order.
            QCOMPARE(shaded.size(), std::size_t(2));
            QCOMPARE(shaded[0].second, float(lit.lo));
            QCOMPARE(shaded[1].first, float(lit.hi));
        }
        // After the End key, the window's readout and the graph's description must both say the
        // ray never reaches the ground exactly when the row says it does not arrive.
        QTest::keyClick(w->scene, Qt::Key_End);
        QCOMPARE(w->readout->text().contains("Never reaches the ground"), !arrives);
        QCOMPARE(w->models_column->travel_times->graph->accessibleDescription().contains(
                     "the launched ray never reaches the ground"),
                 !arrives);
    }

    // The first two rows arrive inside the graph's ground range. The third arrives beyond it.
    void cursorSnapsToTheLaunchedRaysArrival_data()
    {
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<double>("degrees");
        QTest::newRow("0.25, 30 degrees: on the graph") << 25 << 30.0;
        QTest::newRow("-0.05, 60 degrees: on the graph") << -5 << 60.0;
        QTest::newRow("0.00, 10 degrees: beyond its end") << 0 << 10.0;
    }
    void cursorSnapsToTheLaunchedRaysArrival()
    {
        QFETCH(int, coefficient);
        QFETCH(double, degrees);
        auto w = open(coefficient, degrees);
        explorer::TravelTimePanel* panel = w->models_column->travel_times;
        const models::Medium m = models::medium_from_scroll(coefficient);
        // Every row's exact ray reaches the ground. The snap target is its ground x, which may lie
        // outside the graph.
        const seism1::ExactRay e = seism1::exact_ray(degrees, m.k, m.x0, m.y0);
        QVERIFY(e.reaches_ground);
        // The default ground range gives the graph's x limits, and on_graph tests the arrival
        // against them inclusively.
        const models::GroundRange range;
        const bool on_graph = e.ground_x >= range.x_lo && e.ground_x <= range.x_hi;
        panel->graph->setFocus();
        // A on the focused graph asks for a snap. The snap button is enabled only when there is an
        // on-graph arrival to snap to.
        QTest::keyClick(panel->graph, Qt::Key_A);
        QCOMPARE(panel->snap_button->isEnabled(), on_graph);
        std::vector<std::string> printed;
        surface::RecordingSurface rec;
        // The panel is drawn into a recorder to collect its printed lines. The off-graph sentence
        // must appear exactly once when the arrival is off the graph, and never otherwise.
        models::draw_travel_time_panel(rec, panel->panel(), explorer::PanelWords::labels());
        for (const surface::Call& c : rec.calls())
            if (c.op == surface::Op::Print)
                printed.push_back(c.text);
        const std::string off = "The launched ray arrives off the graph, at x = " + i18n::decimal(e.ground_x, 2).toStdString();
        QCOMPARE(std::count(printed.begin(), printed.end(), off), on_graph ? 0 : 1);
        if (!on_graph) {
            // The cursor still starts at 0, so an off-graph arrival leaves it there.
            QCOMPARE(panel->cursor(), 0.0); // nothing to snap to: the cursor stays
            return;
        }
        // An on-graph snap puts the cursor exactly on the arrival. There the exact time and slope
        // equal the ray's travel time and its p.
        QCOMPARE(panel->cursor(), e.ground_x);
        const auto exact = panel->reading(models::Model::Exact);
        QVERIFY(std::fabs(exact.t - e.travel_time) < 1e-9);
        QVERIFY(std::fabs(exact.slope - models::exact_arrival(m, e.ground_x).p) < 1e-9);
        // The button does the same from anywhere.
        panel->set_cursor(-90);
        panel->snap_button->click();
        QCOMPARE(panel->cursor(), e.ground_x);
    }

    // The save hooks are installed on both graphs. The path callback returns path, which is
    // captured by reference, so each step chooses its file by setting path before pressing Ctrl+S.
    // Warnings are collected. The replace prompt counts its calls and answers with replace, which
    // stays false.
    void ctrlSSavesAGraph()
    {
        QTemporaryDir dir;
        auto w = open(25, -30);
        QStringList warnings;
        std::optional<QString> path;
        int confirmations = 0;
        bool replace = false;
        for (explorer::PanelView* g : {w->models_column->travel_times->graph, w->models_column->speed_depth->graph}) {
            g->set_ask_path([&](QWidget*, const QString&) { return path; });
            g->set_warn([&](QWidget*, const QString& text) { warnings << text; });
            g->set_confirm_replace([&](QWidget*, const QString&) {
                ++confirmations;
                return replace;
            });
        }
        explorer::PanelView* travel = w->models_column->travel_times->graph;
        explorer::PanelView* depth = w->models_column->speed_depth->graph;
        // Without its caption, a saved graph is the one on the screen.
        travel->setFocus();
        // With the caption off, the saved PNG must match the on-screen picture pixel for pixel.
        // Both are converted to RGB32 so that a difference in format alone does not fail the test.
        travel->set_caption_on(false);
        path = dir.filePath("times.png");
        QTest::keyClick(travel, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(warnings.isEmpty());
        const QImage png(*path);
        QCOMPARE(png.size(), travel->picture().image().size());
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32),
                 travel->picture().image().convertToFormat(QImage::Format_RGB32));
        // With it (the dialog's tick box is on at first), the whole graph and
        // under it a line saying what made it.
        travel->set_caption_on(true);
        path = dir.filePath("times-captioned.png");
        QTest::keyClick(travel, Qt::Key_S, Qt::ControlModifier);
        const QImage captioned = QImage(*path).convertToFormat(QImage::Format_RGB32);
        // The captioned image is taller by exactly the caption band. More than 100 dark pixels
        // (gray below 128) in the band show that text was written there. Above the band, under 1%
        // of pixels may differ from the uncaptioned save.
        QCOMPARE(captioned.size(), png.size() + QSize(0, frames::kCaptionBand));
        int inked_in_band = 0;
        for (int y = png.height(); y < captioned.height(); ++y)
            for (int x = 0; x < captioned.width(); ++x)
                inked_in_band += qGray(captioned.pixel(x, y)) < 128;
        QVERIFY(inked_in_band > 100);
        int differ = 0;
        const QImage shown = png.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                differ += captioned.pixel(x, y) != shown.pixel(x, y);
        QVERIFY2(differ < png.width() * png.height() / 100, qPrintable(QString::number(differ)));

        depth->setFocus();
        // The .svg name gives an SVG file. The caption appears in it HTML-escaped, as XML text
        // requires.
        path = dir.filePath("depth.svg");
        QTest::keyClick(depth, Qt::Key_S, Qt::ControlModifier);
        QFile svg(*path);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString document = QString::fromUtf8(svg.readAll());
        QVERIFY(document.contains("<svg"));
        const QString caption = w->saved_caption(w->time());
        // For open(25, -30), the caption must name the coefficient as 0.25 and the angle as -30.
        QVERIFY(caption.contains("k = 0.25") && caption.contains("angle -30"));
        QVERIFY2(document.contains(caption.toHtmlEscaped()), qPrintable(caption));

        // An existing file is replaced only when the user says so.
        path = dir.filePath("times.png");
        // times.png exists from the first save. Saving again must ask exactly once, and with the
        // answer false the file's modification time stays the same.
        const QDateTime written = QFileInfo(*path).lastModified();
        travel->setFocus();
        QTest::keyClick(travel, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(confirmations, 1);
        QCOMPARE(QFileInfo(*path).lastModified(), written);

        // A named pipe is refused before anything is asked, and left alone.
        const QString fifo = dir.filePath("pipe.png");
        // A FIFO is created in the temporary directory. Saving to it must warn once, naming the
        // file as not saved and as a pipe, without asking to replace it. The FIFO must still exist
        // afterwards. Opening a FIFO for writing with no reader would block.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        path = fifo;
        QTest::keyClick(travel, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(confirmations, 1);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains("not saved") && warnings.first().contains("pipe"),
                 qPrintable(warnings.first()));
        struct stat st {};
        QCOMPARE(stat(QFile::encodeName(fifo).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    }

    void keyboardOperatesTheNewControls()
    {
        auto w = open(25, -30);
        ModelsColumn* c = w->models_column;
        // Every control in the tab order needs an accessible name. The class name is printed if
        // one is missing.
        for (QWidget* control : c->tab_order())
            QVERIFY2(!control->accessibleName().isEmpty(), control->metaObject()->className());
        QVERIFY(!c->travel_times->graph->accessibleDescription().isEmpty());
        QVERIFY(!c->speed_depth->graph->accessibleDescription().isEmpty());
        // A spin box gives focus to its inner line edit, so that edit is mapped back to its spin
        // box for comparison with the tab-order list.
        auto focused = [] {
            QWidget* f = QApplication::focusWidget();
            return f && f->parentWidget() && qobject_cast<QAbstractSpinBox*>(f->parentWidget()) ? f->parentWidget() : f;
        };
        // Tab reaches every new control after the speed list (a ray that
        // never comes up leaves nothing for the cursor to snap to).
        QVERIFY(!c->travel_times->snap_button->isEnabled());
        // Starting from the speed box, each Tab must land on the next enabled control in
        // tab_order. One more Tab after the last must reach the coefficient slider.
        w->speed_box->setFocus();
        for (QWidget* control : c->tab_order()) {
            if (!control->isEnabled())
                continue;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(focused(), control);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), w->coefficient_slider);

        // Curves switch off and on.
        c->travel_times->show_straight->setFocus();
        QTest::keyClick(c->travel_times->show_straight, Qt::Key_Space);
        // Index 2 of the panel's shown flags is the one the straight-rays check box controls.
        QVERIFY(!c->travel_times->panel().shown[2]);
        // The thickness: the slider steps over powers of ten, the box takes typed numbers.
        c->thickness_slider->setFocus();
        QTest::keyClick(c->thickness_slider, Qt::Key_Right);
        // One Right press moves the slider 5 positions from the position of 0.2, the starting
        // thickness here. The spin box follows the slider's value.
        QCOMPARE(c->thickness(), ModelsColumn::thickness_at(ModelsColumn::slider_position(0.2) + 5));
        QCOMPARE(c->thickness_spin->value(), c->thickness());
        // Home takes the slider to its first position, a thickness of 0.01, the lowest allowed.
        QTest::keyClick(c->thickness_slider, Qt::Key_Home);
        QCOMPARE(c->thickness(), 0.01);
        type_into(c->thickness_spin, QStringLiteral("0.5"));
        QCOMPARE(c->thickness(), 0.5);
        QCOMPARE(c->thickness_slider->value(), ModelsColumn::slider_position(0.5));
        QVERIFY(c->message->isHidden());
        // Letters, 0, 11 (outside 0.01 to 10) and empty text are each rejected. The thickness
        // stays 0.5 and the range message is shown.
        for (const QString& bad : {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("11"), QString()}) {
            type_into(c->thickness_spin, bad);
            QCOMPARE(c->thickness(), 0.5);
            QVERIFY2(c->message->isVisible(), qPrintable(bad));
            QVERIFY(c->message->text().contains("is not a thickness from 0.01 to 10"));
        }
        // Up in the box steps to a valid value above 0.5, which also hides the message.
        QTest::keyClick(c->thickness_spin->findChild<QLineEdit*>(), Qt::Key_Up);
        QVERIFY(c->thickness() > 0.5);
        QVERIFY(c->message->isHidden());
        // The check boxes.
        c->show_refracted->setFocus();
        QTest::keyClick(c->show_refracted, Qt::Key_Space);
        QVERIFY(w->shown().refracted);
        c->show_probe->setFocus();
        QTest::keyClick(c->show_probe, Qt::Key_Space);
        QVERIFY(c->probe_on());
        // { and } move the probe by whole units, from anywhere in the window.
        const double tau = c->probe_time();
        // Shift plus the } key moves the probe a whole unit forward, even with focus on a check
        // box.
        QTest::keyClick(c->show_probe, Qt::Key_BraceRight, Qt::ShiftModifier);
        QVERIFY(std::fabs(c->probe_time() - (tau + 1)) < 1e-9);
        // The list of shortcuts names them.
        QTest::keyClick(w.get(), Qt::Key_F1);
        QVERIFY(w->help_dialog() && w->help_dialog()->isVisible());
        const QString help = w->help_dialog()->findChild<QTextBrowser*>(QStringLiteral("help_keys"))->toPlainText();
        QVERIFY(help.contains("[ / ]") && help.contains("Ctrl+S"));
        w->help_dialog()->close();
    }
};

int main(int argc, char** argv)
{
    // The offscreen platform is chosen before QApplication is built, because the platform is fixed
    // when the application is constructed. QApplication, not QGuiApplication, is needed for the
    // widgets. qExec runs every private slot with the command-line options.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PanelsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "panels_test.moc"
