// A small file rewritten as a whole (see whole_file_rewrite.h).
#include "golf/data/whole_file_rewrite.h"

#include <cstdlib>

#include "golf/data/record_io.h"
#include "golf/data/record_rewrite.h"

typedef struct _whole_file {
  whole_file_make_proc make;
  void* context;
  BYTE* bytes;  // the old contents, read whole
  ULONG size;
} whole_file;

// Reads the rest of the open file hf into w->bytes (grown as needed). Returns NO_ERROR or the
// error of a read, ERROR_NOT_ENOUGH_MEMORY when the file does not fit.
static APIRET read_whole(HFILE hf, whole_file* w) {
  ULONG room = 0;
  for (;;) {
    if (w->size == room) {
      ULONG more = room == 0 ? 65536 : room;
      if (room > 0xFFFFFFFFu - more) return ERROR_NOT_ENOUGH_MEMORY;
      BYTE* grown = (BYTE*)std::realloc(w->bytes, room + more);
      if (grown == NULL) return ERROR_NOT_ENOUGH_MEMORY;
      w->bytes = grown;
      room += more;
    }
    ULONG got = 0;
    APIRET rc = read_record(hf, w->bytes + w->size, room - w->size, &got);
    w->size += got;
    if (rc != NO_ERROR || w->size < room) return rc;
  }
}

// The fill of the rewrite: the old contents, made into the new ones, written to NEW.DAT.
static APIRET fill_whole(HFILE hf_old, BOOL opened, HFILE hf_new, void* context, BOOL* unchanged) {
  whole_file* w = (whole_file*)context;
  APIRET rc = opened ? read_whole(hf_old, w) : NO_ERROR;
  if (rc != NO_ERROR) return rc;
  const BYTE* made = NULL;
  ULONG made_size = 0;
  rc = w->make(w->bytes, w->size, opened, w->context, &made, &made_size);
  if (rc != NO_ERROR) return rc;
  *unchanged = made == NULL;
  return made == NULL ? NO_ERROR : write_bytes(hf_new, made, made_size);
}

APIRET rewrite_whole_file(PCSZ file, PCSZ backup, whole_file_make_proc make, void* context) {
  whole_file w = {make, context, NULL, 0};
  APIRET rc = rewrite_through_scratch(file, backup, fill_whole, &w);
  std::free(w.bytes);
  return rc;
}
