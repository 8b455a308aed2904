// The progress dialog: four text lines and a read-only slider that shows count / maximum, with
// F3 (through the pump) and Cancel to stop the installation.
#include "vantrel/common/installer.h"

#include "vantrel/resources/vantrel_ids.h"

namespace {

// One record per dialog window: progress_init allocates it and stores it in the window's QWL_USER
// pointer, and WM_DESTROY deletes it.
struct progress_record {
  // `last` is the arm position last sent and `range` the highest one, both in slider units, while
  // `count` and `maximum` are in the caller's units.
  ULONG count = 0, base = 0, maximum = 100, last = 0, range = 0;
  HWND slider = NULLHANDLE;
};

HWND progress_dlg = NULLHANDLE;
// Number of progress_show calls still waiting for their progress_release.
ULONG progress_uses = 0;

// Null while no dialog is up, and also during WinLoadDlg because progress_dlg is assigned only
// afterwards, so callers must test the result.
progress_record* progress_data(VOID) {
  return progress_dlg ? (progress_record*)WinQueryWindowPtr(progress_dlg, QWL_USER) : nullptr;
}

// Moves the slider arm to count / (maximum - base) of its range when that position changed.
VOID progress_update(progress_record* r) {
  // Keeps the divisor above zero: copy_file_groups sets a maximum of 0 when no group is selected.
  if (!r || r->maximum <= r->base) return;
  // The product is taken in 64 bits since count * range can pass 32. With count 3, maximum 8 and
  // range 200 the position is 600 / 8 = 75.
  ULONG position = (ULONG)((unsigned long long)r->count * r->range / (r->maximum - r->base));
  if (position == r->last) return;
  r->last = position;
  WinSendMsg(r->slider, SLM_SETSLIDERINFO, MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_RANGEVALUE),
             MPFROMLONG(position));
}

VOID progress_init(HWND hwnd) {
  // Needs the text ids to be consecutive. Emptying the lines first also leaves place_and_translate
  // nothing to look up in them.
  for (ULONG id = IDT_PROGRESS_PHASE; id <= IDT_PROGRESS_SPARE; id++) WinSetDlgItemText(hwnd, id, "");
  place_and_translate(hwnd);
  progress_record* r = new progress_record;
  r->slider = WinWindowFromID(hwnd, IDS_PROGRESS_SLIDER);
  MRESULT info =
      WinSendMsg(r->slider, SLM_QUERYSLIDERINFO, MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_RANGEVALUE), MPVOID);
  // The high word of the reply is the number of arm positions; they count from 0, so 201 positions
  // give a highest one of 200.
  r->range = (ULONG)SHORT2FROMMR(info) - 1;
  WinSetWindowPtr(hwnd, QWL_USER, r);
  for (USHORT tick = 0; tick <= 10; tick++)
    WinSendMsg(r->slider, SLM_SETTICKSIZE, MPFROM2SHORT(tick, tick % 5 == 0 ? 6 : 3), MPVOID);
  WinSendMsg(r->slider, SLM_SETSCALETEXT, MPFROMSHORT(0), MPFROMP("0"));
  WinSendMsg(r->slider, SLM_SETSCALETEXT, MPFROMSHORT(5), MPFROMP("50"));
  WinSendMsg(r->slider, SLM_SETSCALETEXT, MPFROMSHORT(10), MPFROMP("100  "));
}

}  // namespace

// Calls may nest: the first loads the dialog, later ones reuse it but restart the bar at 0 of 100.
// A failed load is not counted, and the matching release then does nothing.
VOID progress_show(HWND owner) {
  if (!progress_dlg) {
    progress_dlg = WinLoadDlg(HWND_DESKTOP, owner, ProgressDlgProc, NULLHANDLE, DLG_PROGRESS, nullptr);
    if (!progress_dlg) return;
    WinShowWindow(progress_dlg, TRUE);
    WinUpdateWindow(progress_dlg);
  }
  progress_uses++;
  progress_set_maximum(100);
  progress_set_count(0);
  WinSetFocus(HWND_DESKTOP, progress_dlg);
}

VOID progress_release(VOID) {
  // The test for zero comes first so that a surplus release cannot wrap the unsigned counter.
  if (progress_uses == 0 || --progress_uses > 0) return;
  HWND hwnd = progress_dlg;
  // Cleared before the window goes, so that progress calls made during its destruction find no
  // dialog and do nothing.
  progress_dlg = NULLHANDLE;
  WinDestroyWindow(hwnd);
}

VOID progress_set_text(ULONG id, PCSZ text) {
  if (progress_dlg) WinSetDlgItemText(progress_dlg, id, text);
}

VOID progress_set_maximum(ULONG n) {
  progress_record* r = progress_data();
  if (!r) return;
  r->maximum = n;
  progress_update(r);
}

VOID progress_set_count(ULONG n) {
  progress_record* r = progress_data();
  if (!r) return;
  r->count = n;
  progress_update(r);
}

VOID progress_add(ULONG n) {
  progress_record* r = progress_data();
  if (r) progress_set_count(r->count + n);
}

HWND progress_window(VOID) { return progress_dlg; }

MRESULT EXPENTRY ProgressDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG: progress_init(hwnd); break;
    case WM_COMMAND:
      // Cancel only posts the exit command to the client window; it takes effect when messages are
      // next pumped, and the dialog stays up until progress_release.
      if (SHORT1FROMMP(mp1) == DID_CANCEL)
        WinPostMsg(vantrel_client, WM_COMMAND, MPFROMSHORT(VANTREL_CMD_EXIT),
                   MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      return 0;  // the dialog itself never ends on a button
    case WM_DESTROY:
      delete (progress_record*)WinQueryWindowPtr(hwnd, QWL_USER);
      WinSetWindowPtr(hwnd, QWL_USER, nullptr);
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
