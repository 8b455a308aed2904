// Profile calls: PrfOpenProfile, PrfWriteProfileString, PrfCloseProfile.
//
// A handle names an open profile by its host path. Every write reads the file afresh, changes
// the lines it names and stores the file at once, so two handles on one file, or another program
// that changed it meanwhile, lose nothing.
#include "pmshapi.h"
#include "pmshapi/pmshapi_internal.h"

#include "doscalls/doscalls_internal.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const size_t prf_max_open = 64;
// Handles are slot index + prf_handle_base, so that a stray small number is not taken for one.
const HINI prf_handle_base = 0x1000;

std::string prf_open_paths[prf_max_open];  // host path per slot, "" when the slot is free

// The host path of an open handle; nullptr for a handle that is not open.
const std::string* prf_slot(HINI hini) {
  if (hini < prf_handle_base || hini >= prf_handle_base + prf_max_open) return nullptr;
  const std::string& path = prf_open_paths[hini - prf_handle_base];
  return path.empty() ? nullptr : &path;
}

// Makes sure host names a text profile: creates an empty file when there is none. False when the
// file cannot be made or read, or holds NUL bytes.
bool prf_check_file(const std::string& host) {
  int fd = open(host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd >= 0) return close(fd) == 0;
  if (errno != EEXIST) return false;
  struct stat st;
  std::string text;
  prf_ini ini;
  return stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) && prf_load(host, &text) &&
         prf_parse(text, &ini);
}

}  // namespace

// Opens (or creates) the profile file; NULLHANDLE when it cannot be used (pmshapi.h).
HINI PrfOpenProfile(HAB, PCSZ pszFileName) {
  if (!pszFileName || !*pszFileName) return NULLHANDLE;
  std::string host;
  if (dos_host_path(pszFileName, &host, 0) != NO_ERROR || !prf_check_file(host)) return NULLHANDLE;
  for (size_t i = 0; i < prf_max_open; i++) {
    if (!prf_open_paths[i].empty()) continue;
    prf_open_paths[i] = host;
    return prf_handle_base + i;
  }
  return NULLHANDLE;
}

// Writes, or with NULL data or key deletes, one profile entry and stores the file (pmshapi.h).
BOOL PrfWriteProfileString(HINI hini, PCSZ pszApp, PCSZ pszKey, PCSZ pszData) {
  const std::string* host = prf_slot(hini);
  if (!host || !pszApp) return FALSE;
  std::string text;
  prf_ini ini;
  if (!prf_load(*host, &text) || !prf_parse(text, &ini)) return FALSE;
  if (!pszKey)
    prf_delete_app(&ini, pszApp);
  else if (!pszData)
    prf_delete_key(&ini, pszApp, pszKey);
  else
    prf_set(&ini, pszApp, pszKey, pszData);
  std::string changed = prf_render(ini);
  if (changed == text) return TRUE;
  return prf_save(*host, changed) ? TRUE : FALSE;
}

// Closes the profile; FALSE for a handle that is not open.
BOOL PrfCloseProfile(HINI hini) {
  if (!prf_slot(hini)) return FALSE;
  prf_open_paths[hini - prf_handle_base].clear();
  return TRUE;
}
