// Conversion of the older round file ROUNDS.DAT (oldroundstype, no putts) into ROUNDS.DA2
// (roundstype), run once at every start before anything else.
//
// The conversion never loses or duplicates a round, whatever fails and wherever the program is
// killed. It builds the whole new ROUNDS.DA2 (its present bytes, then the converted rounds) in
// ROUNDS.CNV and flushes it; renames ROUNDS.DAT to the marker ROUNDS.CVD ("ROUNDS.CNV is
// complete"); puts ROUNDS.CNV in place of ROUNDS.DA2 in one step (TvxReplaceFile, without backup:
// ROUNDS.BAK stays the backup of the last rewrite); and deletes the marker. Every step is atomic
// (a rename, a replacement, a deletion), so the files found after a kill tell where it stopped,
// and the next start first puts that right:
//   no marker:             ROUNDS.DA2 is untouched and the rounds are in ROUNDS.DAT; a
//                          ROUNDS.CNV (maybe incomplete) is deleted and the conversion runs again;
//   marker and ROUNDS.CNV: ROUNDS.DA2 is untouched and the rounds are in the marker; the marker
//                          is renamed back to ROUNDS.DAT, ROUNDS.CNV deleted, and the conversion
//                          runs again (should a new ROUNDS.DAT have turned up meanwhile, the
//                          complete ROUNDS.CNV is put in place instead and the marker deleted);
//   marker alone:          ROUNDS.DA2 holds the rounds; the marker is deleted.
// So at no instant is a round in none of the places that count, or counted twice. A ROUNDS.DA2
// that is a link to a file elsewhere (rounds kept in a synced folder) stays a link, as in every
// rewrite: ROUNDS.CNV is made beside the file it leads to, and that file is replaced.
#pragma once

#include "doscalls.h"
#include "golf/data/data_file_names.h"

// Finishes an interrupted conversion (see above), then converts ROUNDS.DAT if there is one: its
// rounds are added after those of ROUNDS.DA2 (created when missing, also for an empty
// ROUNDS.DAT), in their order, each with the fields up to `scoretotal` copied field by field and
// the putt fields and `putts_total` zero; then ROUNDS.DAT is deleted. Uses `oldroundinfo` and
// `roundinfo` as its buffers.
// Returns NO_ERROR when there was nothing to do or the conversion is complete. On a failure
// (ROUNDS.DAT or ROUNDS.DA2 unreadable, a failed write, full disk, ROUNDS.DA2 held by another
// process) it returns the error with ROUNDS.DAT and ROUNDS.DA2 as they were, so that the next
// start tries again; the start-up goes on either way and shows nothing.
APIRET convert_oldroundinfo(void);
