// The bash completion of tevora (packaging/completion/tevora), sourced into bash as
// bash-completion sources it and asked, as bash asks it, for the words that complete a command
// line: COMP_WORDS and COMP_CWORD set, _tevora called, COMPREPLY read back.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <sstream>

#include "support/host_text.h"
#include "tevora_fixture.h"

namespace {

class CompletionTest : public TevoraTest {};

// A word as a bash script spells it: in single quotes.
std::string quoted(const std::string& word) {
  std::string q = "'";
  for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The completions of the command line `words` (the last one the word being completed), sorted:
// bash lists file names in the folder's order.
std::vector<std::string> completions(const std::vector<std::string>& words) {
  std::string script =
      "source " + quoted(TEVORA_SOURCE_DIR "/packaging/completion/tevora") + "\nCOMP_WORDS=(";
  for (const std::string& w : words) script += quoted(w) + " ";
  script += ")\nCOMP_CWORD=" + std::to_string(words.size() - 1) +
            "\n_tevora\nfor reply in \"${COMPREPLY[@]}\"; do printf '%s\\n' \"$reply\"; done\n";
  put_file("complete.sh", script);
  std::istringstream out(command_output("bash --norc --noprofile complete.sh 2>&1"));
  std::vector<std::string> replies;
  for (std::string line; std::getline(out, line);) replies.push_back(line);
  std::sort(replies.begin(), replies.end());
  return replies;
}

using Words = std::vector<std::string>;

TEST_F(CompletionTest, CompletesSubcommandsOptionsKindsAndFiles) {
  put_file("cards.csv", "");
  put_file("my cards.csv", "");
  put_file("summary.txt", "");
  mkdir("sub", 0755);
  const Words all_files = {"cards.csv", "complete.sh", "my cards.csv", "sub", "summary.txt"};
  struct Case {
    Words line;
    Words replies;
  } cases[] = {
      {{"tevora", ""},
       {"check", "course", "export", "help", "import", "index", "insights", "plot", "report", "stats"}},
      {{"tevora", "ex"}, {"export"}},
      {{"tevora", "i"}, {"import", "index", "insights"}},
      {{"tevora", "-"}, {"--directory", "--help", "--version", "-C"}},
      {{"tevora", "-C", "s"}, {"sub"}},  // folders only
      {{"tevora", "-C", "sub", "st"}, {"stats"}},
      {{"tevora", "export", ""}, {"course-details", "courses", "golfers", "rounds"}},
      {{"tevora", "export", "course-"}, {"course-details"}},
      {{"tevora", "export", "rounds", ""}, {}},
      {{"tevora", "export", "-"}, {"--format", "--help", "--output", "-o"}},
      {{"tevora", "export", "--format", ""}, {"csv", "json"}},
      {{"tevora", "export", "--format", "json", "g"}, {"golfers"}},
      {{"tevora", "export", "-o", "c"}, {"cards.csv", "complete.sh"}},
      {{"tevora", "import", ""}, all_files},
      {{"tevora", "import", "my"}, {"my cards.csv"}},
      {{"tevora", "import", "cards.csv", ""}, {}},
      {{"tevora", "import", "--"},
       {"--allow-unknown", "--check", "--help", "--ignore-unknown", "--keep-duplicates", "--strict"}},
      {{"tevora", "check", "--r"}, {"--repair"}},
      {{"tevora", "stats", "--"}, {"--help", "--json"}},
      {{"tevora", "index", "Ann Lee", "--j"}, {"--json"}},
      {{"tevora", "index", "--h"}, {"--help", "--history"}},
      {{"tevora", "insights", "Ann Lee", "--"}, {"--course", "--from", "--help", "--json", "--last", "--to"}},
      {{"tevora", "insights", "--last", ""}, {}},
      {{"tevora", "plot", ""}, {"holes", "index", "mix", "putts", "totals"}},
      {{"tevora", "plot", "totals", "Ann Lee", "-o", "c"}, {"cards.csv", "complete.sh"}},
      {{"tevora", "report", "Ann Lee", "--"}, {"--course", "--help", "--output"}},
      {{"tevora", "report", "--course", ""}, {}},
      {{"tevora", "course", ""}, {"set", "show"}},
      {{"tevora", "course", "show", "--"}, {"--help", "--json"}},
      {{"tevora", "course", "set", "Lakeside", "--s"}, {"--slope", "--stroke-index"}},
      {{"tevora", "course", "set", "Lakeside", "--rating", ""}, {}},
      {{"tevora", "help", ""},
       {"check", "course", "export", "help", "import", "index", "insights", "plot", "report", "stats"}},
      {{"tevora", "help", "course", ""}, {"set", "show"}},
      {{"tevora", "help", "export", ""}, {}},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& w : c.line) line += w + " ";
    SCOPED_TRACE(line);
    EXPECT_EQ(completions(c.line), c.replies);
  }
}

// Every subcommand that tevora's help lists is completed, and no other: a subcommand added to the
// program without its completion is found here.
TEST_F(CompletionTest, CompletesTheSubcommandsTheHelpLists) {
  Outcome help = tevora({"--help"});
  ASSERT_NE(help.out.find("Subcommands:\n"), std::string::npos) << help.out;
  std::istringstream lines(help.out.substr(help.out.find("Subcommands:\n") + 13));
  Words listed;
  for (std::string line; std::getline(lines, line) && !line.empty();)
    listed.push_back(line.substr(2, line.find(' ', 2) - 2));
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(completions({"tevora", ""}), listed);
}

}  // namespace
