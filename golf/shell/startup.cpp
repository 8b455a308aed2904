// Start-up and shut-down: the command line (its only setting, the first argument, chooses the
// background picture), the start and end sounds, and the main window's life (creation, size and
// place on the screen at start-up, its end at shut-down). main (main.cpp) calls these around its
// message loop.
//
// The command processor plays the sounds ("CMD.EXE /C play file=golf.wav"); the program waits for
// it, so the start sound ends before the window shows and the end sound plays while the window is
// minimised. It waits at most the sound's length and a margin (sound_wait_limit): a player that
// hangs must not keep the window from appearing or the program from ending.
#include "golf/shell/globals.h"
#include "pmwin_ext.h"
#include "doscalls_ext.h"
#include "golf/shell/help.h"
#include "golf/shell/shell.h"
#include "golf/resources/shell_ids.h"
#include "golf/data/number_text.h"

#include <cstring>

// ---- the command line ---------------------------------------------------------------------------
VOID take_arguments(int argc, char* argv[]) {
  argcount = (SHORT)argc;
  if (argcount >= 2)
    argument = (SHORT)number_from_text(argv[1]);  // the low 16 bits: 65537 is 1
  else
    argument = 99;
}

// ---- the sounds ---------------------------------------------------------------------------------
namespace {

// Little-endian numbers of a wave file's header.
ULONG wave_ulong(const BYTE* p) { return p[0] | (ULONG)p[1] << 8 | (ULONG)p[2] << 16 | (ULONG)p[3] << 24; }

// The playing time of the wave file in milliseconds from its header (the "fmt " chunk's bytes per
// second, the "data" chunk's size, or the file's size when that chunk lies beyond the bytes
// read); 0 when the header cannot be read.
ULONG wave_length_ms(PCSZ pszFile) {
  HFILE hf = 0;
  ULONG action = 0, got = 0;
  static BYTE header[512];
  if (DosOpen(pszFile, &hf, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
              OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, nullptr) != NO_ERROR)
    return 0;
  DosRead(hf, header, sizeof header, &got);
  FILESTATUS3 fsts = {};
  DosQueryFileInfo(hf, FIL_STANDARD, &fsts, sizeof fsts);
  DosClose(hf);
  if (got < 12 || std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return 0;
  ULONG rate = 0, bytes = fsts.cbFile;
  for (ULONG at = 12; at + 8 <= got; at += 8 + ((wave_ulong(header + at + 4) + 1) & ~1UL)) {
    if (std::memcmp(header + at, "fmt ", 4) == 0 && at + 20 <= got) rate = wave_ulong(header + at + 16);
    if (std::memcmp(header + at, "data", 4) == 0) {
      bytes = wave_ulong(header + at + 4);
      break;
    }
    if (wave_ulong(header + at + 4) > got) break;  // a chunk beyond the bytes read
  }
  if (rate == 0) return 0;
  unsigned long long ms = (unsigned long long)bytes * 1000 / rate;
  return ms > SOUND_LONGEST_MS ? SOUND_LONGEST_MS : (ULONG)ms;
}

// Starts the command processor with the argument text pszArgs and waits for it to end, at most
// the sound's length and the margin; past that it is stopped, and the sound given up unsaid.
VOID play_with_cmd(PCSZ pszArgs, PCSZ pszFile) {
  CHAR achArgs[SOUND_BLOCK_SIZE];
  CHAR achFailName[128];
  RESULTCODES rescResults;
  sound_argument_block(pszArgs, achArgs);
  TvxExecPgmWithin(achFailName, sizeof achFailName, achArgs, nullptr, &rescResults, "CMD.EXE",
                   sound_wait_limit(pszFile));
}

}  // namespace

ULONG sound_wait_limit(PCSZ pszFile) { return wave_length_ms(pszFile) + SOUND_MARGIN_MS; }

BOOL sound_file_exists(PCSZ pszFile) {
  FILESTATUS3 fsts;
  return DosQueryPathInfo(pszFile, FIL_STANDARD, &fsts, sizeof fsts) == NO_ERROR &&
         !(fsts.attrFile & FILE_DIRECTORY);
}

VOID sound_argument_block(PCSZ pszArgs, CHAR achBlock[SOUND_BLOCK_SIZE]) {
  std::memset(achBlock, 0, SOUND_BLOCK_SIZE);
  std::strcpy(achBlock, "CMD.EXE");
  // The program name, its zero, the argument text, then zeros: two at least end the block.
  std::strncpy(achBlock + 8, pszArgs, SOUND_BLOCK_SIZE - 8 - 2);
}

VOID play_sound(VOID) { play_with_cmd("/C play file=" SOUND_START_FILE, SOUND_START_FILE); }

VOID play_sound2(VOID) { play_with_cmd("/C play file=" SOUND_END_FILE, SOUND_END_FILE); }

// ---- the main window ----------------------------------------------------------------------------
namespace {

// The size the frame keeps, at the place the shell suggests (a window system that places windows
// itself is overruled by the centring that follows).
VOID size_main_window(VOID) {
  SWP swp = {};
  WinQueryTaskSizePos(hab, 0, &swp);
  WinSetWindowPos(hwndFrame, HWND_TOP, swp.x, swp.y, MAIN_WIDTH, MAIN_HEIGHT, SWP_SIZE | SWP_MOVE);
}

// Centres the frame with 16-bit signed arithmetic (a frame larger than the screen gets a negative
// place), shows and activates it, gives the help window the whole screen as its cover page, and
// puts the pointer at the screen centre.
VOID centre_main_window(VOID) {
  SWP swp = {};
  SHORT cxScreen = (SHORT)WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
  SHORT cyScreen = (SHORT)WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  helprectl.xLeft = 0;
  helprectl.yBottom = 0;
  helprectl.xRight = cxScreen;
  helprectl.yTop = cyScreen;
  WinPostMsg(hwndHelpInstance, HM_SET_COVERPAGE_SIZE, MPFROMP(&helprectl), MPVOID);
  WinQueryWindowPos(hwndFrame, &swp);
  SHORT x = (SHORT)((cxScreen - (SHORT)swp.cx) / 2);
  SHORT y = (SHORT)((cyScreen - (SHORT)swp.cy) / 2);
  WinSetWindowPos(hwndFrame, HWND_TOP, x, y, 0, 0, SWP_MOVE | SWP_SHOW | SWP_ACTIVATE);
  TvxDlgArrowPointer();
  WinSetPointerPos(HWND_DESKTOP, cxScreen / 2, cyScreen / 2);
}

}  // namespace

BOOL start_main_window(VOID) {
  ULONG flFrameFlags =
      FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_DLGBORDER | FCF_TASKLIST | FCF_ICON;
  if (!WinRegisterClass(hab, MAIN_CLASS, WinProc, CS_SIZEREDRAW, 0)) return FALSE;
  // Frame style 0: hidden until it is centred.
  hwndFrame = WinCreateStdWindow(HWND_DESKTOP, 0, &flFrameFlags, MAIN_CLASS, "Tevora", 0, NULLHANDLE,
                                 ID_MAINMENU, &hwndClient);
  if (hwndFrame == NULLHANDLE) return FALSE;
  InitHelp();
  WinSetWindowText(hwndFrame, MAIN_TITLE);
  size_main_window();
  centre_main_window();
  return TRUE;
}

VOID end_main_window(VOID) {
  WinSetWindowPos(hwndFrame, HWND_TOP, 0, 0, 0, 0, SWP_MINIMIZE | SWP_ACTIVATE | SWP_MOVE);
  if (sound_file_exists(SOUND_END_FILE)) play_sound2();
  WinDestroyWindow(hwndFrame);
  WinDestroyMsgQueue(hmq);
  DestroyHelpInstance();
  WinTerminate(hab);
}
