// Speed of filling the Rounds List with 100,000 rounds: the real dialog procedure and the layer's
// list box (each line inserted at the top, the count field updated after each) against Qt's own
// bulk insert of the same 100,000 lines into a list widget. Both lists are shown; each side is
// timed until its list widget holds every line (the layer hands the lines of a fill to the widget
// when the procedure that inserted them returns). The view's own layout and painting, which
// follow at the next turn of the event loop on both sides alike, are not timed.
//   round list: RoundListAllDlgProc's fill at WM_ACTIVATE over ROUNDS.DA2 / QListWidget::addItems
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <QListWidget>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "golf/data/datafiles.h"
#include "golf/resources/golf_resources.h"
#include "golf/resources/round_lists_resources.h"
#include "golf/round_line/round_line.h"
#include "golf/rounds/round_dialogs.h"
#include "golf/state/state.h"
#include "os2.h"
#include "support/records.h"
#include "support/temp_folder.h"

namespace {

const int kListRounds = 100000;
const int kListRuns = 3;

// A temporary directory with ROUNDS.DA2 of 100,000 rounds, entered once; the lines in file order.
const std::vector<std::string>& enter_list_dir() {
  static std::vector<std::string> lines;
  static TempFolder dir;  // removed at exit
  if (!lines.empty()) {
    if (!dir.enter()) std::abort();
    return lines;
  }
  if (!dir.make("golflist") || !dir.enter()) std::abort();
  FILE* f = std::fopen("ROUNDS.DA2", "wb");
  for (int i = 0; i < kListRounds; i++) {
    char name[35], course[30], date[16], scores[19];
    std::snprintf(name, sizeof name, "Golfer %d", i % 40);
    std::snprintf(course, sizeof course, "Course %d", i % 25);
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", i % 100, 1 + i % 12, 1 + i % 28);
    for (int h = 0; h < 18; h++) scores[h] = (char)('3' + (i + h) % 5);
    scores[18] = '\0';
    std::string round = round_record(name, course, date, scores, "");
    std::fwrite(round.data(), round.size(), 1, f);
    roundstype r;
    std::memcpy(&r, round.data(), sizeof r);
    char line[ROUND_LINE_SIZE];
    build_round_line(line, &r, nullptr);
    lines.push_back(line);
  }
  std::fclose(f);
  return lines;
}

// The layer and the program's resources, once.
void start_layer() {
  static bool started = false;
  if (started) return;
  started = true;
  HAB hab = WinInitialize(0);
  WinCreateMsgQueue(hab, 100);
  BpmccRegisterClasses();
  if (!golf_bind_resources()) std::abort();
}

template <typename F>
void time_best_of(benchmark::State& state, int runs, F once) {
  double best = 1e30;
  for (int run = 0; run < runs; run++) {
    double took = once();
    if (took < best) best = took;
  }
  state.SetIterationTime(best);
}

// How many lines the Qt view of the dialog's list box shows.
int list_widget_count(HWND) {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* l = qobject_cast<QListView*>(w); l && l->model() && l->model()->rowCount() > 0)
      return l->model()->rowCount();
  return 0;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void round_list_measured(benchmark::State& state) {
  enter_list_dir();
  start_layer();
  std::strcpy(choosengolfer, NO_GOLFER_TEXT);
  std::strcpy(choosencourse, NO_COURSE_TEXT);
  HWND dlg =
      WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, RoundListAllDlgProc, NULLHANDLE, DLG_ROUND_LIST_1024, nullptr);
  if (!dlg) return state.SkipWithError("the dialog did not load");
  for (auto _ : state) {
    time_best_of(state, kListRuns, [&] {
      WinSendDlgItemMsg(dlg, IDL_ROUND_LIST, LM_DELETEALL, MPVOID, MPVOID);
      dlgloaded = FALSE;  // as the command handler does before the dialog opens
      auto start = std::chrono::steady_clock::now();
      WinSendMsg(dlg, WM_ACTIVATE, MPFROMSHORT(TRUE), MPFROMHWND(dlg));
      WinSendDlgItemMsg(dlg, IDL_ROUND_LIST, LM_QUERYTOPINDEX, MPVOID, MPVOID);  // the view takes the lines
      double took = seconds_since(start);
      if (round_counter != kListRounds) state.SkipWithError("not every round was listed");
      if (list_widget_count(dlg) != kListRounds) state.SkipWithError("the widget does not hold every line");
      QApplication::processEvents();
      return took;
    });
  }
  WinDestroyWindow(dlg);
}

void round_list_qt_add_items(benchmark::State& state) {
  QStringList lines;
  for (const std::string& l : enter_list_dir())
    lines.prepend(QString::fromLatin1(l.data(), (qsizetype)l.size()));
  start_layer();
  QListWidget list;
  // One font for every line, as the layer's list box view has it: without this the view measures
  // all 100,000 lines at the next paint, which takes seconds (untimed, but on every run).
  list.setUniformItemSizes(true);
  list.resize(600, 200);
  list.show();
  for (auto _ : state) {
    time_best_of(state, kListRuns, [&] {
      list.clear();
      auto start = std::chrono::steady_clock::now();
      list.addItems(lines);
      double took = seconds_since(start);
      QApplication::processEvents();
      return took;
    });
  }
}

}  // namespace

BENCHMARK(round_list_measured)
    ->Name("round list/measured")
    ->UseManualTime()

    ->Unit(benchmark::kMillisecond);
BENCHMARK(round_list_qt_add_items)
    ->Name("round list/qt_add_items")
    ->UseManualTime()

    ->Unit(benchmark::kMillisecond);
