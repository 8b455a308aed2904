// The command processor: `cmd /C play file=NAME` and `cmd /C print FILE`.
//
// It is what the layer starts when a program starts CMD.EXE. Like the original processor it takes
// the switch and the command words in any letter case (/c, PLAY). Each command lives in its own
// file; this one only picks the command.
#include "cmd/cmd_internal.h"

#include <csignal>

namespace {

struct cmd_entry {
  const char* word;
  int (*run)(const std::vector<std::string>& args);
};

const cmd_entry cmd_table[] = {
    {"play", cmd_play},
    {"print", cmd_print},
};

const char cmd_usage[] = "usage: cmd /C play file=NAME | cmd /C print FILE";

}  // namespace

// Runs the command after /C; the exit code says how it went (cmd.h).
int main(int argc, char** argv) {
  // A spooler that ends early must give a write error we can report, not kill us.
  signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (words.empty() || !cmd_word_is(words[0], "/C")) return cmd_fail(CMD_EXIT_USAGE, cmd_usage);
  if (words.size() < 2) return cmd_fail(CMD_EXIT_USAGE, cmd_usage);
  std::vector<std::string> args(words.begin() + 2, words.end());
  for (const cmd_entry& entry : cmd_table)
    if (cmd_word_is(words[1], entry.word)) return entry.run(args);
  return cmd_fail(CMD_EXIT_USAGE, "unknown command: " + words[1]);
}
