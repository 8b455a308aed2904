// Speed of the data command tevora over a 100,000-round ROUNDS.DA2 of full cards, each against a
// baseline timed in turns with it:
//   export: the rounds exported as CSV to a file (the data file read, every row built and
//           written) against writing the same CSV bytes to a file;
//   import: that CSV imported into an empty folder (read, checked, written to NEW.DAT, flushed
//           and put in place) against the plain rewrite of the round file (read, NEW.DAT written
//           and flushed, put in place);
//   insights: the insights of one golfer with 100,000 rounds on 25 courses (the files read,
//           every figure worked out, the JSON made) against one plain read of the files;
//   html report: tevora report of the same golfer (the insights, the holes of the most played
//           course and the index history worked out, the page made and written) against the
//           same read. The page's size is shown beside it (report_bytes).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "bench_support.h"
#include "golf/data/datafiles.h"
#include "support/host_text.h"
#include "support/records.h"
#include "tevora/data_folder.h"
#include "tevora/export_command.h"
#include "tevora/import_command.h"
#include "tevora/insights.h"
#include "tevora/report_command.h"

namespace {

const int kRounds = 100000;
const int kRuns = 5;

// ROUNDS.DA2 of full cards, no two the same (import skips a round identical to one before), and
// its export ROUNDS.CSV, in the current directory; the folder "imported" with the golfers and
// courses the rounds name (import refuses a round of a golfer or course not there).
void make_files() {
  std::string rounds;
  rounds.reserve((size_t)kRounds * 191);
  char scores[19] = {}, putts[19] = {};
  for (int i = 0; i < kRounds; i++) {
    char name[35], course[30], date[16];
    std::snprintf(name, sizeof name, "Golfer %d", i % 40);
    // The other fields repeat every 4200 rounds; the course tells those apart.
    std::snprintf(course, sizeof course, "Course %d", i % 25 + 25 * (i / 4200));
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", i % 100, 1 + i % 12, 1 + i % 28);
    for (int h = 0; h < 18; h++) {
      scores[h] = (char)('3' + (i + h) % 5);
      putts[h] = (char)('1' + (i * 7 + h) % 3);
    }
    rounds += round_record(name, course, date, scores, putts);
  }
  std::ofstream("ROUNDS.DA2", std::ios::binary) << rounds;
  mkdir("imported", 0755);
  std::string golfers, courses;
  for (int i = 0; i < 40; i++) golfers += golfer_record(("Golfer " + std::to_string(i)).c_str());
  for (int i = 0; i < 25 * (kRounds / 4200 + 1); i++)
    courses +=
        course_record(("Course " + std::to_string(i)).c_str(), "70", "113", "6500", "444444444444444444");
  std::ofstream("imported/GOLFER.DAT", std::ios::binary) << golfers;
  std::ofstream("imported/COURSE.DAT", std::ios::binary) << courses;
  std::FILE* out = std::fopen("ROUNDS.CSV", "wb");
  tevora::export_records(tevora::rounds_kind(), rounds, tevora::Format::kCsv, out);
  std::fclose(out);
}

void enter_dir() {
  static TempFolder dir;
  enter_bench_dir(&dir, make_files);
}

void export_measured(benchmark::State& state) {
  enter_dir();
  const std::string csv = file_text("ROUNDS.CSV");
  double baseline_total = 0;
  for (auto _ : state) {
    time_pair_best_of(
        state, kRuns, [] {},
        [&] {
          if (tevora::run_export(tevora::rounds_kind(), tevora::Format::kCsv, "EXPORT.CSV") != 0)
            state.SkipWithError("export failed");
        },
        [] {},
        [&] {
          std::FILE* out = std::fopen("EXPORT.CSV", "wb");
          std::fwrite(csv.data(), 1, csv.size(), out);
          std::fclose(out);
        },
        &baseline_total);
  }
  report_paired_baseline(state, baseline_total);
  std::remove("EXPORT.CSV");
}

void export_write_bytes(benchmark::State& state) {
  enter_dir();
  const std::string csv = file_text("ROUNDS.CSV");
  for (auto _ : state) {
    time_best_of(state, kRuns, [&] {
      std::FILE* out = std::fopen("EXPORT.CSV", "wb");
      std::fwrite(csv.data(), 1, csv.size(), out);
      std::fclose(out);
    });
  }
  std::remove("EXPORT.CSV");
}

BOOL keep_every_round(const void*, void*) { return TRUE; }

void plain_rewrite(benchmark::State& state) {
  if (rewrite_file("ROUNDS.DA2", "ROUNDS.BAK", &roundinfo, sizeof roundinfo, keep_every_round,
                   copy_round_record, nullptr) != NO_ERROR)
    state.SkipWithError("rewrite failed");
}

// tevora import of ROUNDS.CSV into the empty folder "imported".
void import_once(benchmark::State& state) {
  if (chdir("imported") != 0) std::abort();
  std::size_t count = 0;
  try {
    count = tevora::import_csv("../ROUNDS.CSV", false).count;
  } catch (const tevora::Failure&) {  // said below
  }
  if (chdir("..") != 0) std::abort();
  if (count != (size_t)kRounds) state.SkipWithError("import failed");
}

void import_measured(benchmark::State& state) {
  enter_dir();
  double baseline_total = 0;
  for (auto _ : state) {
    time_pair_best_of(
        state, kRuns, [] { std::remove("imported/ROUNDS.DA2"); }, [&] { import_once(state); }, [] {},
        [&] { plain_rewrite(state); }, &baseline_total);
  }
  report_paired_baseline(state, baseline_total);
  std::remove("imported/ROUNDS.DA2");
}

void import_rewrite(benchmark::State& state) {
  enter_dir();
  for (auto _ : state) time_best_of(state, kRuns, [&] { plain_rewrite(state); });
}

// The files of the insights: GOLFER.DAT of the golfer, COURSE.DAT of 25 courses of varied pars and
// ROUNDS.DA2 of 100,000 rounds of the golfer over them, in date order over 30 years, with varied
// scores and putts, now and then a nine-hole card or a hole without putts.
void make_insights_files() {
  std::string courses, rounds;
  for (int i = 0; i < 25; i++) {
    char name[40], pars[19] = {};
    std::snprintf(name, sizeof name, "Course %d", i);
    for (int h = 0; h < 18; h++) pars[h] = (char)('3' + (i + h) % 3);
    courses += course_record(name, "71", "125", "6500", pars);
  }
  rounds.reserve((size_t)kRounds * 191);
  for (int i = 0; i < kRounds; i++) {
    char course[30], date[16], scores[19] = {}, putts[19] = {};
    std::snprintf(course, sizeof course, "Course %d", (i * 7) % 25);
    int day = i * 11000 / kRounds;  // days over 30 years, several rounds a day
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", (95 + day / 336) % 100, 1 + day / 28 % 12,
                  1 + day % 28);
    for (int h = 0; h < 18; h++) {
      scores[h] = (char)('2' + (i + 3 * h) % 6);
      putts[h] = (char)('0' + (i * 7 + h) % 4);
    }
    if (i % 10 == 0) std::memset(scores + 9, ' ', 9);  // a nine-hole card
    if (i % 13 == 0) putts[5] = ' ';
    rounds += round_record("Bench Golfer", course, date, scores, putts);
  }
  put_file("GOLFER.DAT", golfer_record("Bench Golfer"));
  put_file("COURSE.DAT", courses);
  put_file("ROUNDS.DA2", rounds);
}

