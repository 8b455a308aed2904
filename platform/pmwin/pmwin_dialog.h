// Dialog building for the layer's own areas (the message box builds its dialog in memory).
#pragma once

#include "pmwin.h"
#include "pmwin_ext.h"

// Builds a dialog from n template items and sends WM_INITDLG; fModal prepares it for
// WinProcessDlg. Returns the dialog, or NULLHANDLE when a control cannot be created.
HWND dlg_create(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, const DLGITEM* items,
                ULONG n, PVOID pCreateParams, bool fModal);

// The focus around a modal box or dialog: dlg_focus_before, called before the box is built, gives
// the window that has the focus; dlg_focus_return, called after the box is gone, activates that
// window's top-level window and gives it the focus again, as the platform does, with or without
// a window manager. When it is gone, hidden or disabled, the owner (hwndOwner) gets the focus.
HWND dlg_focus_before(VOID);
VOID dlg_focus_return(HWND hwndBefore, HWND hwndOwner);
