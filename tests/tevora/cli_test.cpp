// tevora's command line as a user meets it: the version, help, a mistyped subcommand, argument
// errors that name the program and the help to read, paths taken inside -C's folder, names the
// folder does not hold, and short last records said on standard error. One table of command
// lines with their whole output and exit code, then the help's own shape.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "tevora_fixture.h"

namespace {

class CliTest : public TevoraTest {
 protected:
  // The golfers Ann Lee (with the worked example's rounds) and Bo Park, the course Lakeside, and
  // a folder "sub" holding nothing.
  void SetUp() override {
    TevoraTest::SetUp();
    put_file("GOLFER.DAT", golfer_record("Ann Lee") + golfer_record("Bo Park"));
    put_stats_worked_example();
    mkdir("sub", 0755);
  }
};

// `text` with every "{cwd}" replaced by the current folder.
std::string in_cwd(std::string text) {
  const std::string cwd = std::filesystem::current_path().string();
  for (std::size_t at; (at = text.find("{cwd}")) != std::string::npos;) text.replace(at, 5, cwd);
  return text;
}

TEST_F(CliTest, CommandLinesAndWhatTheySay) {
  const std::string hint = "Try 'tevora --help' for more information.\n";
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string out, err;
  } cases[] = {
      // Finding one's way.
      {{"--version"}, 0, "tevora " TEVORA_VERSION "\n", ""},
      {{"-C", "sub", "--version"}, 0, "tevora " TEVORA_VERSION "\n", ""},
      {{"exprot"}, 2, "", "tevora: 'exprot' is not a tevora command; did you mean 'export'?\n" + hint},
      {{"stat", "Ann Lee"}, 2, "", "tevora: 'stat' is not a tevora command; did you mean 'stats'?\n" + hint},
      {{"Check"}, 2, "", "tevora: 'Check' is not a tevora command; did you mean 'check'?\n" + hint},
      {{"frobnicate"}, 2, "", "tevora: 'frobnicate' is not a tevora command\n" + hint},
      {{"help", "exprot"},
       2,
       "",
       "tevora: 'exprot' is not a tevora command; did you mean 'export'?\n" + hint},
      {{"course", "shw", "Lakeside"},
       2,
       "",
       "tevora: 'shw' is not a tevora course command; did you mean 'show'?\n"
       "Try 'tevora course --help' for more information.\n"},
      {{"help", "course", "show", "x"},
       2,
       "",
       "tevora: 'x': tevora course show has no subcommands\n"
       "Try 'tevora course show --help' for more information.\n"},
      {{}, 2, "", "tevora: a subcommand is required\n" + hint},
      // Argument errors: the program's name first, the help to read last.
      {{"--frob"}, 2, "", "tevora: '--frob' is not an option of tevora\n" + hint},
      {{"export", "rowns"},
       2,
       "",
       "tevora: kind: rowns not in {rounds,golfers,courses,course-details}\nTry 'tevora export --help' for "
       "more "
       "information.\n"},
      {{"export", "rounds", "extra"},
       2,
       "",
       "tevora: 'extra' was not expected\nTry 'tevora export --help' for more information.\n"},
      {{"stats"}, 2, "", "tevora: golfer is required\nTry 'tevora stats --help' for more information.\n"},
      {{"check", "--fix"},
       2,
       "",
       "tevora: '--fix' is not an option of tevora check\nTry 'tevora check --help' for more information.\n"},
      // A name the data files cannot hold is a wrong argument too.
      {{"stats", std::string(35, 'a')},
       1,
       "",
       "tevora: golfer \"" + std::string(35, 'a') +
           "\": too long (at most 34 characters)\nTry 'tevora stats --help' for more information.\n"},
      {{"course", "show", "\xE2\x82\xAC"},
       1,
       "",
       "tevora: course \"\xE2\x82\xAC\": a name that code page CP437 cannot hold\n"
       "Try 'tevora course show --help' for more information.\n"},
      // -C: relative paths are taken inside its folder, and named as they were resolved.
      {{"-C", "no/such/folder", "check"},
       2,
       "",
       "tevora: no/such/folder: cannot work in this folder: No such file or directory\n"},
      {{"-C", "sub", "import", "cards.csv"},
       2,
       "",
       "tevora: {cwd}/sub/cards.csv: cannot be read: No such file or directory\n"},
      {{"-C", "sub", "export", "-o", "out/golfers.csv"},
       2,
       "",
       "tevora: {cwd}/sub/out/golfers.csv: cannot be written: No such file or directory\n"},
      {{"-C", "sub", "export", "golfers", "-o", "-"}, 0, "golfer\r\n", ""},
      // Names the folder does not hold: said, exit code 1.
      {{"stats", "Ann Le"},
       1,
       "",
       "tevora: golfer \"Ann Le\": not in GOLFER.DAT; did you mean \"Ann Lee\"?\n"},
      {{"stats", "Ann Lee", "No Course"}, 1, "", "tevora: course \"No Course\": not in COURSE.DAT\n"},
      {{"stats", "Ann Lee", "Lakesid"},
       1,
       "",
       "tevora: course \"Lakesid\": not in COURSE.DAT; did you mean \"Lakeside\"?\n"},
      {{"index", "Zed Quill"}, 1, "", "tevora: golfer \"Zed Quill\": not in GOLFER.DAT\n"},
      {{"-C", "sub", "index", "Ann Lee"}, 1, "", "tevora: golfer \"Ann Lee\": not in GOLFER.DAT\n"},
      {{"stats", "Bo Park"}, 1, "Not enough rounds to compute\n", ""},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += " " + a;
    SCOPED_TRACE("tevora" + line);
    Outcome run = tevora(c.args);
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, in_cwd(c.err));
  }
  EXPECT_FALSE(std::filesystem::exists("golfers.csv"));
}

