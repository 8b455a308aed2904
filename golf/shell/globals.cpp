// The shell's own globals (see globals.h).
#include "golf/shell/globals.h"

SHORT argcount;
SHORT argument = 99;
HBITMAP hbm;
HAB hab;
HMQ hmq;
HWND hwndFrame;
HWND hwndClient;
