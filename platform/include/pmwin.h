// Window services of the OS/2 layer: windows and classes, the message queue, dialogs built from
// templates, the standard controls, menus, message boxes, pointers, system values and the
// resource tables that programs declare as data.
//
// Coordinates are pixels with the origin at the lower-left corner of the parent window (of the
// screen for top-level windows); y grows upwards. Window texts are bytes of the single-byte code
// page (437 unless OS2_CODEPAGE says otherwise, see doscalls_ext.h); the layer converts them
// where they meet the screen.
//
// A call given a handle that names no window fails, changes nothing and leaves
// PMERR_INVALID_HWND for WinGetLastError.
#pragma once

#include "os2def.h"

// ---- message parameters -------------------------------------------------------------------------
#define MPVOID                 ((MPARAM)0)
#define MPFROMP(p)             ((MPARAM)(p))
#define MPFROMHWND(h)          ((MPARAM)(std::uintptr_t)(h))
#define MPFROMCHAR(c)          ((MPARAM)(std::uintptr_t)(USHORT)(c))
#define MPFROMSHORT(s)         ((MPARAM)(std::uintptr_t)(USHORT)(s))
#define MPFROM2SHORT(s1, s2)   ((MPARAM)(std::uintptr_t)MAKEULONG(s1, s2))
#define MPFROMSH2CH(s, c1, c2) ((MPARAM)(std::uintptr_t)MAKEULONG(s, MAKEUSHORT(c1, c2)))
#define MPFROMLONG(l)          ((MPARAM)(std::uintptr_t)(ULONG)(l))
#define PVOIDFROMMP(mp)        ((PVOID)(mp))
#define HWNDFROMMP(mp)         ((HWND)(std::uintptr_t)(mp))
#define CHAR1FROMMP(mp)        ((UCHAR)(std::uintptr_t)(mp))
#define CHAR2FROMMP(mp)        ((UCHAR)((std::uintptr_t)(mp) >> 8))
#define CHAR3FROMMP(mp)        ((UCHAR)((std::uintptr_t)(mp) >> 16))
#define CHAR4FROMMP(mp)        ((UCHAR)((std::uintptr_t)(mp) >> 24))
#define SHORT1FROMMP(mp)       ((USHORT)(std::uintptr_t)(mp))
#define SHORT2FROMMP(mp)       ((USHORT)((std::uintptr_t)(mp) >> 16))
#define LONGFROMMP(mp)         ((ULONG)(std::uintptr_t)(mp))
#define MRFROMP(p)             ((MRESULT)(p))
#define MRFROMSHORT(s)         ((MRESULT)(std::uintptr_t)(USHORT)(s))
#define MRFROM2SHORT(s1, s2)   ((MRESULT)(std::uintptr_t)MAKEULONG(s1, s2))
#define MRFROMLONG(l)          ((MRESULT)(std::uintptr_t)(ULONG)(l))
#define PVOIDFROMMR(mr)        ((PVOID)(mr))
#define SHORT1FROMMR(mr)       ((USHORT)(std::uintptr_t)(mr))
#define SHORT2FROMMR(mr)       ((USHORT)((std::uintptr_t)(mr) >> 16))
#define LONGFROMMR(mr)         ((ULONG)(std::uintptr_t)(mr))

// ---- errors (WinGetLastError) -------------------------------------------------------------------
#define SEVERITY_ERROR               0x0008
#define ERRORIDERROR(id)             ((USHORT)(id))
#define PMERR_INVALID_HWND           0x1001
#define PMERR_INVALID_HMQ            0x1002
#define PMERR_PARAMETER_OUT_OF_RANGE 0x1003
#define PMERR_RESOURCE_NOT_FOUND     0x100A
#define PMERR_INVALID_STRING_PARM    0x100B
#define PMERR_INVALID_FLAG           0x1019
#define PMERR_NO_MSG_QUEUE           0x1024

// The error left by the last failing call of this thread (0 when none), and clears it.
ERRORID WinGetLastError(HAB hab);

// ---- special window handles ---------------------------------------------------------------------
#define HWND_DESKTOP ((HWND)1)
#define HWND_OBJECT  ((HWND)2)
#define HWND_TOP     ((HWND)3)
#define HWND_BOTTOM  ((HWND)4)

