// The help instance inside the layer: what a help instance handle names, the panel it shows and
// the way back, and the calls between the instance (no toolkit) and its help window (Qt, in
// qt_helpwin.cpp). Programs only see helpmgr.h.
#pragma once

#include "helpmgr/helpmgr_helplib.h"
#include "helpmgr.h"

#include <string>
#include <vector>

struct HELPINST {
  HWND hwnd = NULLHANDLE;  // the instance's object window
  HMODULE hmodTable = NULLHANDLE;
  USHORT idTable = 0;  // RT_HELPTABLE resource; 0 when the instance has no table
  std::string title;   // of the help window (code-page bytes)
  HelpLibrary lib;
  ULONG libError = 0;           // 0 when the library was read
  RECTL cover = {0, 0, 0, 0};   // HM_SET_COVERPAGE_SIZE; empty: the whole screen
  USHORT current = 0;           // the panel shown; 0 the contents
  std::vector<USHORT> history;  // what was shown before, for Back
};

// ---- instances (instance.cpp, navigate.cpp) ------------------------------------------------------
// The instance a handle names, or nullptr.
HELPINST* helpinst_get(HWND hwnd);
// The instance that serves window hwnd: the one associated with it or with the nearest window up
// its owner (else parent) chain; *phwndApp gets that associated window. nullptr when none.
HELPINST* helpinst_serving(HWND hwnd, HWND* phwndApp);
// Shows panel id (0: the contents) in the help window, remembering the panel shown before.
// Returns 0, or HMERR_PANEL_NOT_FOUND (the library's own error when it was not read).
ULONG helpinst_show(HELPINST* h, USHORT id);
// Tells hwndApp (NULLHANDLE: the first window associated with h) that help the user asked for
// cannot be shown (HM_ERROR with the code).
void helpinst_report(HELPINST* h, HWND hwndApp, ULONG error);
// The help window's place in Qt screen coordinates (top-left origin): centred in the cover page.
void helpinst_geometry(const HELPINST* h, LONG* x, LONG* yTop, LONG* cx, LONG* cy);
// The HTML of what the window shows now.
std::string helpinst_html(const HELPINST* h);
// The heading of what the window shows now.
std::string helpinst_heading(const HELPINST* h);

// ---- what the help window reports (navigate.cpp) ------------------------------------------------
void helpinst_link(HELPINST* h, USHORT id);  // a link to panel id was followed
void helpinst_back(HELPINST* h);             // Back
void helpinst_closed(HELPINST* h);           // the user closed the window: the way back is forgotten

// ---- F1 (keys.cpp) ------------------------------------------------------------------------------
// F1 was pressed in window hwnd (the one with the focus). Shows the panel the help tables name
// and returns TRUE when an instance serves the window (a failure goes to HM_ERROR); FALSE when
// none does, so that the key goes on to the window.
BOOL helpinst_key(HWND hwnd);

// ---- the help window (qt_helpwin.cpp, qt_keys.cpp) ----------------------------------------------
// Shows the window of h (made when needed) with what h shows now, and brings it to the front.
void helpwin_present(HELPINST* h);
// Places the window of h (if it exists) in its cover page again.
void helpwin_place(HELPINST* h);
// TRUE when the window of h exists and is shown.
BOOL helpwin_is_open(const HELPINST* h);
// Closes and forgets the window of h.
void helpwin_close(HELPINST* h);
// Installs, once, the watch over the program's windows that turns F1 into helpinst_key.
void helpwin_watch_keys();
