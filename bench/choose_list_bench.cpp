// Speed of filling the golfer choose list:
//   choose list: the Golfer Choose dialog's list filled from a GOLFER.DAT of 100,000 golfers in
//                random order (the read-all loop, one sorted insert per golfer through the list
//                box, and the view brought up to date) against Qt's own bulk insert of the same
//                names, sorted, into a list widget.
// Both run on Qt's offscreen platform when there is no display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "os2.h"
#include "golf/resources/golf_resources.h"
#include "golf/resources/roster_resources.h"
#include "golf/roster/roster_lists.h"
#include "bench_support.h"
#include "support/records.h"

namespace {

const int kGolfers = 100000;
const int kRuns = 3;

std::vector<std::string> g_names;  // in file order

// GOLFER.DAT of kGolfers golfers in random order, in the current (the benchmark's own) folder.
void make_golfers() {
  std::mt19937 random(42);
  std::string file;
  for (int i = 0; i < kGolfers; i++) {
    char name[35];
    std::snprintf(name, sizeof name, "Golfer%06u Name", (unsigned)(random() % 1000000));
    g_names.push_back(name);
    file += golfer_record(name);
  }
  FILE* f = std::fopen("GOLFER.DAT", "wb");
  std::fwrite(file.data(), 1, file.size(), f);
  std::fclose(f);
}

// Enters the benchmark's folder (made with GOLFER.DAT the first time) and starts the window
// services once.
void set_up() {
  static TempFolder dir;
  enter_bench_dir(&dir, make_golfers);
  static bool started = false;
  if (started) return;
  started = true;
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  HAB hab = WinInitialize(0);
  WinCreateMsgQueue(hab, 100);
  BpmccRegisterClasses();
  if (!golf_bind_resources()) std::abort();
}

void choose_list_measured(benchmark::State& state) {
  set_up();
  for (auto _ : state) {
    HWND dlg = NULLHANDLE;
    double best = 1e30;
    for (int run = 0; run < kRuns; run++) {
      dlg = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, NULLHANDLE, DLG_GOLFER_CHOOSE, nullptr);
      HWND list = WinWindowFromID(dlg, IDL_GOLFER_CHOOSE);
      auto start = std::chrono::steady_clock::now();
      fill_golfer_list(dlg, IDL_GOLFER_CHOOSE);
      WinSendMsg(list, LM_QUERYTOPINDEX, MPVOID, MPVOID);  // the view takes the lines
      std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      best = std::min(best, took.count());
      if ((LONG)LONGFROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, MPVOID, MPVOID)) != kGolfers)
        state.SkipWithError("the list does not hold every golfer");
      WinDestroyWindow(dlg);
    }
    state.SetIterationTime(best);
  }
}

void choose_list_qt(benchmark::State& state) {
  set_up();
  QStringList names;
  for (const std::string& n : g_names) names << QString::fromLatin1(n.c_str());
  for (auto _ : state) {
    time_best_of(state, kRuns, [&] {
      QListWidget widget;
      QStringList sorted = names;
      sorted.sort();
      widget.addItems(sorted);
      benchmark::DoNotOptimize(widget.count());
    });
  }
}

}  // namespace

BENCHMARK(choose_list_measured)->Name("choose list/measured")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(choose_list_qt)
    ->Name("choose list/qt_sorted_bulk_insert")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
