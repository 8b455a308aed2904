// A stand-in print spooler for the tests of the printed reports: the real command processor
// (build/bin/cmd) is started for CMD.EXE, and the only `lp` on PATH is a script that keeps what it
// is given, so no test ever reaches a real printer.
#pragma once

#include <string>

#include "support/temp_folder.h"

class StandInSpooler {
 public:
  // `lp` ends with exitCode (0: the job is taken); without `installed` there is no `lp` at all.
  // `before` is shell text that `lp` runs first, with $D naming the spooler's folder (dir()) and
  // only /bin tools by full path: to hang, or to wait for a file.
  explicit StandInSpooler(int exitCode = 0, bool installed = true, const std::string& before = "");
  // PATH and TEVORA_CMD are as they were again once the spooler goes.
  StandInSpooler(const StandInSpooler&) = delete;
  StandInSpooler& operator=(const StandInSpooler&) = delete;

  std::string printed() const;  // every byte `lp` was given, jobs one after the other
  int jobs() const;             // how many times `lp` ran
  const std::string& dir() const { return folder_.path(); }

 private:
  TempFolder folder_;
};
