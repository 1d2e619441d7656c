/*
 * Runs the registered benchmarks, reporting in milliseconds by default, and exits with 1 on an
 * unknown argument.
 */
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
}
