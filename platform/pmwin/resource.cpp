// Resource tables: the dialogs, menus, strings, messages, pictures and icons that a program
// declares as data and binds with TvxSetResourceTable, looked up by type and numeric id.
#include "pmwin/pmwin_window.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

struct ResTable {
  const RESOURCE* pres = nullptr;
  ULONG cres = 0;
};

std::map<HMODULE, ResTable>& tables() {
  static std::map<HMODULE, ResTable> t;
  return t;
}

// The text of string or message id in the tables of that type, or nullptr.
PCSZ find_text(HMODULE hmod, ULONG type, ULONG id) {
  auto it = tables().find(hmod);
  if (it == tables().end()) return nullptr;
  for (ULONG i = 0; i < it->second.cres; ++i) {
    const RESOURCE& r = it->second.pres[i];
    if (r.type != type) continue;
    const STRINGRES* s = (const STRINGRES*)r.data;
    for (ULONG k = 0; k < r.c; ++k)
      if (s[k].id == id) return s[k].pszText;
  }
  return nullptr;
}

// Copies text into the buffer as WinLoadString does; 0 when there is none (buffer emptied).
LONG copy_text(PCSZ text, LONG cchMax, PSZ buf) {
  if (buf == nullptr || cchMax <= 0) return 0;
  if (text == nullptr) {
    buf[0] = '\0';
    pm_set_error(PMERR_RESOURCE_NOT_FOUND);
    return 0;
  }
  LONG n = std::min<LONG>((LONG)std::strlen(text), cchMax - 1);
  std::memcpy(buf, text, n);
  buf[n] = '\0';
  return n;
}

}  // namespace

BOOL TvxSetResourceTable(HMODULE hmod, const RESOURCE* pres, ULONG cres) {
  if (pres == nullptr && cres != 0) {
    pm_set_error(PMERR_PARAMETER_OUT_OF_RANGE);
    return FALSE;
  }
  tables()[hmod] = ResTable{pres, cres};
  return TRUE;
}

const RESOURCE* TvxFindResource(HMODULE hmod, ULONG type, ULONG id) {
  auto it = tables().find(hmod);
  if (it != tables().end()) {
    for (ULONG i = 0; i < it->second.cres; ++i) {
      const RESOURCE& r = it->second.pres[i];
      if (r.type == type && r.id == id) return &r;
    }
  }
  pm_set_error(PMERR_RESOURCE_NOT_FOUND);
  return nullptr;
}

LONG WinLoadString(HAB, HMODULE hmod, ULONG idString, LONG cchBufferMax, PSZ pchBuffer) {
  return copy_text(find_text(hmod, RT_STRING, idString), cchBufferMax, pchBuffer);
}

ULONG WinLoadMessage(HAB, HMODULE hmod, ULONG idMessage, LONG cchBufferMax, PSZ pchBuffer) {
  return (ULONG)copy_text(find_text(hmod, RT_MESSAGE, idMessage), cchBufferMax, pchBuffer);
}
