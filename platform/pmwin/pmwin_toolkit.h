// What the window logic asks of the toolkit. These calls are the whole boundary between the
// message logic (window.cpp, dialog.cpp, the control procedures...) and Qt: they are implemented
// in the qt_*.cpp files, which alone include Qt. Texts cross as code-page bytes; the toolkit side
// converts them. Every call with a window that has no widget (view is null) does nothing.
#pragma once

#include "pmwin/pmwin_window.h"

#include <string>

// ---- application and loop (qt_app.cpp) ----------------------------------------------------------
// Whether the application object can be made: the window system it would connect to is there.
// The toolkit ends the process when it cannot connect, so WinInitialize asks first.
bool tk_can_start();
// Whether an X server answers on `display` (the form of DISPLAY); asks the server nothing when
// the kernel lists it as listening.
bool tk_x_display_answers(const std::string& display);
void tk_start();            // the application object (an existing one is used)
void tk_wait(bool fBlock);  // serves pending toolkit events; fBlock waits for at least one
void tk_wake();             // makes a blocked tk_wait return
SIZEL tk_screen_size();
void tk_beep();
void tk_set_wait_pointer(bool fWait);
bool tk_is_wait_pointer();
void tk_set_pointer_pos(LONG x, LONG y);      // screen pixels, origin lower left
LONG tk_text_width(const std::string& text);  // of the dialog font, in pixels
LONG tk_line_height();
// Hands a WM_CHAR that a control's procedure does not handle itself to the control's widget,
// as the key press it came from (or one made from mp1/mp2 when a program sent it).
void tk_deliver_key(WND* w, MPARAM mp1, MPARAM mp2);

// ---- every widget (qt_window.cpp) ---------------------------------------------------------------
void tk_create(WND* w);  // builds w's widget (w->kind) under its parent's widget
void tk_destroy(WND* w);
void tk_sync_geometry(WND* w);  // position and size from the model
void tk_sync_visible(WND* w);
void tk_sync_enabled(WND* w);
void tk_sync_text(WND* w);
void tk_set_accessible_name(WND* w, const std::string& name);  // code-page text
void tk_sync_minimized(WND* w);
void tk_raise(WND* w);
void tk_activate(WND* w);
void tk_set_focus(WND* w, bool fByTab);
void tk_set_modal(WND* w, bool fModal);
void tk_invalidate(WND* w, bool fChildren);
void tk_update(WND* w);
LONG tk_actionbar_height(WND* w);

// ---- controls (qt_controls.cpp) -----------------------------------------------------------------
void tk_edit_set_limit(WND* w, LONG cch);
void tk_edit_set_sel(WND* w, LONG first, LONG last);
void tk_edit_sync_readonly(WND* w, bool fReadOnly);
// The lines of the list box (LBDATA) changed: the view shows them again, all at once, before it
// next paints or answers, however many lines changed meanwhile.
void tk_list_changed(WND* w);
// Shows what waited for a window procedure to return (the texts of read-only fields).
void tk_show_waiting();
void tk_list_select(WND* w, LONG index);  // -1: none
void tk_list_set_top(WND* w, LONG index);
LONG tk_list_top(WND* w);
void tk_button_set_check(WND* w, ULONG state);
void tk_button_set_default(WND* w, bool fDefault);
void tk_slider_sync(WND* w);   // ticks, scale texts and arm position from the control state
LONG tk_slider_range(WND* w);  // the pixels the arm can travel
void tk_icon_set(WND* w, HPOINTER hptr);

// ---- menus (qt_menu.cpp) ------------------------------------------------------------------------
// Item `pos` of menu w was inserted, changed or removed: the toolkit rebuilds that item from the
// menu's model (menu.cpp: menu_item_at).
void tk_menu_item_inserted(WND* w, LONG pos);
void tk_menu_item_changed(WND* w, LONG pos);
void tk_menu_item_removed(WND* w, LONG pos);
void tk_menu_popup(WND* sysmenu);  // opens the system menu's pull-down (Alt+Space)

// ---- pictures (qt_image.cpp) --------------------------------------------------------------------
// An icon resource as a pointer handle (0 when it cannot be decoded); handles are kept for the run.
HPOINTER tk_icon_load(HMODULE hmod, ULONG id);
void tk_frame_set_icon(WND* frame, HPOINTER hptr);  // the window icon of a top-level frame
