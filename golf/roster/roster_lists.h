// The lists of the golfer and course dialogs: filling a list box from GOLFER.DAT or COURSE.DAT,
// taking the selected line into the selection text `dummy`, and making a chosen line the chosen
// golfer or course.
#pragma once

#include "os2.h"

// Inserts the name of every record of GOLFER.DAT into list box idList of hwndDlg, sorted in
// ascending order (read with `golferinfo`). An empty or missing file gives one empty line, as the
// read-all loop presents one all-zero record. A file that cannot be read lists what was read.
VOID fill_golfer_list(HWND hwndDlg, ULONG idList);

// The same for the course names of COURSE.DAT (read with `courseinfo`).
VOID fill_course_list(HWND hwndDlg, ULONG idList);

// Clears `dummy` to zero bytes and puts into it the text of the selected line of list box idList
// (at most ROUND_LINE_SIZE - 1 characters); nothing when no line is selected. Sets `dummy_length`.
VOID query_selected_line(HWND hwndDlg, ULONG idList);

// Copies the chosen line `text` into the selection field `choosen` of `size` bytes, or the
// no-selection text `none` when the line is empty. A line too long for the field (from a data
// file written by other means) is cut to size - 1 characters, so nothing overflows.
VOID set_choosen(PSZ choosen, ULONG size, PCSZ text, PCSZ none);
