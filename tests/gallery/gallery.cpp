// The control gallery: a frame window with an action bar and system menu, and a dialog with
// every control kind of the window services, written the way the programs are. With
// "--screenshot FILE [msgbox]" it opens both (and a message box over them), saves a picture of
// the screen and ends.
#include "gallery.h"
#include "pmwin_ext.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstring>

namespace {

// Drives the whole demonstration through window messages. The command line is read into the
// globals below before a window exists, and the resource table is registered before the frame
// loads its menu. Menu choices reach GalleryWndProc as WM_COMMAND, and IDM_DIALOG runs
// GalleryDlgProc inside WinDlgBox, which returns only when the dialog ends. Screenshot mode posts
// the same commands the user would cause, while a timer takes the picture with the dialog still
// open.
HAB hab;
HWND hwndFrame, hwndClient;
const char* screenshot = nullptr;
bool withMessageBox = false;

const char* golfers[] = {"Smith Jo", "Adams Al", "M\x81ller Hans", "Berg Eva", "Lindqvist Per", "Okafor Ada"};

MRESULT EXPENTRY GalleryDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG: {
      // Posted, not sent, so the box opens only after this message has returned and the dialog is
      // set up; sending it would stop here in the box with the controls still unfilled.
      if (withMessageBox)
        WinPostMsg(hwnd, WM_COMMAND, MPFROMSHORT(ID_MSGBOX), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      for (const char* g : golfers)
        WinSendDlgItemMsg(hwnd, ID_LIST, LM_INSERTITEM, MPFROMSHORT(LIT_SORTASCENDING), MPFROMP(g));
      // The index counts in sorted order, so this follows the inserts: Adams is 0 and Berg is 1,
      // and Berg is selected.
      WinSendDlgItemMsg(hwnd, ID_LIST, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));
      for (ULONG id : {ID_HOLE1, ID_HOLE2, ID_HOLE3})
        WinSendDlgItemMsg(hwnd, id, EM_SETTEXTLIMIT, MPFROMSHORT(1), MPVOID);
      WinSetDlgItemShort(hwnd, ID_COUNT, 6, TRUE);
      WinSendDlgItemMsg(hwnd, ID_CHECK1, BM_SETCHECK, MPFROMSHORT(1), MPVOID);
      // One tick for each of the slider's 11 positions: 0, 5 and 10 get length 6, the others 3.
      for (USHORT t = 0; t <= 10; ++t)
        WinSendDlgItemMsg(hwnd, ID_SLIDER, SLM_SETTICKSIZE, MPFROM2SHORT(t, t % 5 ? 3 : 6), MPVOID);
      WinSendDlgItemMsg(hwnd, ID_SLIDER, SLM_SETSCALETEXT, MPFROMSHORT(0), MPFROMP("0"));
      WinSendDlgItemMsg(hwnd, ID_SLIDER, SLM_SETSCALETEXT, MPFROMSHORT(5), MPFROMP("50"));
      WinSendDlgItemMsg(hwnd, ID_SLIDER, SLM_SETSCALETEXT, MPFROMSHORT(10), MPFROMP("100  "));
      // The reply holds the arm's position in its low half and the arm's range in pixels in its
      // high half. The last valid position is range - 1, so a range of 201 puts the arm at 200 *
      // 62 / 100 = 124.
      MRESULT info = WinSendDlgItemMsg(hwnd, ID_SLIDER, SLM_QUERYSLIDERINFO,
                                       MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_RANGEVALUE), MPVOID);
      WinSendDlgItemMsg(hwnd, ID_SLIDER, SLM_SETSLIDERINFO,
                        MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_RANGEVALUE),
                        MPFROMLONG((SHORT2FROMMR(info) - 1) * 62 / 100));
      SWP swp;
      WinQueryWindowPos(hwnd, &swp);
      // Screen coordinates grow upwards from the bottom left, so the dialog lands 120 to the right
      // of the centre and 60 below it. With SWP_MOVE alone the zero sizes are ignored.
      WinSetWindowPos(hwnd, HWND_TOP, (WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) - swp.cx) / 2 + 120,
                      (WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - swp.cy) / 2 - 60, 0, 0, SWP_MOVE);
      return 0;
    }
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == ID_MSGBOX) {
        WinMessageBox(HWND_DESKTOP, hwnd,
                      "Application installation is not yet complete. Are you sure you want "
                      "to exit Install ?",
                      "Install Error", 0,
                      MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2 | MB_SYSTEMMODAL | MB_MOVEABLE);
        // Returning here keeps the command from WinDefDlgProc, which dismisses the dialog on a
        // WM_COMMAND; OK and Cancel fall through to it for just that reason.
        return 0;
      }
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT EXPENTRY GalleryWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_CREATE: {
      // hwndFrame is not yet set while the frame is being created, so the frame is reached as the
      // client's parent.
      HWND sys = WinWindowFromID(WinQueryWindow(hwnd, QW_PARENT), FID_SYSMENU);
      MENUITEM mi;
      // The system menu's top level holds an item whose submenu is the visible pull-down; its id
      // is asked by position, and mi then gives the submenu's handle.
      WinSendMsg(sys, MM_QUERYITEM,
                 MPFROM2SHORT(SHORT1FROMMR(WinSendMsg(sys, MM_ITEMIDFROMPOSITION, 0, 0)), FALSE),
                 MPFROMP(&mi));
      MENUITEM sep = {MIT_END, MIS_SEPARATOR, 0, 0, NULLHANDLE, 0};
      // Without MIS_SYSCOMMAND the choice arrives as WM_COMMAND, beside the action bar's commands.
      MENUITEM about = {MIT_END, MIS_TEXT, 0, IDM_ABOUT, NULLHANDLE, 0};
      WinSendMsg(mi.hwndSubMenu, MM_INSERTITEM, MPFROMP(&sep), MPFROMP(""));
      WinSendMsg(mi.hwndSubMenu, MM_INSERTITEM, MPFROMP(&about), MPFROMP("~About the Gallery"));
      return 0;
    }
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case IDM_DIALOG:
          WinDlgBox(HWND_DESKTOP, hwndFrame, GalleryDlgProc, NULLHANDLE, DLG_GALLERY, nullptr);
          break;
        case IDM_MSGBOX:
          WinMessageBox(HWND_DESKTOP, hwndFrame, "Not enough rounds to compute", nullptr, 1,
                        MB_OK | MB_ERROR);
          break;
        case IDM_ABOUT:
          WinMessageBox(HWND_DESKTOP, hwndFrame, "The control gallery of the Tevora developers.", "About", 1,
                        MB_OK | MB_INFORMATION);
          break;
        case IDM_QUIT: WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID); break;
      }
      return 0;
    // TRUE has the background filled by the system; there is no WM_PAINT case here to do it.
    case WM_ERASEBACKGROUND: return MRFROMSHORT(TRUE);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Saves the screen once the dialog has been painted, then ends the dialog and the program.
