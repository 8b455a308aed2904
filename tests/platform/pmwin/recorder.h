// A message recorder for the window-service tests: window and dialog procedures that write down
// every message they get (of the kinds a test asks for), so that a test can compare the sequence
// with the one it expects. Also the helpers every test uses: the pump, deferred actions, and the
// widgets behind windows.
#pragma once

#include "os2.h"

#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

struct Rec {
  HWND hwnd;
  ULONG msg;
  ULONG mp1;
  ULONG mp2;
  bool operator==(const Rec& o) const {
    return hwnd == o.hwnd && msg == o.msg && mp1 == o.mp1 && mp2 == o.mp2;
  }
};
std::ostream& operator<<(std::ostream& os, const Rec& r);

// What the recording procedures write down: only the messages in `watch` (all when empty).
struct Recorder {
  std::vector<Rec> log;
  std::vector<ULONG> watch;
  void clear() { log.clear(); }
  // From now on records only these messages (all when the list is empty); the log starts empty.
  void start(std::initializer_list<ULONG> msgs) {
    watch.assign(msgs);
    log.clear();
  }
  // The messages recorded, of one kind only.
  std::vector<Rec> only(ULONG msg) const;
};
extern Recorder rec;

// Things a test's dialog procedure may be asked to do at a message: called first, and when it
// returns true the message is not passed to the default procedure.
extern std::function<bool(HWND, ULONG, MPARAM, MPARAM)> onMessage;

MRESULT EXPENTRY RecordingWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY RecordingDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Dispatches every waiting message (and toolkit event) until none is left.
void pump();
// Runs fn once the next loop serves the toolkit's events (inside a modal dialog's loop).
void later(std::function<void()> fn);
// The widget that shows a window (nullptr when it has none).
QWidget* widget(HWND hwnd);
// The dialog item's widget.
QWidget* item_widget(HWND hwndDlg, ULONG id);

// Binds the test resources of resources.cpp (dialogs, menus, strings) to the program module.
void bind_test_resources();
