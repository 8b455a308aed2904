// The shell's own globals: the command line, the background picture and the handles of the main
// window. The selection state that the dialogs share is in golf/state/state.h, included here.
#pragma once

#include "os2.h"
#include "golf/state/state.h"

extern SHORT argcount;   // command-line words, the program name included
extern SHORT argument;   // number of the first argument (16 bits), 99 when there is none
extern HBITMAP hbm;      // the background picture, 0 when it could not be loaded
extern HAB hab;          // anchor block
extern HMQ hmq;          // message queue (room for 100 messages)
extern HWND hwndFrame;   // the main frame window
extern HWND hwndClient;  // its client window (class "Tevora", procedure WinProc)
