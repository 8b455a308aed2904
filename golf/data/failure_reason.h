// Why a file could not be written, in words a user understands: the second half of the sentences
// in which the dialogs and the reports tell that a save, a deletion or a print failed.
#pragma once

#include "os2def.h"

// Writes into `text` (`size` bytes, cut to fit) the reason for the error `rc` of a base-service
// call on `file` (looked at as it is now: a folder that has taken the file's name is said to be
// one), ending with a full stop: "the disk that holds ROUNDS.DA2 is full.", "GOLFER.DAT is in use by another
// program.", "the folder of ROUNDS.DA2 is gone (removed or renamed).", ... An error without
// words of its own is named by its number, with the file.
VOID failure_reason_text(PSZ text, ULONG size, PCSZ file, APIRET rc);
