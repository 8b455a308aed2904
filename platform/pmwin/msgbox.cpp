// WinMessageBox: a modal dialog of the layer's own, built in memory like any dialog template:
// an icon (MB_ICON...), the text (word-wrapped), and the buttons of the MB_ style with the MBID_
// values as their ids. The MB_DEFBUTTON style chooses the default button. Escape answers Cancel,
// or No in a box without Cancel, or OK in a box with OK alone.
#include "pmwin/pmwin_dialog.h"
#include "pmwin/pmwin_dlgunits.h"
#include "pmwin/pmwin_toolkit.h"
#include "pmwin/pmwin_window.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Button {
  PCSZ text;
  USHORT id;
};

std::vector<Button> buttons_of(ULONG fl) {
  switch (fl & 0x000F) {
    case MB_OKCANCEL: return {{"~OK", MBID_OK}, {"Cancel", MBID_CANCEL}};
    case MB_RETRYCANCEL: return {{"~Retry", MBID_RETRY}, {"Cancel", MBID_CANCEL}};
    case MB_ABORTRETRYIGNORE:
      return {{"~Abort", MBID_ABORT}, {"~Retry", MBID_RETRY}, {"~Ignore", MBID_IGNORE}};
    case MB_YESNO: return {{"~Yes", MBID_YES}, {"~No", MBID_NO}};
    case MB_YESNOCANCEL: return {{"~Yes", MBID_YES}, {"~No", MBID_NO}, {"Cancel", MBID_CANCEL}};
    case MB_CANCEL: return {{"Cancel", MBID_CANCEL}};
    case MB_ENTER: return {{"~Enter", MBID_ENTER}};
  }
  return {{"~OK", MBID_OK}};
}

LONG icon_of(ULONG fl) {
  switch (fl & 0x00F0) {
    case MB_ICONQUESTION: return SPTR_ICONQUESTION;
    case MB_ICONEXCLAMATION: return SPTR_ICONWARNING;
    case MB_ICONASTERISK: return SPTR_ICONINFORMATION;
    case MB_ICONHAND: return SPTR_ICONERROR;
  }
  return 0;
}

// The answer to Escape: Cancel, else No, else OK; 0 when the box has none of them.
USHORT escape_answer(WND* dlg) {
  for (USHORT id : {MBID_CANCEL, MBID_NO, MBID_OK})
    if (WinWindowFromID(dlg->hwnd, id) != NULLHANDLE) return id;
  return 0;
}

MRESULT EXPENTRY msgbox_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {  // centred on the screen
    SIZEL s = tk_screen_size();
    SWP swp;
    WinQueryWindowPos(hwnd, &swp);
    WinSetWindowPos(hwnd, HWND_TOP, (s.cx - swp.cx) / 2, (s.cy - swp.cy) / 2, 0, 0, SWP_MOVE);
    return 0;
  }
  if (msg == WM_COMMAND && SHORT1FROMMP(mp1) == DID_CANCEL && SHORT1FROMMP(mp2) != CMDSRC_PUSHBUTTON) {
    USHORT id = escape_answer(wnd_get(hwnd));
    if (id != 0) WinDismissDlg(hwnd, id);
    return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// Dialog units for a length in pixels, rounded up.
SHORT du_x(LONG px) { return (SHORT)((px + 1) / 2); }
SHORT du_y(LONG px) { return (SHORT)((2 * px + 4) / 5); }

// The template of a box: the frame, the icon, the text and a row of buttons under them. The text
// is wrapped at 440 pixels; the box is as wide as the wider of text and buttons.
std::vector<DLGITEM> box_template(const std::string& text, PCSZ caption, ULONG idWindow, ULONG fl,
                                  const std::vector<Button>& btns, size_t def) {
  const SHORT bw = 40, bh = 12, gap = 6, margin = 6, iconw = icon_of(fl) ? 20 : 0;
  LONG textw = std::clamp<LONG>(tk_text_width(text) + 8, 120, 440);
  LONG lines = (tk_text_width(text) + textw - 1) / textw;
  for (char c : text) lines += c == '\n';
  SHORT tw = du_x(textw), th = du_y(std::max<LONG>(lines, 1) * tk_line_height() + 4);
  SHORT bsum = (SHORT)(btns.size() * bw + (btns.size() - 1) * gap);
  SHORT cx = (SHORT)std::max<LONG>(margin * 2 + iconw + tw, margin * 2 + bsum);
  SHORT cy = (SHORT)(margin * 3 + bh + std::max<SHORT>(th, iconw ? 16 : 0));
  SHORT top = (SHORT)(cy - margin);
  std::vector<DLGITEM> items;
  items.push_back({WC_FRAME, caption ? caption : "Error", (USHORT)idWindow, 0, 0, cx, cy,
                   FS_DLGBORDER | WS_VISIBLE, FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, nullptr, nullptr});
  if (iconw)
    items.push_back(
        {WC_STATIC, "", 0, margin, (SHORT)(top - 16), 16, 16, SS_ICON | WS_VISIBLE, 0, nullptr, nullptr});
  items.push_back({WC_STATIC, text.c_str(), 0, (SHORT)(margin + iconw), (SHORT)(top - th), tw, th,
                   SS_TEXT | DT_LEFT | DT_TOP | DT_WORDBREAK | WS_VISIBLE, 0, nullptr, nullptr});
  SHORT x = (SHORT)((cx - bsum) / 2);
  for (size_t i = 0; i < btns.size(); ++i, x = (SHORT)(x + bw + gap)) {
    ULONG st = BS_PUSHBUTTON | WS_VISIBLE | WS_TABSTOP | (i == def ? BS_DEFAULT : 0);
    items.push_back({WC_BUTTON, btns[i].text, btns[i].id, x, margin, bw, bh, st, 0, nullptr, nullptr});
  }
  return items;
}

}  // namespace

ULONG WinMessageBox(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow,
                    ULONG flStyle) {
  pm_start();
  if (hwndOwner != NULLHANDLE && wnd_check(hwndOwner) == nullptr) return MBID_ERROR;
  std::string text = pszText ? pszText : "";  // the template points into it until the box ends
  std::vector<Button> btns = buttons_of(flStyle);
  size_t def = std::min<size_t>((flStyle & MB_DEFBUTTON3)   ? 2
                                : (flStyle & MB_DEFBUTTON2) ? 1
                                                            : 0,
                                btns.size() - 1);
  std::vector<DLGITEM> items = box_template(text, pszCaption, idWindow, flStyle, btns, def);
  HWND hwndFocus = dlg_focus_before();
  HWND hwnd = dlg_create(hwndParent ? hwndParent : HWND_DESKTOP, hwndOwner, msgbox_proc, NULLHANDLE,
                         items.data(), (ULONG)items.size(), nullptr, true);
  if (hwnd == NULLHANDLE) return MBID_ERROR;
  for (HWND h = WinQueryWindow(hwnd, QW_TOP); h; h = WinQueryWindow(h, QW_NEXT))
    if (WND* c = wnd_get(h); c != nullptr && c->kind == WK_ICON)
      WinSendMsg(h, SM_SETHANDLE, MPFROMLONG(WinQuerySysPointer(HWND_DESKTOP, icon_of(flStyle), FALSE)),
                 MPVOID);
  if (WND* dflt = wnd_get(WinWindowFromID(hwnd, btns[def].id))) focus_set(dflt, false);
  ULONG result = WinProcessDlg(hwnd);
  WinDestroyWindow(hwnd);
  dlg_focus_return(hwndFocus, hwndOwner);
  return result == DID_ERROR ? MBID_ERROR : result;
}
