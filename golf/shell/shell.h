// The score keeper's shell: start-up and shut-down of the main window, its window procedure, the
// command table, the About box, the shell's error boxes and the two sounds.
#pragma once

#include "os2.h"

#define MAIN_CLASS      "Tevora"       // window class of the main client window
#define MAIN_TITLE      "Tevora v8.3"  // frame title once the window exists
#define MAIN_WIDTH      630            // the whole frame, in pixels
#define MAIN_HEIGHT     470
#define MAIN_QUEUE_SIZE 100

// ---- start-up and shut-down (startup.cpp) ----------------------------------------------------
// Takes the command line: argcount, and argument = the number at the start of the first argument
// (read as every stored number is read) taken to 16 bits, or 99 without a first argument.
VOID take_arguments(int argc, char* argv[]);
// Registers the class, creates the hidden frame with menu 98 and its client, starts help, sets the
// title, sizes and centres the frame, shows it and puts the pointer at the screen centre. FALSE
// when the class or the frame cannot be made (nothing is shown then).
BOOL start_main_window(VOID);
// Minimises the frame, plays the end sound when golf2.wav exists, destroys the window, the queue
// and the help instance, and ends the window system.
VOID end_main_window(VOID);

// ---- the main window (winproc.cpp, background.cpp) ----------------------------------------------
MRESULT EXPENTRY WinProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// The background picture the command line chooses: 9051 to 9053 for a first argument of 1 to 3,
// else 9050.
ULONG background_picture_id(VOID);
// Loads the chosen picture into hbm (0 when it cannot be loaded).
VOID load_background(HWND hwnd);
// WM_PAINT: the picture at the client's lower-left corner, then screenline at (5, 5).
VOID paint_main_window(HWND hwnd);

// ---- the command table (commands.cpp, command_rows*.cpp) ----------------------------------------
// Carries out menu command cmd for the main client window hwnd. FALSE when the command is not in
// the table (the caller passes it to WinDefWindowProc).
BOOL main_command(HWND hwnd, USHORT cmd);
// The dialog id for the screen width xValue: under 800 pixels idNarrow, 800 to 1023 idMedium,
// 1024 or more idWide.
ULONG dialog_by_width(ULONG idNarrow, ULONG idMedium, ULONG idWide);

// Window id of the box that stands in for a dialog or report not built yet.
#define NOT_FINISHED_BOX_ID 9999
#define NOT_FINISHED_TEXT   "This part of Tevora is not finished yet."
// Shows the not-finished box over the main frame and waits for OK.
VOID not_finished_box(VOID);

// ---- dialogs (about.cpp, error_boxes.cpp) -------------------------------------------------------
MRESULT EXPENTRY AboutDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY RoundAddErrorDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY PrintGolfersErrorDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY PrintCoursesErrorDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY PrintHandicapErrorDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// ---- sounds (startup.cpp) ------------------------------------------------------------------------
#define SOUND_START_FILE "golf.wav"
#define SOUND_END_FILE   "golf2.wav"
#define SOUND_BLOCK_SIZE 85
// TRUE when the wave file pszFile exists in the current directory.
BOOL sound_file_exists(PCSZ pszFile);
// Builds the command processor's argument block for the argument text pszArgs in achBlock: 85
// zero bytes, "CMD.EXE" and its zero, then pszArgs (at most 76 characters).
VOID sound_argument_block(PCSZ pszArgs, CHAR achBlock[SOUND_BLOCK_SIZE]);
// How long the program waits for a sound, in milliseconds: the playing time that the wave file's
// header gives (counted up to SOUND_LONGEST_MS), and SOUND_MARGIN_MS for the player to start and
// reach the sound server. A file without a readable header gets the margin alone.
#define SOUND_MARGIN_MS  5000
#define SOUND_LONGEST_MS 60000
ULONG sound_wait_limit(PCSZ pszFile);
// Play golf.wav (start) and golf2.wav (end) through "CMD.EXE /C play file=...", waiting for the
// command processor to end, at most sound_wait_limit; past it the processor and its player are
// stopped. Its result is not examined: a missing or hung player only means no sound.
VOID play_sound(VOID);
VOID play_sound2(VOID);
