// What the benchmarks share: a temporary folder per benchmark file, made once and entered before
// each measurement (each file keeps its own data files there), and the timing of the best of a
// few runs, the same way for both sides of a figure, so that other work on the machine does not
// decide the ratio.
//
// The machine's speed drifts over seconds (memory bandwidth above all): a baseline timed a few
// seconds after its measured side can be twice as fast or as slow. A figure whose two sides are
// timed in turns, run for run (time_pair_best_of), is therefore taken against the baseline of the
// same turns: the measured benchmark carries it in the counter kPairedBaseline, in seconds, and
// scripts/run-bench.sh divides by that. The baseline's own benchmark still runs and is shown.
#pragma once

#include <benchmark/benchmark.h>

#include "support/temp_folder.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// Enters the folder `*dir`; makes it the first time (then `make` writes the files in it, which is
// the current directory). A static folder is removed at exit.
inline void enter_bench_dir(TempFolder* dir, void (*make)()) {
  bool first = dir->path().empty();
  if (first && !dir->make("golfbench")) std::abort();
  if (!dir->enter()) std::abort();
  if (first) make();
}

// The bytes of file `name` read once from its start to its end in 64 KiB blocks: the baseline of
// the figures that read the data files once.
inline long read_whole(const char* name) {
  static char block[65536];
  int fd = open(name, O_RDONLY);
  long total = 0;
  for (ssize_t n; (n = read(fd, block, sizeof block)) > 0;) total += n;
  close(fd);
  return total;
}

// Runs `prepare` (untimed) and `once` (timed) `runs` times and sets the iteration's time to the
// fastest run of `once`.
template <typename P, typename F>
void time_best_of(benchmark::State& state, int runs, P prepare, F once) {
  double best = 1e30;
  for (int run = 0; run < runs; run++) {
    prepare();
    auto start = std::chrono::steady_clock::now();
    once();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (took.count() < best) best = took.count();
  }
  state.SetIterationTime(best);
}

// Runs `once` `runs` times and sets the iteration's time to the fastest run.
template <typename F>
void time_best_of(benchmark::State& state, int runs, F once) {
  time_best_of(
      state, runs, [] {}, once);
}

// The counter that carries the baseline timed in turns with the measured side: the mean over the
// iterations of its fastest run, in seconds.
inline const char kPairedBaseline[] = "paired_baseline_s";

// Seconds that `once` takes.
template <typename F>
double seconds_of(F once) {
  auto start = std::chrono::steady_clock::now();
  once();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs `measured` and `baseline` in turns, `runs` times each (which goes first alternates), and
// sets the iteration's time to the fastest run of `measured`; adds the fastest run of `baseline`
// to *baseline_total. Each side's `prepare` runs untimed before it.
template <typename PM, typename M, typename PB, typename B>
void time_pair_best_of(benchmark::State& state, int runs, PM prepare_measured, M measured,
                       PB prepare_baseline, B baseline, double* baseline_total) {
  double best = 1e30, best_baseline = 1e30;
  for (int run = 0; run < runs; run++) {
    for (int side = 0; side < 2; side++) {
      if ((side + run) % 2 == 0) {
        prepare_measured();
        best = std::min(best, seconds_of(measured));
      } else {
        prepare_baseline();
        best_baseline = std::min(best_baseline, seconds_of(baseline));
      }
    }
  }
  state.SetIterationTime(best);
  *baseline_total += best_baseline;
}

// Reports the baseline timed in turns: the mean of the fastest runs the iterations added up.
inline void report_paired_baseline(benchmark::State& state, double baseline_total) {
  state.counters[kPairedBaseline] = benchmark::Counter(baseline_total, benchmark::Counter::kAvgIterations);
}
