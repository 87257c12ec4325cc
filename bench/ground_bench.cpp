// What a drag of a boundary in the ground lab costs: the waves worked out
// again, their fronts at one time and the travel-time graph's curves, for a
// ground of 5 and of 50 layers (the most a ground may have).
#include "ground/Waves.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

ground::Ground layers(int count)
{
    // Speeds rising with depth, one layer of a gradient in every five, so
    // that every kind of branch is traced.
    std::vector<ground::Layer> out;
    for (int i = 0; i < count; ++i)
        out.push_back({i + 1 < count ? 4.0 : 0.0, 3.0 + 0.25 * i, i % 5 == 2 ? 0.01 : 0.0});
    ground::Ground g;
    g.set(out);
    return g;
}

void BM_DragABoundary(benchmark::State& state)
{
    const ground::Ground g = layers(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const ground::Waves waves(g, ground::Source{0, 0});
        benchmark::DoNotOptimize(waves.fronts(20));
        benchmark::DoNotOptimize(waves.curves(-200, 200));
        benchmark::DoNotOptimize(waves.summary());
    }
    state.SetLabel(std::to_string(state.range(0)) + " layers");
}
BENCHMARK(BM_DragABoundary)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
