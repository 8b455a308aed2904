// Script paths and the path helpers of the copying: prefixes, joining,
// directory parts, directory creation, and the check that keeps a path on its drive.
#include "vantrel/copy/copy.h"

#include "vantrel/common/installer.h"
#include "vantrel/script/install_script.h"

#include <algorithm>
#include <cctype>

namespace {

bool path_is_separator(char c) { return c == '\\' || c == '/'; }

// The text without its leading pairs of a point and a slash or backslash.
std::string path_without_dot_pairs(std::string s) {
  while (s.size() >= 2 && s[0] == '.' && path_is_separator(s[1])) s.erase(0, 2);
  return s;
}

bool path_contains_nocase(const std::string& text, const std::string& part) {
  auto same = [](char a, char b) { return toupper((unsigned char)a) == toupper((unsigned char)b); };
  return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

// The directory of a [disks] line's field 1: absolute as it is, or relative to the source
// directory (which already holds it when it names that folder).
std::string path_disk_dir(const std::string& field) {
  if (!field.empty() && field[0] != '.') return field;
  std::string rest = path_without_dot_pairs(field);
  if (path_contains_nocase(vantrel_source_dir, rest)) return vantrel_source_dir;
  return join_path(vantrel_source_dir, rest);
}

// The directory of a prefix character; false when the character is no prefix.
bool path_prefix_dir(char x, std::string* dir) {
  if (x == 'L' || x == 'D' || x == '0') {
    const std::string& named = x == 'L' ? vantrel_lib_dir : x == 'D' ? vantrel_dll_dir : vantrel_target_dir;
    *dir = named.empty() ? vantrel_target_dir : named;
    return true;
  }
  std::string value, field;
  if (!script_lookup("disks", std::string(1, x).c_str(), &value)) return false;
  script_field(value.c_str(), 1, &field);
  *dir = path_disk_dir(field);
  return true;
}

}  // namespace

std::string resolve_path(const std::string& text) {
  if (text.size() < 2 || text[1] != ':') return text;
  std::string dir;
  if (!path_prefix_dir(text[0], &dir)) return text;
  return text.size() > 2 ? join_path(dir, text.substr(2)) : dir;
}

std::string join_path(const std::string& dir, const std::string& name) {
  std::string n = name.size() >= 2 && name[1] == ':' ? name.substr(2) : name;
  n = path_without_dot_pairs(n);
  if (n.empty() || n == ".") return dir;
  // An empty folder gives the name at the drive's root: a source without a folder is looked for
  // there, so a missing one prompts for its disk.
  char last = dir.empty() ? '\0' : dir.back();
  return dir + (last == '/' || last == '\\' || last == ':' ? "" : "\\") + n;
}

std::string directory_part(const std::string& path) {
  size_t cut = path.find_last_of("/\\:");
  if (cut == std::string::npos) return "";
  std::string dir = path.substr(0, cut + 1);
  if (dir.size() > 1 && path_is_separator(dir.back()) && dir[dir.size() - 2] != ':') dir.pop_back();
  return dir;
}

bool path_climbs_above_root(const std::string& path) {
  std::string p = path;
  bool absolute = (p.size() >= 2 && p[1] == ':') || (!p.empty() && path_is_separator(p[0]));
  if (!absolute) p = vantrel_source_dir + "\\" + p;
  if (p.size() >= 2 && p[1] == ':') p.erase(0, 2);
  long depth = 0;
  for (size_t start = 0; start <= p.size();) {
    size_t end = std::min(p.find_first_of("/\\", start), p.size());
    std::string part = p.substr(start, end - start);
    start = end + 1;
    if (part == "..") {
      if (--depth < 0) return true;
    } else if (!part.empty() && part != ".") {
      depth++;
    }
  }
  return false;
}

int create_directory(const std::string& path) {
  if (path.empty() || path.size() > CCHMAXPATH || path_climbs_above_root(path)) return COPY_NO_DIRECTORY;
  FILESTATUS3 fs;
  if (DosQueryPathInfo(path.c_str(), FIL_STANDARD, &fs, sizeof fs) == NO_ERROR) return 0;
  if (DosCreateDir(path.c_str(), nullptr) == NO_ERROR) return 0;
  std::string parent = directory_part(path);
  if (parent.empty() || parent == path || create_directory(parent) != 0) return COPY_NO_DIRECTORY;
  return DosCreateDir(path.c_str(), nullptr) == NO_ERROR ? 0 : COPY_NO_DIRECTORY;
}
