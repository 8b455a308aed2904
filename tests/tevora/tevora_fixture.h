// Test support of tevora: the built program run as a user runs it, in a fresh data folder (the
// current directory of DataDirTest), with its output and exit code caught.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/data_dir.h"

// What one run of tevora gave.
struct Outcome {
  int code;  // exit code, or 128 + the signal that ended it
  std::string out, err;
};

// Runs build/bin/tevora with `args` in the current directory; standard input is empty.
Outcome tevora(const std::vector<std::string>& args);

// Runs tevora as tevora() does, with `input` written to its standard input through a pipe.
Outcome tevora_fed(const std::vector<std::string>& args, const std::string& input);

// Runs tevora as tevora() does, but with standard error on a terminal (a pseudo-terminal): `err`
// is what the terminal got. `while_running` runs meanwhile (it may feed a FIFO that tevora reads).
Outcome tevora_on_terminal(const std::vector<std::string>& args, const std::function<void()>& while_running);

// Writes `text` to the file `name` of the current directory.
inline void put_text(const char* name, const std::string& text) { put_file(name, text); }

class TevoraTest : public DataDirTest {};
