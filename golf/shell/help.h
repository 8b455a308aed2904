// Online help of the score keeper: the help instance bound to the main frame and fed by GOLF.HLP
// and the help tables, the routines that start, use and end it, and the message box that reports
// their own failures with texts of the message table.
#pragma once

#include "os2.h"
#include "golf/resources/help_resources.h"

#define HELP_MSGBOX_ID 13  // window id of the help routines' message boxes
#define HELP_TEXT_MAX  20  // buffers of szLibName and szWindowTitle
#define HELP_MSG_MAX   50  // buffer of a message text

extern ULONG fHelpEnabled;                 // TRUE once the instance was created and associated
extern HWND hwndHelpInstance;              // the help instance, 0 when it was never created
extern CHAR szLibName[HELP_TEXT_MAX];      // the help library's name (string 104)
extern CHAR szWindowTitle[HELP_TEXT_MAX];  // the help window's title (string 105)
extern RECTL helprectl;                    // the help window's cover page, filled by the start-up

// The shell's handles (golf/shell/globals.h): the help routines own none of them.
extern HAB hab;
extern HWND hwndFrame;
extern HWND hwndClient;

// Starts the help instance for the main frame: loads the title and library name, creates the
// instance and associates it with hwndFrame. On a failure shows its message box, leaves help
// disabled and returns; the program runs on without help.
VOID InitHelp(VOID);

// Shows help panel idPanel when help is enabled; a panel the help manager cannot show gives the
// box "Failed to display help panel." with a beep. Does nothing when help is disabled.
VOID DisplayHelpPanel(ULONG idPanel);

// Destroys the help instance when one was created (even one created with an error).
VOID DestroyHelpInstance(VOID);

// Shows message idMsg of the message table over hwndOwner (style fsStyle, the platform's default
// title, window id 13), with the error alarm first when fBeep is TRUE. Returns the id of the
// button pressed; when the text cannot be loaded only the alarm sounds and 1 (OK) is returned.
ULONG MessageBox(HWND hwndOwner, ULONG idMsg, ULONG fsStyle, BOOL fBeep);
