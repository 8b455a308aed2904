// MIME packages of program objects with file types: one shared-mime-info package per type in
// $XDG_DATA_HOME/mime/packages, and the database rebuilt with update-mime-database. The program's
// Desktop Entry also goes to $XDG_DATA_HOME/applications (tevora-<name>.desktop), where file
// managers look for the programs that open a type, and that folder's cache is rebuilt with
// update-desktop-database.
#include "pmwp/pmwp_internal.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const char wp_mime_prefix[] = "application/x-tevora-";

std::string wp_mime_dir() { return wp_data_home() + "/mime"; }
std::string wp_apps_dir() { return wp_data_home() + "/applications"; }

// The applications entry of a type: tevora-<name>.desktop.
std::string wp_mime_app_entry(const std::string& type) {
  return wp_apps_dir() + "/tevora-" + type.substr(sizeof wp_mime_prefix - 1) + ".desktop";
}

// The package file of a type: tevora-<name>.xml.
std::string wp_mime_package(const std::string& type) {
  return wp_mime_dir() + "/packages/tevora-" + type.substr(sizeof wp_mime_prefix - 1) + ".xml";
}

// Text with the XML special characters as entities.
std::string wp_xml(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

// The first directory of PATH holding an executable `name`, joined with it; "" when none.
std::string wp_find_program(const std::string& name) {
  const char* env = getenv("PATH");
  std::string dirs = env ? env : "";
  for (size_t start = 0; start < dirs.size();) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string path = dirs.substr(start, end - start) + "/" + name;
    start = end + 1;
    if (path[0] == '/' && access(path.c_str(), X_OK) == 0) return path;
  }
  return "";
}

}  // namespace

// application/x-tevora-<program file name without extension, lower case, other characters '-'>.
std::string wp_mime_type(const std::string& exec) {
  std::string base = exec.substr(exec.rfind('/') + 1);
  size_t dot = base.rfind('.');
  if (dot != std::string::npos && dot > 0) base.erase(dot);
  std::string name;
  for (unsigned char c : base) {
    bool keep = isascii(c) && isalnum(c);
    if (keep)
      name += (char)tolower(c);
    else if (!name.empty() && name.back() != '-')
      name += '-';
  }
  while (!name.empty() && name.back() == '-') name.pop_back();
  return wp_mime_prefix + (name.empty() ? std::string("program") : name);
}

// Writes the package of type with its comment and glob patterns (matched in any letter case).
bool wp_mime_write(const std::string& type, const std::string& comment,
                   const std::vector<std::string>& patterns) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
      "  <mime-type type=\"" +
      type +
      "\">\n"
      "    <comment>" +
      wp_xml(comment) + "</comment>\n";
  for (const std::string& p : patterns) xml += "    <glob pattern=\"" + wp_xml(p) + "\"/>\n";
  xml += "  </mime-type>\n</mime-info>\n";
  return wp_make_dirs(wp_mime_dir() + "/packages") && wp_write_file(wp_mime_package(type), xml, 0644);
}

bool wp_mime_write_app(const std::string& type, const std::string& entry) {
  return wp_make_dirs(wp_apps_dir()) && wp_write_file(wp_mime_app_entry(type), entry, 0644);
}

void wp_mime_remove(const std::string& type) {
  unlink(wp_mime_package(type).c_str());
  unlink(wp_mime_app_entry(type).c_str());
}

namespace {

// Runs a cache tool of the desktop (found on PATH) on dir and waits; its output is not shown,
// since the programs that create objects have no console. Without the tool the files are picked
// up by the next rebuild.
void wp_run_tool(const char* name, std::string dir) {
  std::string tool = wp_find_program(name);
  if (tool.empty()) return;
  char* argv[] = {const_cast<char*>(name), dir.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, environ) == 0) {
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  }
  posix_spawn_file_actions_destroy(&actions);
}

}  // namespace

// Rebuilds the user's MIME database and the cache of the applications folder.
void wp_mime_update() {
  wp_run_tool("update-mime-database", wp_mime_dir());
  struct stat st;
  if (stat(wp_apps_dir().c_str(), &st) == 0) wp_run_tool("update-desktop-database", wp_apps_dir());
}
