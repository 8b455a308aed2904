// A temporary folder with the current directory and the environment put back (see temp_folder.h).
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

// Notes a variable's value the first time it is changed; set() and unset() call this before they
// touch the environment. Setting PATH twice therefore still brings back the value from before the
// first change. An unset variable is kept as nullopt, apart from one set to an empty text.
void SavedEnvironment::keep(const std::string& name) {
  for (const auto& entry : saved_)
    if (entry.first == name) return;
  const char* value = std::getenv(name.c_str());
  saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
}

void SavedEnvironment::set(const std::string& name, const std::string& value) {
  keep(name);
  setenv(name.c_str(), value.c_str(), 1);
}

void SavedEnvironment::unset(const std::string& name) {
  keep(name);
  unsetenv(name.c_str());
}

void SavedEnvironment::restore() {
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    if (it->second)
      setenv(it->first.c_str(), it->second->c_str(), 1);
    else
      unsetenv(it->first.c_str());
  }
  // Emptied so that a second restore does nothing and a later change notes the value afresh.
  saved_.clear();
}

bool TempFolder::make(const std::string& prefix, bool in_memory) {
  // This also restores the environment, so set_env() calls belong after make().
  remove();
  std::error_code shm, tmp;
  fs::path base = fs::temp_directory_path(tmp);
  if (tmp) base = "/tmp";
  if (in_memory && fs::is_directory("/dev/shm", shm)) base = "/dev/shm";
  std::string tmpl = (base / (prefix + "-XXXXXX")).string();
  // mkdtemp writes the chosen name over the X's, so `tmpl` then holds the real path.
  if (!mkdtemp(tmpl.data())) return false;
  path_ = tmpl;
  return true;
}

bool TempFolder::enter() {
  if (path_.empty()) return false;
  // Entering again must not take the folder itself for the directory to return to.
  if (!old_cwd_) {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (ec) return false;
    old_cwd_ = cwd.string();
  }
  return chdir(path_.c_str()) == 0;
}

bool TempFolder::remove() {
  env_.restore();
  bool ok = true;
  if (old_cwd_) {
    ok = chdir(old_cwd_->c_str()) == 0;
    old_cwd_.reset();
  }
  if (path_.empty()) return ok;
  // Tests make read-only folders; the owner may empty and delete them once they are writable.
  std::error_code ec;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  std::error_code walk;
  // A folder gets its permissions before the increment steps down into it. symlink_status does not
  // follow links, so what a link points to is left as it is.
  for (auto it = fs::recursive_directory_iterator(path_, walk);
       !walk && it != fs::recursive_directory_iterator(); it.increment(walk)) {
    std::error_code entry;
    if (it->symlink_status(entry).type() == fs::file_type::directory)
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, entry);
  }
  fs::remove_all(path_, ec);
  ok = ok && !ec;
  // Forgotten even when deleting failed, so the next call does not try again.
  path_.clear();
  return ok;
}
