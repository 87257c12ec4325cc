// The time explorer under the offscreen platform, driven from the keyboard
// as a student would, and its frames command as a user runs it.
#include "explorer/ExplorerWindow.h"
#include "explorer/ModelsColumn.h"
#include "frames/Frames.h"
#include "models/Panels.h"
#include "models/Refracted.h"
#include "screens/Program.h"
#include "simulation/exact.h"
#include "surface/RecordingSurface.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <cmath>
#include <set>
#include <tuple>

using explorer::ExplorerWindow;

namespace {

// The tip as the scene draws it: the last dot in the tip's colour.
std::optional<QPointF> drawn_tip(const ExplorerWindow& w)
{
    // Records what the model draws for the window's current time, layers and view at the scene's
    // size, without drawing on the widget.
    surface::RecordingSurface rec;
    w.model().draw(rec, w.time(), w.shown(), w.view(), w.scene->width(), w.scene->height());
    std::optional<QPointF> tip;
    // Later matches overwrite earlier ones, so the result is the last tip-coloured dot, or nullopt
    // when none is drawn.
    for (const surface::Call& c : rec.calls())
        if (c.op == surface::Op::PSet && c.colour == seism1::kExploreTip)
            tip = QPointF(c.x1, c.y1);
    return tip;
}

// Creates a window the caller owns (each test wraps it in a unique_ptr), routes its warnings to
// the test log, shows and activates it, and focuses the scene so key presses sent there reach it.
// A window that never becomes active only logs a warning here; the test goes on.
ExplorerWindow* open(int coefficient, double degrees)
{
    auto* w = new ExplorerWindow(coefficient, degrees);
    // Replaces the window's warning path, so a warning no test expects appears as a logged message
    // naming its text.
    w->set_warn([](QWidget*, const QString& text) { qWarning("unexpected warning: %s", qPrintable(text)); });
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        qWarning("window not active");
    w->scene->setFocus();
    return w;
}

// Sends the same key press times times to one widget, one click per press.
void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(w, k, m);
}

} // namespace

class ExplorerTest : public QObject {
    Q_OBJECT

private slots:
    // Coefficient as the integer scroll value (25 stands for 0.25, as the row names read), launch
    // angle in degrees, and the number of Right presses, each a whole unit of time.
    void steppedTipLiesOnTheExactFrontAndTheRayCircle_data()
    {
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("steps");
        QTest::newRow("level, 0.25, t=3") << 25 << 0.0 << 3;
        QTest::newRow("down 30, 0.25, t=7") << 25 << -30.0 << 7;
        QTest::newRow("up 20, 0.10, t=2") << 10 << 20.0 << 2;
        QTest::newRow("down 40, -0.10, t=9") << -10 << -40.0 << 9;
        QTest::newRow("back 150, 0.30, t=1") << 30 << 150.0 << 1;
    }
    // Steps the time with the keyboard, then checks the window's ray tip against two closed forms
    // at once: the front for that time and the ray's own circle, each within 1e-6. The dot the
    // scene draws in the tip colour must be that same tip. Every row stays short of emergence.
    void steppedTipLiesOnTheExactFrontAndTheRayCircle()
    {
        QFETCH(int, coefficient);
        QFETCH(double, degrees);
        QFETCH(int, steps);
        std::unique_ptr<ExplorerWindow> w(open(coefficient, degrees));
        key(w->scene, Qt::Key_Right, Qt::NoModifier, steps);
        QCOMPARE(w->time(), double(steps));
        // The model must hold the same coefficient that the closed forms are given.
        const float k = seism1::Simulation::coefficient_from_scroll(coefficient);
        QCOMPARE(w->model().speed_coef(), k);
        const seism1::RayTip tip = w->tip();
        QVERIFY(!tip.emerged);
        const seism1::Circle front = seism1::exact_front(steps, k, seism1::kSourceX, seism1::kSourceY);
        QVERIFY2(std::fabs(std::hypot(tip.x - front.cx, tip.y - front.cy) - front.radius) < 1e-6,
                 qPrintable(QString::number(std::hypot(tip.x - front.cx, tip.y - front.cy) - front.radius)));
        const seism1::ExactRay ray = seism1::exact_ray(degrees, k, seism1::kSourceX, seism1::kSourceY);
        QVERIFY(std::fabs(std::hypot(tip.x - ray.circle.cx, tip.y - ray.circle.cy) - ray.circle.radius) < 1e-6);
        // What the scene draws is that point.
        const std::optional<QPointF> drawn = drawn_tip(*w);
        QVERIFY(drawn);
        // The recorded dot must equal the tip rounded through float.
        QCOMPARE(drawn->x(), double(float(tip.x)));
        QCOMPARE(drawn->y(), double(float(tip.y)));
        // With three steps, the readout must show "t = 3.00", the time with two decimals.
        QVERIFY(w->readout->text().contains(QStringLiteral("t = %1.00").arg(steps)));
    }

