// What the benchmarks share: a temporary folder per benchmark file, made once and entered before
// each measurement (each file keeps its own data files there), and the timing of the best of a
// few runs, the same way for both sides of a figure, so that other work on the machine does not
// decide the ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// Enters the folder of `*dir`; makes it the first time (then `make` writes the files in it,
// which is the current directory). The folder is removed at exit.
inline void enter_bench_dir(std::string* dir, void (*make)()) {
  if (dir->empty()) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "golfbench.XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    *dir = tmpl;
    static std::vector<std::string> made;  // removed at exit
    if (made.empty())
      std::atexit([] {
        for (const std::string& d : made) std::filesystem::remove_all(d);
      });
    made.push_back(tmpl);
    if (chdir(dir->c_str()) != 0) std::abort();
    make();
  }
  if (chdir(dir->c_str()) != 0) std::abort();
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
