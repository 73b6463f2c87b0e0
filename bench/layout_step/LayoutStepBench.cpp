// One layout step over diagram-like lists: the library step (one thread), the same
// step with its rows spread over every core, and the step that scans the whole
// list for each pair's edges. The scanning run also checks that the other two
// leave the same rectangles to the last bit.
#include "bench/layout_step/RandomLayout.h"
#include "bench/layout_step/ReferenceStep.h"
#include "layout/CLayoutStep.h"
#include "layout/LayoutStep.h"

#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

namespace {

// One seed serves all three benchmarks: with equal node counts they start from the same list, so
// their times compare directly.
constexpr unsigned kSeed = 2024;

int Cores()
{
    // The standard library may return 0 when it cannot tell the number of cores; one thread is
    // used then.
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

void LibraryStep(benchmark::State& state)
{
    const int nodes = static_cast<int>(state.range(0));
    const std::vector<zel::al::CNode> start = layout_bench::MakeRandomLayout(nodes, kSeed);
    const zel::al::CSetupInfo setup = layout_bench::BenchSetup();
    for (auto _ : state) {
        // The step moves the rectangles in place, so each pass gets a fresh copy of the start,
        // made while the clock is stopped. Without it, later passes would time a layout that had
        // already been moved.
        state.PauseTiming();
        std::vector<zel::al::CNode> list = start;
        state.ResumeTiming();
        zel::al::Execute(&list, setup);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["entries"] = static_cast<double>(start.size());
}

void ThreadedStep(benchmark::State& state)
{
    const int nodes = static_cast<int>(state.range(0));
    const std::vector<zel::al::CNode> start = layout_bench::MakeRandomLayout(nodes, kSeed);
    const zel::al::CSetupInfo setup = layout_bench::BenchSetup();
    // Built once ahead of the loop, so setting up the step object stays out of the measured time.
    zel::al::CLayoutStep step(Cores());
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<zel::al::CNode> list = start;
        state.ResumeTiming();
        step.Execute(&list, setup);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["entries"] = static_cast<double>(start.size());
    state.counters["threads"] = Cores();
}

void ScanningStep(benchmark::State& state)
{
    const int nodes = static_cast<int>(state.range(0));
    const std::vector<zel::al::CNode> start = layout_bench::MakeRandomLayout(nodes, kSeed);
    const zel::al::CSetupInfo setup = layout_bench::BenchSetup();
    zel::al::CLayoutStep threaded(Cores());
    // Once a pass differs this stays false, whatever later passes give.
    bool identical = true;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<zel::al::CNode> list = start;
        state.ResumeTiming();
        layout_bench::ReferenceExecute(list, setup);
        benchmark::DoNotOptimize(list.data());

        state.PauseTiming();
        std::vector<zel::al::CNode> library = start;
        zel::al::Execute(&library, setup);
        std::vector<zel::al::CNode> spread = start;
        threaded.Execute(&spread, setup);
        // The last test guards against an empty success: three steps that moved nothing would
        // agree with each other, so the result must also differ from the start.
        identical = identical && layout_bench::SameRectangles(list, library) &&
                    layout_bench::SameRectangles(list, spread) &&
                    !layout_bench::SameRectangles(list, start);
        state.ResumeTiming();
    }
    state.counters["entries"] = static_cast<double>(start.size());
    state.counters["identical"] = identical ? 1.0 : 0.0;
    if (!identical) {
        state.SkipWithError("a faster step moved the nodes differently");
    }
}

// Side by side per size: library, threaded, scanning.
void Sizes(int nodes)
{
    benchmark::RegisterBenchmark("LibraryStep", LibraryStep)
        ->Arg(nodes)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ThreadedStep", ThreadedStep)
        ->Arg(nodes)
        ->Unit(benchmark::kMillisecond);
    auto* scanning =
        benchmark::RegisterBenchmark("ScanningStep", ScanningStep)->Arg(nodes)->Unit(benchmark::kMillisecond);
    // The scan is cubic: one run is plenty for the large lists.
    if (nodes >= 1000) {
        // 1000 nodes bring 2000 edges, so 3000 entries and about 4.5 million pairs, each with a
        // scan of its own.
        scanning->Iterations(1);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Registration has to come before the run, which sees only what is registered by then. Going
    // size by size puts the three variants of one size next to each other in the report.
    for (const int nodes : {100, 300, 1000, 3000}) {
        Sizes(nodes);
    }
    benchmark::Initialize(&argc, argv);
    // An unknown flag ends the program with 1 before anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
