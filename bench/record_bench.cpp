// How long a record takes: 200 traces of 2000 samples from a layer over a
// half-space (the arrivals, their amplitudes and the wavelets; with noise
// too), drawing that record section at 1920x1080, and fitting or inverting
// 200 picks. Targets: a record in at most 20 ms, drawn in at most 8 ms, a
// fit of 200 picks in at most 5 ms.
#include "ground/Ground.h"
#include "ground/Waves.h"
#include "record/Fits.h"
#include "record/Record.h"
#include "record/Section.h"
#include "record/Seismograms.h"
#include "painting/Picture.h"
#include "surface/RecordingSurface.h"

#include <QGuiApplication>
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

// The record section as the lab's panel draws it: into a picture that
// paints a 1920x1080 image and keeps the calls (arg 1), or into the kept
// calls alone (arg 0), with 200 picks marked and the scene's time across;
// noise-free, or with noise of 0.05 (second arg), where no row is quiet.
void BM_DrawSection1920x1080(benchmark::State& state)
{
    const ground::Ground g = *ground::parse_ground("5:30/8").ground;
    const ground::Waves waves(g, ground::Source{0, 0});
    record::SeismogramSettings settings = two_thousand_samples();
    settings.noise = state.range(1) ? 0.05 : 0;
    const record::Record r = record::seismograms(waves, receivers(), settings);
    record::SectionView view;
    view.width = 1920;
    view.height = 1080;
    view.current_time = 20;
    view.highlighted = 100;
    for (double x : r.receivers)
        if (const auto a = waves.first_arrival(x))
            view.picks.push_back({x, a->t});
    view.distance_label = "Distance x";
    view.time_label = "Time T";
    const bool painted = state.range(0) != 0;
    surface::Picture picture(view.width, view.height);
    surface::RecordingSurface calls;
    calls.set_forget_on_cls(true); // as the picture keeps them: one drawing at a time
    for (auto _ : state) {
        if (painted) {
            picture.Cls();
            record::draw_section(picture, r, view);
            benchmark::DoNotOptimize(picture.image().constBits());
        } else {
            calls.Cls();
            record::draw_section(calls, r, view);
            benchmark::DoNotOptimize(calls.calls().size());
        }
    }
    state.counters["calls"] = static_cast<double>(painted ? picture.kept_calls().size() : calls.calls().size());
    state.SetLabel(std::string(painted ? "painted and kept" : "kept calls only") + (state.range(1) ? ", noise" : ""));
}
BENCHMARK(BM_DrawSection1920x1080)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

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

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts for the axes' words
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
