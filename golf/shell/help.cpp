// Online help of the score keeper: InitHelp, DisplayHelpPanel, DestroyHelpInstance and the
// MessageBox that reports their failures.
#include "golf/shell/help.h"

#include <cstddef>

// Start-up fills the two text buffers, creates the help instance from them and ties it to the
// frame; only then does fHelpEnabled let panel requests through. Shutdown goes by the handle
// instead, and failures along the way are reported through MessageBox.
ULONG fHelpEnabled;
HWND hwndHelpInstance;
CHAR szLibName[HELP_TEXT_MAX];
CHAR szWindowTitle[HELP_TEXT_MAX];
RECTL helprectl;

VOID InitHelp(VOID) {
  HELPINIT hini;

  fHelpEnabled = FALSE;
  hini.cb = HELPINIT_CB;
  hini.ulReturnCode = 0;
  hini.pszTutorialName = NULL;
  // The high word 0xFFFF marks the low word as a help table resource id, not as part of a pointer.
  hini.phtHelpTable = (PHELPTABLE)MAKELONG(HELP_TABLE_ID, 0xFFFF);
  hini.hmodHelpTableModule = NULLHANDLE;
  hini.hmodAccelActionBarModule = NULLHANDLE;
  hini.idAccelTable = 0;
  hini.idActionBar = 0;
  // Only the buffer's address is stored here, so the text may be loaded later, but before
  // WinCreateHelpInstance.
  hini.pszHelpWindowTitle = szWindowTitle;
  hini.fShowPanelId = 0;
  hini.pszHelpLibraryName = szLibName;

  if (!WinLoadString(hab, NULLHANDLE, IDS_HELP_TITLE, HELP_TEXT_MAX, szWindowTitle)) {
    MessageBox(hwndClient, IDM_LOAD_STRING_FAIL, MB_OK | MB_ERROR, FALSE);
    return;
  }
  if (!WinLoadString(hab, NULLHANDLE, IDS_HELP_LIBRARY, HELP_TEXT_MAX, szLibName)) {
    MessageBox(hwndClient, IDM_LOAD_STRING_FAIL, MB_OK | MB_ERROR, FALSE);
    return;
  }
  hwndHelpInstance = WinCreateHelpInstance(hab, &hini);
  // A handle can come back together with an error code, so both are tested.
  if (!hwndHelpInstance || hini.ulReturnCode) {
    MessageBox(hwndFrame, IDM_LOAD_HELP_FAIL, MB_OK | MB_ERROR, TRUE);
    return;
  }
  if (!WinAssociateHelpInstance(hwndHelpInstance, hwndFrame)) {
    MessageBox(hwndFrame, IDM_LOAD_HELP_FAIL, MB_OK | MB_ERROR, TRUE);
    return;
  }
  // Set last, so every early return above leaves help disabled.
  fHelpEnabled = TRUE;
}

VOID DisplayHelpPanel(ULONG idPanel) {
  if (fHelpEnabled) {
    // A nonzero reply means that the panel was not shown.
    if (WinSendMsg(hwndHelpInstance, HM_DISPLAY_HELP, MPFROMLONG(idPanel), MPFROMSHORT(HM_RESOURCEID)))
      MessageBox(hwndFrame, IDM_SHOW_HELP_FAIL, MB_OK | MB_ERROR, TRUE);
  }
}

VOID DestroyHelpInstance(VOID) {
  // Tests the handle, not fHelpEnabled, because a failed association leaves an instance to
  // destroy.
  if (hwndHelpInstance) WinDestroyHelpInstance(hwndHelpInstance);
}

ULONG MessageBox(HWND hwndOwner, ULONG idMsg, ULONG fsStyle, BOOL fBeep) {
  CHAR szText[HELP_MSG_MAX];

  // The size counts the closing zero: 50 leaves 49 characters of text.
  if (!WinLoadMessage(hab, NULLHANDLE, idMsg, HELP_MSG_MAX, szText)) {
    WinAlarm(HWND_DESKTOP, WA_ERROR);
    return MBID_OK;
  }
  if (fBeep) WinAlarm(HWND_DESKTOP, WA_ERROR);
  return WinMessageBox(HWND_DESKTOP, hwndOwner, szText, NULL, HELP_MSGBOX_ID, fsStyle);
}
