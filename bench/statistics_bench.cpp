// Speed of the statistics against a baseline of the same run:
//   statistics: the whole computation of the ~Handicap figures (the main pass and the four ring
//               routines) for one golfer with 100,000 rounds on 1,000 courses, against one plain
//               sequential read of both ROUNDS.DA2 and COURSE.DAT in 64 KiB blocks.
//   statistics 5000 courses: the same over 5,000 courses (the rounds spread over all of them):
//               the course look-ups must not grow with the number of names.
//   statistics read ahead: the 1,000-course computation with the reading thread against the same
//               on one thread (golf/data/record_read_ahead.cpp); below 1 the thread pays its way.
// The files are made once per run in a temporary directory, which is entered before each
// measurement; each iteration times the best of a few runs, the measured side in turns with its
// baseline.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "bench_support.h"
#include "golf/data/record_files.h"
#include "golf/stats/statistics.h"
#include "support/records.h"

namespace {

const int kRounds = 100000;
const int kRuns = 10;

// Writes COURSE.DAT (`kCourses` courses of varied pars) and ROUNDS.DA2 (100,000 rounds of one
// golfer, spread over the courses, with varied scores and putts) in the current directory.
template <int kCourses>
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

template <int kCourses>
void enter_statistics_dir() {
  static TempFolder dir;
  enter_bench_dir(&dir, make_statistics_files<kCourses>);
}

// The baseline: one plain sequential read of both files.
template <int kCourses>
void plain_read(benchmark::State& state) {
  long total = read_whole("ROUNDS.DA2") + read_whole("COURSE.DAT");
  if (total != (long)kRounds * 191 + (long)kCourses * 88) state.SkipWithError("plain read failed");
  benchmark::DoNotOptimize(total);
}

// Enters the files of `kCourses` courses.
template <int kCourses>
void enter_statistics_run() {
  // The computation shows the wait pointer, which needs the window system: without a display,
  // the toolkit's offscreen one.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  enter_statistics_dir<kCourses>();
}

// The block of the measured runs.
statisticstype block;

// The statistics of the bench golfer with a course chosen; FALSE when they did not count every
// round.
bool run_bench_statistics() {
  run_statistics("Bench Golfer", "Course 17", &block);
  return !block.not_enough_rounds && block.round_counter == kRounds;
}

template <int kCourses>
void statistics_measured(benchmark::State& state) {
  enter_statistics_run<kCourses>();
  double baseline_total = 0;
  for (auto _ : state) {
    time_pair_best_of(
        state, kRuns, [] {},
        [&] {
          if (!run_bench_statistics()) state.SkipWithError("statistics failed");
        },
        [] {}, [&] { plain_read<kCourses>(state); }, &baseline_total);
  }
  report_paired_baseline(state, baseline_total);
}

// The statistics of the 1,000-course files, the reading thread on or off.
void statistics_with(benchmark::State& state, BOOL ahead) {
  use_read_ahead = ahead;
  bool counted = run_bench_statistics();
  use_read_ahead = TRUE;
  if (!counted) state.SkipWithError("statistics failed");
}

void statistics_ahead_measured(benchmark::State& state) {
  enter_statistics_run<1000>();
  double baseline_total = 0;
  for (auto _ : state) {
    time_pair_best_of(
        state, kRuns, [] {}, [&] { statistics_with(state, TRUE); }, [] {},
        [&] { statistics_with(state, FALSE); }, &baseline_total);
  }
  report_paired_baseline(state, baseline_total);
}

void statistics_one_thread(benchmark::State& state) {
  enter_statistics_run<1000>();
  for (auto _ : state) time_best_of(state, kRuns, [&] { statistics_with(state, FALSE); });
}

template <int kCourses>
void statistics_plain_read(benchmark::State& state) {
  enter_statistics_dir<kCourses>();
  for (auto _ : state) time_best_of(state, kRuns, [&] { plain_read<kCourses>(state); });
}

}  // namespace

BENCHMARK(statistics_measured<1000>)
    ->Name("statistics/measured")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(statistics_plain_read<1000>)
    ->Name("statistics/plain_read")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(statistics_measured<5000>)
    ->Name("statistics 5000 courses/measured")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(statistics_plain_read<5000>)
    ->Name("statistics 5000 courses/plain_read")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(statistics_ahead_measured)
    ->Name("statistics read ahead/measured")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(statistics_one_thread)
    ->Name("statistics read ahead/one_thread")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
