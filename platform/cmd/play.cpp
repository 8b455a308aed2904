// The `play` command: `play file=NAME` plays a wave file with the first sound player found on
// PATH (pw-play, paplay, aplay) and returns when the player has finished.
#include "cmd/cmd_internal.h"

namespace {

const std::vector<std::string> cmd_players = {"pw-play", "paplay", "aplay"};

// The NAME of a "file=NAME" argument (FILE= in any letter case); "" when it is not one.
std::string cmd_play_file_arg(const std::string& arg) {
  if (arg.size() < 5 || !cmd_word_is(arg.substr(0, 5), "file=")) return "";
  return arg.substr(5);
}

}  // namespace

// Plays the wave file and waits. Exit codes: CMD_EXIT_USAGE without one file=NAME argument,
// CMD_EXIT_NOFILE when the file does not exist, CMD_EXIT_NOTOOL without a player,
// CMD_EXIT_FAILED when the player fails; each with its reason on standard error.
int cmd_play(const std::vector<std::string>& args) {
  std::string name = args.size() == 1 ? cmd_play_file_arg(args[0]) : "";
  if (name.empty()) return cmd_fail(CMD_EXIT_USAGE, "play: usage: play file=NAME");
  std::string file = cmd_host_file(name);
  if (file.empty()) return cmd_fail(CMD_EXIT_NOFILE, "play: file not found: " + name);
  std::string player = cmd_find_on_path(cmd_players);
  if (player.empty())
    return cmd_fail(CMD_EXIT_NOTOOL, "play: no sound player found (pw-play, paplay or aplay on PATH)");
  std::string tool = player.substr(player.rfind('/') + 1);
  // The file is an absolute path, so the player can never read it as one of its options.
  int pid = cmd_start(player, {tool, file}, -1);
  if (pid < 0) return cmd_fail(CMD_EXIT_FAILED, "play: cannot start " + player);
  int code = cmd_wait(pid);
  if (code != 0)
    return cmd_fail(CMD_EXIT_FAILED, "play: " + tool + " failed with exit code " + std::to_string(code));
  return CMD_EXIT_OK;
}
