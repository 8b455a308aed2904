// What every step of the installer shares: its state for the whole run (the hidden main window,
// the option table, the directories), option look-up, the message pump, the progress dialog, the
// message boxes and the placing and translating of dialogs. The start-up and the main dialog
// (vantrel/flow) and the copying and the Desktop steps (vantrel/copy, vantrel/desktop) sit on it;
// it calls only the script reader and the resources below it.
#pragma once

#include "os2.h"

#include <cstdint>
#include <string>

#define VANTREL_OPTIONS  9  // one per [buttons] line: entry 0 the base part, 1 to 8 check boxes
#define VANTREL_CMD_EXIT 7  // the exit command the main client window takes
#define VANTREL_TEXT_MAX 127
#define VANTREL_PATH_MAX 260

struct option_entry {
  BOOL on = FALSE;
  LONG size_kb = 0;
};

// ---- installer state (installer_state.cpp) -------------------------------------------------------
extern HAB vantrel_hab;
extern HMQ vantrel_hmq;
extern HWND vantrel_frame;   // the hidden main window
extern HWND vantrel_client;  // its client: owner of the dialogs, receiver of the exit command
extern option_entry vantrel_options[VANTREL_OPTIONS];
extern std::string vantrel_diskfmt;     // [dialog] diskkfmt, or empty
extern std::string vantrel_target_dir;  // what the user confirmed in the main dialog
extern std::string vantrel_lib_dir;     // empty when the script names none
extern std::string vantrel_dll_dir;
extern std::string vantrel_source_dir;  // "X:\path"; a disk prompt may replace it

// True when digit is '0' to '8' and that option is on.
BOOL option_selected(char digit);
// Reads [buttons] into the option table: field 1 beginning with "1" is on, field 2 the size in KB.
VOID options_read(VOID);
// The sum of the sizes of the options that are on, in KB (64 bits: no sum of sizes wraps).
int64_t required_space_kb(VOID);
// The free space of drive 1 = A ..., in KB, formed in 64 bits; 0 when it cannot be queried.
uint64_t free_space_kb(ULONG drive);
// The boot drive's \OS2 directory ("C:\OS2"; C when the query fails).
std::string boot_os2_dir(VOID);

// ---- the progress dialog (progress.cpp) ---------------------------------------------------------
VOID progress_show(HWND owner);
VOID progress_release(VOID);
VOID progress_set_text(ULONG id, PCSZ text);
VOID progress_set_maximum(ULONG n);
VOID progress_set_count(ULONG n);
VOID progress_add(ULONG n);
HWND progress_window(VOID);  // NULLHANDLE when there is none
MRESULT EXPENTRY ProgressDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// ---- pump and message boxes (messages.cpp) ----------------------------------------------------
// Processes every waiting message; FALSE once the quit message was seen. F3 becomes the exit
// command to the main client window.
BOOL pump_messages(VOID);
// Message box with string `id`, captioned "Install": warning (exclamation) or plain.
VOID message_box(ULONG id, BOOL warning);
// Yes/No box with string `id`, captioned "Install Error", No the default; TRUE for Yes.
BOOL confirm(ULONG id);
// A string of the string table ("" when there is none).
std::string load_text(ULONG id);

// ---- placing and translating (place.cpp) ------------------------------------------------------
// Centres the dialog, translates the dotted names in its texts through the script, and enables
// the main client window when it owns the dialog.
VOID place_and_translate(HWND hwndDlg);