void take_screenshot() {
  QTimer::singleShot(1500, [] {
    QScreen* s = QGuiApplication::primaryScreen();
    s->grabWindow(0).save(screenshot);
    WinPostMsg(hwndClient, WM_QUIT, MPVOID, MPVOID);
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--screenshot") == 0) screenshot = argv[2];
  withMessageBox = argc == 4 && std::strcmp(argv[3], "msgbox") == 0;
  TvxSetResourceTable(NULLHANDLE, gallery_resources, gallery_resource_count);
  hab = WinInitialize(0);
  HMQ hmq = WinCreateMsgQueue(hab, 100);
  WinRegisterClass(hab, "Gallery", GalleryWndProc, CS_SIZEREDRAW, 0);
  ULONG fcf = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_DLGBORDER | FCF_TASKLIST;
  // Created without WS_VISIBLE, so nothing shows until the size and position are set below.
  hwndFrame = WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, "Gallery", "Tevora Gallery", 0, NULLHANDLE, ID_MAIN,
                                 &hwndClient);
  if (hwndFrame == NULLHANDLE) return 0;
  WinSetWindowPos(hwndFrame, HWND_TOP, 40, 200, 630, 470, SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  if (screenshot) {
    take_screenshot();
    // Waits in the queue until the loop below runs. The timer is started first because the dialog
    // holds control once it opens.
    WinPostMsg(hwndClient, WM_COMMAND, MPFROMSHORT(IDM_DIALOG), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
  }
  QMSG qmsg;
  while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(hab, &qmsg);
  WinDestroyWindow(hwndFrame);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return 1;
}
