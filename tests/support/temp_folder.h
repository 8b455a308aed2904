// A temporary folder for a test, a benchmark or a fuzz target, and the process state that goes
// with it put back afterwards: the current directory it entered, and every environment variable
// set or unset through it, are as they were before once it is removed, and the folder goes with
// everything in it (read-only files and folders included). Without GoogleTest, so that the
// benchmarks and the fuzz targets use it too: its calls report failure by their results.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Environment variables changed for a while: each keeps the value it had before its first change,
// and gets it back (or is unset again) at restore() or when the object goes.
class SavedEnvironment {
 public:
  SavedEnvironment() = default;
  ~SavedEnvironment() { restore(); }
  SavedEnvironment(const SavedEnvironment&) = delete;
  SavedEnvironment& operator=(const SavedEnvironment&) = delete;

  void set(const std::string& name, const std::string& value);
  void unset(const std::string& name);
  // Every variable changed since the last restore as it was before, in the reverse order.
  void restore();

 private:
  void keep(const std::string& name);
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class TempFolder {
 public:
  TempFolder() = default;
  ~TempFolder() { remove(); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Makes a new empty folder "<prefix>-XXXXXX" in the system's temporary folder, or in /dev/shm
  // with in_memory where there is one (for tests that flush many files). False when it cannot
  // be made. A folder made before is removed first.
  bool make(const std::string& prefix, bool in_memory = false);
  // Makes the folder the current directory; the one before comes back at remove(). False when
  // either cannot be had.
  bool enter();
  // Environment variables for the folder's time (see SavedEnvironment).
  void set_env(const std::string& name, const std::string& value) { env_.set(name, value); }
  void unset_env(const std::string& name) { env_.unset(name); }
  // Puts the environment and the current directory back and deletes the folder; false when
  // something of it could not be deleted. Nothing happens a second time.
  bool remove();

  const std::string& path() const { return path_; }  // empty until made
  // The host path of a name inside the folder.
  std::string host(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
  std::optional<std::string> old_cwd_;
  SavedEnvironment env_;
};
