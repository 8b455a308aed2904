// The data folder and whole-file reads through the base services (see data_folder.h).
#include "tevora/data_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "doscalls.h"
#include "golf/data/failure_reason.h"

namespace tevora {

void enter_data_folder(const std::string& folder) {
  if (folder.empty()) return;
  if (chdir(folder.c_str()) != 0)
    throw Failure(2, folder + ": cannot work in this folder: " + std::strerror(errno));
}

void fail_on_file(const char* name, const std::string& what, APIRET rc, bool reading) {
  CHAR why[200];
  if (reading && rc == ERROR_ACCESS_DENIED)
    std::snprintf(why, sizeof why, "%s may not be read (a folder, or a file its rights keep closed).", name);
  else
    failure_reason_text(why, sizeof why, name, rc);
  throw Failure(2, std::string(name) + ": " + what + ": " + why);
}

bool open_data_file(const char* name, HFILE* hf) {
  ULONG action = 0;
  APIRET rc = DosOpen(name, hf, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
                      OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, nullptr);
  if (rc == ERROR_OPEN_FAILED || rc == ERROR_FILE_NOT_FOUND) return false;
  if (rc != NO_ERROR) fail_on_file(name, "cannot be opened", rc, true);
  return true;
}

std::string read_data_file(const char* name, bool* missing) {
  if (missing) *missing = false;
  HFILE hf = NULLHANDLE;
  if (!open_data_file(name, &hf)) {
    if (missing) *missing = true;
    return "";
  }
  // Read straight into a string of the file's size; a file that grows meanwhile is read on.
  std::string bytes;
  FILESTATUS3 status = {};
  if (DosQueryFileInfo(hf, FIL_STANDARD, &status, sizeof status) == NO_ERROR) bytes.resize(status.cbFile);
  std::size_t have = 0;
  APIRET rc = NO_ERROR;
  for (;;) {
    if (have == bytes.size()) bytes.resize(have + (1 << 16));
    ULONG got = 0;
    rc = DosRead(hf, bytes.data() + have, (ULONG)(bytes.size() - have), &got);
    if (rc != NO_ERROR || got == 0) break;
    have += got;
  }
  bytes.resize(have);
  DosClose(hf);
  if (rc != NO_ERROR) fail_on_file(name, "cannot be read", rc, true);
  return bytes;
}

}  // namespace tevora
