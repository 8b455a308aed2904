// Speed of the handicap index by the rules over 100,000 rounds of one golfer (the index after
// every round, as tevora index --history works it out), against one read of the files it reads:
// ROUNDS.DA2, COURSE.DAT and the course details, every record touched. Half the courses have
// details with a stroke index, and the rounds' dates run over many years in no order, so that the
// sort, the caps' window and both ways of spreading strokes are all in the figure.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "golf/data/datafiles.h"
#include "support/records.h"
#include "tevora/course_details.h"
#include "tevora/data_folder.h"
#include "tevora/handicap_index.h"

namespace {

const int kRounds = 100000;
const int kCourses = 25;
const int kRuns = 5;

void make_files() {
  std::string courses, rounds;
  for (int c = 0; c < kCourses; c++) {
    char name[30], rating[4], pars[19] = {};
    std::snprintf(name, sizeof name, "Course %d", c);
    std::snprintf(rating, sizeof rating, "%d", 68 + c % 8);
    for (int h = 0; h < 18; h++) pars[h] = (char)('3' + (c + h) % 3);
    courses += course_record(name, rating, "125", "6400", pars);
  }
  std::ofstream("COURSE.DAT", std::ios::binary) << courses;
  for (int c = 0; c < kCourses; c += 2) {
    tevora::CourseDetails d;
    d.rating_tenths = 700 + c;
    d.slope = 110 + c;
    std::array<int, 18> si{};
    for (int h = 0; h < 18; h++) si[h] = 1 + (h * 5 + c) % 18;  // 5 and 18 share no factor
    d.stroke_index = si;
    tevora::write_course_details("Course " + std::to_string(c), d);
  }
  rounds.reserve((size_t)kRounds * 191);
  char scores[19] = {};
  for (int i = 0; i < kRounds; i++) {
    char course[30], date[16];
    std::snprintf(course, sizeof course, "Course %d", i % kCourses);
    int spread = (i * 7919) % 36000;  // about a hundred years of days, in no order
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", spread / 360 % 100, 1 + spread / 30 % 12,
                  1 + spread % 28);
    for (int h = 0; h < 18; h++) scores[h] = (char)('3' + (i * 3 + h * 7) % 6);
    rounds += round_record("Golfer", course, date, scores, "222222222222222222");
  }
  std::ofstream("ROUNDS.DA2", std::ios::binary) << rounds;
}

void enter_dir() {
  static TempFolder dir;
  enter_bench_dir(&dir, make_files);
}

// One read of the files: every byte of each, a block at a time, as the index reads them.
void read_files(benchmark::State& state) {
  unsigned long sum = 0;
  for (auto [name, size] :
       {std::pair{ROUNDS_FILE, sizeof(roundstype)}, std::pair{COURSE_FILE, sizeof(coursetype)},
        std::pair{COURSE_DETAILS_FILE, (size_t)1}}) {
    tevora::DataFileScan scan(name, size);
    scan.scan([&](const char* records, std::size_t count) {
      for (std::size_t i = 0; i < count * size; i += size) sum += (unsigned char)records[i];
    });
  }
  if (sum == 0) state.SkipWithError("nothing read");
}

void history_measured(benchmark::State& state) {
  enter_dir();
  double baseline_total = 0;
  for (auto _ : state) {
    time_pair_best_of(
        state, kRuns, [] {},
        [&] {
          if (tevora::index_history("Golfer").steps.size() < (size_t)kRounds / 2)
            state.SkipWithError("too few differentials");
        },
        [] {}, [&] { read_files(state); }, &baseline_total);
  }
  report_paired_baseline(state, baseline_total);
}

void history_read_files(benchmark::State& state) {
  enter_dir();
  for (auto _ : state) time_best_of(state, kRuns, [&] { read_files(state); });
}

}  // namespace

BENCHMARK(history_measured)->Name("index history/measured")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(history_read_files)
    ->Name("index history/read_files")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
