// Speed of the All Data report over 10,000 rounds on 1,000 courses: writing PRINT.DAT the way the
// report does (ROUNDS.DA2 walked, each round's course looked up, the blocks formatted and written)
// against writing the same bytes to a file. The print step is not part of either side.
//   report: write_report(REPORT_ALL) / one write of the finished bytes to a new file
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "bench_support.h"
#include "golf/reports/print_file.h"
#include "golf/reports/reports.h"
#include "os2.h"
#include "support/records.h"

namespace {

const int kReportRounds = 10000;
const int kReportCourses = 1000;
const int kReportRuns = 10;

// COURSE.DAT and ROUNDS.DA2 in the current folder.
void make_report_files() {
  std::ofstream courses("COURSE.DAT", std::ios::binary), rounds("ROUNDS.DA2", std::ios::binary);
  for (int i = 0; i < kReportCourses; i++) {
    std::string name = "Course " + std::to_string(i);
    courses << course_record(name.c_str(), "72", "113", std::to_string(6000 + i).c_str(),
                             "443544354435443545");
  }
  for (int i = 0; i < kReportRounds; i++) {
    std::string name = "Golfer " + std::to_string(i % 40),
                course = "Course " + std::to_string((i * 7) % kReportCourses);
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", i % 100, 1 + i % 12, 1 + i % 28);
    rounds << round_record(name.c_str(), course.c_str(), date, "454344535443545344", "");
  }
}

void enter_report_dir() {
  static TempFolder dir;
  enter_bench_dir(&dir, make_report_files);
}

// The report's bytes, as the report writes them: the baseline writes the same to another file.
const std::string& report_bytes() {
  static std::string bytes;
  if (bytes.empty()) {
    APIRET rc = NO_ERROR;
    write_report(REPORT_ALL, nullptr, &rc);
    std::ifstream in(PRINT_FILE, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    bytes = read.str();
  }
  return bytes;
}

void write_same_bytes(const std::string& report) {
  FILE* f = std::fopen("SAME.DAT", "wb");
  std::fwrite(report.data(), 1, report.size(), f);
  std::fclose(f);
}

void report_measured(benchmark::State& state) {
  enter_report_dir();
  const std::string& report = report_bytes();
  double baseline_total = 0;
  for (auto _ : state) {
    time_pair_best_of(
        state, kReportRuns, [] {},
        [&] {
          APIRET rc = NO_ERROR;
          if (!write_report(REPORT_ALL, nullptr, &rc) || rc != NO_ERROR)
            state.SkipWithError("the report was not written");
        },
        [] {}, [&] { write_same_bytes(report); }, &baseline_total);
  }
  report_paired_baseline(state, baseline_total);
  std::remove("SAME.DAT");
}

void report_write_bytes(benchmark::State& state) {
  enter_report_dir();
  const std::string& report = report_bytes();
  for (auto _ : state) time_best_of(state, kReportRuns, [&] { write_same_bytes(report); });
  std::remove("SAME.DAT");
}

}  // namespace

BENCHMARK(report_measured)
    ->Name("report/measured")
    ->UseManualTime()

    ->Unit(benchmark::kMillisecond);
BENCHMARK(report_write_bytes)
    ->Name("report/write_bytes")
    ->UseManualTime()

    ->Unit(benchmark::kMillisecond);
