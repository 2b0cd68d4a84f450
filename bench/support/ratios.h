// Every figure beside its reference. A benchmark names the benchmark whose
// work it is to be compared with (a memcpy of the same bytes, inih reading
// the same lines, the same work on a smaller page); all of them run the same
// number of repetitions, and the closing table divides median by median,
// so that a noisy moment tilts neither side alone.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// The reference of this run: a benchmark name as the report prints it.
// With a scale, the reference's time is multiplied by it first (the same
// work on a smaller input, scaled to this one's size: 1.0 is linear growth).
void CompareWith(benchmark::State& state, const std::string& reference, double scale = 1.0);

// Runs the benchmarks given on the command line (by default every one, with
// kRepetitions repetitions reported as aggregates) and prints the table.
int RunWithRatios(int argc, char** argv);

inline constexpr int kRepetitions = 7;

}  // namespace bench