    // A non-empty shown string pins the readout's numbers for its row; rows left empty check only
    // that the readout agrees with the closed form.
    void emergenceMatchesTheExactReadout_data()
    {
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QString>("shown");
        QTest::newRow("level 0.25") << 25 << 0.0 << "x = 41.22 at t = 4.938";
        QTest::newRow("up 30 0.25") << 25 << 30.0 << "";
        QTest::newRow("down 30 0.25") << 25 << -30.0 << "";
        QTest::newRow("up 45 -0.05") << -5 << 45.0 << "";
    }
    // Jumps to the end of the timeline and requires the tip to have emerged where and when
    // exact_ray says, within 1e-9 (relative once |x| exceeds 1). The readout must quote those
    // values in the C locale, x with two decimals and t with three.
    void emergenceMatchesTheExactReadout()
    {
        QFETCH(int, coefficient);
        QFETCH(double, degrees);
        QFETCH(QString, shown);
        std::unique_ptr<ExplorerWindow> w(open(coefficient, degrees));
        const float k = seism1::Simulation::coefficient_from_scroll(coefficient);
        const seism1::ExactRay ray = seism1::exact_ray(degrees, k, seism1::kSourceX, seism1::kSourceY);
        QVERIFY(ray.reaches_ground);
        // Each row starts at t = 0, before any arrival.
        QVERIFY(w->readout->text().contains("Not at the ground yet"));
        key(w->scene, Qt::Key_End);
        QCOMPARE(w->time(), 50.0);
        QVERIFY(w->tip().emerged);
        QVERIFY(std::fabs(w->model().ray().emergence_time() - ray.travel_time) < 1e-9);
        QVERIFY(std::fabs(w->tip().x - ray.ground_x) < 1e-9 * std::max(1.0, std::fabs(ray.ground_x)));
        const QString expected =
            QStringLiteral("Reached the ground at x = %1 at t = %2")
                .arg(QLocale::c().toString(ray.ground_x, 'f', 2), QLocale::c().toString(ray.travel_time, 'f', 3));
        QVERIFY2(w->readout->text().contains(expected), qPrintable(w->readout->text()));
        // For the level row at k = 0.25, the sentence must end "x = 41.22 at t = 4.938", tying the
        // format to known numbers.
        if (!shown.isEmpty())
            QVERIFY(expected.endsWith(shown));
    }

    // Changing the speed, zoom, a layer, the coefficient or the angle must leave the time where it
    // was and keep a running playback running.
    void speedZoomAndLayersKeepTheTime()
    {
        std::unique_ptr<ExplorerWindow> w(open(25, 0));
        w->set_time(7.3);
        w->speed_box->setFocus();
        // Down from the starting entry selects speed 2.0 without starting playback or moving the
        // time.
        key(w->speed_box, Qt::Key_Down);
        QCOMPARE(w->speed(), 2.0);
        QCOMPARE(w->time(), 7.3);
        QVERIFY(!w->playing());

        w->play();
        // QTRY_VERIFY keeps the event loop running until playback has moved the time, or until its
        // timeout fails the test.
        QTRY_VERIFY(w->time() > 7.3);
        QVERIFY(w->playing());
        const double t = w->time();
        // Entry 0 of the speed list is 0.25.
        w->speed_box->setCurrentIndex(0);
        QCOMPARE(w->speed(), 0.25);
        QCOMPARE(w->time(), t);
        QVERIFY(w->playing());
        w->zoom(2.0);
        w->show_fan->setChecked(true);
        QCOMPARE(w->time(), t);
        QVERIFY(w->playing());
        // A new coefficient or angle recomputes and keeps time and playback.
        w->coefficient_slider->setValue(12);
        w->angle_spin->setValue(-45);
        QCOMPARE(w->time(), t);
        QVERIFY(w->playing());
        // Slider value 12 becomes the coefficient 0.12.
        QCOMPARE(w->model().speed_coef(), 0.12f);
        QCOMPARE(w->model().degrees(), -45.0);
        // Stops playback before the window is destroyed.
        w->pause();
    }

    // Space on the scene toggles playback. After a stop, no repeating timer may still be active,
    // and a pass through the event loop must change neither the time nor the scene's draw count.
    void pausedMeansNothingRuns()
    {
        std::unique_ptr<ExplorerWindow> w(open(25, 0));
        key(w->scene, Qt::Key_Space);
        QVERIFY(w->playing());
        QTRY_VERIFY(w->time() > 0.05);
        // A few redraws confirm that playback drives the scene as well as the time.
        QTRY_VERIFY(w->scene->draws() > 2);
        key(w->scene, Qt::Key_Space);
        QVERIFY(!w->playing());
        // Nothing is left ticking that could move the time or draw again.
        for (const QTimer* timer : w->findChildren<QTimer*>())
            QVERIFY2(!timer->isActive() || timer->isSingleShot(), qPrintable(timer->objectName()));
        const double t = w->time();
        const int draws = w->scene->draws();
        QCoreApplication::processEvents();
        QCOMPARE(w->time(), t);
        QCOMPARE(w->scene->draws(), draws);
        // Playback stops by itself at the end.
        w->set_time(49.9);
        // From 49.9, playback must run into the end, stop by itself and leave the time at exactly
        // 50, not past it.
        w->speed_box->setCurrentIndex(4);
        w->play();
        QTRY_VERIFY(!w->playing());
        QCOMPARE(w->time(), 50.0);
    }

