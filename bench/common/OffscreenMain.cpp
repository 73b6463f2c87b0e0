#include <benchmark/benchmark.h>

#include <cstdlib>

// The document benchmarks ask the screen for its resolution and cursor, which
// needs a Qt platform but no display.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
