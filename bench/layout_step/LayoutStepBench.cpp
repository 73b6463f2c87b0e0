// One layout step over diagram-like lists: the indexed library step against the
// step that scans the whole list for each pair's edges. The scanning run also
// checks that both steps leave the same rectangles to the last bit.
#include "bench/layout_step/RandomLayout.h"
#include "bench/layout_step/ReferenceStep.h"
#include "layout/LayoutStep.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr unsigned kSeed = 2024;

void IndexedStep(benchmark::State& state)
{
    const int nodes = static_cast<int>(state.range(0));
    const std::vector<zel::al::CNode> start = layout_bench::MakeRandomLayout(nodes, kSeed);
    const zel::al::CSetupInfo setup = layout_bench::BenchSetup();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<zel::al::CNode> list = start;
        state.ResumeTiming();
        zel::al::Execute(&list, setup);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["entries"] = static_cast<double>(start.size());
}

void ScanningStep(benchmark::State& state)
{
    const int nodes = static_cast<int>(state.range(0));
    const std::vector<zel::al::CNode> start = layout_bench::MakeRandomLayout(nodes, kSeed);
    const zel::al::CSetupInfo setup = layout_bench::BenchSetup();
    bool identical = true;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<zel::al::CNode> list = start;
        state.ResumeTiming();
        layout_bench::ReferenceExecute(list, setup);
        benchmark::DoNotOptimize(list.data());

        state.PauseTiming();
        std::vector<zel::al::CNode> indexed = start;
        zel::al::Execute(&indexed, setup);
        identical = identical && layout_bench::SameRectangles(list, indexed) &&
                    !layout_bench::SameRectangles(list, start);
        state.ResumeTiming();
    }
    state.counters["entries"] = static_cast<double>(start.size());
    state.counters["identical"] = identical ? 1.0 : 0.0;
    if (!identical) {
        state.SkipWithError("the indexed step moved the nodes differently");
    }
}

BENCHMARK(IndexedStep)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
// The scan is cubic: one run per size is plenty for the large lists.
BENCHMARK(ScanningStep)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(ScanningStep)->Arg(1000)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
