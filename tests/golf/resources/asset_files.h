// Helpers for the asset tests: paths in the source tree, files as bytes, scratch folders and
// running the asset generators (Python scripts) the way a developer runs them.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/host_text.h"
#include "support/temp_folder.h"

namespace assets {

// A path inside the source tree, from a path relative to its root.
inline std::filesystem::path source(const std::string& relative) {
  return std::filesystem::path(TEVORA_SOURCE_DIR) / relative;
}

// The whole file as bytes for the checks of a format's fields; empty when it cannot be read (the
// caller's checks then fail). Whole texts are compared with file_text (host_text.h).
inline std::vector<std::uint8_t> read_bytes(const std::filesystem::path& path) {
  std::string bytes = file_text(path);
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// Little-endian unsigned values at an offset of a byte buffer (0 past its end).
inline std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | (at + i < b.size() ? b[at + i] : 0);
  return v;
}

// A fresh scratch folder, removed again when the object goes.
class ScratchDir {
 public:
  ScratchDir() {
    if (folder_.make("tevora-assets")) path_ = folder_.path();
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  TempFolder folder_;
  std::filesystem::path path_;
};

// Runs a Python script of the source tree with arguments; returns its exit code (-1 if not run).
inline int run_python(const std::string& script, const std::string& args) {
  std::string cmd = "python3 '" + source(script).string() + "' " + args + " 2>/dev/null";
  int rc = std::system(cmd.c_str());
  return (rc != -1 && WIFEXITED(rc)) ? WEXITSTATUS(rc) : -1;
}

// Quotes a path for the shell.
inline std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

}  // namespace assets
