// File search: DosFindFirst, DosFindNext and DosFindClose at level FIL_STANDARD.
//
// The name pattern is the last component of the path searched; * matches any run of characters
// and ? any one character (or none at the end of a name or before its dot), letter case ignored.
// "*.*" matches every name, and "NAME.*" also matches "NAME" without an extension, as on the
// platform. Normal files are always found; directories, hidden files (names starting with a dot)
// and system files (anything that is neither a file nor a directory) only when flAttribute names
// them. "." and ".." are never reported. The directory is read once by DosFindFirst and the matches
// are handed out in name order (letter case ignored).
//
// Results are packed as the platform packs them: as many FILEFINDBUF3 records as *pcFileNames
// asks for and the buffer holds, each starting on a 4-byte boundary, each record's
// oNextEntryOffset giving the distance to the next one and 0 in the last. A record takes
// offsetof(achName) + cchName + 1 bytes, rounded up to 4. A buffer too small for even one record
// gives ERROR_BUFFER_OVERFLOW and the match stays for the next call.
#include "doscalls_internal.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <dirent.h>
#include <map>
#include <strings.h>
#include <vector>

namespace {

// One open search: the matches and how many have been handed out.
struct find_search {
  std::vector<FILEFINDBUF3> found;
  size_t next = 0;
};
std::map<HDIR, find_search> find_searches;

// True when name matches the pattern (the rules of the file comment).
bool find_match(const char* pat, const char* name) {
  if (!*pat) return !*name;
  if (*pat == '*') {
    for (const char* n = name;; n++) {
      if (find_match(pat + 1, n)) return true;
      if (!*n) return false;
    }
  }
  if (*pat == '?') {
    if (*name && find_match(pat + 1, name + 1)) return true;
    return (!*name || *name == '.') && find_match(pat + 1, name);
  }
  if (!*name) return strcmp(pat, ".*") == 0 || strcmp(pat, ".") == 0;  // "NAME.*" finds "NAME"
  if (toupper((unsigned char)*pat) != toupper((unsigned char)*name)) return false;
  return find_match(pat + 1, name + 1);
}

// True when a file with these attributes is one that flAttribute asks for.
bool find_wanted(ULONG attr, ULONG flAttribute) {
  ULONG special = FILE_DIRECTORY | FILE_HIDDEN | FILE_SYSTEM;
  return (attr & special & ~flAttribute) == 0;
}

// The search record of one directory entry; false when it is not to be reported.
bool find_entry(const std::string& dir, const char* name, ULONG flAttribute, FILEFINDBUF3* out) {
  if (!strcmp(name, ".") || !strcmp(name, "..") || strlen(name) >= CCHMAXPATHCOMP) return false;
  dos_stat ds;
  if (!dos_stat_path(dir == "/" ? "/" + std::string(name) : dir + "/" + name, &ds)) return false;
  FILESTATUS3 fs;
  dos_fill_status(ds, name, &fs);
  if (!S_ISREG(ds.st.st_mode) && !S_ISDIR(ds.st.st_mode)) fs.attrFile |= FILE_SYSTEM;
  if (!find_wanted(fs.attrFile, flAttribute)) return false;
  memset(out, 0, sizeof *out);
  out->fdateCreation = fs.fdateCreation;
  out->ftimeCreation = fs.ftimeCreation;
  out->fdateLastAccess = fs.fdateLastAccess;
  out->ftimeLastAccess = fs.ftimeLastAccess;
  out->fdateLastWrite = fs.fdateLastWrite;
  out->ftimeLastWrite = fs.ftimeLastWrite;
  out->cbFile = fs.cbFile;
  out->cbFileAlloc = fs.cbFileAlloc;
  out->attrFile = fs.attrFile;
  out->cchName = (UCHAR)strlen(name);
  memcpy(out->achName, name, out->cchName + 1);
  return true;
}

// Reads the matches of pattern in dir, sorted; ERROR_PATH_NOT_FOUND when dir cannot be read.
APIRET find_collect(const std::string& dir, const std::string& pattern, ULONG flAttribute, find_search* s) {
  DIR* d = opendir(dir.c_str());
  if (!d) return errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : dos_error_from_errno(errno);
  FILEFINDBUF3 entry;
  while (struct dirent* e = readdir(d))
    if (find_match(pattern.c_str(), e->d_name) && find_entry(dir, e->d_name, flAttribute, &entry))
      s->found.push_back(entry);
  closedir(d);
  std::sort(s->found.begin(), s->found.end(), [](const FILEFINDBUF3& a, const FILEFINDBUF3& b) {
    int c = strcasecmp(a.achName, b.achName);
    return c ? c < 0 : strcmp(a.achName, b.achName) < 0;
  });
  return NO_ERROR;
}

// Bytes one packed record takes.
ULONG find_record_size(const FILEFINDBUF3& e) {
  ULONG n = (ULONG)offsetof(FILEFINDBUF3, achName) + e.cchName + 1;
  return (n + 3) & ~3u;
}

// Packs the next matches into buf; *count is in: how many are wanted, out: how many were given.
APIRET find_deliver(find_search* s, PVOID buf, ULONG cb, PULONG count) {
  ULONG wanted = *count, given = 0, at = 0, last = 0;
  char* out = static_cast<char*>(buf);
  *count = 0;
  if (s->next >= s->found.size()) return ERROR_NO_MORE_FILES;
  if (find_record_size(s->found[s->next]) > cb) return ERROR_BUFFER_OVERFLOW;
  while (given < wanted && s->next < s->found.size()) {
    FILEFINDBUF3 e = s->found[s->next];
    ULONG size = find_record_size(e);
    if (at + size > cb) break;
    if (given) {  // chain the previous record to this one
      ULONG offset = at - last;
      memcpy(out + last, &offset, sizeof offset);
    }
    e.oNextEntryOffset = 0;
    memcpy(out + at, &e, offsetof(FILEFINDBUF3, achName) + e.cchName + 1);
    last = at;
    at += size;
    given++;
    s->next++;
  }
  *count = given;
  return NO_ERROR;
}

// The handle a DosFindFirst uses: a new one for HDIR_CREATE, else the one given.
APIRET find_pick_handle(HDIR asked, HDIR* h) {
  if (asked == HDIR_SYSTEM) {
    *h = HDIR_SYSTEM;
    return NO_ERROR;
  }
  if (asked != HDIR_CREATE) {
    *h = asked;
    return find_searches.count(asked) ? NO_ERROR : ERROR_INVALID_HANDLE;
  }
  HDIR n = 2;
  while (find_searches.count(n)) n++;
  *h = n;
  return NO_ERROR;
}

}  // namespace

