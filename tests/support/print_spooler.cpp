// The stand-in print spooler (see print_spooler.h).
#include "support/print_spooler.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string read_whole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

StandInSpooler::StandInSpooler(int exitCode, bool installed, const std::string& before) {
  namespace fs = std::filesystem;
  char tmpl[] = "/tmp/tevora-spool-XXXXXX";
  dir_ = mkdtemp(tmpl);
  if (installed) {
    std::ofstream(dir_ + "/lp") << "#!/bin/sh\nD='" << dir_ << "'\n"
                                << before << "\n/bin/cat >> '" << dir_ << "/printed'\necho job >> '" << dir_
                                << "/jobs'\nexit " << exitCode << "\n";
    fs::permissions(dir_ + "/lp", fs::perms::owner_all);
  }
  const char* path = std::getenv("PATH");
  oldPath_ = path ? path : "";
  const char* cmd = std::getenv("TEVORA_CMD");
  hadCmd_ = cmd != nullptr;
  oldCmd_ = cmd ? cmd : "";
  setenv("PATH", dir_.c_str(), 1);
  setenv("TEVORA_CMD", TEVORA_BINARY_DIR "/bin/cmd", 1);
}

StandInSpooler::~StandInSpooler() {
  setenv("PATH", oldPath_.c_str(), 1);
  if (hadCmd_)
    setenv("TEVORA_CMD", oldCmd_.c_str(), 1);
  else
    unsetenv("TEVORA_CMD");
  std::filesystem::remove_all(dir_);
}

std::string StandInSpooler::printed() const { return read_whole(dir_ + "/printed"); }

int StandInSpooler::jobs() const {
  std::string lines = read_whole(dir_ + "/jobs");
  int n = 0;
  for (char c : lines) n += c == '\n';
  return n;
}
