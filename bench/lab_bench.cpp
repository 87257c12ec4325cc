// The ground lab's cost of dragging a boundary at full HD: the ground
// checked and set, every branch traced anew, the grid of first arrivals, and
// the scene's fronts at t, the travel-time graph and the speed-depth graph
// drawn again, as the window does it (at most 8 ms for 5 layers, 16 ms for 50).
#include "lab/LabWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <limits>

namespace {

std::vector<ground::Layer> layers(int count)
{
    std::vector<ground::Layer> out;
    for (int i = 0; i < count; ++i)
        out.push_back({i + 1 < count ? 100.0 / count : std::numeric_limits<double>::infinity(), 3 + 5.0 * i / count,
                       i % 3 == 1 ? 0.01 : 0});
    return out;
}

void BM_LabDragBoundary1920x1080(benchmark::State& state)
{
    lab::LabWindow window;
    window.resize(1920, 1080);
    window.show();
    ground::Ground g;
    g.set(layers(static_cast<int>(state.range(0))));
    window.start_with(g, {0, 0});
    window.set_time(12.5);
    QCoreApplication::processEvents();
    const double depth = g.interface_depth(1);
    int k = 0;
    for (auto _ : state) {
        window.drag_to(lab::Handle{lab::Handle::Boundary, 0}, 0, depth + ((k++ % 2) ? 0.5 : -0.5));
        window.scene->render_now();
        window.graph->render_now();
        window.profile->render_now();
        benchmark::DoNotOptimize(window.scene->image().constBits());
    }
    state.counters["scene_w"] = window.scene->width();
    state.counters["graph_w"] = window.graph->width();
}
BENCHMARK(BM_LabDragBoundary1920x1080)
    ->Arg(5)
    ->Arg(50)
    ->ArgName("layers")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
