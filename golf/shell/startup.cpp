// The main window's life: creation, size and place on the screen at start-up, and its end at
// shut-down. main (main.cpp) calls these around its message loop.
#include "golf/shell/globals.h"
#include "golf/shell/help.h"
#include "golf/shell/shell.h"
#include "golf/resources/shell_ids.h"

namespace {

// The size the frame keeps, at the place the shell suggests (a window system that places windows
// itself is overruled by the centring that follows).
VOID size_main_window(VOID) {
  SWP swp = {};
  WinQueryTaskSizePos(hab, 0, &swp);
  WinSetWindowPos(hwndFrame, HWND_TOP, swp.x, swp.y, MAIN_WIDTH, MAIN_HEIGHT, SWP_SIZE | SWP_MOVE);
}

// Centres the frame with 16-bit signed arithmetic (a frame larger than the screen gets a negative
// place), shows and activates it, gives the help window the whole screen as its cover page, and
// puts the pointer at the screen centre.
VOID centre_main_window(VOID) {
  SWP swp = {};
  SHORT cxScreen = (SHORT)WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  SHORT cyScreen = (SHORT)WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  helprectl.xLeft = 0;
  helprectl.yBottom = 0;
  helprectl.xRight = cxScreen;
  helprectl.yTop = cyScreen;
  WinPostMsg(hwndHelpInstance, HM_SET_COVERPAGE_SIZE, MPFROMP(&helprectl), MPVOID);
  WinQueryWindowPos(hwndFrame, &swp);
  SHORT x = (SHORT)((cxScreen - (SHORT)swp.cx) / 2);
  SHORT y = (SHORT)((cyScreen - (SHORT)swp.cy) / 2);
  WinSetWindowPos(hwndFrame, HWND_TOP, x, y, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  DlgConvArrowPointer();
  WinSetPointerPos(HWND_DESKTOP, cxScreen / 2, cyScreen / 2);
}

}  // namespace

BOOL start_main_window(VOID) {
  ULONG flFrameFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_DLGBORDER | FCF_TASKLIST;
  if (!WinRegisterClass(hab, MAIN_CLASS, WinProc, CS_SIZEREDRAW, 0)) return FALSE;
  // Frame style 0: hidden until it is centred.
  hwndFrame = WinCreateStdWindow(HWND_DESKTOP, 0, &flFrameFlags, MAIN_CLASS, "Tevora", 0, NULLHANDLE,
                                 ID_MAINMENU, &hwndClient);
  if (hwndFrame == NULLHANDLE) return FALSE;
  InitHelp();
  WinSetWindowText(hwndFrame, MAIN_TITLE);
  size_main_window();
  centre_main_window();
  return TRUE;
}

VOID end_main_window(VOID) {
  WinSetWindowPos(hwndFrame, HWND_TOP, 0, 0, 0, 0, SWP_MINIMIZE | SWP_ACTIVATE | SWP_MOVE);
  if (sound_file_exists(SOUND_END_FILE)) play_sound2();
  WinDestroyWindow(hwndFrame);
  WinDestroyMsgQueue(hmq);
  DestroyHelpInstance();
  WinTerminate(hab);
}
