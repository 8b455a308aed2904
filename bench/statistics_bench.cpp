// Speed of the statistics against a baseline of the same run:
//   statistics: the whole computation of the ~Handicap figures (the main pass and the four ring
//               routines) for one golfer with 100,000 rounds on 1,000 courses, against one plain
//               sequential read of both ROUNDS.DA2 and COURSE.DAT in 64 KiB blocks.
// The files are made once per run in a temporary directory, which is entered before each
// measurement; each iteration times the best of a few runs, the measured side in turns with its
// baseline.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "bench_support.h"
#include "golf/state/state.h"
#include "golf/stats/statistics.h"
#include "support/records.h"

namespace {

const int kRounds = 100000;
const int kCourses = 1000;
const int kRuns = 10;

// Writes COURSE.DAT (1,000 courses of varied pars) and ROUNDS.DA2 (100,000 rounds of one golfer,
// spread over the courses, with varied scores and putts) in the current directory.
void make_statistics_files() {
  FILE* f = std::fopen("COURSE.DAT", "wb");
  for (int i = 0; i < kCourses; i++) {
    char name[40], pars[19];
    std::snprintf(name, sizeof name, "Course %d", i);
    for (int h = 0; h < 18; h++) pars[h] = (char)('3' + (i + h) % 3);
    pars[18] = '\0';
    std::string course = course_record(name, i % 2 ? "70" : "67", "113", "6500", pars);
    std::fwrite(course.data(), course.size(), 1, f);
  }
  std::fclose(f);
  f = std::fopen("ROUNDS.DA2", "wb");
  for (int i = 0; i < kRounds; i++) {
    char course[30], scores[19], putts[19];
    std::snprintf(course, sizeof course, "Course %d", (i * 7919) % kCourses);
    for (int h = 0; h < 18; h++) {
      scores[h] = (char)('3' + (i + 3 * h) % 5);
      putts[h] = (char)('1' + (i + h) % 3);
    }
    scores[18] = putts[18] = '\0';
    if (i % 10 == 0) scores[9] = ' ';  // now and then a nine-hole round
    std::string round = round_record("Bench Golfer", course, "04/03/05", scores, putts);
    std::fwrite(round.data(), round.size(), 1, f);
  }
  std::fclose(f);
}

void enter_statistics_dir() {
  static TempFolder dir;
  enter_bench_dir(&dir, make_statistics_files);
}

long read_whole(const char* name) {
  static char block[65536];
  int fd = open(name, O_RDONLY);
  long total = 0;
  for (ssize_t n; (n = read(fd, block, sizeof block)) > 0;) total += n;
  close(fd);
  return total;
}

// The baseline: one plain sequential read of both files.
void plain_read(benchmark::State& state) {
  long total = read_whole("ROUNDS.DA2") + read_whole("COURSE.DAT");
  if (total != (long)kRounds * 191 + (long)kCourses * 88) state.SkipWithError("plain read failed");
  benchmark::DoNotOptimize(total);
}

void statistics_measured(benchmark::State& state) {
  // The computation shows the wait pointer, which needs the window system: without a display,
  // the toolkit's offscreen one.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  enter_statistics_dir();
  std::strcpy(choosengolfer, "Bench Golfer");
  std::strcpy(choosencourse, "Course 17");
  double baseline_total = 0;
  for (auto _ : state) {
    time_pair_best_of(
        state, kRuns, [] {},
        [&] {
          run_statistics();
          if (not_enough_rounds || round_counter != kRounds) state.SkipWithError("statistics failed");
        },
        [] {}, [&] { plain_read(state); }, &baseline_total);
  }
  report_paired_baseline(state, baseline_total);
}

void statistics_plain_read(benchmark::State& state) {
  enter_statistics_dir();
  for (auto _ : state) time_best_of(state, kRuns, [&] { plain_read(state); });
}

}  // namespace

BENCHMARK(statistics_measured)->Name("statistics/measured")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(statistics_plain_read)
    ->Name("statistics/plain_read")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
