// The stand-in print spooler (see print_spooler.h).
#include "support/print_spooler.h"

#include <cstdlib>
#include <filesystem>

#include "support/host_text.h"

// Unless `installed` is false, writes a shell script named `lp` into a temporary folder, then
// makes that folder the whole PATH. The script appends its input to `printed` and a line to
// `jobs`, and the two readers below turn those files back into text and a count.
StandInSpooler::StandInSpooler(int exitCode, bool installed, const std::string& before) {
  namespace fs = std::filesystem;
  if (!folder_.make("tevora-spool")) std::abort();  // nothing to print into
  const std::string& dir = folder_.path();
  if (installed) {
    put_file(dir + "/lp", "#!/bin/sh\nD='" + dir + "'\n" + before + "\n/bin/cat >> '" + dir +
                              "/printed'\necho job >> '" + dir + "/jobs'\nexit " + std::to_string(exitCode) +
                              "\n");
    fs::permissions(dir + "/lp", fs::perms::owner_all);
  }
  folder_.set_env("PATH", dir);
  folder_.set_env("TEVORA_CMD", TEVORA_BINARY_DIR "/bin/cmd");
}

std::string StandInSpooler::printed() const { return file_text(folder_.host("printed")); }

int StandInSpooler::jobs() const {
  // Before the first run there is no file; it reads as empty and gives 0.
  std::string lines = file_text(folder_.host("jobs"));
  int n = 0;
  for (char c : lines) n += c == '\n';
  return n;
}
