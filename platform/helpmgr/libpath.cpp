// Where a help library is found: beside the running program, else in the current directory,
// whatever the letter case of its name (libraries copied from the original system keep their
// upper-case names; Linux packages often lower-case them).
#include "helpmgr/helpmgr_helplib.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The entry of directory dir named `name` whatever its case (the exact name first), as a path;
// "" when there is no such regular file.
std::string find_in_dir(const std::string& dir, const std::string& name) {
  struct stat st;
  std::string exact = dir + "/" + name;
  if (stat(exact.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return exact;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return std::string();
  std::string found;
  while (dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, name.c_str()) != 0) continue;
    std::string path = dir + "/" + e->d_name;
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      found = path;
      break;
    }
  }
  closedir(d);
  return found;
}

// The directory of the running program, or "" when the system does not tell.
std::string program_dir() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return std::string();
  std::string path(buf, (size_t)n);
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

std::string helplib_locate(PCSZ pszName) {
  if (pszName == nullptr || *pszName == '\0') return std::string();
  std::string name = pszName;
  for (char& c : name)
    if (c == '\\') c = '/';
  size_t slash = name.rfind('/');
  if (slash != std::string::npos) {  // a name with a directory: only there
    std::string dir = slash == 0 ? "/" : name.substr(0, slash);
    return slash + 1 < name.size() ? find_in_dir(dir, name.substr(slash + 1)) : std::string();
  }
  std::string found;
  if (std::string dir = program_dir(); !dir.empty()) found = find_in_dir(dir, name);
  return found.empty() ? find_in_dir(".", name) : found;
}
