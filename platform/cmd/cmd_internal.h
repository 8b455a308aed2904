// The command processor that the layer starts for CMD.EXE: shared declarations of its commands
// and of the helpers they use to find and run host programs.
//
// Commands never go through a shell: a host program is started with its arguments one by one.
#pragma once

#include <string>
#include <vector>

#include "doscalls_ext.h"

// Exit codes of the command processor, as the programs that start it know them.
#define CMD_EXIT_OK     TVX_CMD_EXIT_OK
#define CMD_EXIT_USAGE  TVX_CMD_EXIT_USAGE
#define CMD_EXIT_NOFILE TVX_CMD_EXIT_NOFILE
#define CMD_EXIT_NOTOOL TVX_CMD_EXIT_NOTOOL
#define CMD_EXIT_FAILED TVX_CMD_EXIT_FAILED

// The commands: words after the command word; result is the exit code.
int cmd_play(const std::vector<std::string>& args);
int cmd_print(const std::vector<std::string>& args);

// Writes "cmd: " and the text as one line to standard error; returns code.
int cmd_fail(int code, const std::string& text);

// The first of `names` found as an executable file in a directory of PATH, as a full path; "" when
// none is.
std::string cmd_find_on_path(const std::vector<std::string>& names);

// Starts program `path` with arguments argv (argv[0] included) and standard input from
// `stdin_fd` (-1: inherited). Result: the process id, or -1 when it could not be started.
int cmd_start(const std::string& path, const std::vector<std::string>& argv, int stdin_fd);

// Waits for process `pid`. Result: its exit code, 128 + the signal number when a signal ended it,
// -1 when it cannot be waited for.
int cmd_wait(int pid);

// The host path of an existing file named by OS/2 path `name` (relative to the current
// directory), made absolute; "" when there is no such file.
std::string cmd_host_file(const std::string& name);

// Case-insensitive comparison of ASCII words.
bool cmd_word_is(const std::string& word, const char* expected);