// ---- messages -----------------------------------------------------------------------------------
#define WM_NULL            0x0000
#define WM_CREATE          0x0001
#define WM_DESTROY         0x0002
#define WM_ENABLE          0x0004
#define WM_SHOW            0x0005
#define WM_MOVE            0x0006
#define WM_SIZE            0x0007
#define WM_ACTIVATE        0x000D
#define WM_SETFOCUS        0x000F
#define WM_COMMAND         0x0020
#define WM_SYSCOMMAND      0x0021
#define WM_PAINT           0x0023
#define WM_TIMER           0x0024
#define WM_CLOSE           0x0029
#define WM_QUIT            0x002A
#define WM_CONTROL         0x0030
#define WM_INITDLG         0x003B
#define WM_FOCUSCHANGE     0x0043
#define WM_TRACKFRAME      0x0045
#define WM_ERASEBACKGROUND 0x004F
#define WM_ADJUSTFRAMEPOS  0x0056
#define WM_MOUSEMOVE       0x0070
#define WM_BUTTON1DOWN     0x0071
#define WM_BUTTON1UP       0x0072
#define WM_BUTTON1DBLCLK   0x0073
#define WM_BUTTON2DOWN     0x0074
#define WM_BUTTON2UP       0x0075
#define WM_BUTTON2DBLCLK   0x0076
#define WM_CHAR            0x007A
#define WM_BEGINDRAG       0x0420
#define WM_ENDDRAG         0x0421
#define WM_USER            0x1000

// WM_COMMAND: SHORT1FROMMP(mp1) the command, SHORT1FROMMP(mp2) its source, SHORT2FROMMP(mp2)
// TRUE when the mouse gave it.
#define CMDSRC_OTHER       0
#define CMDSRC_PUSHBUTTON  1
#define CMDSRC_MENU        2
#define CMDSRC_ACCELERATOR 3

// WM_SYSCOMMAND commands.
#define SC_MINIMIZE 0x8002
#define SC_CLOSE    0x8004
#define SC_SYSMENU  0x8007
#define SC_RESTORE  0x8008

// WM_CHAR: mp1 = MPFROMSH2CH(flags, repeat, scan code); mp2 = MPFROM2SHORT(character, virtual key).
// The character is a byte of the code page. Key presses only: no KC_KEYUP messages are made.
#define KC_CHAR       0x0001
#define KC_VIRTUALKEY 0x0002
#define KC_SCANCODE   0x0004
#define KC_SHIFT      0x0008
#define KC_CTRL       0x0010
#define KC_ALT        0x0020
#define KC_KEYUP      0x0040

#define VK_BACKSPACE 0x05
#define VK_TAB       0x06
#define VK_BACKTAB   0x07
#define VK_NEWLINE   0x08
#define VK_ESC       0x0F
#define VK_SPACE     0x10
#define VK_PAGEUP    0x11
#define VK_PAGEDOWN  0x12
#define VK_END       0x13
#define VK_HOME      0x14
#define VK_LEFT      0x15
#define VK_UP        0x16
#define VK_RIGHT     0x17
#define VK_DOWN      0x18
#define VK_INSERT    0x1A
#define VK_DELETE    0x1B
#define VK_ENTER     0x1E
#define VK_F1        0x20
#define VK_F2        0x21
#define VK_F3        0x22
#define VK_F4        0x23
#define VK_F5        0x24
#define VK_F6        0x25
#define VK_F7        0x26
#define VK_F8        0x27
#define VK_F9        0x28
#define VK_F10       0x29
#define VK_F11       0x2A
#define VK_F12       0x2B

// ---- window styles ------------------------------------------------------------------------------
#define WS_VISIBLE      0x80000000UL
#define WS_DISABLED     0x40000000UL
#define WS_CLIPCHILDREN 0x20000000UL
#define WS_CLIPSIBLINGS 0x10000000UL
#define WS_SAVEBITS     0x04000000UL
#define WS_MINIMIZED    0x01000000UL
#define WS_GROUP        0x00010000UL
#define WS_TABSTOP      0x00020000UL

