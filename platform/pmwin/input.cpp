// Keyboard and mouse input and painting, as the toolkit reports them: keys and mouse messages are
// posted to the queue (so that a loop can look at them before they are dispatched), painting is
// sent at once while the toolkit paints.
#include "pmwin/pmwin_toolkit.h"
#include "pmwin/pmwin_window.h"

void input_key(WND* w, USHORT fs, UCHAR ch, USHORT vk, UCHAR scan) {
  queue_post(w->hwnd, WM_CHAR, MPFROMSH2CH(fs, 1, scan), MPFROM2SHORT(ch, vk));
}

void input_mouse(WND* w, ULONG msg, LONG x, LONG y) {
  queue_post(w->hwnd, msg, MPFROM2SHORT(x, y), MPFROM2SHORT(0, 0));
}

void wnd_paint(WND* w) {
  HWND hwnd = w->hwnd;
  w->painting = true;
  WinSendMsg(hwnd, WM_PAINT, MPVOID, MPVOID);
  if ((w = wnd_get(hwnd)) != nullptr) w->painting = false;
}
