// Speed of the data-file procedures over a 100,000-round ROUNDS.DA2, each against a baseline of
// the same run:
//   read_all: the read-all loop (record by record through the base services) against one plain
//             sequential read of the file in 64 KiB blocks;
//   rewrite:  a rewrite that keeps every record (NEW.DAT written, flushed, put in place with the
//             backup) against copying the file with the same flush (read, write, fsync).
// The file is made once per run in a temporary directory, which is the current directory. Each
// iteration times the best of a few runs of the operation, the same way for both sides of a
// figure, so that other work on the machine does not decide the ratio.
#include <benchmark/benchmark.h>

#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "golf/data/datafiles.h"
#include "support/records.h"
#include "bench_support.h"

namespace {

const int kRounds = 100000;

// Writes ROUNDS.DA2 in the current directory.
void make_rounds_file() {
  FILE* f = std::fopen("ROUNDS.DA2", "wb");
  char scores[19] = "                  ", putts[19] = "                  ";
  for (int i = 0; i < kRounds; i++) {
    char name[35], course[30], date[16];
    std::snprintf(name, sizeof name, "Golfer %d", i % 40);
    std::snprintf(course, sizeof course, "Course %d", i % 25);
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", i % 100, 1 + i % 12, 1 + i % 28);
    scores[0] = (char)('3' + i % 5);
    putts[0] = (char)('1' + i % 3);
    std::string round = round_record(name, course, date, scores, putts);
    std::fwrite(round.data(), round.size(), 1, f);
  }
  std::fclose(f);
}

// Enters the temporary directory with ROUNDS.DA2, made the first time.
void enter_rounds_dir() {
  static TempFolder dir;
  enter_bench_dir(&dir, make_rounds_file);
}

// The reads take a few milliseconds, so more of their runs fit in the same time.
const int kReadRuns = 20;
const int kRewriteRuns = 5;

void count_step(void*, void* context) { ++*(long*)context; }

void read_all_measured(benchmark::State& state) {
  enter_rounds_dir();
  for (auto _ : state) {
    time_best_of(state, kReadRuns, [&] {
      long count = 0;
      if (read_all_records("ROUNDS.DA2", &roundinfo, sizeof roundinfo, count_step, &count) != NO_ERROR ||
          count != kRounds)
        state.SkipWithError("read-all loop failed");
      benchmark::DoNotOptimize(count);
    });
  }
  state.SetBytesProcessed(state.iterations() * (int64_t)kRounds * 191);
}

void read_all_plain_read(benchmark::State& state) {
  enter_rounds_dir();
  static char block[65536];
  for (auto _ : state) {
    time_best_of(state, kReadRuns, [&] {
      int fd = open("ROUNDS.DA2", O_RDONLY);
      ssize_t n = 0;
      long total = 0;
      while ((n = read(fd, block, sizeof block)) > 0) total += n;
      close(fd);
      if (total != (long)kRounds * 191) state.SkipWithError("plain read failed");
      benchmark::DoNotOptimize(total);
    });
  }
  state.SetBytesProcessed(state.iterations() * (int64_t)kRounds * 191);
}

BOOL keep_every_round(const void*, void*) { return TRUE; }

void rewrite_measured(benchmark::State& state) {
  enter_rounds_dir();
  for (auto _ : state) {
    time_best_of(state, kRewriteRuns, [&] {
      if (rewrite_file("ROUNDS.DA2", "ROUNDS.BAK", &roundinfo, sizeof roundinfo, keep_every_round,
                       copy_round_record, nullptr) != NO_ERROR)
        state.SkipWithError("rewrite failed");
    });
  }
  state.SetBytesProcessed(state.iterations() * (int64_t)kRounds * 191);
}

void rewrite_copy_fsync(benchmark::State& state) {
  enter_rounds_dir();
  static char block[65536];
  for (auto _ : state) {
    time_best_of(state, kRewriteRuns, [&] {
      int in = open("ROUNDS.DA2", O_RDONLY);
      int out = open("COPY.DAT", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ssize_t n = 0;
      while ((n = read(in, block, sizeof block)) > 0)
        if (write(out, block, (size_t)n) != n) state.SkipWithError("copy failed");
      if (fsync(out) != 0) state.SkipWithError("fsync failed");
      close(out);
      close(in);
    });
  }
  std::remove("COPY.DAT");
  state.SetBytesProcessed(state.iterations() * (int64_t)kRounds * 191);
}

}  // namespace

BENCHMARK(read_all_measured)->Name("read_all/measured")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(read_all_plain_read)->Name("read_all/plain_read")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(rewrite_measured)->Name("rewrite/measured")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(rewrite_copy_fsync)->Name("rewrite/copy_fsync")->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
