// The message queue and the loop: WinSendMsg calls a window procedure at once; WinPostMsg puts
// the message in the thread's queue, which WinGetMsg and WinPeekMsg take from while the toolkit's
// own events (input, painting) are served in between. Keyboard and mouse input reach the queue as
// WM_CHAR and WM_MOUSEMOVE... posted by the toolkit side, so a loop sees them before they are
// dispatched, as on the original.
#include "pmwin/pmwin_toolkit.h"
#include "pmwin/pmwin_window.h"

#include <chrono>
#include <deque>

void wnd_free_graveyard();

namespace {

std::deque<QMSG> g_queue;
int g_depth = 0;       // window procedures running now
int g_showBelow = -1;  // widget updates wait until g_depth falls below this; -1: none wait
bool g_started = false;
const HAB kHab = 0x0100;
const HMQ kHmq = 0x0200;
bool g_hasQueue = false;

ULONG now_ms() {
  using namespace std::chrono;
  return (ULONG)duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Takes the first message of the queue into *q; false when the queue is empty.
bool queue_take(QMSG* q, bool fRemove) {
  if (g_queue.empty()) return false;
  *q = g_queue.front();
  if (fRemove) g_queue.pop_front();
  return true;
}

// Frees destroyed windows when no procedure is running that could still use one.
void tidy() {
  if (g_depth == 0) wnd_free_graveyard();
}

}  // namespace

void pm_start() {
  if (g_started) return;
  g_started = true;
  tk_start();
  class_register_builtins();
}

// NULLHANDLE when there is no window system to show windows on (no display).
HAB WinInitialize(ULONG) {
  if (!g_started && !tk_can_start()) return NULLHANDLE;
  pm_start();
  return kHab;
}

BOOL WinTerminate(HAB hab) { return hab == kHab; }

HMQ WinCreateMsgQueue(HAB hab, LONG) {
  if (hab != kHab) {
    pm_set_error(PMERR_PARAMETER_OUT_OF_RANGE);
    return NULLHANDLE;
  }
  g_hasQueue = true;
  return kHmq;
}

BOOL WinDestroyMsgQueue(HMQ hmq) {
  if (hmq != kHmq) {
    pm_set_error(PMERR_INVALID_HMQ);
    return FALSE;
  }
  g_queue.clear();
  g_hasQueue = false;
  return TRUE;
}

void queue_post(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  QMSG q = {hwnd, msg, mp1, mp2, now_ms(), {0, 0}, 0};
  g_queue.push_back(q);
  tk_wake();
}

BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (hwnd != NULLHANDLE && wnd_check(hwnd) == nullptr) return FALSE;
  pm_start();
  queue_post(hwnd, msg, mp1, mp2);
  return TRUE;
}

MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WND* w = wnd_check(hwnd);
  if (w == nullptr || w->pfn == nullptr || hwnd == HWND_DESKTOP) return 0;  // the desktop has no procedure
  ++g_depth;
  MRESULT r = w->pfn(hwnd, msg, mp1, mp2);
  --g_depth;
  if (g_showBelow >= 0 && g_depth < g_showBelow) {
    g_showBelow = -1;
    tk_show_waiting();
  }
  return r;
}

int pm_send_depth() { return g_depth; }

void pm_show_waiting_after(int depth) {
  if (g_showBelow < 0 || depth < g_showBelow) g_showBelow = depth;
}

BOOL WinGetMsg(HAB, PQMSG pqmsg, HWND, ULONG, ULONG) {
  pm_start();
  tidy();
  while (!queue_take(pqmsg, true)) tk_wait(true);
  return pqmsg->msg != WM_QUIT;
}

BOOL WinPeekMsg(HAB, PQMSG pqmsg, HWND, ULONG, ULONG, ULONG fl) {
  pm_start();
  tidy();
  if (g_queue.empty()) tk_wait(false);
  return queue_take(pqmsg, (fl & PM_REMOVE) != 0);
}

MRESULT WinDispatchMsg(HAB, PQMSG pqmsg) {
  if (pqmsg == nullptr || pqmsg->hwnd == NULLHANDLE) return 0;
  // A window destroyed since the message was posted simply does not get it.
  if (wnd_get(pqmsg->hwnd) == nullptr) return 0;
  return WinSendMsg(pqmsg->hwnd, pqmsg->msg, pqmsg->mp1, pqmsg->mp2);
}

void queue_run_until(const bool* pfDone) {
  QMSG q;
  while (!*pfDone) {
    if (!queue_take(&q, true)) {
      tk_wait(true);
      continue;
    }
    if (q.msg == WM_QUIT) {  // leave it for the loop outside, and end this one
      g_queue.push_back(q);
      return;
    }
    WinDispatchMsg(kHab, &q);
  }
}
