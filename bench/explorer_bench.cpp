// The time explorer's costs at full HD: one animation frame (at most 4 ms,
// so that playback holds 60 frames a second with room to spare) and a change
// of coefficient or angle, recompute plus one frame (at most 10 ms).
#include "painting/RasterSurface.h"
#include "simulation/explore_scene.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kW = 1920, kH = 1080;

// Times spread over the whole run, so that early and late frames both count.
double time_at(int k) { return (k * 0.37) - 50.0 * static_cast<int>((k * 0.37) / 50.0); }

void BM_ExploreFrame1920x1080(benchmark::State& state)
{
    surface::RasterSurface picture(kW, kH);
    seism1::ExploreModel model;
    model.set(25, 20);
    seism1::ExploreShown shown;
    shown.fan = state.range(0) != 0;
    const seism1::ExploreView view = model.fit(0, shown, kW, kH);
    int k = 0;
    for (auto _ : state) {
        model.draw(picture, time_at(k++), shown, view, kW, kH, "t = 0.00");
        benchmark::DoNotOptimize(picture.image().constBits());
    }
}
BENCHMARK(BM_ExploreFrame1920x1080)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("fan")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_ExploreRecomputeAndFrame1920x1080(benchmark::State& state)
{
    surface::RasterSurface picture(kW, kH);
    seism1::ExploreModel model;
    const seism1::ExploreShown shown;
    const seism1::ExploreView view = model.fit(0, shown, kW, kH);
    int k = 0;
    for (auto _ : state) {
        // A coefficient step; the angle changes too, which costs less.
        model.set(20 + (k % 2) * 5, (k % 7) * 5.0);
        model.draw(picture, 12.5, shown, view, kW, kH, "t = 12.50");
        ++k;
        benchmark::DoNotOptimize(picture.image().constBits());
    }
}
BENCHMARK(BM_ExploreRecomputeAndFrame1920x1080)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts for the caption
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
