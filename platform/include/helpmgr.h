// Help manager of the OS/2 layer: help instances fed by a help library (a text file of tagged
// panels) and by the help tables among a program's resources, the help window that shows one
// panel at a time and follows the links between panels, and F1 in the windows an instance serves.
//
// A help instance is an object window: programs talk to it with WinSendMsg/WinPostMsg (HM_*).
//
// Help tables are resources of the program's module:
//   RT_HELPTABLE    data a HELPITEM array, c its length: one entry per application window (a
//                   frame or dialog, by its window id) naming its help subtable and its extended
//                   help panel;
//   RT_HELPSUBTABLE data a HELPSUBITEM array, c its length: item id (the id of the control or
//                   window that has the focus) and the panel it shows.
// F1 in a served window shows: the subtable's panel for the focus item of the active window; else
// the active window's extended help panel; a window the table does not name takes the entry of
// its owner (a dialog takes its main window's); the window associated with the instance takes the
// table's first entry when no entry names its id (a table names the program's main window first).
//
// The help library is found, whatever the letter case of its name, in the directory of the
// running program, else in the current directory; a name with a directory part only there.
#pragma once

#include "os2def.h"
#include "pmwin.h"

// ---- help tables --------------------------------------------------------------------------------
typedef struct _HELPITEM {  // one entry of an RT_HELPTABLE resource
  USHORT idAppWindow;       // window id of the frame or dialog
  USHORT idSubTable;        // RT_HELPSUBTABLE resource of its items (0: none)
  USHORT idExtPanel;        // its extended help panel
} HELPITEM;
typedef HELPITEM* PHELPITEM;

typedef struct _HELPSUBITEM {  // one entry of an RT_HELPSUBTABLE resource
  USHORT idItem;
  USHORT idPanel;
} HELPSUBITEM;
typedef HELPSUBITEM* PHELPSUBITEM;

// A help table is named in HELPINIT by its resource id: (PHELPTABLE)MAKELONG(id, 0xFFFF), the
// resource in hmodHelpTableModule.
typedef struct _HELPTABLE HELPTABLE;
typedef HELPTABLE* PHELPTABLE;

// ---- the instance -------------------------------------------------------------------------------
typedef struct _HELPINIT {
  ULONG cb;             // HELPINIT_CB (what the programs fill) or sizeof(HELPINIT)
  ULONG ulReturnCode;   // out: 0, or the HMERR_ code of a failed start
  PSZ pszTutorialName;  // not used
  PHELPTABLE phtHelpTable;
  HMODULE hmodHelpTableModule;
  HMODULE hmodAccelActionBarModule;  // not used
  ULONG idAccelTable;                // not used: F1 is the help key
  ULONG idActionBar;                 // not used
  PSZ pszHelpWindowTitle;            // title of the help window
  ULONG fShowPanelId;                // not used: panel ids are never shown
  PSZ pszHelpLibraryName;            // file name of the help library
} HELPINIT;
typedef HELPINIT* PHELPINIT;

// The record's size as programs written for the 32-bit system give it in cb.
#define HELPINIT_CB 44

// Creates a help instance. Returns its handle, or NULLHANDLE when phinit is NULL or its cb is
// neither HELPINIT_CB nor sizeof(HELPINIT). An instance whose help table or library cannot be
// loaded is still created and returned; phinit->ulReturnCode then holds the reason
// (HMERR_HELPTABLE_UNDEFINE, HMERR_OPEN_LIB_FILE, HMERR_INVALID_LIB_FILE); it is 0 otherwise.
HWND WinCreateHelpInstance(HAB hab, PHELPINIT phinit);

// Lets the instance serve hwndApp (a frame) and every window it owns: F1 there shows help.
// hwndHelpInstance NULLHANDLE ends hwndApp's association. FALSE when hwndApp names no window or
// hwndHelpInstance no instance (nothing changes then).
BOOL WinAssociateHelpInstance(HWND hwndHelpInstance, HWND hwndApp);

// Closes the help window, ends every association of the instance and destroys it. FALSE when
// the handle names no instance.
BOOL WinDestroyHelpInstance(HWND hwndHelpInstance);

// ---- messages -----------------------------------------------------------------------------------
// To the instance. HM_DISPLAY_HELP: mp1 the panel's resource id, mp2 HM_RESOURCEID; shows the
// panel in the help window. Result 0 when shown, else the HMERR_ code (the window is unchanged).
#define HM_DISPLAY_HELP 0x0222
// mp1 a PRECTL (screen pixels): the area the help window is placed in. Result 0.
#define HM_SET_COVERPAGE_SIZE 0x0239
// From the instance to the associated window (to its client, when it is a frame with one) when
// help the user asked for (F1, a link) cannot be shown: mp1 the HMERR_ code. A window that does
// not handle it loses nothing.
#define HM_ERROR 0x022E

#define HM_RESOURCEID 0  // HM_DISPLAY_HELP: mp1 is a panel's resource id
#define HM_PANELNAME  1  // (panel names are not offered: HMERR_PANEL_NOT_FOUND)

// ---- return and error codes ---------------------------------------------------------------------
#define HMERR_INVALID_ASSOC_APP_WND     0x00001002UL  // no such application window
#define HMERR_INVALID_HELP_INSTANCE_HDL 0x00001006UL  // no such instance
#define HMERR_HELPTABLE_UNDEFINE        0x00001009UL  // the help table resource is missing
#define HMERR_HELPITEM_NOT_FOUND        0x0000100BUL  // no help table entry for the window
#define HMERR_OPEN_LIB_FILE             0x00002003UL  // the help library is not found or unreadable
#define HMERR_INVALID_LIB_FILE          0x00002006UL  // the file holds no help panel
#define HMERR_PANEL_NOT_FOUND           0x00002010UL  // the library has no panel of that id
