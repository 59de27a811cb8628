// The main() of the benchmarks that run the whole program: the toolkit
// started offscreen (unless a platform is named), then the benchmarks.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "kit/test_seam.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  kit::test::StartToolkitForTests(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
