// How long a run and a redraw take: the computation alone, a run drawing to
// a full-HD picture, and a redraw at a new scale.
#include "painting/Picture.h"
#include "painting/RasterSurface.h"
#include "surface/RecordingSurface.h"
#include "simulation/seism1.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_RunComputeOnly(benchmark::State& state)
{
    surface::RecordingSurface nothing(false);
    seism1::WindowlessHost host;
    seism1::Simulation sim(nothing, host);
    sim.speed_coef = seism1::Simulation::coefficient_from_scroll(25);
    for (auto _ : state) {
        sim.run_simulation();
        benchmark::DoNotOptimize(sim.front_x[0][50]);
    }
}
BENCHMARK(BM_RunComputeOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_RunDrawing1920x1080(benchmark::State& state)
{
    surface::RasterSurface pictura(1920, 1080);
    seism1::WindowlessHost host;
    seism1::Simulation sim(pictura, host);
    sim.speed_coef = seism1::Simulation::coefficient_from_scroll(25);
    for (auto _ : state) {
        sim.run_simulation();
        benchmark::DoNotOptimize(pictura.image().constBits());
    }
}
BENCHMARK(BM_RunDrawing1920x1080)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_RedrawScaled1920x1080(benchmark::State& state)
{
    surface::RasterSurface pictura(1920, 1080);
    seism1::WindowlessHost host;
    seism1::Simulation sim(pictura, host);
    sim.speed_coef = seism1::Simulation::coefficient_from_scroll(25);
    sim.run_simulation();
    int k = 0;
    for (auto _ : state) {
        host.scale = 20 + (k++ % 2) * 10;
        sim.redraw_scaled();
        benchmark::DoNotOptimize(pictura.image().constBits());
    }
}
BENCHMARK(BM_RedrawScaled1920x1080)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A coefficient click in the window: the picture (the window's share of a
// 1920x1080 screen, at one or two device pixels per pixel) reruns at 24 and
// 25 in turn and is asked what changed, as the window asks before repainting.
void BM_ClickRun(benchmark::State& state)
{
    const qreal ratio = static_cast<qreal>(state.range(0));
    surface::Picture picture(1344, 1080, ratio);
    seism1::WindowlessHost host;
    seism1::Simulation sim(picture, host);
    int k = 0;
    double area = 0, rects = 0;
    for (auto _ : state) {
        sim.speed_coef = seism1::Simulation::coefficient_from_scroll(24 + (k++ % 2));
        sim.run_simulation();
        const QRegion changed = picture.take_changed();
        rects += changed.rectCount();
        for (const QRect& r : changed)
            area += double(r.width()) * r.height();
    }
    // How much of the picture a click copies to the screen, and in how many pieces.
    state.counters["copied"] = benchmark::Counter(area / (1344.0 * 1080.0), benchmark::Counter::kAvgIterations);
    state.counters["rects"] = benchmark::Counter(rects, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClickRun)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts for the labels
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
