// The score keeper's entry: start-up, the message loop, shut-down.
//
// Exit codes: 1 after a normal run ended by the user; 0 when the window cannot be made (no
// window system, or the class or frame cannot be created).
#include "golf/data/round_conversion.h"
#include "pmwin_ext.h"
#include "golf/resources/golf_resources.h"
#include "golf/shell/globals.h"
#include "golf/shell/shell.h"

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
  QMSG qmsg;
  take_arguments(argc, argv);
  std::strcpy(choosengolfer, NO_GOLFER_TEXT);
  std::strcpy(choosencourse, NO_COURSE_TEXT);
  rebuild_screenline();
  convert_oldroundinfo();  // shows nothing; a failed conversion is tried again at the next start
  if (!golf_bind_resources()) {
    std::fprintf(stderr, "golf: the resource table is too small for the program's resources\n");
    return 0;
  }
  hab = WinInitialize(0);
  if (hab == NULLHANDLE) {
    std::fprintf(stderr, "golf: no display to show Tevora on (is DISPLAY set?)\n");
    return 0;
  }
  hmq = WinCreateMsgQueue(hab, MAIN_QUEUE_SIZE);
  if (sound_file_exists(SOUND_START_FILE)) play_sound();
  TvxDlgWaitPointer();
  if (!start_main_window()) return 0;
  while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(hab, &qmsg);
  end_main_window();
  return 1;
}