// Class styles (WinRegisterClass).
#define CS_MOVENOTIFY   0x00000001UL
#define CS_SIZEREDRAW   0x00000004UL
#define CS_CLIPCHILDREN 0x20000000UL
#define CS_SAVEBITS     0x04000000UL

// Frame styles.
#define FS_ICON          0x00000001UL
#define FS_SHELLPOSITION 0x00000004UL
#define FS_TASKLIST      0x00000008UL
#define FS_NOBYTEALIGN   0x00000010UL
#define FS_SYSMODAL      0x00000040UL
#define FS_DLGBORDER     0x00000080UL
#define FS_BORDER        0x00000100UL
#define FS_SCREENALIGN   0x00000200UL
#define FS_SIZEBORDER    0x00000800UL

// Frame creation flags (WinCreateStdWindow; the control data of a dialog template's frame).
#define FCF_TITLEBAR      0x00000001UL
#define FCF_SYSMENU       0x00000002UL
#define FCF_MENU          0x00000004UL
#define FCF_SIZEBORDER    0x00000008UL
#define FCF_MINBUTTON     0x00000010UL
#define FCF_MAXBUTTON     0x00000020UL
#define FCF_MINMAX        0x00000030UL
#define FCF_DLGBORDER     0x00000100UL
#define FCF_BORDER        0x00000200UL
#define FCF_SHELLPOSITION 0x00000400UL
#define FCF_TASKLIST      0x00000800UL
#define FCF_NOBYTEALIGN   0x00001000UL
#define FCF_ICON          0x00004000UL
#define FCF_SYSMODAL      0x00010000UL

// Frame control ids.
#define FID_SYSMENU  0x8002
#define FID_TITLEBAR 0x8003
#define FID_MINMAX   0x8004
#define FID_MENU     0x8005
#define FID_CLIENT   0x8008

// Dialog results and standard ids.
#define DID_OK     1
#define DID_CANCEL 2
#define DID_ERROR  0xFFFF

// ---- window classes -----------------------------------------------------------------------------
#define WC_FRAME      ((PCSZ) "#1")
#define WC_BUTTON     ((PCSZ) "#3")
#define WC_MENU       ((PCSZ) "#4")
#define WC_STATIC     ((PCSZ) "#5")
#define WC_ENTRYFIELD ((PCSZ) "#6")
#define WC_LISTBOX    ((PCSZ) "#7")
#define WC_TITLEBAR   ((PCSZ) "#9")
#define WC_SLIDER     ((PCSZ) "#38")

// WM_CREATE: mp1 the control data, mp2 this record.
typedef struct _CREATESTRUCT {
  PVOID pPresParams;
  PVOID pCtlData;
  ULONG id;
  HWND hwndInsertBehind;
  HWND hwndOwner;
  LONG cy;
  LONG cx;
  LONG y;
  LONG x;
  ULONG flStyle;
  PCSZ pszText;
  PCSZ pszClass;
  HWND hwndParent;
} CREATESTRUCT;
typedef CREATESTRUCT* PCREATESTRUCT;

// ---- anchor block and message queue -------------------------------------------------------------
typedef struct _QMSG {
  HWND hwnd;
  ULONG msg;
  MPARAM mp1;
  MPARAM mp2;
  ULONG time;
  POINTL ptl;
  ULONG reserved;
} QMSG;
typedef QMSG* PQMSG;

#define PM_REMOVE   0x0001
#define PM_NOREMOVE 0x0000

HAB WinInitialize(ULONG flOptions);
BOOL WinTerminate(HAB hab);
HMQ WinCreateMsgQueue(HAB hab, LONG cmsg);
BOOL WinDestroyMsgQueue(HMQ hmq);
// Waits for the next message of this thread's queue; FALSE when it is WM_QUIT.
BOOL WinGetMsg(HAB hab, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast);
// Serves the toolkit's pending events, then takes (PM_REMOVE) or looks at the next message;
// FALSE when none is waiting.
BOOL WinPeekMsg(HAB hab, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast, ULONG fl);
MRESULT WinDispatchMsg(HAB hab, PQMSG pqmsg);
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// ---- windows ------------------------------------------------------------------------------------
BOOL WinRegisterClass(HAB hab, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle, ULONG cbWindowData);
HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y, LONG cx,
                     LONG cy, HWND hwndOwner, HWND hwndInsertBehind, ULONG id, PVOID pCtlData,
                     PVOID pPresParams);