    // Arrow keys on the time slider land on whole units. From 3.4, Right gives 4 and Left gives 3.
    // Five Lefts from 3 stop at 0. Right at the end stays at 50. End and Home jump to 50 and 0.
    void stepsLandOnWholeUnits()
    {
        std::unique_ptr<ExplorerWindow> w(open(25, 0));
        w->set_time(3.4);
        key(w->time_slider, Qt::Key_Right);
        QCOMPARE(w->time(), 4.0);
        w->set_time(3.4);
        key(w->time_slider, Qt::Key_Left);
        QCOMPARE(w->time(), 3.0);
        key(w->time_slider, Qt::Key_Left, Qt::NoModifier, 5);
        QCOMPARE(w->time(), 0.0);
        key(w->time_slider, Qt::Key_End);
        QCOMPARE(w->time(), 50.0);
        key(w->time_slider, Qt::Key_Right);
        QCOMPARE(w->time(), 50.0);
        key(w->time_slider, Qt::Key_Home);
        QCOMPARE(w->time(), 0.0);
    }

    // Walks focus with Tab through every control in order, using each from the keyboard. The
    // folder question is stubbed to count its calls and return no folder, so saving frames writes
    // nothing.
    void keyboardWalksThroughEveryControl()
    {
        std::unique_ptr<ExplorerWindow> w(open(25, 0));
        int asked = 0;
        w->set_ask_folder([&](QWidget*) -> std::optional<QString> {
            ++asked;
            return std::nullopt;
        });
        const QList<QWidget*> order{
            w->scene,          w->time_slider,        w->start_button, w->back_button,        w->play_button,
            w->forward_button, w->end_button,         w->speed_box,    w->coefficient_slider, w->coefficient_spin,
            w->angle_spin,     w->show_layered,       w->show_exact,   w->show_fan,           w->show_ray,
            w->show_legend,    w->frame_step,         w->save_frames_button, w->language_box, w->help_button};
        // Every control in the walk needs an accessible name; the failure message gives its class.
        for (QWidget* c : order)
            QVERIFY2(!c->accessibleName().isEmpty(), c->metaObject()->className());
        QVERIFY(!w->scene->accessibleDescription().isEmpty());
        QVERIFY(!w->readout->accessibleDescription().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w->scene);
        // Maps focus on a spin box's inner editor to the spin box, so tab() can compare against
        // the controls as listed.
        auto focused = [&] {
            QWidget* f = QApplication::focusWidget();
            // A spin box's text field stands for the spin box.
            return f && f->parentWidget() && qobject_cast<QAbstractSpinBox*>(f->parentWidget()) ? f->parentWidget() : f;
        };
        // Presses Tab on whatever has focus and checks which control receives it next.
        auto tab = [&](QWidget* expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(focused(), expected);
        };

        // Scene: time, zoom, fit.
        key(w->scene, Qt::Key_Right);
        // Right on the scene moves one unit. Plus zooms in, Up moves the view's centre up, and 0
        // fits the view again to fit()'s result for t = 1, all without changing the time.
        QCOMPARE(w->time(), 1.0);
        const double zoom = w->view().pixels_per_unit;
        key(w->scene, Qt::Key_Plus);
        QVERIFY(w->view().pixels_per_unit > zoom);
        const double cy = w->view().centre_y;
        key(w->scene, Qt::Key_Up);
        QVERIFY(w->view().centre_y > cy);
        key(w->scene, Qt::Key_0);
        QCOMPARE(w->view().pixels_per_unit,
                 w->model().fit(1.0, w->shown(), w->scene->width(), w->scene->height()).pixels_per_unit);
        QCOMPARE(w->time(), 1.0);

        tab(w->time_slider);
        // From 50, Left gives 49, and Space on the slider toggles playback on and off.
        w->set_time(50);
        key(w->time_slider, Qt::Key_Left);
        QCOMPARE(w->time(), 49.0);
        key(w->time_slider, Qt::Key_Space);
        QVERIFY(w->playing());
        key(w->time_slider, Qt::Key_Space);
        QVERIFY(!w->playing());
        tab(w->start_button);
        key(w->start_button, Qt::Key_Space);
        QCOMPARE(w->time(), 0.0);
        tab(w->back_button);
        tab(w->play_button);
        key(w->play_button, Qt::Key_Space);
        QVERIFY(w->playing());
        key(w->play_button, Qt::Key_Space);
        QVERIFY(!w->playing());
        tab(w->forward_button);
        w->set_time(2.5);
        key(w->forward_button, Qt::Key_Space);
        QCOMPARE(w->time(), 3.0);
        // The back button is focused directly, out of Tab order. Focusing the forward button
        // afterwards puts the walk back on course, so the next Tab lands on the end button.
        w->back_button->setFocus();
        key(w->back_button, Qt::Key_Space);
        QCOMPARE(w->time(), 2.0);
        w->forward_button->setFocus();
        tab(w->end_button);
        key(w->end_button, Qt::Key_Space);
        QCOMPARE(w->time(), 50.0);
        // Time set to 49, so later checks can confirm that no control below moves it.
        w->set_time(49);
        tab(w->speed_box);
        key(w->speed_box, Qt::Key_Up);
        QCOMPARE(w->speed(), 0.5);
        // The graphs and the layers' controls stand between the time bar and the medium.
        for (QWidget* c : w->models_column->tab_order())
            tab(c);
        // After the models column's own controls, focus returns to the coefficient slider. Right
        // moves it from 25 to 26, and the spin box shows 0.26.
        tab(w->coefficient_slider);
        key(w->coefficient_slider, Qt::Key_Right);
        QCOMPARE(w->model().speed_coef(), seism1::Simulation::coefficient_from_scroll(26));
        QCOMPARE(w->coefficient_spin->text(), QStringLiteral("0.26"));
        tab(w->coefficient_spin);
        // Up in the spin box moves the slider too, to 27, so slider and spin box stay in step both
        // ways.
        key(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(w->coefficient_slider->value(), 27);
        QCOMPARE(w->model().speed_coef(), 0.27f);
        tab(w->angle_spin);
        // Typed angles: 12.5 is taken and no message shows. "abc" and 200 are each refused with a
        // message and leave 12.5 in the model. Up then gives 13.
        QLineEdit* edit = w->angle_spin->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClicks(edit, "12.5");
        key(edit, Qt::Key_Return);
        QCOMPARE(w->model().degrees(), 12.5);
        QVERIFY(w->message->isHidden());
        edit->selectAll();
        QTest::keyClicks(edit, "abc");
        key(edit, Qt::Key_Return);
        QCOMPARE(w->model().degrees(), 12.5);
        QVERIFY(w->message->isVisible());
        QVERIFY(w->message->text().contains(QStringLiteral("\u201Cabc\u201D is not an angle")));
        edit->selectAll();
        QTest::keyClicks(edit, "200");
        key(edit, Qt::Key_Return);
        QCOMPARE(w->model().degrees(), 12.5);
        QVERIFY(w->message->text().contains(QStringLiteral("outside -180 to 180")));
        key(edit, Qt::Key_Up);
        QCOMPARE(w->model().degrees(), 13.0);
        // None of the edits moved the time from 49.
        QCOMPARE(w->time(), 49.0);
        // Each check box flips with Space.
        for (QCheckBox* box : {w->show_layered, w->show_exact, w->show_fan, w->show_ray, w->show_legend}) {
            tab(box);
            const bool was = box->isChecked();
            key(box, Qt::Key_Space);
            QCOMPARE(box->isChecked(), !was);
        }
        tab(w->frame_step);
        key(QApplication::focusWidget(), Qt::Key_Up);
        // Up on the frame step from its starting value gives 1.1.
        QCOMPARE(w->frame_step->value(), 1.1);
        tab(w->save_frames_button);
        key(w->save_frames_button, Qt::Key_Space);
        // The save button asks for a folder once; the stub's answer of no folder ends the save
        // there.
        QCOMPARE(asked, 1);
        tab(w->language_box);
        tab(w->help_button);
        key(w->help_button, Qt::Key_Space);
        // Space on help opens the dialog, Escape hides it, and Tab from the help button wraps
        // round to the scene.
        QVERIFY(w->help_dialog() && w->help_dialog()->isVisible());
        QTest::keyClick(w->help_dialog(), Qt::Key_Escape);
        QVERIFY(!w->help_dialog()->isVisible());
        tab(w->scene); // and round again
        // F1 from anywhere in the window.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // F1 sent to the window itself, not to a control, must open the help, and its key list
        // must mention Space.
        QTest::keyClick(w.get(), Qt::Key_F1);
        QVERIFY(w->help_dialog()->isVisible());
        QVERIFY(
            w->help_dialog()->findChild<QTextBrowser*>(QStringLiteral("help_keys"))->toPlainText().contains("Space"));
        w->help_dialog()->close();
    }

    // Saving must refuse a folder that already holds a file, with one warning and nothing written
    // beside that file. A folder that does not exist yet is filled with one frame per step.
    void savedFramesGoOnlyIntoANewOrEmptyFolder()
    {
        QTemporaryDir dir;
        std::unique_ptr<ExplorerWindow> w(open(25, 20));
        QStringList warnings;
        std::optional<QString> folder;
        w->set_warn([&](QWidget*, const QString& text) { warnings << text; });
        w->set_ask_folder([&](QWidget*) { return folder; });
        QFile other(dir.filePath("notes.txt"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        folder = dir.path();
        w->save_frames();
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().contains("already holds files"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"notes.txt"});

        // With a step of 10 over 0 to 50, the frames fall at t = 0, 10, 20, 30, 40 and 50: six
        // files numbered 0000 to 0005, each the scene's size. The time shown is back at 12
        // afterwards.
        folder = dir.filePath("frames");
        w->frame_step->setValue(10);
        w->set_time(12);
        w->save_frames();
        // Still one warning, because the new folder was accepted.
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(QDir(*folder).entryList(QDir::Files),
                 QStringList({"frame-0000.png", "frame-0001.png", "frame-0002.png", "frame-0003.png", "frame-0004.png",
                              "frame-0005.png"}));
        QCOMPARE(QImage(dir.filePath("frames/frame-0000.png")).size(), w->scene->size());
        QCOMPARE(w->time(), 12.0);

        // They follow the wave and say what made them, as the command's
        // frames of the same set-up do.
        const QString made = dir.filePath("made");
        // Runs the built program's frames command with the same coefficient, angle, step and scene
        // size. Frames 1 and 5 must equal the window's pixel for pixel once both are converted to
        // RGB32.
        QProcess p;
        p.start(TELLURA_BINARY, {"frames", "--output-dir", made, "--coefficient", "25", "--angle", "20", "--step", "10",
                                 "--size", QStringLiteral("%1x%2").arg(w->scene->width()).arg(w->scene->height())});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        for (const char* frame : {"frame-0001.png", "frame-0005.png"})
            QCOMPARE(QImage(dir.filePath("frames/") + frame).convertToFormat(QImage::Format_RGB32),
                     QImage(QDir(made).filePath(frame)).convertToFormat(QImage::Format_RGB32));
    }

    // Runs the frames command with no display or platform variable set, so it must render without
    // a window. Its stderr is not a terminal, so it must print nothing there. The default step
    // gives one frame per unit from 0 to 50, 51 files. Frame 0 must equal a scene drawn in this
    // process with the same model, fit, default layers, legend and caption.
    void framesCommandMatchesTheSceneAtTimeZero()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath("frames");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        p.setProcessEnvironment(env);
        p.start(TELLURA_BINARY,
                {"frames", "--output-dir", out, "--coefficient", "10", "--angle", "20", "--size", "320x240"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardError(), QByteArray()); // not a terminal: no progress
        const QStringList files = QDir(out).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 51);
        QCOMPARE(files.first(), "frame-0000.png");
        QCOMPARE(files.last(), "frame-0050.png");

        seism1::ExploreModel model;
        model.set(10, 20);
        surface::RasterSurface picture(320, 240);
        const seism1::ExploreShown shown;
        seism1::SceneExtras extras;
        extras.legend = frames::scene_legend_names();
        model.draw(picture, 0, shown, model.fit(0, shown, 320, 240), 320, 240,
                   frames::scene_caption(10, 20, 0, shown).toStdString(), &extras);
        const QImage first(QDir(out).filePath("frame-0000.png"));
        QCOMPARE(first.convertToFormat(QImage::Format_RGB32), picture.image().convertToFormat(QImage::Format_RGB32));
        const QImage last(QDir(out).filePath("frame-0050.png"));
        // The last frame must differ from the first, so the frames do show the wave moving.
        QVERIFY(last != first);
    }

    // Each row gives the arguments and a fragment that the one-line error must contain. "@" stands
    // for a folder not yet made, and "FULL" for one that already holds a file; the loop below
    // replaces both with real paths.
    void framesCommandRefusesBadOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        QTest::newRow("no folder") << QStringList{"frames"} << "--output-dir";
        QTest::newRow("coefficient") << QStringList{"frames", "--output-dir", "@", "--coefficient", "31"}
                                     << "--coefficient";
        QTest::newRow("angle") << QStringList{"frames", "--output-dir", "@", "--angle", "x"} << "--angle";
        QTest::newRow("step") << QStringList{"frames", "--output-dir", "@", "--step", "0"} << "--step";
        QTest::newRow("size") << QStringList{"frames", "--output-dir", "@", "--size", "10x10"} << "--size";
        QTest::newRow("unknown") << QStringList{"frames", "--output-dir", "@", "--scale", "3"} << "--scale";
        QTest::newRow("twice") << QStringList{"frames", "--output-dir", "@", "--step", "1", "--step", "2"}
                               << "more than once";
        QTest::newRow("explore option") << QStringList{"explore", "--step", "1"} << "--step";
        QTest::newRow("full folder") << QStringList{"frames", "--output-dir", "FULL"} << "already holds files";
    }
    // Every refusal must exit with code 2, print exactly one line to stderr naming the problem,
    // and create nothing. The temporary folder must still hold only "full", and "full" only
    // "keep".
    void framesCommandRefusesBadOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("full");
        QFile keep(dir.filePath("full/keep"));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        for (QString& a : arguments) {
            if (a == "@")
                a = dir.filePath("out");
            if (a == "FULL")
                a = dir.filePath("full");
        }
        QProcess p;
        p.start(TELLURA_BINARY, arguments);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 2);
        const QByteArray err = p.readAllStandardError();
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(err.contains(says.toUtf8()), err.constData());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"full"});
        QCOMPARE(QDir(dir.filePath("full")).entryList(QDir::Files), QStringList{"keep"});
    }

    // Between two whole steps the strong layered front stands at the time
    // shown, each point moved along its ray in proportion to time; at a whole
    // step it is the run's own front, bit for bit.
    void layeredFrontStandsAtTheTimeShown_data()
    {
        // Times on and between whole steps for three coefficients, including a quarter into the
        // first step from the source.
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<double>("t");
        QTest::newRow("0.25 at t = 3") << 25 << 3.0;
        QTest::newRow("0.25 halfway from 3 to 4") << 25 << 3.5;
        QTest::newRow("0.25 a quarter into the first step") << 25 << 0.25;
        QTest::newRow("-0.10 halfway from 12 to 13") << -10 << 12.5;
        QTest::newRow("0.10 at t = 8") << 10 << 8.0;
    }
    void layeredFrontStandsAtTheTimeShown()
    {
        QFETCH(int, coefficient);
        QFETCH(double, t);
        std::unique_ptr<ExplorerWindow> w(open(coefficient, 0));
        w->show_legend->setChecked(false); // whose sample is a dot of the same kind
        w->set_time(t);
        QCOMPARE(w->time(), t);
        surface::RecordingSurface rec;
        // Collects the dots drawn in the front-dot colour, in drawing order; the i-th dot is
        // compared with ray i.
        w->draw_scene(rec, w->scene->width(), w->scene->height());
        std::vector<QPointF> dots;
        for (const surface::Call& c : rec.calls())
            if (c.op == surface::Op::PSet && c.colour == seism1::kExploreFrontDot)
                dots.emplace_back(c.x1, c.y1);
        const seism1::Simulation& run = w->model().run();
        // t = 3.5 splits into step 3 and into = 0.5, to be drawn between the run's steps 3 and 4.
        const int step = static_cast<int>(std::floor(t));
        const double into = t - step;
        int expected = 0;
        // Counts the leading rays that the model plots at each step a dot needs: the step itself
        // on a whole step, otherwise both step + 1 and step. Step 0 needs only step 1. Counting
        // stops at the first ray that fails, so the dots drawn must be exactly that prefix.
        while (expected < seism1::kRays && w->model().plotted(expected, into == 0 ? step : step + 1) &&
               (into == 0 || step == 0 || w->model().plotted(expected, step)))
            ++expected;
        // More than ten rays keep the check from passing on a near-empty front.
        QVERIFY(expected > 10);
        QCOMPARE(int(dots.size()), expected);
        for (int i = 0; i < expected; ++i) {
            const double ax = run.front_x[i][step], ay = run.front_y[i][step];
            if (into == 0) {
                // On a whole step, each dot must equal the run's own front point at that step in
                // float.
                QCOMPARE(float(dots[i].x()), float(ax));
                QCOMPARE(float(dots[i].y()), float(ay));
                continue;
            }
            const double bx = run.front_x[i][step + 1], by = run.front_y[i][step + 1];
            // Linear interpolation by the fraction into: at into = 0.5, the dot lies midway
            // between the two step points, within 1e-5 scaled by the point's distance from the
            // origin.
            const double x = ax + into * (bx - ax), y = ay + into * (by - ay);
            const double tolerance = 1e-5 * (1 + std::hypot(x, y));
            QVERIFY2(std::fabs(dots[i].x() - x) <= tolerance && std::fabs(dots[i].y() - y) <= tolerance,
                     qPrintable(QStringLiteral("point %1 at %2, %3 instead of %4, %5")
                                    .arg(i)
                                    .arg(dots[i].x())
                                    .arg(dots[i].y())
                                    .arg(x)
                                    .arg(y)));
            // On the chord of its two steps: the run's own straight ray.
            const double cross = (bx - ax) * (dots[i].y() - ay) - (by - ay) * (dots[i].x() - ax);
            // cross is twice the area of the triangle formed by the two step points and the dot.
            // Near zero means the dot sits on their chord; the tolerance grows with the chord's
            // length.
            QVERIFY(std::fabs(cross) <= tolerance * (1 + std::hypot(bx - ax, by - ay)));
        }
        const QString readout = w->readout->text();
        // The readout names the step either way, in two wordings.
        const QString says = into == 0 ? QStringLiteral("Layered front at t: the run's step %1").arg(step)
                                       : QStringLiteral("Layered front at t, moved on from step %1").arg(step);
        QVERIFY2(readout.contains(says), qPrintable(readout));
    }

    // The larger lines and text for a projector: Ctrl++ on, Ctrl+- off, in
    // the scene and both graphs at once, with the colours of every day.
    void largerLinesAndTextFromTheBackOfTheRoom_data()
    {
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<double>("degrees");
        QTest::newRow("0.25, down 30") << 25 << -30.0;
        QTest::newRow("-0.05, up 45, a shadow") << -5 << 45.0;
    }
    // Turns the larger mode on with Ctrl++ and off with Ctrl+-, and checks four pictures at once:
    // the scene, both graphs, and the travel-time graph with its key.
    void largerLinesAndTextFromTheBackOfTheRoom()
    {
        QFETCH(int, coefficient);
        QFETCH(double, degrees);
        std::unique_ptr<ExplorerWindow> w(open(coefficient, degrees));
        explorer::ModelsColumn* m = w->models_column;
        // Every kind of line, dot and text the scene has.
        w->show_fan->setChecked(true);
        m->show_refracted->setChecked(true);
        m->show_probe->setChecked(true);
        w->set_time(6.5);
        QVERIFY(!w->large());

        // thinnest is the least width of any line or dot, smallest is the least text size in
        // pixels, texts counts the non-empty texts, and colours holds the RGB triples of lines and
        // dots. Both minimums start at 1000, above any real value.
        struct Drawn {
            int thinnest = 1000, smallest = 1000, texts = 0;
            std::set<std::tuple<int, int, int>> colours;
        };
        auto look = [](const surface::CallList& calls) {
            Drawn d;
            for (const surface::Call& c : calls) {
                if (c.op == surface::Op::Line || c.op == surface::Op::LineColour || c.op == surface::Op::PSet) {
                    d.thinnest = std::min(d.thinnest, c.draw_width);
                    d.colours.insert({c.colour.r, c.colour.g, c.colour.b});
                } else if (c.op == surface::Op::Print && !c.text.empty()) {
                    // Font sizes are treated as points and become pixels at 96 per 72, so the
                    // 14-pixel floor below is 10.5 points.
                    d.smallest = std::min(d.smallest, int(std::lround(c.font_size * 96.0 / 72.0)));
                    ++d.texts;
                }
            }
            return d;
        };
        auto scene = [&] {
            surface::RecordingSurface rec;
            w->draw_scene(rec, w->scene->width(), w->scene->height());
            return look(rec.calls());
        };
        auto graph = [&](views::PanelView* g) {
            // Draws the graph now and reads the calls its picture kept.
            g->render_now();
            return look(g->picture().kept_calls());
        };
        // The travel-time graph with its key, as on a wide screen.
        auto keyed = [&] {
            surface::RecordingSurface rec;
            models::TravelTimePanel p = m->travel_times->panel();
            p.legend = true;
            models::draw_travel_time_panel(rec, p);
            return look(rec.calls());
        };
        const Drawn before[] = {scene(), graph(m->travel_times->graph), graph(m->speed_depth->graph), keyed()};
        // At normal size, the scene draws some line of width 1.
        QCOMPARE(before[0].thinnest, 1);

        QTest::keyClick(w->scene, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(w->large());
        QVERIFY(w->larger_action->isChecked());
        // Ctrl++ sets the mode rather than toggling it.
        QTest::keyClick(w->scene, Qt::Key_Plus, Qt::ControlModifier); // on stays on
        QVERIFY(w->large());
        const Drawn after[] = {scene(), graph(m->travel_times->graph), graph(m->speed_depth->graph), keyed()};
        const char* names[] = {"scene", "travel-time graph", "speed-depth graph", "travel-time graph with its key"};
        for (int i = 0; i < 4; ++i) {
            // In the larger mode, every line and dot is at least width 2, and every picture has
            // text of at least 14 pixels, in the same colours as before.
            QVERIFY2(after[i].thinnest >= 2, names[i]);
            QVERIFY2(after[i].texts > 0 && after[i].smallest >= 14, names[i]);
            // Lines and text keep the colours, and so the contrast, checked for every day.
            QVERIFY2(after[i].colours == before[i].colours, names[i]);
        }
        // Each listed pair of colour and background must reach a contrast of 4.5 for text and 3
        // for other marks.
        for (const models::ColourUse& use : models::panel_colour_uses())
            QVERIFY2(models::contrast_ratio(use.colour, use.background) >= (use.text ? 4.5 : 3.0), use.what);
        // Only the sizes change, never the time.
        QCOMPARE(w->time(), 6.5);

        QTest::keyClick(w->scene, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(!w->large());
        QCOMPARE(scene().thinnest, 1);
        // Ctrl+- restores width 1 in the scene and the speed-depth graph's text size from before.
        QCOMPARE(graph(m->speed_depth->graph).smallest, before[2].smallest);
        // The menu's tick does the same.
        w->larger_action->trigger();
        // The menu action turns the mode on too.
        QVERIFY(w->large());
        QVERIFY(scene().thinnest >= 2);
    }

    // Where no true ray comes up, the straight-ray curve is paler, and its
    // key says why.
    void straightRayCurveIsPalerInTheShadow_data()
    {
        QTest::addColumn<int>("coefficient");
        QTest::addColumn<bool>("shadow");
        QTest::newRow("-0.10") << -10 << true;
        QTest::newRow("-0.07") << -7 << true;
        QTest::newRow("-0.05") << -5 << true;
        QTest::newRow("0.25") << 25 << false;
    }
    // With negative coefficients the ground has a shadow zone. Each straight-ray segment must be
    // pale exactly where its midpoint lies outside the lit range. The key must show the pale
    // sample and its two lines of text exactly when the curve has a point in the shadow.
    void straightRayCurveIsPalerInTheShadow()
    {
        QFETCH(int, coefficient);
        QFETCH(bool, shadow);
        std::unique_ptr<ExplorerWindow> w(open(coefficient, 0));
        // The same medium that the window builds from the scroll value.
        const models::LitGround lit = models::lit_ground(models::medium_from_scroll(coefficient));
        QCOMPARE(lit.shadow, shadow);
        models::TravelTimePanel p = w->models_column->travel_times->panel();
        p.legend = false;
        surface::RecordingSurface rec;
        models::draw_travel_time_panel(rec, p);
        int strong = 0, pale = 0;
        for (const surface::Call& c : rec.calls()) {
            if (c.op != surface::Op::LineColour)
                continue;
            const bool is_pale = c.colour == models::kStraightCurveInShadow;
            if (!is_pale && c.colour != models::kStraightCurve)
                continue;
            // Each segment is judged by its midpoint.
            const double mid = 0.5 * (c.x1 + c.x2);
            // A dot that only just leaves an edge is on either side in single precision.
            if (shadow && std::min(std::fabs(mid - lit.lo), std::fabs(mid - lit.hi)) < 1e-3)
                continue;
            QVERIFY2(is_pale == !lit.lit(mid), qPrintable(QStringLiteral("dot at x = %1").arg(mid)));
            (is_pale ? pale : strong) += 1;
        }
        // Paler wherever the run's fronts meet the ground in the shadow.
        const std::vector<models::CurvePoint>& met = p.curves[2]->points;
        // Pale segments must appear exactly when some point of the third curve is not lit.
        const bool dark = std::any_of(met.begin(), met.end(), [&](const auto& q) { return !lit.lit(q.x); });
        QVERIFY(strong > 0);
        QCOMPARE(pale > 0, dark);

        // The key: a sample of the paler line beside the reason, on two rows.
        p.legend = true;
        // The same panel drawn again, with its key.
        surface::RecordingSurface keyed;
        models::draw_travel_time_panel(keyed, p);
        bool pale_sample = false;
        QStringList printed;
        for (const surface::Call& c : keyed.calls()) {
            pale_sample =
                pale_sample || (c.op == surface::Op::LineColour && c.colour == models::kStraightCurveInShadow);
            if (c.op == surface::Op::Print)
                printed << QString::fromStdString(c.text);
        }
        QCOMPARE(pale_sample, dark);
        QCOMPARE(printed.contains("Paler in the shadow zone:"), dark);
        QCOMPARE(printed.contains("no true ray comes up there"), dark);
    }

    // Opens the main simulation as a user would, opens the explorer from it, works every explorer
    // control, and closes it. The simulation's data, trace, picture and controls must then be what
    // they were before, value for value and pixel for pixel.
    void simulationWindowIsUntouchedByTheExplorer()
    {
        screens::Program program;
        // The stubbed prompt answers "-30", which reaches the explorer below as its launch angle.
        program.set_prompt([](QWidget*) { return std::optional<QString>("-30"); });
        program.eisagogi()->show();
        QTest::mouseClick(program.eisagogi()->Command1, Qt::LeftButton);
        screens::Seismoi* s = program.seismoi();
        QVERIFY(s);
        // The value 20 set here reaches the explorer as its coefficient, 0.20.
        s->kymatosyn->setValue(20);
        QTest::mouseClick(s->xana, Qt::LeftButton);
        seism1::Simulation& sim = program.simulation();
        const auto fronts_x = sim.front_x;
        const auto fronts_y = sim.front_y;
        const auto angle = sim.launch_angle;
        const auto path = sim.ray_path_y;
        const float coef = sim.speed_coef;
        const double deepest = sim.deepest;
        // Copies taken before the explorer opens, compared at the end.
        std::vector<seism1::RayElement> trace = sim.last_trace();
        const QImage picture = s->pictura->surface().raster().snapshot();
        const int kym = s->kymatosyn->value(), apo = s->apomakrinsi->value();

        // The button sits below the readout and covers no other control.
        QVERIFY(s->explore_button->isVisible());
        // The button must sit below the exact_fronts control's bottom edge and overlap no other
        // visible direct child. pictura is left out of the overlap test and checked by position
        // instead: the button must start at or right of its right edge.
        QVERIFY(s->explore_button->y() >= s->exact_fronts->geometry().bottom());
        for (QWidget* other : s->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != s->explore_button && other != s->pictura && other->isVisible())
                QVERIFY2(!other->geometry().intersects(s->explore_button->geometry()),
                         other->metaObject()->className());
        // The button's geometry is relative to s, so it is shifted by s's top-left before being
        // compared with s's own geometry in its parent's coordinates.
        QVERIFY(s->geometry().contains(s->explore_button->geometry().translated(s->geometry().topLeft())));
        QVERIFY(s->explore_button->x() >= s->pictura->geometry().right());

        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
        // Ctrl+E opens the explorer with the simulation's coefficient and angle; the button then
        // raises that same window rather than opening a second.
        QTest::keyClick(s, Qt::Key_E, Qt::ControlModifier);
        ExplorerWindow* w = program.explorer();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->model().coefficient_scroll(), 20);
        QCOMPARE(w->model().speed_coef(), 0.20f);
        QCOMPARE(w->model().degrees(), -30.0);
        QTest::mouseClick(s->explore_button, Qt::LeftButton); // raises the same window
        QCOMPARE(program.explorer(), w);

        // Everything the explorer offers, then close it.
        w->coefficient_slider->setValue(-10);
        w->angle_spin->setValue(75);
        w->show_fan->setChecked(true);
        w->play();
        QTRY_VERIFY(w->time() > 0);
        w->step(+1);
        w->zoom(3);
        w->set_large(true);
        w->set_time(50);
        w->scene->render_now();
        w->close();
        // Closing must make the program drop its explorer; QTRY lets the close finish in the event
        // loop.
        QTRY_VERIFY(program.explorer() == nullptr);

        QCOMPARE(sim.front_x, fronts_x);
        QCOMPARE(sim.front_y, fronts_y);
        QCOMPARE(sim.launch_angle, angle);
        QCOMPARE(sim.ray_path_y, path);
        QCOMPARE(sim.speed_coef, coef);
        QCOMPARE(sim.deepest, deepest);
        // The trace is compared field by field, on its kind and both end points.
        QCOMPARE(sim.last_trace().size(), trace.size());
        QVERIFY(std::equal(trace.begin(), trace.end(), sim.last_trace().begin(), [](const auto& a, const auto& b) {
            return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
        }));
        QCOMPARE(s->pictura->surface().raster().snapshot(), picture);
        QCOMPARE(s->kymatosyn->value(), kym);
        QCOMPARE(s->apomakrinsi->value(), apo);
        QCOMPARE(program.seismoi(), s);
        QVERIFY(s->isVisible());
    }
};

// Sets the offscreen platform before QApplication is built, since the platform is chosen at
// construction; a widgets application is needed for the windows.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ExplorerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "explorer_test.moc"