APIRET DosFindFirst(PCSZ pszPattern, PHDIR phdir, ULONG flAttribute, PVOID pfindbuf, ULONG cbBuf,
                    PULONG pcFileNames, ULONG ulInfoLevel) {
  dos_enter();
  if (ulInfoLevel != FIL_STANDARD) return ERROR_INVALID_LEVEL;
  if (!phdir || !pfindbuf || !pcFileNames || *pcFileNames == 0) return ERROR_INVALID_PARAMETER;
  HDIR h;
  APIRET rc = find_pick_handle(*phdir, &h);
  std::string host;
  if (rc == NO_ERROR) rc = dos_host_path(pszPattern, &host, DOS_PATH_WILDLAST);
  if (rc != NO_ERROR) return rc;
  find_searches.erase(h);  // a handle given again starts a new search
  find_search s;
  rc = find_collect(dos_dirname(host), dos_basename(host), flAttribute, &s);
  if (rc == NO_ERROR) rc = find_deliver(&s, pfindbuf, cbBuf, pcFileNames);
  if (rc != NO_ERROR && rc != ERROR_BUFFER_OVERFLOW) {
    *pcFileNames = 0;
    return rc;
  }
  find_searches[h] = std::move(s);
  *phdir = h;
  return rc;
}

APIRET DosFindNext(HDIR hDir, PVOID pfindbuf, ULONG cbfindbuf, PULONG pcFilenames) {
  dos_enter();
  auto it = find_searches.find(hDir);
  if (it == find_searches.end()) return ERROR_INVALID_HANDLE;
  if (!pfindbuf || !pcFilenames || *pcFilenames == 0) return ERROR_INVALID_PARAMETER;
  return find_deliver(&it->second, pfindbuf, cbfindbuf, pcFilenames);
}

APIRET DosFindClose(HDIR hDir) {
  dos_enter();
  return find_searches.erase(hDir) ? NO_ERROR : ERROR_INVALID_HANDLE;
}
