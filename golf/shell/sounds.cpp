// The start and end sounds. The command processor plays them ("CMD.EXE /C play file=golf.wav");
// the program waits for it, so the start sound ends before the window shows and the end sound
// plays while the window is minimised.
#include "golf/shell/shell.h"

#include <cstring>

namespace {

// Starts the command processor with the argument text pszArgs and waits for it to end.
VOID play_with_cmd(PCSZ pszArgs) {
  CHAR achArgs[SOUND_BLOCK_SIZE];
  CHAR achFailName[128];
  RESULTCODES rescResults;
  sound_argument_block(pszArgs, achArgs);
  DosExecPgm(achFailName, sizeof achFailName, EXEC_SYNC, achArgs, nullptr, &rescResults, "CMD.EXE");
}

}  // namespace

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

VOID play_sound(VOID) { play_with_cmd("/C play file=" SOUND_START_FILE); }

VOID play_sound2(VOID) { play_with_cmd("/C play file=" SOUND_END_FILE); }
