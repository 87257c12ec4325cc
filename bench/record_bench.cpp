// How long a record takes: 200 traces of 2000 samples from a layer over a
// half-space (the arrivals, their amplitudes and the wavelets; with noise
// too), and fitting or inverting 200 picks. Targets: a record in at most
// 20 ms, a fit of 200 picks in at most 5 ms.
#include "ground/Ground.h"
#include "ground/Waves.h"
#include "record/Fits.h"
#include "record/Record.h"
#include "record/Seismograms.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

record::SeismogramSettings two_thousand_samples()
{
    record::SeismogramSettings s;
    s.interval = 0.025;
    s.duration = 1999 * 0.025;
    s.frequency = 2;
    return s;
}

std::vector<double> receivers()
{
    std::vector<double> x;
    for (int i = 0; i < 200; ++i)
        x.push_back(i);
    return x;
}

// From the ground to the samples, as a window recomputes it when the ground
// or the source moves; noise and automatic gain as the heaviest options.
void BM_Record200x2000(benchmark::State& state)
{
    const ground::Ground g = *ground::parse_ground(state.range(0) ? "4:10/6,0.02:20/8" : "5:30/8").ground;
    record::SeismogramSettings s = two_thousand_samples();
    if (state.range(1)) {
        s.noise = 0.05;
        s.gain = record::Gain::Agc;
        s.agc_window = 0.5;
    }
    const std::vector<double> x = receivers();
    for (auto _ : state) {
        const ground::Waves waves(g, ground::Source{0, 0});
        const record::Record r = record::seismograms(waves, x, s);
        benchmark::DoNotOptimize(r.data.data());
    }
    state.SetLabel(std::string(state.range(0) ? "three layers" : "5:30/8") + (state.range(1) ? ", noise, agc" : ""));
}
BENCHMARK(BM_Record200x2000)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->MinTime(1.0);

std::vector<record::Pick> layer_picks()
{
    std::vector<record::Pick> picks;
    record::Noise noise(1);
    const double intercept = 2 * 30 * std::sqrt(1 - 25.0 / 64) / 5;
    for (int i = 0; i < 200; ++i) {
        const double x = i;
        picks.push_back({x, std::min(x / 5, x / 8 + intercept) + 0.05 * noise.gaussian()});
    }
    return picks;
}

void BM_FitLines200(benchmark::State& state)
{
    const std::vector<record::Pick> picks = layer_picks();
    const int segments = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(record::fit_lines(picks, segments).rms);
    state.SetLabel(std::to_string(segments) + " lines");
}
BENCHMARK(BM_FitLines200)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_FitGradient200(benchmark::State& state)
{
    std::vector<record::Pick> picks;
    record::Noise noise(1);
    for (int x = -100; x < 100; ++x)
        picks.push_back({double(x), record::gradient_time(14.5, 0.25, x, -50, 50.1) + 0.05 * noise.gaussian()});
    for (auto _ : state)
        benchmark::DoNotOptimize(record::fit_gradient(picks, -50, 50.1).rms);
}
BENCHMARK(BM_FitGradient200)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_Invert200(benchmark::State& state)
{
    std::vector<record::Pick> picks;
    for (int x = 1; x <= 200; ++x)
        picks.push_back({double(x), record::gradient_time(14.5, 0.25, x, 0, 0)});
    const double smooth = static_cast<double>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(record::invert_herglotz_wiechert(picks, smooth).points.data());
    state.SetLabel("smooth " + std::to_string(state.range(0)));
}
BENCHMARK(BM_Invert200)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace

BENCHMARK_MAIN();