// A file named under -C lands in its folder, not in the current one.
TEST_F(CliTest, AnExportUnderDashCLandsInItsFolder) {
  put_file("sub/GOLFER.DAT", golfer_record("Cy Young"));
  Outcome run = tevora({"-C", "sub", "export", "golfers", "-o", "golfers.csv"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(file_bytes("sub/golfers.csv"), "golfer\r\nCy Young\r\n");
  EXPECT_FALSE(std::filesystem::exists("golfers.csv"));
}

// A data file that ends in a short record is read with its missing bytes as zero: the figures
// are those of the file with the record completed, and standard error says so once and points to
// check --repair. check says its finding and the same pointer.
TEST_F(CliTest, AShortLastRecordIsSaidAndPointsToRepair) {
  const std::string rounds = file_bytes("ROUNDS.DA2"), golfers = file_bytes("GOLFER.DAT");
  const std::string rounds_warning =
      "tevora: warning: ROUNDS.DA2 ends in a short record (6 of 191 bytes), read with its missing bytes as "
      "zero; 'tevora check --repair' completes it\n";
  const std::string golfers_warning =
      "tevora: warning: GOLFER.DAT ends in a short record (3 of 35 bytes), read with its missing bytes as "
      "zero; 'tevora check --repair' completes it\n";
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"stats", "Ann Lee"}, golfers_warning + rounds_warning},
      {{"stats", "Ann Lee", "--json"}, golfers_warning + rounds_warning},
      {{"index", "Ann Lee"}, golfers_warning + rounds_warning},
      {{"export", "rounds"}, rounds_warning},
      {{"export", "golfers", "--format", "json"}, golfers_warning},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    put_file("ROUNDS.DA2", rounds);
    put_file("GOLFER.DAT", golfers);
    Outcome whole = tevora(c.args);
    // The cut round reads as one of "Ann Le", on no course: it counts in no figure.
    put_file("ROUNDS.DA2", rounds + round_record("Ann Lee", "Lakeside", "04/03/07", "", "").substr(0, 6));
    put_file("GOLFER.DAT", golfers + std::string("Cy\0", 3));
    Outcome cut = tevora(c.args);
    EXPECT_EQ(cut.err, c.err);
    EXPECT_EQ(whole.err, "");
    if (c.args[0] != "export") {
      EXPECT_EQ(cut.out, whole.out);
      EXPECT_EQ(cut.code, whole.code);
    }
  }
  Outcome check = tevora({"check"});
  EXPECT_EQ(check.code, 1);
  EXPECT_EQ(
      check.out,
      "GOLFER.DAT: 73 bytes are not a whole number of 35-byte records: the last record has only 3 bytes\n"
      "ROUNDS.DA2: 388 bytes are not a whole number of 191-byte records: the last record has only 6 "
      "bytes\n"
      "ROUNDS.DA2 record 3: date: empty, a date that names no day\n"
      "ROUNDS.DA2 record 3: golfer \"Ann Le\" is not in GOLFER.DAT\n"
      "ROUNDS.DA2 record 3: course \"\" is not in COURSE.DAT\n");
  EXPECT_EQ(check.err,
            "tevora: GOLFER.DAT: 'tevora check --repair' completes its short last record\n"
            "tevora: ROUNDS.DA2: 'tevora check --repair' completes its short last record\n");
}

// The lines of `text` from the one after `heading` to the next empty line.
std::vector<std::string> section(const std::string& text, const std::string& heading) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (inside && line.empty()) break;
    if (inside) lines.push_back(line);
    if (line == heading) inside = true;
  }
  return lines;
}

// The top-level help is one line per subcommand; every help fits 80 columns; `help` shows the
// same help as --help, for tevora and for each subcommand.
TEST_F(CliTest, HelpIsOneLinePerSubcommandAndTheSameEitherWay) {
  Outcome top = tevora({"--help"});
  EXPECT_EQ(top.code, 0);
  std::istringstream all(top.out);
  for (std::string line; std::getline(all, line);) EXPECT_LE(line.size(), 80u) << line;
  std::vector<std::string> names;
  for (const std::string& line : section(top.out, "Subcommands:")) {
    EXPECT_EQ(line.rfind("  ", 0), 0u) << "a line of its own for each subcommand: " << line;
    names.push_back(line.substr(2, line.find(' ', 2) - 2));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"export", "import", "check", "stats", "index", "insights",
                                             "report", "plot", "course", "help"}));
  EXPECT_NE(top.out.find("as git -C takes them"), std::string::npos) << top.out;

  const std::vector<std::vector<std::string>> subcommands = {
      {},           {"export"}, {"import"}, {"check"},  {"stats"},          {"index"},
      {"insights"}, {"report"}, {"plot"},   {"course"}, {"course", "show"}, {"course", "set"}};
  for (const std::vector<std::string>& words : subcommands) {
    std::vector<std::string> help = {"help"}, dashed = words;
    help.insert(help.end(), words.begin(), words.end());
    dashed.push_back("--help");
    Outcome by_help = tevora(help), by_flag = tevora(dashed);
    SCOPED_TRACE(by_flag.out.substr(0, by_flag.out.find('\n')));
    EXPECT_EQ(by_help.code, 0);
    EXPECT_EQ(by_help.out, by_flag.out);
    EXPECT_EQ(by_help.err, "");
    std::istringstream lines(by_flag.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  }
  // The long text of a subcommand is in its own help.
  EXPECT_NE(tevora({"help", "index"}).out.find("net double bogey"), std::string::npos);
  EXPECT_NE(tevora({"help", "stats"}).out.find("all_rounds_handicap"), std::string::npos);
}

}  // namespace
