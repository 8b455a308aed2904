// Where desktop objects live: the user's desktop directory and data directory, by the
// freedesktop rules (XDG base directories and user-dirs.dirs).
#include "pmwp/pmwp_internal.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user's home directory: $HOME, else the password entry.
std::string wp_home() {
  const char* home = getenv("HOME");
  if (home && *home) return home;
  struct passwd* pw = getpwuid(getuid());
  return pw && pw->pw_dir ? pw->pw_dir : "/";
}

// An absolute directory from the environment variable name, "" when it is not set so.
std::string wp_env_dir(const char* name) {
  const char* v = getenv(name);
  return v && *v == '/' ? std::string(v) : std::string();
}

// The desktop directory named in user-dirs.dirs (XDG_DESKTOP_DIR="$HOME/..." or an absolute
// path); "" when the file does not name one.
std::string wp_user_dirs_desktop() {
  std::string config = wp_env_dir("XDG_CONFIG_HOME");
  if (config.empty()) config = wp_home() + "/.config";
  std::ifstream in(config + "/user-dirs.dirs");
  const std::string prefix = "XDG_DESKTOP_DIR=\"";
  for (std::string line; std::getline(in, line);) {
    if (line.compare(0, prefix.size(), prefix) != 0 || line.back() != '"') continue;
    std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    if (value == "$HOME" || value.compare(0, 6, "$HOME/") == 0) return wp_home() + value.substr(5);
    if (!value.empty() && value[0] == '/') return value;
  }
  return "";
}

}  // namespace

std::string wp_data_home() {
  std::string dir = wp_env_dir("XDG_DATA_HOME");
  return dir.empty() ? wp_home() + "/.local/share" : dir;
}

std::string wp_desktop_dir() {
  std::string dir = wp_env_dir("XDG_DESKTOP_DIR");
  if (dir.empty()) dir = wp_user_dirs_desktop();
  if (dir.empty()) dir = wp_home() + "/Desktop";
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

// Makes a directory and its missing parents; false when it cannot be made.
bool wp_make_dirs(const std::string& dir) {
  struct stat st;
  if (stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  size_t slash = dir.rfind('/');
  if (slash != std::string::npos && slash > 0 && !wp_make_dirs(dir.substr(0, slash))) return false;
  return mkdir(dir.c_str(), 0777) == 0 || errno == EEXIST;
}
