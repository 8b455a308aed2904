// Dialog building for the layer's own areas (the message box builds its dialog in memory).
#pragma once

#include "pmwin.h"
#include "pmwin_ext.h"

// Builds a dialog from n template items and sends WM_INITDLG; fModal prepares it for
// WinProcessDlg. Returns the dialog, or NULLHANDLE when a control cannot be created.
HWND dlg_create(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, const DLGITEM* items,
                ULONG n, PVOID pCreateParams, bool fModal);
