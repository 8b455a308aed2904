// Resources of the score keeper's online help: the help table of the main window and its
// subtable, the help library's name and the help window's title, and the message table of the
// help routines. The resource join of the score keeper binds help_resources with the rest.
#pragma once

#include "os2.h"
#include "pmwin_ext.h"

#define IDS_HELP_LIBRARY    104   // string "GOLF.HLP"
#define IDS_HELP_TITLE      105   // string "Tevora"
#define HELP_TABLE_ID       1000  // help table: one entry, for the main window
#define HELP_SUBTABLE_ID    2000  // its subtable: help items and their panels
#define HELP_MAIN_WINDOW_ID 1     // the application window the table names
#define HELP_PANEL_CONTENTS 1     // panel of the "H~elp" command
#define HELP_PANEL_MAIN     2100  // extended help of the main window

// The message table (ids 9504 to 9519); the help routines show these three.
#define IDM_LOAD_STRING_FAIL 9513  // "Failed to load string."
#define IDM_LOAD_HELP_FAIL   9514  // "Failed to load help manager."
#define IDM_SHOW_HELP_FAIL   9515  // "Failed to display help panel."

extern const RESOURCE help_resources[];
extern const ULONG help_resource_count;
