// Conversion of ROUNDS.DAT into ROUNDS.DA2 at start-up (see round_conversion.h for the protocol
// and why no kill loses or duplicates a round).
#include "golf/data/round_conversion.h"
#include "doscalls_ext.h"

#include <cstring>

#include "golf/data/field_copy.h"
#include "golf/data/record_io.h"
#include "golf/data/record_rewrite.h"
#include "golf/data/records.h"

// The names the conversion works with: ROUNDS.DA2, or the file it links to (rounds kept in a
// synced folder), and ROUNDS.CNV beside that file, so that the link stays a link, as in every
// rewrite. Set by convert_oldroundinfo before anything else.
static linked_names conversion;

// TRUE when `file` exists.
static BOOL file_exists(PCSZ file) {
  FILESTATUS3 info;
  return DosQueryPathInfo(file, FIL_STANDARD, &info, sizeof info) == NO_ERROR;
}

// Puts right what a conversion stopped part-way left behind (see round_conversion.h). Returns
// NO_ERROR when no trace of it is left; otherwise the error, and no new conversion may start.
static APIRET finish_interrupted_conversion(void) {
  BOOL marker = file_exists(CONVERT_MARKER_FILE);
  BOOL scratch = file_exists(conversion.scratch);
  if (marker && scratch) {
    // ROUNDS.DA2 was not replaced: its rounds and the marker's are apart, as before the
    // conversion. Give the marker its name back and convert again from the present ROUNDS.DA2.
    if (DosMove(CONVERT_MARKER_FILE, OLD_ROUNDS_FILE) == NO_ERROR) return DosDelete(conversion.scratch);
    // A new ROUNDS.DAT has been put beside it: finish with the complete ROUNDS.CNV instead.
    APIRET rc = TvxReplaceFile(conversion.scratch, conversion.file, nullptr);
    if (rc != NO_ERROR) return rc;
  }
  if (marker) return DosDelete(CONVERT_MARKER_FILE);
  if (scratch) return DosDelete(conversion.scratch);
  return NO_ERROR;
}

// Copies the bytes of ROUNDS.DA2, as they are, to the open file hf_new. A missing ROUNDS.DA2
// copies nothing. Returns NO_ERROR, or the error of the open, a read or a write.
static APIRET copy_current_rounds(HFILE hf_new) {
  HFILE hf = 0;
  APIRET rc = open_for_reading(ROUNDS_FILE, &hf);
  if (rc != NO_ERROR) return file_is_missing(rc) ? NO_ERROR : rc;
  CHAR block[8192];
  ULONG got = 0;
  while ((rc = read_record(hf, block, sizeof block, &got)) == NO_ERROR && got > 0) {
    rc = write_bytes(hf_new, block, got);
    if (rc != NO_ERROR || got < sizeof block) break;
  }
  DosClose(hf);
  return rc;
}

#define CONVERT_FIELD(field) copy_field(roundinfo.field, oldroundinfo.field, sizeof roundinfo.field)

// Builds `roundinfo` from `oldroundinfo`: the shared fields field by field, the putts zero.
static void convert_round(void) {
  std::memset(&roundinfo, 0, sizeof roundinfo);
  CONVERT_FIELD(name);
  CONVERT_FIELD(coursename);
  CONVERT_FIELD(dateentered);
  for (int hole = 0; hole < HOLE_COUNT; hole++)
    copy_field(round_score(&roundinfo, hole), oldround_score(&oldroundinfo, hole), HOLE_FIELD_SIZE);
  CONVERT_FIELD(scoretotal);
}

// Appends every round of the open file hf_old, converted, to the open file hf_new; a short last
// round is converted with its missing bytes zero. Returns NO_ERROR or the read's or write's error.
static APIRET convert_rounds(HFILE hf_old, HFILE hf_new) {
  ULONG got = 0;
  APIRET rc;
  while ((rc = read_record(hf_old, &oldroundinfo, sizeof oldroundinfo, &got)) == NO_ERROR && got > 0) {
    convert_round();
    rc = write_bytes(hf_new, &roundinfo, sizeof roundinfo);
    if (rc != NO_ERROR) break;
  }
  return rc;
}

// Writes the complete new ROUNDS.DA2 - its present bytes, then the rounds of the open file
// hf_old converted - to ROUNDS.CNV and flushes it. Returns NO_ERROR when ROUNDS.CNV is complete
// on the disk; otherwise the error, with ROUNDS.CNV deleted.
static APIRET build_converted_file(HFILE hf_old) {
  HFILE hf_new = 0;
  ULONG action = 0;
  APIRET rc =
      DosOpen(conversion.scratch, &hf_new, &action, 0, FILE_NORMAL, SCRATCH_ACTION, DATA_WRITE_MODE, nullptr);
  if (rc != NO_ERROR) return rc;
  rc = copy_current_rounds(hf_new);
  if (rc == NO_ERROR) rc = convert_rounds(hf_old, hf_new);
  if (rc == NO_ERROR) rc = DosResetBuffer(hf_new);
  APIRET close_rc = DosClose(hf_new);
  if (rc == NO_ERROR) rc = close_rc;
  if (rc != NO_ERROR) DosDelete(conversion.scratch);
  return rc;
}

// Puts the complete ROUNDS.CNV in place of ROUNDS.DA2 and lets ROUNDS.DAT go, in the order that
// keeps every round countable exactly once (see round_conversion.h). Returns NO_ERROR when done;
// on a failure ROUNDS.DAT and ROUNDS.DA2 are as they were and ROUNDS.CNV is gone.
static APIRET install_converted_file(void) {
  APIRET rc = DosMove(OLD_ROUNDS_FILE, CONVERT_MARKER_FILE);
  if (rc != NO_ERROR) {
    DosDelete(conversion.scratch);
    return rc;
  }
  rc = TvxReplaceFile(conversion.scratch, conversion.file, nullptr);
  if (rc != NO_ERROR) {
    // Undo. If even that fails, marker and ROUNDS.CNV stay and the next start puts them right.
    if (DosMove(CONVERT_MARKER_FILE, OLD_ROUNDS_FILE) == NO_ERROR) DosDelete(conversion.scratch);
    return rc;
  }
  DosDelete(CONVERT_MARKER_FILE);  // if this fails, the next start deletes it
  return NO_ERROR;
}

APIRET convert_oldroundinfo(void) {
  // Nothing to convert or to finish (the usual start): ROUNDS.DA2 is not looked at, so that a link
  // of it that leads nowhere stops no start.
  if (!file_exists(OLD_ROUNDS_FILE) && !file_exists(CONVERT_MARKER_FILE) &&
      !file_exists(CONVERT_SCRATCH_FILE))
    return NO_ERROR;
  APIRET rc = linked_file_names(ROUNDS_FILE, CONVERT_SCRATCH_FILE, nullptr, &conversion);
  if (rc == NO_ERROR) rc = finish_interrupted_conversion();
  if (rc != NO_ERROR) return rc;
  HFILE hf_old = 0;
  rc = open_for_reading(OLD_ROUNDS_FILE, &hf_old);
  if (rc != NO_ERROR) return file_is_missing(rc) ? NO_ERROR : rc;
  rc = build_converted_file(hf_old);
  DosClose(hf_old);
  if (rc != NO_ERROR) return rc;
  return install_converted_file();
}
