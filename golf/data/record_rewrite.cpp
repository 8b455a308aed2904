// The frame of every rewrite (see record_rewrite.h).
#include "golf/data/record_rewrite.h"
#include "doscalls_ext.h"

#include <cstring>

#include "golf/data/data_file_names.h"
#include "golf/data/record_io.h"

// The names a rewrite works with. A data file that the user made a link to a file elsewhere (data
// kept in a synced folder) stays a link: the file it leads to is rewritten in its own folder,
// through NEW.DAT there, with the backup beside it. Otherwise the names are those given.
typedef struct _rewrite_names {
  CHAR file[CCHMAXPATH], scratch[CCHMAXPATH], backup[CCHMAXPATH];
} rewrite_names;

// `name` in the folder of the host path `beside` (which holds a '/'); FALSE when it does not fit.
static BOOL name_beside(PSZ out, PCSZ beside, PCSZ name) {
  size_t dir = (size_t)(std::strrchr(beside, '/') - beside) + 1;
  if (dir + std::strlen(name) >= CCHMAXPATH) return FALSE;
  std::memcpy(out, beside, dir);
  std::strcpy(out + dir, name);
  return TRUE;
}

static APIRET rewrite_names_for(PCSZ file, PCSZ backup, rewrite_names* names) {
  APIRET rc = TvxQueryLinkedFile(file, names->file, sizeof names->file);
  if (rc != NO_ERROR) return rc;
  BOOL linked = std::strcmp(names->file, file) != 0;
  names->backup[0] = '\0';
  if (!linked) {
    std::strcpy(names->scratch, REWRITE_SCRATCH_FILE);
    if (backup) std::strncat(names->backup, backup, sizeof names->backup - 1);
    return NO_ERROR;
  }
  if (!name_beside(names->scratch, names->file, REWRITE_SCRATCH_FILE)) return ERROR_FILENAME_EXCED_RANGE;
  if (backup && !name_beside(names->backup, names->file, backup)) return ERROR_FILENAME_EXCED_RANGE;
  return NO_ERROR;
}

APIRET rewrite_through_scratch(PCSZ given_file, PCSZ given_backup, rewrite_fill_proc fill, void* context) {
  static rewrite_names names;
  APIRET rc = rewrite_names_for(given_file, given_backup, &names);
  if (rc != NO_ERROR) return rc;
  PCSZ file = names.file;
  PCSZ backup = given_backup ? names.backup : NULL;
  // From the first read to the replacement nobody else may write the file: a record appended
  // meanwhile would be lost in the rename.
  HFILE hf_old = 0, hf_new = 0;
  ULONG action = 0;
  rc = DosOpen(file, &hf_old, &action, 0, FILE_NORMAL, DATA_READ_ACTION, REWRITE_HOLD_MODE, nullptr);
  BOOL opened = rc == NO_ERROR;
  if (!opened && !file_is_missing(rc)) return rc;
  // NEW.DAT stays open, denying writers, until it is in place, so that no other rewrite can
  // empty or refill it meanwhile. One that is open already is another rewrite's: left alone.
  rc = DosOpen(names.scratch, &hf_new, &action, 0, FILE_NORMAL, SCRATCH_ACTION, DATA_WRITE_MODE, nullptr);
  BOOL made_new = rc == NO_ERROR, unchanged = FALSE;
  if (made_new) rc = fill(hf_old, opened, hf_new, context, &unchanged);
  if (rc == NO_ERROR && !unchanged) rc = DosResetBuffer(hf_new);
  // The one step that changes the data file: its name names the old or the new file at every
  // instant.
  if (rc == NO_ERROR && !unchanged)
    rc = TvxReplaceHeldFile(names.scratch, file, backup, opened ? hf_old : NULLHANDLE);
  if (made_new) DosClose(hf_new);
  if (opened) DosClose(hf_old);
  if (rc != NO_ERROR || unchanged) {
    if (made_new) DosDelete(names.scratch);
    return rc;
  }
  // There was no previous file, so there is no previous contents to keep as the backup.
  if (!opened && backup) DosDelete(backup);
  return NO_ERROR;
}