// A frame with the frame controls that *pflCreateFlags asks for (menu idResources from hmod) and a
// client window of class pszClientClass (none when that is NULL); the client's handle goes to
// *phwndClient. The frame is hidden unless flStyle holds WS_VISIBLE.
HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, PULONG pflCreateFlags, PCSZ pszClientClass,
                        PCSZ pszTitle, ULONG flClientStyle, HMODULE hmod, ULONG idResources,
                        PHWND phwndClient);
BOOL WinDestroyWindow(HWND hwnd);
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

#define QW_NEXT   0
#define QW_PREV   1
#define QW_TOP    2
#define QW_BOTTOM 3
#define QW_OWNER  4
#define QW_PARENT 5
HWND WinQueryWindow(HWND hwnd, LONG cmd);
HWND WinWindowFromID(HWND hwndParent, ULONG id);
BOOL WinIsWindow(HAB hab, HWND hwnd);

BOOL WinSetWindowText(HWND hwnd, PCSZ pszText);
// Copies at most cchBufferMax - 1 bytes and a NUL; returns the number of bytes copied.
LONG WinQueryWindowText(HWND hwnd, LONG cchBufferMax, PCHAR pchBuffer);
LONG WinQueryWindowTextLength(HWND hwnd);

// Window words: QWL_USER is the first pointer of a frame's (and so a dialog's) words; classes
// registered with cbWindowData have that many bytes from index 0.
#define QWL_USER  0
#define QWS_USER  0
#define QWS_ID    (-1)
#define QWL_STYLE (-2)
BOOL WinSetWindowPtr(HWND hwnd, LONG index, PVOID p);
PVOID WinQueryWindowPtr(HWND hwnd, LONG index);
BOOL WinSetWindowULong(HWND hwnd, LONG index, ULONG ul);
ULONG WinQueryWindowULong(HWND hwnd, LONG index);
BOOL WinSetWindowUShort(HWND hwnd, LONG index, USHORT us);
USHORT WinQueryWindowUShort(HWND hwnd, LONG index);

// ---- position, size and state -------------------------------------------------------------------
typedef struct _SWP {
  ULONG fl;
  LONG cy;
  LONG cx;
  LONG y;
  LONG x;
  HWND hwndInsertBehind;
  HWND hwnd;
  ULONG ulReserved1;
  ULONG ulReserved2;
} SWP;
typedef SWP* PSWP;

#define SWP_SIZE       0x0001
#define SWP_MOVE       0x0002
#define SWP_ZORDER     0x0004
#define SWP_SHOW       0x0008
#define SWP_HIDE       0x0010
#define SWP_NOREDRAW   0x0020
#define SWP_NOADJUST   0x0040
#define SWP_ACTIVATE   0x0080
#define SWP_DEACTIVATE 0x0100
#define SWP_MINIMIZE   0x0400
#define SWP_MAXIMIZE   0x0800
#define SWP_RESTORE    0x1000

BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl);
// fl comes back with SWP_MINIMIZE when the window is minimised and SWP_HIDE when it is hidden.
BOOL WinQueryWindowPos(HWND hwnd, PSWP pswp);
BOOL WinQueryWindowRect(HWND hwnd, PRECTL prclDest);
BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, PPOINTL prgptl, LONG cwpt);
BOOL WinShowWindow(HWND hwnd, BOOL fShow);
BOOL WinIsWindowVisible(HWND hwnd);
BOOL WinEnableWindow(HWND hwnd, BOOL fEnable);
BOOL WinIsWindowEnabled(HWND hwnd);
BOOL WinSetFocus(HWND hwndDesktop, HWND hwndSetFocus);
HWND WinQueryFocus(HWND hwndDesktop);
HWND WinQueryActiveWindow(HWND hwndDesktop);
BOOL WinUpdateWindow(HWND hwnd);
BOOL WinInvalidateRegion(HWND hwnd, HRGN hrgn, BOOL fIncludeChildren);
BOOL WinInvalidateRect(HWND hwnd, PRECTL prcl, BOOL fIncludeChildren);

