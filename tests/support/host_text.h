// What a test reads back from the host: a file's bytes and a command's output. Without GoogleTest,
// so that the benchmarks use them too.
#pragma once

#include <string>

// Every byte of the file at `path`; empty when it cannot be read.
std::string file_text(const std::string& path);

// What `command` (run by the shell) writes to its standard output; `status`, when given, receives
// its exit code, or -1 when it could not be started or did not exit.
std::string command_output(const std::string& command, int* status = nullptr);
