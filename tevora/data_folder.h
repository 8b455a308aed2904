// The data folder tevora works on, and its files read whole.
#pragma once

#include <stdexcept>
#include <string>

#include "doscalls.h"

namespace tevora {

// A failure that ends the command: its message (said on standard error after "tevora: ") and
// the exit code.
struct Failure : std::runtime_error {
  Failure(int code, const std::string& message) : std::runtime_error(message), exit_code(code) {}
  int exit_code;
};

// Makes `folder` the current folder (the data files are named relative to it); "" keeps the
// current one. Throws Failure (exit code 2) when it is not a folder that can be entered.
void enter_data_folder(const std::string& folder);

// Throws Failure (exit code 2) for the error `rc` of the base services on data file `name`:
// "<name>: <what>: <why>.", the why in the words the score keeper's dialogs use. `reading`: the
// file was being opened or read, so that a file that may not be opened is said to be unreadable.
[[noreturn]] void fail_on_file(const char* name, const std::string& what, APIRET rc, bool reading);

// Opens data file `name` of the current folder to read (found whatever its letter case, as the
// score keeper finds it). Returns false when it is missing; throws Failure (exit code 2) when it
// exists but cannot be opened.
bool open_data_file(const char* name, HFILE* hf);

// The bytes of data file `name` of the current folder (found whatever its letter case, as the
// score keeper finds it). A missing file reads as empty and sets *missing. Throws Failure (exit
// code 2) naming the file when it exists but cannot be read.
std::string read_data_file(const char* name, bool* missing = nullptr);

}  // namespace tevora
