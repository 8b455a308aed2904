// What a test reads from and writes to the host: a file's bytes, both ways, and a command's output.
// Without GoogleTest, so that the benchmarks use them too: failures come back in the results.
#pragma once

#include <optional>
#include <string>

// Every byte of the file at `path`; nothing when there is no file to read there (none, a folder,
// or one that cannot be opened or read to its end).
std::optional<std::string> read_host_file(const std::string& path);

// The same bytes for a check to whom a missing file and an empty one are alike: empty when the
// file cannot be read.
std::string file_text(const std::string& path);

// The same bytes for an expectation that must tell a missing file from an empty one: `missing`
// (a text no test file holds) when the file cannot be read.
extern const std::string missing;
std::string file_bytes(const std::string& path);

// True when there is a file or folder at `path`.
bool file_there(const std::string& path);

// Makes the file at `path` hold exactly `bytes`, replacing what it held, and makes the folders
// above it first. False when it cannot be written whole (what was written then stays).
bool put_file(const std::string& path, const std::string& bytes);

// What `command` (run by the shell) writes to its standard output; `status`, when given, receives
// its exit code, or -1 when it could not be started or did not exit.
std::string command_output(const std::string& command, int* status = nullptr);
