// Speed of the installer's copy routine: a group of 100 MB in files of mixed sizes copied with
// copy_files (each file written beside its destination, given its dates, flushed and renamed into
// place) against `cp` of the same files into a fresh folder followed by `sync` of the copies,
// so both sides end with every file on the disk. Each side copies into a fresh folder and the
// best of a few runs counts, so other work on the machine does not decide the ratio.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "bench_support.h"
#include "vantrel/copy/copy.h"

namespace fs = std::filesystem;

namespace {

const int kRuns = 3;

// SRC/ with 100 MB in files from 1 KB to 8 MB, in the current folder.
void make_copy_sources() {
  fs::create_directory("SRC");
  const size_t sizes[] = {1 << 10, 7 << 10, 60 << 10, 300 << 10, 1 << 20, 3 << 20, 8 << 20};
  std::string block(8 << 20, '\0');
  for (size_t i = 0; i < block.size(); i++) block[i] = (char)(i * 2654435761u >> 13);
  size_t total = 0;
  for (int n = 0; total < 100u << 20; n++) {
    size_t size = std::min(sizes[n % 7], (100u << 20) - total);
    std::ofstream("SRC/F" + std::to_string(n) + ".DAT", std::ios::binary)
        .write(block.data(), (std::streamsize)size);
    total += size;
  }
}

void enter_copy_dir() {
  static TempFolder dir;
  enter_bench_dir(&dir, make_copy_sources);
}

// Each run copies into a fresh DST/.
void fresh_destination() {
  fs::remove_all("DST");
  fs::create_directory("DST");
}

void install_copy_measured(benchmark::State& state) {
  enter_copy_dir();
  for (auto _ : state) {
    time_best_of(state, kRuns, fresh_destination, [&] {
      std::string failed;
      if (copy_files("SRC\\*", "DST", &failed) != 0) state.SkipWithError("copy_files failed");
    });
  }
  state.SetBytesProcessed(state.iterations() * (int64_t)(100 << 20));
}

void install_copy_cp(benchmark::State& state) {
  enter_copy_dir();
  for (auto _ : state) {
    time_best_of(state, kRuns, fresh_destination, [&] {
      if (std::system("cp -p SRC/* DST/ && sync DST/* DST") != 0) state.SkipWithError("cp failed");
    });
  }
  state.SetBytesProcessed(state.iterations() * (int64_t)(100 << 20));
}

}  // namespace

BENCHMARK(install_copy_measured)
    ->Name("install copy/measured")
    ->UseManualTime()

    ->Unit(benchmark::kMillisecond);
BENCHMARK(install_copy_cp)
    ->Name("install copy/cp")
    ->UseManualTime()

    ->Unit(benchmark::kMillisecond);
