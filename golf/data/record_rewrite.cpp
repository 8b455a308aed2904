// The frame of every rewrite (see record_rewrite.h).
#include "golf/data/record_rewrite.h"
#include "doscalls_ext.h"

#include <cstring>

#include "golf/data/data_file_names.h"
#include "golf/data/failed_file.h"
#include "golf/data/file_presence.h"
#include "golf/data/record_io.h"

// `name` in the folder of the host path `beside` (which holds a '/'); FALSE when it does not fit.
static BOOL name_beside(PSZ out, PCSZ beside, PCSZ name) {
  size_t dir = (size_t)(std::strrchr(beside, '/') - beside) + 1;
  if (dir + std::strlen(name) >= CCHMAXPATH) return FALSE;
  std::memcpy(out, beside, dir);
  std::strcpy(out + dir, name);
  return TRUE;
}

APIRET linked_file_names(PCSZ file, PCSZ scratch, PCSZ backup, linked_names* names) {
  APIRET rc = TvxQueryLinkedFile(file, names->file, sizeof names->file);
  if (rc != NO_ERROR) return rc;
  BOOL linked = std::strcmp(names->file, file) != 0;
  names->backup[0] = '\0';
  if (!linked) {
    std::strcpy(names->scratch, scratch);
    if (backup) std::strncat(names->backup, backup, sizeof names->backup - 1);
    return NO_ERROR;
  }
  if (!name_beside(names->scratch, names->file, scratch)) return ERROR_FILENAME_EXCED_RANGE;
  if (backup && !name_beside(names->backup, names->file, backup)) return ERROR_FILENAME_EXCED_RANGE;
  return NO_ERROR;
}

APIRET rewrite_through_scratch(PCSZ given_file, PCSZ given_backup, rewrite_fill_proc fill, void* context) {
  static linked_names names;
  forget_failed_file();
  APIRET rc = linked_file_names(given_file, REWRITE_SCRATCH_FILE, given_backup, &names);
  if (rc != NO_ERROR) return rc;
  PCSZ file = names.file;
  PCSZ backup = given_backup ? names.backup : NULL;
  // A folder that has taken the backup's name would stop the replacement at its last step.
  if (backup && path_is_folder(backup)) return note_failed_file(backup, ERROR_ACCESS_DENIED);
  // From the first read to the replacement nobody else may write the file: a record appended
  // meanwhile would be lost in the rename. A file that does not exist yet is made, empty, and held
  // the same way: an append that made it meanwhile would be put aside as the backup of no file.
  HFILE hf_old = 0, hf_new = 0;
  ULONG action = 0;
  rc = DosOpen(file, &hf_old, &action, 0, FILE_NORMAL, DATA_WRITE_ACTION, REWRITE_HOLD_MODE, nullptr);
  if (rc != NO_ERROR) return std::strcmp(file, given_file) != 0 ? note_failed_file(file, rc) : rc;
  BOOL existed = action != FILE_CREATED;
  // NEW.DAT stays open, denying writers, until it is in place, so that no other rewrite can
  // empty or refill it meanwhile. One that is open already is another rewrite's: left alone.
  rc = DosOpen(names.scratch, &hf_new, &action, 0, FILE_NORMAL, SCRATCH_ACTION, DATA_WRITE_MODE, nullptr);
  BOOL made_new = rc == NO_ERROR, unchanged = FALSE;
  if (!made_new) note_failed_file(names.scratch, rc);  // held by another rewrite, or a folder in the way
  if (made_new) rc = fill(hf_old, existed, hf_new, context, &unchanged);
  if (rc == NO_ERROR && !unchanged) rc = DosResetBuffer(hf_new);
  // The one step that changes the data file: its name names the old or the new file at every
  // instant.
  if (rc == NO_ERROR && !unchanged) rc = TvxReplaceHeldFile(names.scratch, file, backup, hf_old);
  BOOL replaced = rc == NO_ERROR && !unchanged;
  if (made_new) DosClose(hf_new);
  // The file this rewrite made goes again, still held, so that nobody has written to it: left in
  // place it is the empty file it was made as, put aside it is the backup of no previous file.
  if (!existed && !replaced) TvxDeleteHeldFile(file, hf_old);
  if (!existed && replaced && backup) TvxDeleteHeldFile(backup, hf_old);
  DosClose(hf_old);
  if (!replaced && made_new) DosDelete(names.scratch);
  return rc;
}
