// A long, seeded, reproducible sequence of what a class might do to the
// windows: scroll bars by arrow, track, keyboard and drag, good and bad
// angles, closing and reopening the simulation window, the intro button.
// After every action the labels must match the scroll bars and the state must
// match a fresh computation of the last run and trace.
#include "screens/Program.h"
#include "surface/RecordingSurface.h"

#include <QtTest>
#include <cmath>
#include <random>

using screens::Program;
using screens::Seismoi;

class RandomUseTest : public QObject {
    Q_OBJECT

private slots:
    void twoThousandActions()
    {
        // The seed comes from TELLURA_SEED when it is set and not empty; otherwise a fixed default
        // is used. Every failure message prints the seed, so setting it again replays the same
        // run. QByteArray::toUInt gives 0 for text that is not a number, so such text gives seed
        // 0.
        const QByteArray seed_text = qgetenv("TELLURA_SEED");
        const unsigned seed = seed_text.isEmpty() ? 20261212u : seed_text.toUInt();
        // The number of actions comes from TELLURA_ACTIONS. Qt reads a value that is not a number
        // as 0, which runs no actions at all.
        const int actions =
            qEnvironmentVariableIsSet("TELLURA_ACTIONS") ? qEnvironmentVariableIntValue("TELLURA_ACTIONS") : 2000;
        std::mt19937 random(seed);
        // pick(n) returns a value from 0 to n-1 by taking the generator's output modulo n, so n
        // must be at least 1.
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

        Program program;
        // The prompt returns whatever answer holds at the moment of the click. Resetting answer to
        // empty stands for a cancelled prompt.
        std::optional<QString> answer;
        int warnings = 0;
        program.set_prompt([&](QWidget*) { return answer; });
        // Warnings are only counted. A refusal shows up as the count growing across a single
        // click.
        program.set_warn([&](QWidget*, const QString&) { ++warnings; });
        // Ending the program is made to do nothing, so closing windows never ends the test
        // process.
        program.set_end_program([] {});
        program.eisagogi()->show();

        // What the last run and trace must have left.
        int run_coefficient = 0, run_scale = 0;
        bool ran = false;
        double expected_angle = 0;
        bool scale_changed_since_load = false;

        const QStringList good = {"-30",  "0",   "45",   " 12.5 ", "89.999999", "-89.999999", "90", "-90", "180",
                                  "-180", "360", "-360", "1e-300", "1e300",     "-1e300",     "+7", "1e1"};
        const QStringList bad = {"", " ", "nan", "inf", "-inf", "1e400", "0x10", "12abc", "abc", "1,5", "--3"};

        for (int step = 0; step < actions; ++step) {
            const QString where = QStringLiteral("seed %1, action %2").arg(seed).arg(step);
            Seismoi* w = program.seismoi();
            // With no simulation window open, kind 11 is forced, because the intro button is the
            // only action that needs no window.
            const int kind = w ? pick(12) : 11;
            // This records the scroll values that the latest run used. It reads program.seismoi()
            // directly, so it must only be called while the window exists.
            auto run_started = [&] {
                Seismoi* now = program.seismoi();
                run_coefficient = now->kymatosyn->value();
                run_scale = now->apomakrinsi->value();
                ran = true;
                expected_angle = 0;
            };
            // Even kinds act on the coefficient bar and odd kinds on the scale bar. Kinds 0 to 5
            // therefore give each input method two chances per bar.
            QScrollBar* bar = (kind % 2 == 0) && w ? w->kymatosyn : (w ? w->apomakrinsi : nullptr);
            const int before = bar ? bar->value() : 0;
            switch (kind) {
            case 0:
            case 1: { // arrows and track
                static const QAbstractSlider::SliderAction moves[] = {
                    QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                    QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub};
                bar->triggerAction(moves[pick(4)]);
                break;
            }
            case 2:
            case 3: { // keyboard
                static const Qt::Key keys[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left, Qt::Key_Right,
                                               Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
                QTest::keyClick(bar, keys[pick(8)]);
                break;
            }
            case 4:
            case 5: { // drag and release
                bar->setSliderDown(true);
                for (int k = 0; k < 3; ++k)
                    bar->setSliderPosition(bar->minimum() + pick(bar->maximum() - bar->minimum() + 1));
                // While the slider is held down, the value must not follow the handle. Only
                // releasing it may change the value, and the check after the switch handles that
                // change.
                QVERIFY2(bar->value() == before, qPrintable(where + ": a drag changed the value"));
                bar->setSliderDown(false);
                break;
            }
            case 6:
            case 7:
            case 8: { // a new angle: good, bad or cancelled
                // The outcome splits by which: 0 to 5 gives a good answer (60%), 6 to 8 a bad one
                // (30%), and 9 a cancel (10%).
                const int which = pick(10);
                double degrees = 0;
                if (which < 6) {
                    answer = good[pick(good.size())];
                    degrees = answer->trimmed().toDouble();
                } else if (which < 9) {
                    answer = bad[pick(bad.size())];
                } else {
                    answer.reset();
                }
                const int warned = warnings;
                QTest::mouseClick(w->xana, Qt::LeftButton);
                if (which < 6) {
                    QVERIFY2(warnings == warned, qPrintable(where + ": good answer refused: " + *answer));
                    auto& sim = program.simulation();
                    // The expected angle is computed with the simulation's own pi and the same
                    // operation order. That lets the later check compare with exact equality.
                    expected_angle = (degrees * sim.pi) / 180;
                } else {
                    // A bad answer must raise exactly one warning, and a cancel must raise none.
                    QVERIFY2(warnings == warned + (which < 9 ? 1 : 0), qPrintable(where + ": bad answer not refused"));
                }
                break;
            }
            case 9: // close the simulation window
                w->close();
                // close() only schedules the window's deletion. Delivering the deferred deletes
                // here makes seismoi() become null before the check.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY2(program.seismoi() == nullptr, qPrintable(where + ": the window stayed"));
                break;
            default: // the intro button
                QTest::mouseClick(program.eisagogi()->Command1, Qt::LeftButton);
                // Opening a fresh window loads again, so the scale label goes back to the load
                // prefix. A click with a window already open keeps the flag.
                if (!w)
                    scale_changed_since_load = false;
                run_started();
                break;
            }
            // A moved coefficient bar counts as a new run. A moved scale bar only switches the
            // scale label to the change prefix.
            if (bar && (kind <= 5) && bar->value() != before) {
                if (bar == w->kymatosyn)
                    run_started();
                else
                    scale_changed_since_load = true;
            }

            // The window is read again because this action may have closed or opened it.
            w = program.seismoi();
            if (!w)
                continue;
            auto& sim = program.simulation();
            // Labels follow the scroll bars.
            const int k = w->kymatosyn->value();
            QVERIFY2(w->Label2->text() == Seismoi::coefficient_text(seism1::Simulation::coefficient_from_scroll(k)),
                     qPrintable(where + ": coefficient label " + w->Label2->text()));
            const QString prefix = scale_changed_since_load ? Seismoi::kScalePrefixChange : Seismoi::kScalePrefixLoad;
            QVERIFY2(w->Label1->text() == Seismoi::scale_text(prefix, w->apomakrinsi->value()),
                     qPrintable(where + ": scale label " + w->Label1->text()));
            QVERIFY2(sim.speed_coef == seism1::Simulation::coefficient_from_scroll(k),
                     qPrintable(where + ": speed_coef"));
            QVERIFY2(sim.launch_angle[0] == expected_angle, qPrintable(where + ": launch angle"));
            // The state is what a fresh run with the same values computes.
            if (ran && step % 5 == 0) {
                surface::RecordingSurface nothing(false);
                seism1::WindowlessHost host;
                host.scale = run_scale;
                seism1::Simulation fresh(nothing, host);
                fresh.speed_coef = seism1::Simulation::coefficient_from_scroll(run_coefficient);
                fresh.run_simulation();
                // The comparison is exact. The same scale and coefficient must give bitwise the
                // same fronts and deepest point.
                QVERIFY2(fresh.front_x == sim.front_x && fresh.front_y == sim.front_y && fresh.deepest == sim.deepest,
                         qPrintable(where + ": fronts differ from a fresh run"));
            }
        }
    }
};

int main(int argc, char** argv)
{
    // The offscreen platform is set before QApplication exists, so the test runs without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RandomUseTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "random_use_test.moc"
