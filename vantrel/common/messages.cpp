// The installer's message boxes, its string texts, and the message pump that keeps the progress
// dialog alive between files.
#include "vantrel/common/installer.h"

#include "vantrel/resources/vantrel_ids.h"

std::string load_text(ULONG id) {
  char text[VANTREL_TEXT_MAX + 1] = "";
  WinLoadString(vantrel_hab, NULLHANDLE, id, sizeof text, text);
  return text;
}

VOID message_box(ULONG id, BOOL warning) {
  std::string text = load_text(id), caption = load_text(IDS_CAPTION);
  WinMessageBox(HWND_DESKTOP, WinQueryFocus(HWND_DESKTOP), text.c_str(), caption.c_str(), 0,
                MB_OK | (warning ? MB_ICONEXCLAMATION : MB_NOICON));
}

BOOL confirm(ULONG id) {
  std::string text = load_text(id), caption = load_text(IDS_CAPTION_ERROR);
  ULONG answer = WinMessageBox(HWND_DESKTOP, WinQueryFocus(HWND_DESKTOP), text.c_str(), caption.c_str(), 0,
                               MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2 | MB_SYSTEMMODAL);
  return answer == MBID_YES;
}

// F3 pressed (a virtual key, not its release) is the installer's exit key.
static bool pump_is_f3(const QMSG& q) {
  return q.msg == WM_CHAR && (SHORT1FROMMP(q.mp1) & KC_VIRTUALKEY) && !(SHORT1FROMMP(q.mp1) & KC_KEYUP) &&
         SHORT2FROMMP(q.mp2) == VK_F3;
}

BOOL pump_messages(VOID) {
  BOOL result = TRUE;
  QMSG q;
  while (WinPeekMsg(vantrel_hab, &q, NULLHANDLE, 0, 0, PM_REMOVE)) {
    if (q.msg == WM_QUIT) result = FALSE;
    if (pump_is_f3(q))
      WinPostMsg(vantrel_client, WM_COMMAND, MPFROMSHORT(VANTREL_CMD_EXIT),
                 MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    else
      WinDispatchMsg(vantrel_hab, &q);
  }
  return result;
}
