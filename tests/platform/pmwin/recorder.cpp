// The message recorder and the helpers of the window-service tests.
#include "recorder.h"

#include "pmwin/pmwin_qt.h"

#include <QTimer>

#include <algorithm>
#include <ostream>

// Logs messages as they reach a test's window or dialog procedure, and gives the tests shared
// calls to run the queue and reach widgets. Both procedures record first and then ask onMessage,
// so a message the hook swallows still shows in the log. rec and onMessage are globals, so what
// one test sets stays until something resets it.
Recorder rec;
std::function<bool(HWND, ULONG, MPARAM, MPARAM)> onMessage;

std::ostream& operator<<(std::ostream& os, const Rec& r) {
  // std::hex sticks to the stream, so std::dec has to put it back for whatever is printed next.
  return os << "{hwnd " << std::hex << r.hwnd << ", msg 0x" << r.msg << ", mp1 0x" << r.mp1 << ", mp2 0x"
            << r.mp2 << std::dec << "}";
}

std::vector<Rec> Recorder::only(ULONG msg) const {
  std::vector<Rec> out;
  for (const Rec& r : log)
    if (r.msg == msg) out.push_back(r);
  return out;
}

namespace {

void record(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // An empty watch list lets every message through.
  if (!rec.watch.empty() && std::find(rec.watch.begin(), rec.watch.end(), msg) == rec.watch.end()) return;
  rec.log.push_back({hwnd, msg, LONGFROMMP(mp1), LONGFROMMP(mp2)});
}

}  // namespace

MRESULT EXPENTRY RecordingWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  record(hwnd, msg, mp1, mp2);
  if (onMessage && onMessage(hwnd, msg, mp1, mp2)) return 0;
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

MRESULT EXPENTRY RecordingDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  record(hwnd, msg, mp1, mp2);
  if (onMessage && onMessage(hwnd, msg, mp1, mp2)) return 0;
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

void pump() {
  QMSG q;
  while (WinPeekMsg(0x100, &q, NULLHANDLE, 0, 0, PM_REMOVE)) WinDispatchMsg(0x100, &q);
}

void later(std::function<void()> fn) { QTimer::singleShot(0, std::move(fn)); }

QWidget* widget(HWND hwnd) { return pmwin_widget(hwnd); }

QWidget* item_widget(HWND hwndDlg, ULONG id) { return pmwin_widget(WinWindowFromID(hwndDlg, id)); }
