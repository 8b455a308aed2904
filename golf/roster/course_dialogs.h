// The course catalogue's dialogs: Course Addition (3000), Course Choose (402) and Course Delete
// (403), started with WinDlgBox by the main window's command handler.
#pragma once

#include "os2.h"

// Course Addition: name, rating, slope, length and the par of each hole; OK appends the course to
// COURSE.DAT and makes it the chosen course when its name has at least two characters. A failed
// save is shown in a message box and changes nothing.
MRESULT EXPENTRY CourseAddDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Course Choose: the sorted list of COURSE.DAT; a double click (or Enter) on a line chooses that
// course and closes the dialog. The caller clears `dlgloaded` before it starts the dialog.
MRESULT EXPENTRY CourseChooseDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Course Delete: the same list; OK deletes every course of the selected name and all rounds on it
// (and every round without a course name). The caller clears `dlgloaded` before, and the chosen
// course after the dialog.
MRESULT EXPENTRY CourseDeleteDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
