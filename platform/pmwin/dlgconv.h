// The dialog convention that every dialog procedure of the programs follows: a dialog is centred on
// the screen with the pointer moved to the screen centre when it opens, shows the wait pointer
// while it works on files, fills its list once at its first activation, and closes by disappearing
// first (minimised) and ending last.
//
// These are layer calls of our own (not original platform calls), built on the window services.
#pragma once

#include "pmwin/pmwin.h"

// At WM_INITDLG: moves the dialog to the centre of the screen, at the top of the Z-order, shows and
// activates it, and moves the pointer to the centre of the screen. A dialog larger than the screen
// gets a negative position. Failures of the platform calls leave the dialog where it was.
VOID DlgConvPlace(HWND hwndDlg);

// The wait pointer over the whole program (before file work), and the arrow pointer again.
VOID DlgConvWaitPointer(VOID);
VOID DlgConvArrowPointer(VOID);

// At WM_ACTIVATE of a dialog that shows a list: shows the wait pointer; when *pflLoaded is clear,
// sets it and calls pfnFill(hwndDlg) to fill the list; then shows the arrow pointer. Later
// activations of the same opening (flag set) fill nothing. The caller passes WM_ACTIVATE on to
// WinDefDlgProc afterwards.
typedef VOID (*PFNDLGFILL)(HWND hwndDlg);
VOID DlgConvFillOnce(HWND hwndDlg, PULONG pflLoaded, PFNDLGFILL pfnFill);

// Closing step 1: the dialog disappears (minimised, moved to 0,0 at the top of the Z-order). Its
// controls keep their texts and can still be read.
VOID DlgConvMinimise(HWND hwndDlg);

// Both closing steps: minimise, then WinDismissDlg with result 1 (TRUE).
VOID DlgConvClose(HWND hwndDlg);