void enter_insights_dir() {
  static TempFolder dir;
  enter_bench_dir(&dir, make_insights_files);
}

// The baseline of the insights: one plain read of the three data files.
void insights_files_read(benchmark::State& state) {
  long total = read_whole("GOLFER.DAT") + read_whole("COURSE.DAT") + read_whole("ROUNDS.DA2");
  if (total != 35 + 25 * 88 + (long)kRounds * 191) state.SkipWithError("plain read failed");
  benchmark::DoNotOptimize(total);
}

// The insights of the bench golfer and their JSON, as tevora insights --json makes them.
void insights_once(benchmark::State& state) {
  tevora::Insights in = tevora::compute_insights("Bench Golfer", {});
  std::string json = tevora::insights_json(in).dump(2);
  if (in.rounds + in.nine_hole_rounds != (size_t)kRounds) state.SkipWithError("insights failed");
  benchmark::DoNotOptimize(json);
}

void insights_measured(benchmark::State& state) {
  enter_insights_dir();
  double baseline_total = 0;
  for (auto _ : state) {
    time_pair_best_of(
        state, kRuns, [] {}, [&] { insights_once(state); }, [] {}, [&] { insights_files_read(state); },
        &baseline_total);
  }
  report_paired_baseline(state, baseline_total);
}

void insights_plain_read(benchmark::State& state) {
  enter_insights_dir();
  for (auto _ : state) time_best_of(state, kRuns, [&] { insights_files_read(state); });
}

void html_report_measured(benchmark::State& state) {
  enter_insights_dir();
  double baseline_total = 0;
  for (auto _ : state) {
    time_pair_best_of(
        state, kRuns, [] {},
        [&] {
          if (tevora::run_report("Bench Golfer", "", "REPORT.HTML") != 0)
            state.SkipWithError("report failed");
        },
        [] {}, [&] { insights_files_read(state); }, &baseline_total);
  }
  report_paired_baseline(state, baseline_total);
  state.counters["report_bytes"] = (double)file_text("REPORT.HTML").size();
  std::remove("REPORT.HTML");
}

void html_report_plain_read(benchmark::State& state) {
  enter_insights_dir();
  for (auto _ : state) time_best_of(state, kRuns, [&] { insights_files_read(state); });
}

}  // namespace

BENCHMARK(export_measured)->Name("export/measured")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(export_write_bytes)->Name("export/write_bytes")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(import_measured)->Name("import/measured")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(import_rewrite)->Name("import/plain_rewrite")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(insights_measured)->Name("insights/measured")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(insights_plain_read)->Name("insights/plain_read")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(html_report_measured)->Name("html report/measured")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(html_report_plain_read)
    ->Name("html report/plain_read")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