// ---- dialogs ------------------------------------------------------------------------------------
// Dialog units become pixels by one rule: x pixels = 2 * x units, y pixels = 5 * y units / 2
// (rounded down), applied to the edges of a rectangle. fCalcWindowCoords TRUE maps units to
// pixels, FALSE pixels to units.
BOOL WinMapDlgPoints(HWND hwndDlg, PPOINTL prgwptl, ULONG cwpt, BOOL fCalcWindowCoords);

ULONG WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg,
                PVOID pCreateParams);
HWND WinLoadDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg,
                PVOID pCreateParams);
ULONG WinProcessDlg(HWND hwndDlg);
BOOL WinDismissDlg(HWND hwndDlg, ULONG usResult);
MRESULT WinDefDlgProc(HWND hwndDlg, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendDlgItemMsg(HWND hwndDlg, ULONG idItem, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinSetDlgItemText(HWND hwndDlg, ULONG idItem, PCSZ pszText);
ULONG WinQueryDlgItemText(HWND hwndDlg, ULONG idItem, LONG lMaxText, PSZ pszText);
BOOL WinSetDlgItemShort(HWND hwndDlg, ULONG idItem, USHORT usValue, BOOL fSigned);

// ---- resource types ----------------------------------------------------------------------------
#define RT_POINTER      1   // icon: data a RESBLOB*
#define RT_BITMAP       2   // picture: data a RESBLOB*
#define RT_MENU         3   // data a MENUITEMRES array, c its length
#define RT_DIALOG       5   // data a DLGITEM array, c its length
#define RT_STRING       6   // data a STRINGRES array, c its length; id unused
#define RT_MESSAGE      11  // data a STRINGRES array, c its length; id unused
#define RT_HELPTABLE    18  // data and c as the help manager defines them
#define RT_HELPSUBTABLE 19

// Copies string or message idString into the buffer (at most cchBufferMax - 1 bytes and a NUL);
// returns the number of bytes copied, 0 when there is no such text.
LONG WinLoadString(HAB hab, HMODULE hmod, ULONG idString, LONG cchBufferMax, PSZ pchBuffer);
ULONG WinLoadMessage(HAB hab, HMODULE hmod, ULONG idMessage, LONG cchBufferMax, PSZ pchBuffer);

// ---- buttons ------------------------------------------------------------------------------------
#define BS_PUSHBUTTON      0
#define BS_CHECKBOX        1
#define BS_AUTOCHECKBOX    2
#define BS_RADIOBUTTON     3
#define BS_AUTORADIOBUTTON 4
#define BS_PRIMARYSTYLES   0x000F
#define BS_DEFAULT         0x0400

#define BM_CLICK      0x0120
#define BM_QUERYCHECK 0x0124
#define BM_SETCHECK   0x0125
#define BM_SETDEFAULT 0x0126

#define BN_CLICKED    1
#define BN_DBLCLICKED 2

// ---- static controls ----------------------------------------------------------------------------
#define SS_TEXT      0x0001
#define SS_GROUPBOX  0x0002
#define SS_ICON      0x0003
#define SS_BITMAP    0x0004
#define SS_FGNDFRAME 0x0008
#define SS_AUTOSIZE  0x0040

#define SM_SETHANDLE   0x0100  // mp1 the HPOINTER an SS_ICON static shows
#define SM_QUERYHANDLE 0x0101

#define DT_LEFT      0x0000
#define DT_TOP       0x0000
#define DT_CENTER    0x0100
#define DT_RIGHT     0x0200
#define DT_VCENTER   0x0400
#define DT_BOTTOM    0x0800
#define DT_HALFTONE  0x1000
#define DT_MNEMONIC  0x2000
#define DT_WORDBREAK 0x4000

// ---- entry fields -------------------------------------------------------------------------------
#define ES_LEFT       0x0000
#define ES_CENTER     0x0001
#define ES_RIGHT      0x0002
#define ES_AUTOSCROLL 0x0004
#define ES_MARGIN     0x0008
#define ES_AUTOTAB    0x0010
#define ES_READONLY   0x0020
#define ES_UNREADABLE 0x0080

#define EM_QUERYCHANGED  0x0140
#define EM_SETSEL        0x0142  // mp1 = MPFROM2SHORT(first, last): select [first, last)
#define EM_SETTEXTLIMIT  0x0143  // mp1 = the limit in bytes (32 until set)
#define EM_QUERYREADONLY 0x014A
#define EM_SETREADONLY   0x014B

#define EN_SETFOCUS  0x0001
#define EN_KILLFOCUS 0x0002
#define EN_CHANGE    0x0004
#define EN_OVERFLOW  0x0020

// ---- list boxes ---------------------------------------------------------------------------------
#define LS_MULTIPLESEL 0x0001
#define LS_NOADJUSTPOS 0x0004
#define LS_HORZSCROLL  0x0008

#define LM_QUERYITEMCOUNT      0x0160
#define LM_INSERTITEM          0x0161  // mp1 index or LIT_*, mp2 the text; result the index
#define LM_SETTOPINDEX         0x0162
#define LM_DELETEITEM          0x0163
#define LM_SELECTITEM          0x0164  // mp1 index (LIT_NONE: none), mp2 TRUE to select
#define LM_QUERYSELECTION      0x0165  // mp1 LIT_FIRST or the index to search after
#define LM_SETITEMTEXT         0x0166
#define LM_QUERYITEMTEXTLENGTH 0x0167
#define LM_QUERYITEMTEXT       0x0168  // mp1 MPFROM2SHORT(index, cchMax), mp2 the buffer
#define LM_QUERYTOPINDEX       0x016D
#define LM_DELETEALL           0x016E

#define LIT_MEMERROR       (-2)
#define LIT_ERROR          (-3)
#define LIT_NONE           (-1)
#define LIT_FIRST          (-1)
#define LIT_END            (-1)
#define LIT_SORTASCENDING  (-2)
#define LIT_SORTDESCENDING (-3)

#define LN_SELECT    1
#define LN_SETFOCUS  2
#define LN_KILLFOCUS 3
#define LN_SCROLL    4
#define LN_ENTER     5

// ---- sliders ------------------------------------------------------------------------------------
#define SLS_HORIZONTAL      0x0000
#define SLS_CENTER          0x0000
#define SLS_BOTTOM          0x0002
#define SLS_TOP             0x0004
#define SLS_SNAPTOINCREMENT 0x0008
#define SLS_HOMELEFT        0x0000
#define SLS_PRIMARYSCALE1   0x0000
#define SLS_PRIMARYSCALE2   0x0080
#define SLS_READONLY        0x0100
#define SLS_RIBBONSTRIP     0x0200

typedef struct _SLDCDATA {  // slider control data
  ULONG cbSize;
  USHORT usScale1Increments;
  USHORT usScale1Spacing;
  USHORT usScale2Increments;
  USHORT usScale2Spacing;
} SLDCDATA;
typedef SLDCDATA* PSLDCDATA;

#define SLM_QUERYSCALETEXT  0x036B
#define SLM_QUERYSLIDERINFO 0x036C
#define SLM_QUERYTICKSIZE   0x036E
#define SLM_SETSCALETEXT    0x0370  // mp1 the tick, mp2 the text
#define SLM_SETSLIDERINFO   0x0371
#define SLM_SETTICKSIZE     0x0372  // mp1 MPFROM2SHORT(tick or SMA_SETALLTICKS, length)

#define SMA_SLIDERARMPOSITION 3
#define SMA_RANGEVALUE        0
#define SMA_INCREMENTVALUE    1
#define SMA_SETALLTICKS       0xFFFF

#define SLN_CHANGE      1
#define SLN_SLIDERTRACK 2

// ---- menus --------------------------------------------------------------------------------------
typedef struct _MENUITEM {
  SHORT iPosition;
  USHORT afStyle;
  USHORT afAttribute;
  USHORT id;
  HWND hwndSubMenu;
  ULONG hItem;
} MENUITEM;
typedef MENUITEM* PMENUITEM;

#define MS_ACTIONBAR   0x0001  // menu window styles
#define MS_TITLEBUTTON 0x0002

#define MIT_END   (-1)
#define MIT_NONE  (-1)
#define MIT_ERROR (-1)

#define MIS_TEXT       0x0001
#define MIS_SEPARATOR  0x0004
#define MIS_SUBMENU    0x0010
#define MIS_SYSCOMMAND 0x0040
#define MIS_HELP       0x0080

#define MIA_CHECKED  0x2000
#define MIA_DISABLED 0x4000

#define MM_INSERTITEM         0x0180  // mp1 PMENUITEM, mp2 the text; result the position
#define MM_DELETEITEM         0x0181
#define MM_QUERYITEM          0x0182  // mp1 MPFROM2SHORT(id, fIncludeSubmenus), mp2 PMENUITEM
#define MM_QUERYITEMCOUNT     0x0184
#define MM_QUERYITEMTEXT      0x018B
#define MM_SETITEMTEXT        0x018E
#define MM_ITEMPOSITIONFROMID 0x018F
#define MM_ITEMIDFROMPOSITION 0x0190
#define MM_SETITEMATTR        0x0192

HWND WinLoadMenu(HWND hwndFrame, HMODULE hmod, ULONG idMenu);

// ---- message boxes and alarms -------------------------------------------------------------------
#define MB_OK               0x0000
#define MB_OKCANCEL         0x0001
#define MB_RETRYCANCEL      0x0002
#define MB_ABORTRETRYIGNORE 0x0003
#define MB_YESNO            0x0004
#define MB_YESNOCANCEL      0x0005
#define MB_CANCEL           0x0006
#define MB_ENTER            0x0007
#define MB_NOICON           0x0000
#define MB_ICONQUESTION     0x0010
#define MB_ICONEXCLAMATION  0x0020
#define MB_ICONASTERISK     0x0030
#define MB_ICONHAND         0x0040
#define MB_QUERY            MB_ICONQUESTION
#define MB_WARNING          MB_ICONEXCLAMATION
#define MB_INFORMATION      MB_ICONASTERISK
#define MB_CRITICAL         MB_ICONHAND
#define MB_ERROR            MB_ICONHAND
#define MB_DEFBUTTON1       0x0000
#define MB_DEFBUTTON2       0x0100
#define MB_DEFBUTTON3       0x0200
#define MB_APPLMODAL        0x0000
#define MB_SYSTEMMODAL      0x1000
#define MB_HELP             0x2000
#define MB_MOVEABLE         0x4000

#define MBID_OK     1
#define MBID_CANCEL 2
#define MBID_ABORT  3
#define MBID_RETRY  4
#define MBID_IGNORE 5
#define MBID_YES    6
#define MBID_NO     7
#define MBID_ENTER  9
#define MBID_ERROR  0xFFFF

// A modal box over hwndOwner; pszCaption NULL gives the title "Error". Returns the MBID_ of the
// button pressed (Escape answers Cancel, or No in a box without Cancel).
ULONG WinMessageBox(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow,
                    ULONG flStyle);

#define WA_WARNING 0
#define WA_NOTE    1
#define WA_ERROR   2
BOOL WinAlarm(HWND hwndDesktop, ULONG rgfType);

// ---- system values and pointers -----------------------------------------------------------------
#define SV_CXSCREEN 20
#define SV_CYSCREEN 21
LONG WinQuerySysValue(HWND hwndDesktop, LONG iSysValue);

#define SPTR_ARROW           1
#define SPTR_TEXT            2
#define SPTR_WAIT            3
#define SPTR_ICONINFORMATION 11
#define SPTR_ICONQUESTION    12
#define SPTR_ICONERROR       13
#define SPTR_ICONWARNING     14
HPOINTER WinQuerySysPointer(HWND hwndDesktop, LONG iptr, BOOL fCopy);
// On the desktop: SPTR_WAIT shows the wait pointer over every window of the program until
// SPTR_ARROW comes; other pointers show the arrow.
BOOL WinSetPointer(HWND hwndDesktop, HPOINTER hptrNew);
HPOINTER WinQueryPointer(HWND hwndDesktop);
// Moves the pointer to (x, y) of the screen where the window system allows it.
BOOL WinSetPointerPos(HWND hwndDesktop, LONG x, LONG y);
