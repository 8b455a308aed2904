// The golfer roster's dialogs: Golfer Addition (800), Golfer Choose (303) and Golfer Delete
// (321), started with WinDlgBox by the main window's command handler.
#pragma once

#include "os2.h"

// Golfer Addition: first and last name (blanks taken out); OK appends the golfer to GOLFER.DAT
// and makes him the chosen golfer. A failed save is shown in a message box and changes nothing.
MRESULT EXPENTRY GolferAddDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Golfer Choose: the sorted list of GOLFER.DAT; a double click (or Enter) on a line chooses that
// golfer and closes the dialog. The caller clears `dlgloaded` before it starts the dialog.
MRESULT EXPENTRY GolferChooseDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Golfer Delete: the same list; OK deletes every golfer of the selected name and all his rounds
// (and every round without a golfer name). The caller clears `dlgloaded` before, and the chosen
// golfer after the dialog.
MRESULT EXPENTRY GolferDeleteDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
