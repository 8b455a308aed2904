// Speed of the All Data report over 10,000 rounds on 1,000 courses: writing PRINT.DAT the way the
// report does (ROUNDS.DA2 walked, each round's course looked up, the blocks formatted and written)
// against writing the same bytes to a file. The print step is not part of either side.
//   report: write_report(REPORT_ALL) / one write of the finished bytes to a new file
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "golf/reports/print_file.h"
#include "golf/reports/reports.h"
#include "os2.h"
#include "support/records.h"

namespace {

const int kReportRounds = 10000;
const int kReportCourses = 1000;
const int kReportRuns = 10;

// A temporary directory with COURSE.DAT and ROUNDS.DA2, entered once (each benchmark file keeps
// its own, so the figures do not depend on the order they run in).
void enter_report_dir() {
  static std::string dir;
  if (!dir.empty()) {
    if (chdir(dir.c_str()) != 0) std::abort();
    return;
  }
  std::string tmpl = (std::filesystem::temp_directory_path() / "golfreport.XXXXXX").string();
  if (!mkdtemp(tmpl.data()) || chdir(tmpl.c_str()) != 0) std::abort();
  dir = tmpl;
  std::atexit([] { std::filesystem::remove_all(dir); });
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

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <typename F>
void time_best_of(benchmark::State& state, F once) {
  double best = 1e30;
  for (int run = 0; run < kReportRuns; run++) {
    double took = once();
    if (took < best) best = took;
  }
  state.SetIterationTime(best);
}

void report_measured(benchmark::State& state) {
  enter_report_dir();
  for (auto _ : state) {
    time_best_of(state, [&] {
      APIRET rc = NO_ERROR;
      auto start = std::chrono::steady_clock::now();
      BOOL found = write_report(REPORT_ALL, nullptr, &rc);
      double took = seconds_since(start);
      if (!found || rc != NO_ERROR) state.SkipWithError("the report was not written");
      return took;
    });
  }
}

void report_write_bytes(benchmark::State& state) {
  enter_report_dir();
  APIRET rc = NO_ERROR;
  write_report(REPORT_ALL, nullptr, &rc);
  std::ifstream in(PRINT_FILE, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string report = bytes.str();
  for (auto _ : state) {
    time_best_of(state, [&] {
      auto start = std::chrono::steady_clock::now();
      FILE* f = std::fopen("SAME.DAT", "wb");
      std::fwrite(report.data(), 1, report.size(), f);
      std::fclose(f);
      return seconds_since(start);
    });
  }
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
