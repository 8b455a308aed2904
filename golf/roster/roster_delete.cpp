// Deleting a golfer or a course with all their rounds (see roster_delete.h).
#include "golf/roster/roster_delete.h"
#include "doscalls_ext.h"

#include "golf/data/datafiles.h"
#include "golf/roster/roster_lists.h"
#include "golf/state/state.h"

// The keep steps get the name of the deleted golfer or course (`dummy`) through their context.
static BOOL keep_other_golfer(const void* record, void* name) {
  return !field_equals_text(((const golfertype*)record)->name, sizeof golferinfo.name, (PCSZ)name);
}

static BOOL keep_other_course(const void* record, void* name) {
  const coursetype* course = (const coursetype*)record;
  return !field_equals_text(course->coursename, sizeof course->coursename, (PCSZ)name);
}

// A round stays when its golfer name is not empty and not the deleted golfer's.
static BOOL keep_round_of_other_golfer(const void* record, void* name) {
  const roundstype* round = (const roundstype*)record;
  return field_length(round->name, sizeof round->name) != 0 &&
         !field_equals_text(round->name, sizeof round->name, (PCSZ)name);
}

// A round stays when its course name is not empty and not the deleted course's.
static BOOL keep_round_on_other_course(const void* record, void* name) {
  const roundstype* round = (const roundstype*)record;
  return field_length(round->coursename, sizeof round->coursename) != 0 &&
         !field_equals_text(round->coursename, sizeof round->coursename, (PCSZ)name);
}

// Puts back the file that a successful rewrite kept under `backup`. When there is no backup, the
// file did not exist before the rewrite, so the one it made goes. Returns NO_ERROR or the error.
static APIRET undo_rewrite(PCSZ file, PCSZ backup) {
  APIRET rc = TvxReplaceFile(backup, file, NULL);
  if (rc == ERROR_FILE_NOT_FOUND) rc = DosDelete(file);
  return rc;
}

// Rewrites ROUNDS.DA2 with `keep` after `file` has been rewritten; undoes that rewrite when the
// round file fails. Results as delete_golfer_and_rounds.
static APIRET rewrite_rounds_after(PCSZ file, PCSZ backup, record_keep_proc keep, PCSZ* failed_file,
                                   BOOL* undone) {
  APIRET rc =
      rewrite_file(ROUNDS_FILE, ROUNDS_BACKUP, &roundinfo, sizeof roundinfo, keep, copy_round_record, dummy);
  if (rc == NO_ERROR) return NO_ERROR;
  *failed_file = ROUNDS_FILE;
  *undone = undo_rewrite(file, backup) == NO_ERROR;
  return rc;
}

APIRET delete_golfer_and_rounds(PCSZ* failed_file, BOOL* undone) {
  *undone = TRUE;
  APIRET rc = rewrite_file(GOLFER_FILE, GOLFER_BACKUP, &golferinfo, sizeof golferinfo, keep_other_golfer,
                           copy_golfer_fields, dummy);
  if (rc != NO_ERROR) {
    *failed_file = GOLFER_FILE;
    return rc;
  }
  return rewrite_rounds_after(GOLFER_FILE, GOLFER_BACKUP, keep_round_of_other_golfer, failed_file, undone);
}

APIRET delete_course_and_rounds(PCSZ* failed_file, BOOL* undone) {
  *undone = TRUE;
  APIRET rc = rewrite_file(COURSE_FILE, COURSE_BACKUP, &courseinfo, sizeof courseinfo, keep_other_course,
                           copy_course_fields, dummy);
  if (rc != NO_ERROR) {
    *failed_file = COURSE_FILE;
    return rc;
  }
  return rewrite_rounds_after(COURSE_FILE, COURSE_BACKUP, keep_round_on_other_course, failed_file, undone);
}
