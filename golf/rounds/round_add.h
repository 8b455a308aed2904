// Round entry: the Round Addition dialog (4000), which records one round of the chosen golfer on
// the chosen course in ROUNDS.DA2. (The box 4500 that the command handler shows instead when a
// golfer or a course is not chosen has its template in rounds_resources and its procedure,
// RoundAddErrorDlgProc, with the shell's other error boxes.)
#pragma once

#include "os2.h"

// Round Addition: 18 scores and 18 putts of one character each, typed score then putts hole by
// hole, and the date played (today as YY/MM/DD unless changed). OK appends the round when its
// scores add up to more than 0; a failed save is shown in a message box and writes nothing.
MRESULT EXPENTRY RoundAddDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Writes the date of `dt` as YY/MM/DD into `date` (at least 9 bytes): the last two of the four
// digits of the year, the month and the day of two digits each, so 5 March 2004 is "04/03/05".
VOID format_round_date(PSZ date, const DATETIME* dt);
