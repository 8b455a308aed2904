// Desktop folders, program objects with their file associations, and profile entries, all from
// the script and all without questions: what cannot be made is passed over.
#pragma once

#include "os2.h"

#include <string>
#include <vector>

// Limits of the texts handed to the desktop and the profiles. A text over its limit is never cut:
// its object or profile entry is passed over whole.
#define DESKTOP_ID_MAX    111
#define DESKTOP_DIR_MAX   271
#define DESKTOP_SETUP_MAX 511
#define PROFILE_TEXT_MAX  127

struct association {
  std::string extension;  // without "*."
  std::string program;    // resolved program path
};

// The [Extensions] lines, last line first.
std::vector<association> associations_read(VOID);
// The setup string of a program object, or "" when it cannot be made within the limits (or a
// value holds a ';', which would end it early and change what the object runs).
std::string program_setup(const std::string& program, const std::string& icon,
                          const std::vector<association>& list);
// Creates the folders of [progman.groups] and their program objects; always TRUE.
BOOL create_desktop_objects(HWND owner);
// Writes the profile entries of [inifiles].
VOID write_profile_entries(VOID);
// What the installer refused or failed to set up in this run, one line each: a Desktop folder, a
// program object, the file types it would have opened, a profile entry. Filled by the two calls
// above; empty after a run that made everything.
const std::vector<std::string>& refused_entries(VOID);
// Names the refused entries in a message box over `owner` (nothing when there are none), so that
// the completion message that follows never hides what is missing.
VOID tell_refused_entries(HWND owner);
// Notes one refused entry (the desktop and profile code).
VOID note_refused(const std::string& what);
// The profile file a "0" line names: in the boot drive's \OS2 folder without a drive letter.
std::string profile_file_path(const std::string& name);
