// The data folder and whole-file reads through the base services (see data_folder.h).
#include "tevora/data_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "doscalls.h"

namespace tevora {

void enter_data_folder(const std::string& folder) {
  if (folder.empty()) return;
  if (chdir(folder.c_str()) != 0)
    throw Failure(2, folder + ": cannot work in this folder: " + std::strerror(errno));
}

std::string read_data_file(const char* name, bool* missing) {
  if (missing) *missing = false;
  HFILE hf = NULLHANDLE;
  ULONG action = 0;
  APIRET rc =
      DosOpen(name, &hf, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
              OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, nullptr);
  if (rc == ERROR_OPEN_FAILED || rc == ERROR_FILE_NOT_FOUND) {
    if (missing) *missing = true;
    return "";
  }
  if (rc != NO_ERROR)
    throw Failure(2, std::string(name) + ": cannot be opened (error " + std::to_string(rc) + ")");
  // Read straight into a string of the file's size; a file that grows meanwhile is read on.
  std::string bytes;
  FILESTATUS3 status = {};
  if (DosQueryFileInfo(hf, FIL_STANDARD, &status, sizeof status) == NO_ERROR) bytes.resize(status.cbFile);
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) bytes.resize(have + (1 << 16));
    ULONG got = 0;
    rc = DosRead(hf, bytes.data() + have, (ULONG)(bytes.size() - have), &got);
    if (rc != NO_ERROR || got == 0) break;
    have += got;
  }
  bytes.resize(have);
  DosClose(hf);
  if (rc != NO_ERROR)
    throw Failure(2, std::string(name) + ": cannot be read (error " + std::to_string(rc) + ")");
  return bytes;
}

}  // namespace tevora
