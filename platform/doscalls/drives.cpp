// Drive letters: which host directory each drive stands for, and which drive holds the current
// directory.
//
// Drive X: is the directory in the environment variable OS2_DRIVE_X. Without one, Z: is the host
// root and C:, the boot drive, is $XDG_DATA_HOME/tevora/drive_c (~/.local/share/tevora/drive_c
// when XDG_DATA_HOME is not set), made on first use. Other drives have no mapping.
#include "doscalls_internal.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user's home directory: $HOME, else the password entry, else "/".
std::string drive_home() {
  const char* home = getenv("HOME");
  if (home && *home) return home;
  struct passwd* pw = getpwuid(getuid());
  return pw && pw->pw_dir ? pw->pw_dir : "/";
}

// The default directory of C:.
std::string drive_c_default() {
  const char* data = getenv("XDG_DATA_HOME");
  std::string dir;
  if (data && *data == '/') {
    dir = data;
  } else {
    dir = drive_home();
    dir.append("/.local/share");
  }
  dir.append("/tevora/drive_c");
  return dir;
}

// Makes a directory and its missing parents; false when it cannot be made.
bool drive_make_dirs(const std::string& dir) {
  struct stat st;
  if (stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  std::string parent = dos_dirname(dir);
  if (parent != dir && !drive_make_dirs(parent)) return false;
  return mkdir(dir.c_str(), 0777) == 0 || errno == EEXIST;
}

// Drops trailing slashes, keeping a lone "/".
std::string drive_trim(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// True when host directory dir is root or lies below it.
bool drive_contains(const std::string& root, const std::string& dir) {
  if (root == "/") return true;
  return dir.compare(0, root.size(), root) == 0 && (dir.size() == root.size() || dir[root.size()] == '/');
}

}  // namespace

bool dos_drive_root(ULONG drive, std::string* root, bool create) {
  if (drive < 1 || drive > 26) return false;
  char name[] = "OS2_DRIVE_X";
  name[10] = (char)('A' + drive - 1);
  const char* env = getenv(name);
  if (env && *env) {
    *root = drive_trim(env);
    return true;
  }
  if (drive == 26) {
    *root = "/";
    return true;
  }
  if (drive != 3) return false;
  *root = drive_c_default();
  if (create) drive_make_dirs(*root);
  return true;
}

ULONG dos_current_drive(std::string* below, std::string* realRoot) {
  char cwd[PATH_MAX];
  if (below) below->clear();
  if (realRoot) realRoot->clear();
  // A current directory that no longer exists (removed while the program runs) is no directory
  // of any drive: nothing relative to it may resolve to the root of another drive.
  if (!getcwd(cwd, sizeof cwd)) return 0;
  ULONG best = 26;
  std::string bestRoot = "/";
  for (ULONG d = 1; d <= 26; d++) {
    std::string root;
    char real[PATH_MAX];
    if (!dos_drive_root(d, &root, false) || !realpath(root.c_str(), real)) continue;
    root = real;
    if (drive_contains(root, cwd) && (root.size() > bestRoot.size())) {
      best = d;
      bestRoot = root;
    }
  }
  std::string rest = cwd;
  rest = bestRoot == "/" ? rest : rest.substr(bestRoot.size());
  while (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
  if (below) *below = rest;
  if (realRoot) *realRoot = bestRoot;
  return best;
}
