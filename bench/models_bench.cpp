// How long the models take: the refracted layers' 73 rays to t = 50, the
// three travel-time curves and the speed-depth profile.
#include "models/Profile.h"
#include "models/Refracted.h"
#include "models/TravelTimes.h"
#include "simulation/seism1.h"
#include "surface/RecordingSurface.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RefractedFronts(benchmark::State& state)
{
    const models::Medium m = models::medium_from_scroll(25);
    const double thickness = static_cast<double>(state.range(0)) / 100;
    for (auto _ : state) {
        const models::RefractedModel model(m, thickness);
        benchmark::DoNotOptimize(model.step_point(0, 50));
    }
    state.SetLabel("thickness " + std::to_string(thickness));
}
BENCHMARK(BM_RefractedFronts)->Arg(20)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The three curves and the profile for a run that has been made already,
// as a window redraws them when the coefficient or the thickness changes.
void BM_TravelTimesAndProfile(benchmark::State& state)
{
    const models::Medium m = models::medium_from_scroll(25);
    const double thickness = static_cast<double>(state.range(0)) / 100;
    surface::RecordingSurface nothing(false);
    seism1::WindowlessHost host;
    seism1::Simulation sim(nothing, host);
    sim.speed_coef = seism1::Simulation::coefficient_from_scroll(25);
    sim.run_simulation();
    for (auto _ : state) {
        const models::TravelTimeCurve exact = models::exact_curve(m);
        const models::TravelTimeCurve refracted = models::refracted_curve(models::Layers(m, thickness));
        const models::TravelTimeCurve straight = models::straight_curve(sim);
        const models::SpeedProfile profile = models::speed_profile(m, thickness, -30);
        benchmark::DoNotOptimize(exact.points.data());
        benchmark::DoNotOptimize(refracted.points.data());
        benchmark::DoNotOptimize(straight.points.data());
        benchmark::DoNotOptimize(profile.steps.data());
    }
    state.SetLabel("thickness " + std::to_string(thickness));
}
BENCHMARK(BM_TravelTimesAndProfile)->Arg(20)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// What a move of the explorer's thickness slider recomputes: the refracted
// rays to the horizon, their first arrivals along the ground and the
// speed-depth profile. It has to fit in a frame (16 ms) down to 0.01.
void BM_ThicknessChange(benchmark::State& state)
{
    const models::Medium m = models::medium_from_scroll(static_cast<int>(state.range(1)));
    const double thickness = static_cast<double>(state.range(0)) / 100;
    for (auto _ : state) {
        const models::RefractedModel model(m, thickness);
        const models::TravelTimeCurve refracted = models::refracted_curve(model.layers());
        const models::SpeedProfile profile = models::speed_profile(m, thickness, -30);
        benchmark::DoNotOptimize(refracted.points.data());
        benchmark::DoNotOptimize(profile.steps.data());
    }
    state.SetLabel("thickness " + std::to_string(thickness) + ", coefficient " + std::to_string(state.range(1)));
}
BENCHMARK(BM_ThicknessChange)
    ->Args({20, 25})
    ->Args({1, 25})
    ->Args({1, 30})
    ->Args({1, -10})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
