// Telling the user that a save failed: a golfer, a course or a round that could not be written, a
// deletion that could not be done. The data file procedures leave the files as they were and give
// the system's error number; this turns it into a sentence the user understands.
#pragma once

#include "os2.h"

// Room for any text save_failure_text makes.
#define SAVE_FAILURE_TEXT_SIZE 160

// Writes into `text` (SAVE_FAILURE_TEXT_SIZE bytes) the sentence `what`, a colon and the reason
// for the error rc on `file` (or on the file that stopped the save, failed_file.h), e.g. "The golfer
// could not be saved: the disk that holds GOLFER.DAT is full.". Reasons:
// a full disk; a read-only file or denied access; a file in use by another program; any other
// error by its number. Never fails; a text too long for the buffer is cut.
VOID save_failure_text(PSZ text, PCSZ what, PCSZ file, APIRET rc);

// Shows that sentence in a modal message box over hwndOwner (OK button, error icon) and returns
// when the user has closed it.
VOID show_save_failure(HWND hwndOwner, PCSZ what, PCSZ file, APIRET rc);
