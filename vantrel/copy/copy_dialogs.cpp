// The disk prompt (dialog 16) and the copy error dialog (dialog 19).
#include "vantrel/copy/copy.h"

#include "vantrel/common/installer.h"
#include "vantrel/resources/vantrel_ids.h"
#include "vantrel/script/install_script.h"

#include <cctype>
#include <cstdio>

namespace {

// Free space in bytes (64 bits) of the drive that holds `file`: the drive its letter names, else
// the process's current drive; 0 when it cannot be queried. A write that failed on one drive is
// no matter of the free space of another.
uint64_t copy_free_for(const std::string& file) {
  // Drive 0 means the current drive, and letters count from 1, so "C:\X" queries drive 3.
  ULONG drive = 0;
  if (file.size() >= 2 && file[1] == ':' && std::isalpha((unsigned char)file[0]))
    drive = (ULONG)(std::toupper((unsigned char)file[0]) - 'A' + 1);
  FSALLOCATE fa = {};
  if (DosQueryFSInfo(drive, FSIL_ALLOC, &fa, sizeof fa) != NO_ERROR) return 0;
  // The cast comes first to make the whole product 64 bits wide: 8 sectors * 2,000,000 units * 512
  // bytes is 8,192,000,000, beyond a ULONG.
  return (uint64_t)fa.cSectorUnit * fa.cUnitAvail * fa.cbSector;
}

}  // namespace

// The label is field 2 of the character's [disks] line and stays empty when there is none. Only
// the OK button's result, 2, gives TRUE; a dialog that fails to load counts as a refusal.
BOOL disk_prompt(char x) {
  std::string value, label;
  if (script_lookup("disks", std::string(1, x).c_str(), &value)) script_field(value.c_str(), 2, &label);
  return WinDlgBox(HWND_DESKTOP, WinQueryFocus(HWND_DESKTOP), DiskDlgProc, NULLHANDLE, DLG_DISK,
                   (PVOID)label.c_str()) == 2;
}

MRESULT EXPENTRY DiskDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      // Filled before place_and_translate, so that a label that is a dotted script name is shown
      // as its value.
      WinSetDlgItemText(hwnd, IDT_DISK_LABEL, (PCSZ)mp2);
      WinSetDlgItemText(hwnd, IDE_DISK_SOURCE, vantrel_source_dir.c_str());
      place_and_translate(hwnd);
      WinAlarm(HWND_DESKTOP, WA_WARNING);
      break;
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK) {
        char source[VANTREL_TEXT_MAX + 1] = "";
        WinQueryDlgItemText(hwnd, IDE_DISK_SOURCE, sizeof source, source);
        // Stored globally before the dialog ends: group_copy_line resolves its script path again
        // after OK, and picks up the new directory there.
        vantrel_source_dir = source;
        WinDismissDlg(hwnd, 2);
      }
      if (SHORT1FROMMP(mp1) == DID_CANCEL) WinDismissDlg(hwnd, 1);
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// Codes 0 to 31 have their own strings, so 29 loads IDS_DOS_ERROR + 29. A code up to 32 left
// without text, such as -1, is printed through IDS_DOS_ERROR as a format, which must therefore
// take one int. Codes above 32 get the network text.
std::string copy_error_text(int code, const std::string& file) {
  std::string text = code >= 0 && code < 32 ? load_text(IDS_DOS_ERROR + (ULONG)code) : "";
  if (code == 32) text = load_text(IDS_NETWORK_ERROR);
  if (text.empty()) {
    char number[VANTREL_TEXT_MAX + 1];
    if (code <= 32)
      snprintf(number, sizeof number, load_text(IDS_DOS_ERROR).c_str(), code);
    else
      snprintf(number, sizeof number, "%s", load_text(IDS_NETWORK_ERROR).c_str());
    text = number;
  }
  text += "\n";
  // The free space is that of the drive in `file`, so for a write fault the caller must pass the
  // destination path, as group_copy_line does.
  if (code == COPY_WRITE_FAULT && copy_free_for(file) < 50000) text += load_text(IDS_DISK_LOW);
  return text + file;
}

ULONG copy_error(int code, const std::string& file) {
  std::string text = copy_error_text(code, file);
  return WinDlgBox(HWND_DESKTOP, WinQueryFocus(HWND_DESKTOP), CopyErrorDlgProc, NULLHANDLE, DLG_COPY_ERROR,
                   (PVOID)text.c_str());
}

MRESULT EXPENTRY CopyErrorDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      WinSetDlgItemText(hwnd, IDT_COPY_ERROR, (PCSZ)mp2);
      place_and_translate(hwnd);
      break;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_COPY_RETRY: WinDismissDlg(hwnd, 2); break;
        case DID_COPY_SKIP: WinDismissDlg(hwnd, 1); break;
        case DID_COPY_EXIT:
          // Declining the confirmation leaves the dialog open for another choice.
          if (confirm(IDS_CONFIRM_EXIT)) WinDismissDlg(hwnd, 0);
          break;
      }
      // Returning here keeps WinDefDlgProc from ending the dialog on any other command with a
      // result the caller does not expect.
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
