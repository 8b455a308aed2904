// The installer: start-up, the main dialog, copying, Desktop objects and profile entries, and the
// completion message, strictly in that order. Exit code 1 after completion or Cancel in the main
// dialog, 0 after any failure or when the user stopped the copying.
#include "vantrel/copy/copy.h"
#include "vantrel/desktop/desktop.h"
#include "vantrel/flow/flow.h"
#include "vantrel/resources/vantrel_ids.h"

int main(int argc, char* argv[]) {
  if (!installer_start(argc > 0 ? argv[0] : "")) return 0;
  ULONG answer = WinDlgBox(HWND_DESKTOP, vantrel_client, MainDlgProc, NULLHANDLE, DLG_MAIN, nullptr);
  if (answer != 1) {  // Cancel (0), or the dialog could not be shown at all
    WinDestroyWindow(vantrel_client);
    return answer == 0 ? 1 : 0;
  }
  progress_show(vantrel_client);
  if (!copy_file_groups("app.tree")) return 0;
  create_desktop_objects(vantrel_client);
  write_profile_entries();
  tell_refused_entries(vantrel_client);
  message_box(IDS_COMPLETE, FALSE);
  return 1;
}
