// The main dialog: the target directory, the optional parts as check boxes with their sizes, and
// the check of free space before the copying starts.
#include "vantrel/flow/flow.h"

#include "vantrel/copy/copy.h"
#include "vantrel/resources/vantrel_ids.h"
#include "vantrel/script/install_script.h"

namespace {

LONG main_bottom(HWND hwndDlg, ULONG id) {
  SWP swp = {};
  WinQueryWindowPos(WinWindowFromID(hwndDlg, id), &swp);
  return swp.y;
}

VOID main_hide(HWND hwndDlg, ULONG id) {
  HWND item = WinWindowFromID(hwndDlg, id);
  WinShowWindow(item, FALSE);
  WinEnableWindow(item, FALSE);
}

// Sets the check box texts from field 3 of [buttons] lines 2 to 9; the number of lines (at most 9).
ULONG main_label_options(HWND hwndDlg) {
  const char* line = script_find_section("buttons");
  ULONG n = 0;
  for (; line && n < VANTREL_OPTIONS; line = script_next_line(line), n++) {
    if (n == 0) continue;
    std::string text;
    script_field(line, 3, &text);
    WinSetDlgItemText(hwndDlg, IDC_MAIN_OPTION1 + n - 1, text.c_str());
  }
  return n;
}

// Removes the rows of unused check boxes (and the disk-space line without a format): hides them
// and makes the dialog that much lower, moving the controls above down.
VOID main_shrink(HWND hwndDlg, ULONG n) {
  LONG height =
      main_bottom(hwndDlg, n ? IDE_MAIN_TARGET + n : (ULONG)DID_OK) - main_bottom(hwndDlg, IDC_MAIN_OPTION8);
  if (vantrel_diskfmt.empty()) {
    height += main_bottom(hwndDlg, IDC_MAIN_OPTION8) - main_bottom(hwndDlg, IDT_MAIN_DISKSPACE);
    main_hide(hwndDlg, IDT_MAIN_DISKSPACE);
  }
  for (ULONG id = IDE_MAIN_TARGET + n; id <= IDC_MAIN_OPTION8; id++) main_hide(hwndDlg, id);
  if (height <= 0) return;
  SWP dlg = {};
  WinQueryWindowPos(hwndDlg, &dlg);
  WinSetWindowPos(hwndDlg, NULLHANDLE, 0, 0, dlg.cx, dlg.cy - height, SWP_SIZE);
  for (HWND child = WinQueryWindow(hwndDlg, QW_TOP); child; child = WinQueryWindow(child, QW_NEXT)) {
    SWP swp = {};
    WinQueryWindowPos(child, &swp);
    if (WinQueryWindowUShort(child, QWS_ID) < 0x8000 && swp.y > height)
      WinSetWindowPos(child, NULLHANDLE, swp.x, swp.y - height, 0, 0, SWP_MOVE);
  }
}

VOID main_update_space(HWND hwndDlg) {
  if (vantrel_diskfmt.empty()) return;
  WinSetDlgItemText(hwndDlg, IDT_MAIN_DISKSPACE,
                    disk_space_text(vantrel_diskfmt, required_space_kb()).c_str());
}

VOID main_init(HWND hwndDlg) {
  ULONG n = main_label_options(hwndDlg);
  main_shrink(hwndDlg, n);
  place_and_translate(hwndDlg);
  for (ULONG i = 1; i < VANTREL_OPTIONS; i++)
    WinSendDlgItemMsg(hwndDlg, IDC_MAIN_OPTION1 + i - 1, BM_SETCHECK, MPFROMSHORT(vantrel_options[i].on),
                      MPVOID);
  main_update_space(hwndDlg);
  std::string defdir;
  script_lookup_dotted("data.defdir", &defdir);
  WinSetDlgItemText(hwndDlg, IDE_MAIN_TARGET, defdir.c_str());
  WinSendDlgItemMsg(hwndDlg, IDE_MAIN_TARGET, EM_SETSEL, MPFROM2SHORT(defdir.size(), defdir.size()), MPVOID);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwndDlg, IDE_MAIN_TARGET));
}

// Continue: the target must have more free space than required and must be made.
VOID main_continue(HWND hwndDlg) {
  char target[VANTREL_PATH_MAX + 1] = "";
  WinQueryDlgItemText(hwndDlg, IDE_MAIN_TARGET, sizeof target, target);
  vantrel_target_dir = target;
  char letter = (char)(target[0] & ~0x20);
  ULONG drive = letter >= 'A' && letter <= 'Z' ? (ULONG)(letter - 'A' + 1) : 0;
  int64_t required = required_space_kb();
  if (required < 0) required = 0;
  if (free_space_kb(drive) <= (uint64_t)required) {
    message_box(IDS_NO_SPACE, TRUE);
    return;
  }
  if (create_directory(vantrel_target_dir) != 0) {
    message_box(IDS_NO_DIRECTORY, TRUE);
    return;
  }
  WinDismissDlg(hwndDlg, 1);
}

}  // namespace

MRESULT EXPENTRY MainDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG: main_init(hwnd); return (MRESULT)TRUE;  // the focus is set
    case WM_CONTROL: {
      USHORT id = SHORT1FROMMP(mp1);
      if (SHORT2FROMMP(mp1) == BN_CLICKED && id >= IDC_MAIN_OPTION1 && id <= IDC_MAIN_OPTION8) {
        vantrel_options[id - IDC_MAIN_OPTION1 + 1].on =
            SHORT1FROMMR(WinSendDlgItemMsg(hwnd, id, BM_QUERYCHECK, MPVOID, MPVOID)) != 0;
        main_update_space(hwnd);
      }
      break;
    }
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK) main_continue(hwnd);
      if (SHORT1FROMMP(mp1) == DID_CANCEL) WinDismissDlg(hwnd, 0);
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
