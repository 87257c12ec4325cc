// The work of one coefficient click in the real windows, without a person
// and without the X round trip: the simulation window is opened as the intro
// window's button opens it, then the coefficient scroll bar steps up and
// down in turn, each step a rerun, and the events that follow (layout,
// repaint of the picture and the labels, the flush to the screen) are
// processed before the next step. Prints the processor time per click.
//
//   build/bench/click_profile [CLICKS]
//
// On a screen of a given size without an X server, the offscreen platform
// with a screen of that size (the window is laid out for the screen):
//   QT_QPA_PLATFORM=offscreen:configfile=bench/offscreen-3840x2160.json
//       QT_SCALE_FACTOR=2 build/bench/click_profile 200
//
// Under callgrind only the clicks are counted:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect="*click_once*"
//       --callgrind-out-file=clicks.out build/bench/click_profile 30
#include "screens/Program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <time.h>
#include <vector>

namespace {

// The whole process's, Qt's own helper threads included.
double cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long page_faults()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt + u.ru_majflt;
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Not inlined, so that callgrind can count from its entry to its return.
__attribute__((noinline)) void click_once(screens::Seismoi* window, int k)
{
    window->kymatosyn->triggerAction(k % 2 ? QAbstractSlider::SliderSingleStepSub
                                           : QAbstractSlider::SliderSingleStepAdd);
    // The rerun has happened; what it asked for (layout, paint, flush) now.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    screens::Program program;
    program.eisagogi()->show();
    settle(300);
    program.run_simulation();
    screens::Seismoi* window = program.seismoi();
    settle(500);

    std::vector<double> cpu;
    const long faults_before = page_faults();
    for (int k = 0; k < clicks; ++k) {
        const double before = cpu_ms();
        click_once(window, k);
        cpu.push_back(cpu_ms() - before);
    }
    const double faults = static_cast<double>(page_faults() - faults_before) / clicks;
    std::sort(cpu.begin(), cpu.end());
    double sum = 0;
    for (double c : cpu)
        sum += c;
    std::printf("%d clicks, processor time per click: mean %.2f ms, median %.2f ms, p90 %.2f ms, max %.2f ms; "
                "%.0f page faults per click\n",
                clicks, sum / clicks, cpu[cpu.size() / 2], cpu[(cpu.size() * 9) / 10], cpu.back(), faults);
    return 0;
}
