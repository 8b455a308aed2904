// The command processor: `cmd /C play file=NAME` and `cmd /C print FILE`.
//
// It is what the layer starts when a program starts CMD.EXE. Like the original processor it takes
// the switch and the command words in any letter case (/c, PLAY). Each command lives in its own
// file; this one only picks the command.
#include "cmd/cmd_internal.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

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

// Ends the whole process group that this processor leads, its player or spooler with it.
void cmd_end_group(int) { kill(0, SIGKILL); }

// Started in a group of its own (a caller that bounds its wait), the processor and its helpers
// end with the program that started it: that program's death signals us, and we end the group.
// Started otherwise (from a shell, in a group with others) nothing of this applies.
void cmd_end_with_caller() {
  if (getpgrp() != getpid()) return;
  signal(SIGTERM, cmd_end_group);
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() == 1) cmd_end_group(0);  // the caller died before we could ask
}

}  // namespace

// Runs the command after /C; the exit code says how it went (CMD_EXIT_* in cmd_internal.h).
int main(int argc, char** argv) {
  // A spooler that ends early must give a write error we can report, not kill us.
  signal(SIGPIPE, SIG_IGN);
  cmd_end_with_caller();
  std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (words.empty() || !cmd_word_is(words[0], "/C")) return cmd_fail(CMD_EXIT_USAGE, cmd_usage);
  if (words.size() < 2) return cmd_fail(CMD_EXIT_USAGE, cmd_usage);
  std::vector<std::string> args(words.begin() + 2, words.end());
  for (const cmd_entry& entry : cmd_table)
    if (cmd_word_is(words[1], entry.word)) return entry.run(args);
  return cmd_fail(CMD_EXIT_USAGE, "unknown command: " + words[1]);
}
