// The lists of the golfer and course dialogs (see roster_lists.h).
#include "golf/roster/roster_lists.h"

#include <cstring>

#include "golf/data/datafiles.h"
#include "pmwin_ext.h"
#include "golf/state/state.h"

// Where the read-all steps below put their lines.
typedef struct _list_target {
  HWND hwndDlg;
  ULONG idList;
} list_target;

// Inserts the text of a name field of `size` bytes (which may lack a terminator) into the list.
static VOID insert_field(const list_target* target, const CHAR* field, ULONG size) {
  CHAR line[41];  // the longest name field and its terminator
  ULONG length = field_length(field, size);
  std::memcpy(line, field, length);
  line[length] = '\0';
  WinSendDlgItemMsg(target->hwndDlg, target->idList, LM_INSERTITEM, MPFROMSHORT(LIT_SORTASCENDING),
                    MPFROMP(line));
}

static void insert_golfer(void* record, void* context) {
  insert_field((const list_target*)context, ((golfertype*)record)->name, sizeof golferinfo.name);
}

static void insert_course(void* record, void* context) {
  insert_field((const list_target*)context, ((coursetype*)record)->coursename, sizeof courseinfo.coursename);
}

VOID fill_golfer_list(HWND hwndDlg, ULONG idList) {
  list_target target = {hwndDlg, idList};
  read_all_records(GOLFER_FILE, &golferinfo, sizeof golferinfo, insert_golfer, &target);
}

VOID fill_course_list(HWND hwndDlg, ULONG idList) {
  list_target target = {hwndDlg, idList};
  read_all_records(COURSE_FILE, &courseinfo, sizeof courseinfo, insert_course, &target);
}

// The position is read in 32 bits and the line fetched by it with TvxListQueryItemText: a list
// of more than 32,767 names must never act on a line other than the one picked.
VOID query_selected_line(HWND hwndDlg, ULONG idList) {
  std::memset(dummy, 0, sizeof dummy);
  LONG index =
      (LONG)LONGFROMMR(WinSendDlgItemMsg(hwndDlg, idList, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), MPVOID));
  if (index != LIT_NONE) TvxListQueryItemText(WinWindowFromID(hwndDlg, idList), index, sizeof dummy, dummy);
  dummy_length = (SHORT)std::strlen(dummy);
}

VOID set_choosen(PSZ choosen, ULONG size, PCSZ text, PCSZ none) {
  if (text[0] == '\0') text = none;
  ULONG length = (ULONG)std::strlen(text);
  if (length > size - 1) length = size - 1;
  std::memcpy(choosen, text, length);
  choosen[length] = '\0';
}
