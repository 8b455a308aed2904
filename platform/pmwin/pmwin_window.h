// The window object and the class table: what a window handle names inside the layer.
//
// This header is the layer's own (not the programs'); the graphics, control-library and help
// areas build on it. It holds no toolkit type: the Qt widget of a window is an opaque `view`
// pointer that only the qt_*.cpp files look into (see pmwin_toolkit.h and pmwin_view_qt.h).
#pragma once

#include "pmwin.h"
#include "pmwin_ext.h"

#include <string>
#include <vector>

// Which toolkit widget shows a window. Chosen by its class (and, for statics and buttons, by its
// style) when the window is created.
enum WidgetKind {
  WK_NONE,    // no widget: the window exists only in the model (title bar, min button...)
  WK_WINDOW,  // a plain painted window: WM_PAINT, mouse messages, backing image
  WK_FRAME,   // a top-level frame window (dialogs included)
  WK_STATIC_TEXT,
  WK_ICON,
  WK_GROUPBOX,
  WK_PUSHBUTTON,
  WK_CHECKBOX,
  WK_ENTRYFIELD,
  WK_LISTBOX,
  WK_SLIDER,
  WK_ACTIONBAR,  // a menu shown as the frame's action bar
  WK_POPUPMENU,  // a menu shown as a pull-down (or the system menu's pull-down)
  WK_SYSMENU,    // the system menu: a small button at the left end of the action bar
};

// A window class. Built-in classes are registered when the layer starts.
struct WCLASS {
  std::string name;
  PFNWP pfn = nullptr;
  ULONG style = 0;
  ULONG cbWindowData = 0;
  WidgetKind (*kind)(ULONG flStyle) = nullptr;  // nullptr: WK_WINDOW
};

// State of a window while it is a dialog.
struct DLGSTATE {
  bool modal = false;      // run by WinProcessDlg
  bool dismissed = false;  // WinDismissDlg was called
  ULONG result = 0;
};

// One window.
struct WND {
  HWND hwnd = 0;
  const WCLASS* cls = nullptr;
  PFNWP pfn = nullptr;
  HWND parent = 0;
  HWND owner = 0;
  std::vector<HWND> children;     // in creation order: the order of QW_TOP/QW_NEXT and of tab stops
  std::vector<USHORT> child_ids;  // the children's ids, side by side: WinWindowFromID reads only these
  USHORT id = 0;
  ULONG style = 0;
  std::string text;                   // code-page bytes
  std::string font;                   // presentation parameter "8.Helv", "" for the default
  LONG x = 0, y = 0, cx = 0, cy = 0;  // relative to the parent, origin at its lower left
  ULONG fcf = 0;                      // frame creation flags (frames only)
  bool minimized = false;
  bool active = false;  // last WM_ACTIVATE sent said TRUE
  bool destroying = false;
  bool painting = false;  // inside the WM_PAINT sent for the toolkit's paint
  WidgetKind kind = WK_NONE;
  std::vector<BYTE> words;  // window words
  void* view = nullptr;     // the toolkit's widget object; owned by the qt_*.cpp files
  void* ctl = nullptr;      // the control's own state; owned and freed by its class code
  DLGSTATE* dlg = nullptr;  // set while the window is a dialog
  HMODULE hmod = 0;         // module of the resources the window was built from
};

// ---- handles and errors (window.cpp) ------------------------------------------------------------
void pm_set_error(USHORT code);
// The window of a handle, or nullptr when it names none (no error is set).
WND* wnd_get(HWND hwnd);
// As wnd_get, but sets PMERR_INVALID_HWND when the handle names no window.
WND* wnd_check(HWND hwnd);
// The pseudo window of the desktop (the screen); its size follows the screen.
WND* wnd_desktop();
// Creates a window of class cls in the model and in the toolkit, sends WM_CREATE; nullptr when
// the class is unknown or WM_CREATE refused.
WND* wnd_create(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y, LONG cx, LONG cy,
                HWND hwndOwner, ULONG id, PVOID pCtlData, PCSZ pszFont);
// Applies a change of text: the model, then the toolkit.
void wnd_set_text(WND* w, const std::string& text);
// True when w and all its ancestors are visible.
bool wnd_is_showing(const WND* w);
// The nearest top-level ancestor (child of the desktop), or w itself.
WND* wnd_toplevel(WND* w);
// Frees destroyed windows; called by the loop when no window procedure runs.
void wnd_free_graveyard();
// Windows in the order of a depth-first walk under w (w excluded).
std::vector<WND*> wnd_descendants(WND* w);

// ---- classes (class.cpp) ------------------------------------------------------------------------
const WCLASS* class_find(PCSZ pszName);
// Registers or replaces a class whose windows are shown by widgets of the given kind chooser.
// For the layer's areas: BorBtn, for one, registers a push-button kind with its own procedure.
BOOL class_register(PCSZ pszName, PFNWP pfn, ULONG flStyle, ULONG cbWindowData,
                    WidgetKind (*kind)(ULONG flStyle));
void class_register_builtins();

// ---- queue and loop (message.cpp) ---------------------------------------------------------------
// Puts a message at the end of the queue (hwnd 0 is allowed: a message for the queue itself).
void queue_post(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Serves messages until *pfDone becomes true: the loop of modal dialogs and message boxes.
void queue_run_until(const bool* pfDone);
// Makes sure the layer is started (the toolkit, the classes); WinInitialize calls it.
void pm_start();
// How many window procedures are running now (0: none, the caller is outside every procedure).
int pm_send_depth();
// Widget updates made by the procedure running at `depth` wait (qt_controls.cpp batches the lines
// inserted at the top or end of a list, and the texts of read-only fields) until that procedure
// returns: then WinSendMsg calls tk_show_waiting(). A whole list fill reaches the widget at once.
void pm_show_waiting_after(int depth);

// ---- toolkit events that become messages (input.cpp, frame.cpp, focus.cpp) ----------------------
void input_key(WND* w, USHORT fs, UCHAR ch, USHORT vk, UCHAR scan);
void input_mouse(WND* w, ULONG msg, LONG x, LONG y);
void wnd_paint(WND* w);
void wnd_activated(WND* w, bool fActive);
void wnd_focus_changed(WND* wLost, WND* wGot);
void wnd_close_requested(WND* w);
void wnd_moved_by_user(WND* w, LONG x, LONG y, LONG cx, LONG cy);

// ---- frames (frame.cpp) -------------------------------------------------------------------------
// Lays out the action bar and the client inside a frame after its size changed.
void frame_format(WND* frame);
MRESULT EXPENTRY frame_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// ---- focus and tab order (focus.cpp) ------------------------------------------------------------
WND* focus_window();
// The next (or previous) control with WS_TABSTOP under dlg after `from`, wrapping; nullptr if none.
WND* focus_next_tabstop(WND* dlg, WND* from, bool fBackward);
// The previous or next focusable control in the group of `from` (groups start at WS_GROUP).
WND* focus_group_next(WND* dlg, WND* from, bool fBackward);
// The first control of dlg that can take the focus (a tab stop when there is one).
WND* focus_first(WND* dlg);
// Gives w the focus; fByTab tells the widget that the focus came by the Tab key.
void focus_set(WND* w, bool fByTab);
