// The built-in control classes: their window procedures, the widget kind each style gets, and the
// entries by which the toolkit reports what the user did to a control. Each class lives in its own
// file (static.cpp, button.cpp, entryfield.cpp, listbox.cpp, slider.cpp, menu.cpp).
#pragma once

#include "pmwin/pmwin_listitems.h"
#include "pmwin/pmwin_window.h"

#include <string>
#include <vector>

// ---- procedures and widget kinds ----------------------------------------------------------------
MRESULT EXPENTRY static_proc(HWND, ULONG, MPARAM, MPARAM);
MRESULT EXPENTRY button_proc(HWND, ULONG, MPARAM, MPARAM);
MRESULT EXPENTRY entryfield_proc(HWND, ULONG, MPARAM, MPARAM);
MRESULT EXPENTRY listbox_proc(HWND, ULONG, MPARAM, MPARAM);
MRESULT EXPENTRY slider_proc(HWND, ULONG, MPARAM, MPARAM);
MRESULT EXPENTRY menu_proc(HWND, ULONG, MPARAM, MPARAM);
WidgetKind static_kind(ULONG flStyle);
WidgetKind button_kind(ULONG flStyle);
WidgetKind entryfield_kind(ULONG flStyle);
WidgetKind listbox_kind(ULONG flStyle);
WidgetKind slider_kind(ULONG flStyle);
WidgetKind menu_kind(ULONG flStyle);

// ---- state the toolkit reads --------------------------------------------------------------------
struct EFDATA {  // entry field
  LONG limit = 32;
  LONG widget_limit = -1;  // the limit the widget was given last (-1: none yet)
  bool changed = false;
};
struct LBDATA {  // list box
  ListItems items;
  LONG selected = LIT_NONE;
};
struct SLDATA {  // slider
  USHORT increments = 2;
  std::vector<USHORT> tickSize;        // per tick
  std::vector<std::string> scaleText;  // per tick
  LONG armPos = 0;                     // pixels from the home end
};
struct MENUITEMDATA {  // one menu item
  MENUITEM mi;
  std::string text;
};
struct MENUDATA {
  std::vector<MENUITEMDATA> items;
};

EFDATA* entryfield_data(WND* w);
LBDATA* listbox_data(WND* w);
SLDATA* slider_data(WND* w);
MENUDATA* menu_data(WND* w);
const MENUITEMDATA* menu_item_at(WND* w, LONG pos);

// ---- what the user did (called by the toolkit) --------------------------------------------------
void entryfield_edited(WND* w, const std::string& text);
// The program set the field's text (WinSetWindowText): the widget's limit makes room for it.
void entryfield_text_set(WND* w);
void listbox_selected(WND* w, LONG index);
void listbox_entered(WND* w);
void button_clicked(WND* w, bool fMouse);
void slider_moved(WND* w, LONG pos, bool fTracking);
void menu_chosen(WND* menu, USHORT id);

// ---- frames and menus ---------------------------------------------------------------------------
// The system menu of a frame (FID_SYSMENU) with its pull-down holding Close.
HWND menu_create_sysmenu(HWND hwndFrame);
