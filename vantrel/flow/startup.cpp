// Start-up of the installer and its hidden main window: PM, the script, the window, the source,
// library and DLL directories, the option table.
#include "vantrel/flow/flow.h"

#include "vantrel/copy/copy.h"
#include "vantrel/resources/vantrel_ids.h"
#include "vantrel/script/install_script.h"

#include <cstdlib>

namespace {

// Runs at process end: the queue goes, then PM.
void startup_cleanup() {
  if (vantrel_hmq) WinDestroyMsgQueue(vantrel_hmq);
  if (vantrel_hab) WinTerminate(vantrel_hab);
}

// Loads the script between the wait and the arrow pointer; shows the reader's message on failure.
BOOL startup_script(PCSZ program_path) {
  WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE));
  ULONG failure = script_load(program_path);
  WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE));
  if (failure) message_box(failure, TRUE);
  return failure == 0;
}

BOOL startup_window(VOID) {
  if (!WinRegisterClass(vantrel_hab, "VTRLWND", VtrlWndProc, 0, 0)) return FALSE;
  ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_BORDER | FCF_SHELLPOSITION | FCF_TASKLIST;
  vantrel_frame =
      WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "VTRLWND", "", 0, NULLHANDLE, 0, &vantrel_client);
  return vantrel_frame != NULLHANDLE && vantrel_client != NULLHANDLE;
}

// The current drive and directory of the process: "X:\path".
std::string startup_source_dir(VOID) {
  ULONG drive = 0, map = 0;
  DosQueryCurrentDisk(&drive, &map);
  BYTE dir[VANTREL_PATH_MAX] = "";
  ULONG cb = sizeof dir;
  if (DosQueryCurrentDir(0, dir, &cb) != NO_ERROR) dir[0] = '\0';
  return std::string(1, (char)('A' + drive - 1)) + ":\\" + (const char*)dir;
}

}  // namespace

BOOL installer_runtime_dir(PCSZ dotted, std::string* dir) {
  dir->clear();
  std::string value;
  script_lookup_dotted(dotted, &value);
  if (value.compare(0, 2, "W:") != 0) return TRUE;
  *dir = boot_os2_dir() + "\\" + value.substr(2);
  return create_directory(*dir) == 0;
}

BOOL installer_start(PCSZ program_path) {
  atexit(startup_cleanup);
  if ((vantrel_hab = WinInitialize(0)) == NULLHANDLE) return FALSE;
  if ((vantrel_hmq = WinCreateMsgQueue(vantrel_hab, 0)) == NULLHANDLE) return FALSE;
  if (!vantrel_bind_resources()) return FALSE;
  if (!startup_script(program_path)) return FALSE;
  if (!startup_window()) return FALSE;
  vantrel_source_dir = startup_source_dir();
  if (!installer_runtime_dir("data.libdir", &vantrel_lib_dir) ||
      !installer_runtime_dir("data.dlldir", &vantrel_dll_dir)) {
    message_box(IDS_NO_LIBDIR, TRUE);
    return FALSE;
  }
  script_lookup_dotted("dialog.diskkfmt", &vantrel_diskfmt);
  options_read();
  return TRUE;
}

MRESULT EXPENTRY VtrlWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_DESTROY: WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID); break;
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == VANTREL_CMD_EXIT && confirm(IDS_CONFIRM_EXIT)) WinDestroyWindow(hwnd);
      return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}
