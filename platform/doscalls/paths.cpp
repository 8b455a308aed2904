// Path mapping: OS/2 paths ("C:\GOLF\GOLFER.DAT", "GOLFER.DAT", "\OS2\X.INI", "C:X") and host
// paths ("/tmp/x") to host paths.
//
// A drive letter picks the drive's directory; a leading backslash means the root of the current
// drive; a leading slash is a host path; anything else is relative to the current directory.
// ".." never climbs above the drive's directory. Existing components are found whatever their
// letter case (the exact name first, else the case-insensitive match that sorts first); a missing
// component and everything after it are kept as given, so new files get the name the program
// chose.
#include "doscalls_internal.h"

#include <cctype>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string path_join(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
}

// The name of the entry of dir that equals name whatever its case: the exact name when it
// exists, else the case-insensitive match that sorts first. False when there is none.
bool path_find_entry(const std::string& dir, const std::string& name, std::string* found) {
  struct stat st;
  if (lstat(path_join(dir, name).c_str(), &st) == 0) {
    *found = name;
    return true;
  }
  DIR* d = opendir(dir.c_str());
  if (!d) return false;
  bool any = false;
  while (struct dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, name.c_str()) != 0) continue;
    if (!any || strcmp(e->d_name, found->c_str()) < 0) *found = e->d_name;
    any = true;
  }
  closedir(d);
  return any;
}

enum path_wild { PATH_WILD_ANY, PATH_WILD_NONE, PATH_WILD_LAST };

// Appends the components of rest to comps, dropping "." and resolving ".." (never below the
// start). Wildcards are refused (ERROR_INVALID_NAME) anywhere with PATH_WILD_NONE, and except in
// the last component with PATH_WILD_LAST.
APIRET path_add_components(const std::string& rest, path_wild wild, std::vector<std::string>* comps) {
  size_t i = 0;
  while (i < rest.size()) {
    size_t j = rest.find('/', i);
    if (j == std::string::npos) j = rest.size();
    std::string c = rest.substr(i, j - i);
    bool last = rest.find_first_not_of('/', j) == std::string::npos;
    i = j + 1;
    if (c.empty() || c == ".") continue;
    if (c == "..") {
      if (!comps->empty()) comps->pop_back();
      continue;
    }
    bool allowed = wild == PATH_WILD_ANY || (last && wild == PATH_WILD_LAST);
    if (!allowed && c.find_first_of("*?") != std::string::npos) return ERROR_INVALID_NAME;
    comps->push_back(c);
  }
  return NO_ERROR;
}

// Where a path starts: the directory ".." cannot leave (floor), the directory below it that the
// path is relative to (from), and the rest of the path with '/' separators.
struct path_start {
  std::string floor, from, rest;
};

// Splits an OS/2 or host path (backslashes already turned into slashes) into its start.
APIRET path_find_start(const std::string& p, bool driveRooted, path_start* s) {
  std::string below, realRoot;
  if (p.size() >= 2 && isalpha((unsigned char)p[0]) && p[1] == ':') {
    ULONG drive = (ULONG)(toupper((unsigned char)p[0]) - 'A' + 1);
    if (!dos_drive_root(drive, &s->floor, true)) return ERROR_INVALID_DRIVE;
    s->rest = p.substr(2);
    if ((s->rest.empty() || s->rest[0] != '/') && dos_current_drive(&below, &realRoot) == drive) {
      s->floor = realRoot;  // relative to the current directory of the current drive
      s->from = below;
    }
    return NO_ERROR;
  }
  s->rest = p;
  if (p[0] == '/' && !driveRooted) {
    s->floor = "/";
    return NO_ERROR;
  }
  ULONG drive = dos_current_drive(&below, &realRoot);
  if (drive == 0) return ERROR_PATH_NOT_FOUND;  // the current directory is gone
  s->floor = realRoot;
  if (driveRooted)
    dos_drive_root(drive, &s->floor, true);
  else
    s->from = below;
  return NO_ERROR;
}

// Joins the components under floor, looking each existing one up whatever its case.
std::string path_lookup(const std::string& floor, const std::vector<std::string>& comps, bool wildLast) {
  std::string dir = floor;
  bool found = true;
  for (size_t i = 0; i < comps.size(); i++) {
    std::string name = comps[i];
    bool pattern = wildLast && i + 1 == comps.size();
    if (found && !pattern) found = path_find_entry(dir, comps[i], &name);
    dir = path_join(dir, name);
  }
  return dir;
}

}  // namespace

APIRET dos_host_path(PCSZ path, std::string* host, unsigned flags) {
  if (!path || !host) return ERROR_INVALID_PARAMETER;
  if (!*path) return ERROR_PATH_NOT_FOUND;
  if (strlen(path) >= PATH_MAX) return ERROR_FILENAME_EXCED_RANGE;
  std::string p(path);
  bool driveRooted = p[0] == '\\';
  for (char& c : p)
    if (c == '\\') c = '/';
  path_start s;
  APIRET rc = path_find_start(p, driveRooted, &s);
  if (rc != NO_ERROR) return rc;
  std::vector<std::string> comps;
  bool wildLast = flags & DOS_PATH_WILDLAST;
  path_add_components(s.from, PATH_WILD_ANY, &comps);
  rc = path_add_components(s.rest, wildLast ? PATH_WILD_LAST : PATH_WILD_NONE, &comps);
  if (rc != NO_ERROR) return rc;
  *host = path_lookup(s.floor, comps, wildLast);
  return host->size() >= PATH_MAX ? ERROR_FILENAME_EXCED_RANGE : NO_ERROR;
}

std::string dos_dirname(const std::string& host) {
  size_t slash = host.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : host.substr(0, slash);
}

std::string dos_basename(const std::string& host) {
  size_t slash = host.rfind('/');
  return slash == std::string::npos ? host : host.substr(slash + 1);
}
