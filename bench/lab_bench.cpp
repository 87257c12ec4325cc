// The ground lab's cost of dragging a boundary at full HD: the ground
// checked and set, every branch traced anew, the grid of first arrivals, and
// the scene's fronts at t, the travel-time graph and the speed-depth graph
// drawn again, as the window does it (at most 8 ms for 5 layers, 16 ms for 50);
// and of a step from the keyboard, which also makes the record again.
#include "lab/LabWindow.h"
#include "labdrawing/Drawing.h"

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

// The window at full HD with a ground of `count` layers, at t = 12.5.
void open(lab::LabWindow& window, ground::Ground& g, int count)
{
    window.resize(1920, 1080);
    window.show();
    g.set(layers(count));
    window.start_with(g, {0, 0});
    window.set_time(12.5);
    QCoreApplication::processEvents();
}

void render(lab::LabWindow& window)
{
    window.scene->render_now();
    window.graph->render_now();
    window.profile->render_now();
    benchmark::DoNotOptimize(window.scene->image().constBits());
}

// The first boundary dragged with the mouse on the speed-depth graph, as a
// hand does it: pressed once, then moved up and down by half a depth unit,
// the scene and the graph drawn as the drafts of a drag; the table, the
// record and the whole drawing follow when it is let go (after the timed
// steps).
void BM_LabDragBoundary1920x1080(benchmark::State& state)
{
    lab::LabWindow window;
    ground::Ground g;
    open(window, g, static_cast<int>(state.range(0)));
    const double depth = g.interface_depth(1);
    const lab::Profile profile{&g, 0, lab::depth_to_show(g, {0, 0}), std::nullopt};
    const lab::ProfileFrame f = lab::profile_frame(profile, window.profile->width(), window.profile->height());
    const double y = f.py(depth);
    double x = f.left;
    while (x < f.right && !lab::pick(profile, f, x, y))
        x += 1;
    window.profile->on_press(QPointF(x, y));
    if (!window.dragging()) {
        state.SkipWithError("no boundary under the press");
        return;
    }
    int k = 0;
    for (auto _ : state) {
        window.profile->on_move(QPointF(x, f.py(depth + ((k++ % 2) ? 0.5 : -0.5))));
        render(window);
    }
    window.profile->on_release();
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

// The same boundary moved step by step from the keyboard: every step a
// change of its own, the record computed again with it.
void BM_LabStepBoundary1920x1080(benchmark::State& state)
{
    lab::LabWindow window;
    ground::Ground g;
    open(window, g, static_cast<int>(state.range(0)));
    const double depth = g.interface_depth(1);
    int k = 0;
    for (auto _ : state) {
        window.drag_to(lab::Handle{lab::Handle::Boundary, 0}, 0, depth + ((k++ % 2) ? 0.5 : -0.5));
        render(window);
    }
}
BENCHMARK(BM_LabStepBoundary1920x1080)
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
