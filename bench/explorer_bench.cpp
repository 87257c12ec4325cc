// The time explorer's costs at full HD: one animation frame (at most 4 ms,
// so that playback holds 60 frames a second with room to spare) and a change
// of coefficient or angle, recompute plus one frame (at most 10 ms).
#include "models/TeachingModels.h"
#include "models/Panels.h"
#include "painting/Picture.h"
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

// Dragging the layer control: the refracted layers at a new thickness, the
// travel-time curve and profile that follow, and the scene drawn with their
// fronts, the shadow, the turning depth and the probe. Arg: thickness in
// hundredths.
void BM_ExploreThicknessAndFrame1920x1080(benchmark::State& state)
{
    surface::RasterSurface picture(kW, kH);
    seism1::ExploreModel model;
    model.set(25, -30);
    models::TeachingModels extra(model);
    seism1::ExploreShown shown;
    shown.refracted = true;
    const seism1::ExploreView view = model.fit(9, shown, kW, kH);
    const double base = static_cast<double>(state.range(0)) / 100;
    int k = 0;
    for (auto _ : state) {
        extra.set_thickness(k++ % 2 ? base : base * 1.1);
        const seism1::SceneExtras e = extra.extras(9, shown, 3.0, "Shadow zone");
        model.draw(picture, 9, shown, view, kW, kH, "t = 9.00", &e);
        benchmark::DoNotOptimize(picture.image().constBits());
    }
}
BENCHMARK(BM_ExploreThicknessAndFrame1920x1080)
    ->Arg(20)
    ->Arg(1)
    ->ArgName("thickness_hundredths")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// One animation frame with the refracted fronts and the probe (moving the
// probe or the time redraws just this).
void BM_ExploreRefractedFrame1920x1080(benchmark::State& state)
{
    surface::RasterSurface picture(kW, kH);
    seism1::ExploreModel model;
    model.set(25, -30);
    const models::TeachingModels extra(model);
    seism1::ExploreShown shown;
    shown.refracted = true;
    const seism1::ExploreView view = model.fit(0, shown, kW, kH);
    int k = 0;
    for (auto _ : state) {
        const double t = time_at(k++);
        const seism1::SceneExtras e = extra.extras(t, shown, 0.05 * (k % 100), "Shadow zone");
        model.draw(picture, t, shown, view, kW, kH, "t = 0.00", &e);
        benchmark::DoNotOptimize(picture.image().constBits());
    }
}
BENCHMARK(BM_ExploreRefractedFrame1920x1080)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Both graphs drawn on kept pictures of the sizes the window gives them at
// full HD (the travel-time graph under the scene, the speed-depth one beside it).
void BM_PanelsDrawn(benchmark::State& state)
{
    seism1::ExploreModel model;
    model.set(25, -30);
    const models::TeachingModels extra(model);
    surface::Picture times(1180, 300), depth(340, 420);
    models::TravelTimePanel panel;
    panel.medium = extra.medium();
    for (int m = 0; m < models::kModels; ++m)
        panel.curves[static_cast<std::size_t>(m)] = &extra.curve(static_cast<models::Model>(m));
    panel.launched_degrees = -30;
    int k = 0;
    for (auto _ : state) {
        panel.cursor_x = -100 + (k++ % 400) * 0.5;
        times.Cls();
        models::draw_travel_time_panel(times, panel);
        depth.Cls();
        models::draw_speed_depth_panel(depth, extra.medium(), extra.profile());
        benchmark::DoNotOptimize(times.image().constBits());
        benchmark::DoNotOptimize(depth.image().constBits());
    }
}
BENCHMARK(BM_PanelsDrawn)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(7)->ReportAggregatesOnly(true);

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
