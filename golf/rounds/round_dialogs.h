// The round lists (Rounds List: 502, 505, 508) and the round deletion and selection dialogs (Round
// Selection: 503, 507, 509). Each shows rounds as round list lines (golf/round_line).
#pragma once

#include "os2.h"

// Rounds List, one procedure per selection state: every round, the chosen golfer's, the chosen
// course's, or the chosen golfer's on the chosen course. The list is filled once, at the first
// activation, newest entry first (each line goes to the top), and the count field counts the lines.
// All but the last leave out rounds whose 18 scores add up to 0. Reading only; Cancel closes.
MRESULT EXPENTRY RoundListAllDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY RoundListGolferDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY RoundListCourseDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY RoundListBothDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Round deletion: the chosen golfer's rounds on the chosen course, sorted descending. OK removes
// from ROUNDS.DA2 every round whose line equals the picked one (ROUNDS.BAK keeps the file as it
// was); a deletion that fails is told in a message box and changes no file.
MRESULT EXPENTRY RoundDeleteDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Round selection: the same list; the picked line becomes selected_round, and OK prints it with
// the chosen-round report.
MRESULT EXPENTRY SelectChoosenRoundDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
