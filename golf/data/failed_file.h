// The file that stopped a save: the data file procedures are given a data file, but what stops
// them may be another file (NEW.DAT held by another rewrite or a folder of that name in the way, a
// backup's name that a folder takes, the file a linked data file leads to). The words of a failure
// (failure_reason.h) name that file.
#pragma once

#include "os2def.h"

// The file that stopped the last append, rewrite or addition that failed, when it was not the data
// file the procedure was given; otherwise `file` itself. Asked right after the failure. Never fails.
PCSZ failed_data_file(PCSZ file);

// Forgets the file noted: every append, rewrite and addition starts so.
VOID forget_failed_file(VOID);

// Notes `name` as the file that stops the procedure under way, and returns rc.
APIRET note_failed_file(PCSZ name, APIRET rc);
