// tevora import, run as a user runs it: every kind, the header forms, --check, the round trip of
// the score keeper's own files (the sample data) and of odd records, and every bad input: the
// file's line and the reason on standard error, a non-zero exit code and no data file changed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tevora_fixture.h"

namespace {

class ImportTest : public TevoraTest {
 protected:
  // Exports `kind` here, imports it into the empty folder "copy" (with `option`, if any), and
  // expects the same file back.
  void expect_round_trip(const char* kind, const char* file, const std::string& option = "") {
    SCOPED_TRACE(kind);
    Outcome out = tevora({"export", kind, "-o", std::string(kind) + ".csv"});
    ASSERT_EQ(out.code, 0) << out.err;
    std::vector<std::string> args{"-C", "copy", "import", "../" + std::string(kind) + ".csv"};
    if (!option.empty()) args.push_back(option);
    Outcome in = tevora(args);
    ASSERT_EQ(in.code, 0) << in.err;
    std::string copy = "copy/" + std::string(file);
    EXPECT_EQ(file_bytes(copy.c_str()), file_bytes(file));
  }
};

const std::string kRoundsHeader =
    "golfer,course,date,score_1,score_2,score_3,score_4,score_5,score_6,score_7,score_8,score_9,score_10,"
    "score_11,"
    "score_12,score_13,score_14,score_15,score_16,score_17,score_18,stored_total,putts_1,putts_2,putts_3,"
    "putts_4,"
    "putts_5,putts_6,putts_7,putts_8,putts_9,putts_10,putts_11,putts_12,putts_13,putts_14,putts_15,putts_16,"
    "putts_17,putts_18,stored_putts_total";

// A round's stored columns with the given golfer, course, date and first score, the rest plain.
std::string round_line(const std::string& golfer, const std::string& score1 = "5") {
  return golfer + ",Lakeside,24/05/01," + score1 +
         ",4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,";
}

TEST_F(ImportTest, EachKindIsAppendedInFileOrder) {
  put_file("GOLFER.DAT", golfer_record("Ann Lee"));
  put_text("golfers.csv", "golfer\r\nBo Park\r\n\"Lee, \"\"Cy\"\"\"\nM\xC3\xBCller\r\n");
  Outcome run = tevora({"import", "golfers.csv"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "golfers.csv: 3 golfers added to GOLFER.DAT\n");
  EXPECT_EQ(file_bytes("GOLFER.DAT"), golfer_record("Ann Lee") + golfer_record("Bo Park") +
                                          golfer_record("Lee, \"Cy\"") + golfer_record("M\x81ller"));

  put_text(
      "courses.csv",
      "course,rating,slope,length,par_1,par_2,par_3,par_4,par_5,par_6,par_7,par_8,par_9,par_10,par_11,par_12,"
      "par_13,par_14,par_15,par_16,par_17,par_18\r\nHeron "
      "Lake,71,128,6540,4,5,3,4,4,5,3,5,4,4,3,5,3,4,4,3,5,4\r\n");
  EXPECT_EQ(tevora({"import", "courses.csv"}).code, 0);
  EXPECT_EQ(file_bytes("COURSE.DAT"), course_record("Heron Lake", "71", "128", "6540", "453445354435344354"));

  put_text("rounds.csv", kRoundsHeader + "\r\n" + round_line("Ann Lee") + "\r\n");
  EXPECT_EQ(tevora({"import", "rounds.csv", "--allow-unknown"}).code, 0);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"),
            round_record("Ann Lee", "Lakeside", "24/05/01", "544444444444444444", "222222222222222222"));
}

TEST_F(ImportTest, DerivedColumnsAreIgnored) {
  // The header of export, derived columns included: what they say plays no part.
  put_file("ROUNDS.DA2", round_record("Ann Lee", "Lakeside", "24/05/01", "5", "2"));
  put_text("mine.csv", "");
  ASSERT_EQ(tevora({"export", "rounds", "-o", "mine.csv"}).code, 0);
  std::string csv = file_bytes("mine.csv");
  csv.replace(csv.rfind(",5,0,5"), 6, ",9,9,9");  // out, in and total made wrong
  put_file("ROUNDS.DA2", "");
  put_text("mine.csv", csv);
  EXPECT_EQ(tevora({"import", "mine.csv", "--allow-unknown"}).code, 0);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), round_record("Ann Lee", "Lakeside", "24/05/01", "5", "2"));
}

// The CSV `csv` (one header line, one row, no quotes) with the row's cell of `column` set to `text`.
std::string with_cell(const std::string& csv, const std::string& column, const std::string& text) {
  auto split = [](const std::string& line) {
    std::vector<std::string> cells(1);
    for (char c : line) {
      if (c == ',')
        cells.emplace_back();
      else
        cells.back().push_back(c);
    }
    return cells;
  };
  std::size_t header_end = csv.find("\r\n"), row_end = csv.find("\r\n", header_end + 2);
  std::vector<std::string> header = split(csv.substr(0, header_end));
  std::vector<std::string> row = split(csv.substr(header_end + 2, row_end - header_end - 2));
  row[(std::size_t)(std::find(header.begin(), header.end(), column) - header.begin())] = text;
  std::string line;
  for (const std::string& cell : row) line += (line.empty() ? "" : ",") + cell;
  return csv.substr(0, header_end + 2) + line + csv.substr(row_end);
}

TEST_F(ImportTest, HoleValueColumnsAreCheckedOnEveryCard) {
  // A full card, a nine-hole one and one with a two-digit score: each exported, one derived
  // cell changed (or none), imported again; the round comes back as it was.
  const std::string full = round_record("Ann Lee", "Lakeside", "24/05/01", "544444444444444444",
                                        "222222222222222223"),
                    nine = round_record("Ann Lee", "Lakeside", "24/05/01", "544444444", "222222222"),
                    long_hole = round_record("Ann Lee", "Lakeside", "24/05/01", "54444444444444444", "2");
  std::string ten = long_hole;
  ten.replace(75 + 17 * 3, 2, "10");  // hole 18's score
  const std::string note = "tevora: mine.csv:2: warning: ";
  const std::string kept = " (a derived column is not imported)\n";
  struct Case {
    const char* what;
    std::string round, column, text, err;
  } cases[] = {
      {"full card as exported", full, "", "", ""},
      {"full card, a putts value changed", full, "putts_18_value", "2",
       note + "putts_18_value: 2, where the stored columns give 3" + kept},
      {"full card, a score value emptied", full, "score_1_value", "",
       note + "score_1_value: empty, where the stored columns give 5" + kept},
      {"full card, the holes changed", full, "holes", "17",
       note + "holes: 17, where the stored columns give 18" + kept},
      {"full card, the digits of a sum swapped", full, "out", "73",
       note + "out: 73, where the stored columns give 37" + kept},
      {"full card, a sum not a number", full, "in", "3x",
       note + "in: 3x, where the stored columns give 36" + kept},
      {"full card, a sum with a leading zero", full, "total", "073", ""},
      {"full card, a sum with a sign", full, "in", "+36", ""},
      {"nine holes as exported", nine, "", "", ""},
      {"nine holes, a value where no score is", nine, "score_12_value", "4",
       note + "score_12_value: 4, where the stored columns give empty" + kept},
      {"nine holes, a score value changed", nine, "score_3_value", "5",
       note + "score_3_value: 5, where the stored columns give 4" + kept},
      {"two-digit score as exported", ten, "", "", ""},
      {"two-digit score, its value changed", ten, "score_18_value", "1",
       note + "score_18_value: 1, where the stored columns give 10" + kept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put_file("ROUNDS.DA2", c.round);
    ASSERT_EQ(tevora({"export", "rounds", "-o", "mine.csv"}).code, 0);
    std::string csv = file_bytes("mine.csv");
    if (!c.column.empty()) put_text("mine.csv", with_cell(csv, c.column, c.text));
    put_file("ROUNDS.DA2", "");
    Outcome run = tevora({"import", "mine.csv", "--allow-unknown"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(file_bytes("ROUNDS.DA2"), c.round);
  }
}

TEST_F(ImportTest, CheckOnlyWritesNothing) {
  put_text("rounds.csv", kRoundsHeader + "\n" + round_line("Ann Lee") + "\n" + round_line("Bo Park") + "\n");
  Outcome run = tevora({"import", "rounds.csv", "--check", "--allow-unknown"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "rounds.csv: 2 rounds, all good\n");
  EXPECT_FALSE(file_there("ROUNDS.DA2"));
}

// "-" reads standard input, as from `tevora export -o - | tevora -C other import -`; it is named
// "standard input" in what import says.
TEST_F(ImportTest, DashReadsStandardInput) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string input;
    int code;
    std::string out, err, golfers;
  } cases[] = {
      {"two golfers",
       {"import", "-"},
       "golfer\r\nBo Park\r\nCy Dunn\r\n",
       0,
       "standard input: 2 golfers added to GOLFER.DAT\n",
       "",
       golfer_record("Ann Lee") + golfer_record("Bo Park") + golfer_record("Cy Dunn")},
      {"checked only",
       {"import", "-", "--check"},
       "golfer\nBo Park\n",
       0,
       "standard input: 1 golfers, all good\n",
       "",
       golfer_record("Ann Lee")},
      {"a bad row",
       {"import", "-"},
       "golfer\nBo Park\nBo,Park\n",
       2,
       "",
       "tevora: standard input:3: 2 columns where the header has 1\n",
       golfer_record("Ann Lee")},
      {"nothing",
       {"import", "-"},
       "",
       2,
       "",
       "tevora: standard input: no header row\n",
       golfer_record("Ann Lee")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put_file("GOLFER.DAT", golfer_record("Ann Lee"));
    Outcome run = tevora_fed(c.args, c.input);
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(file_bytes("GOLFER.DAT"), c.golfers);
  }
}

TEST_F(ImportTest, AShortLastRecordIsCompletedFirst) {
  put_file("GOLFER.DAT", "Ann");
  put_text("golfers.csv", "golfer\nBo Park\n");
  EXPECT_EQ(tevora({"import", "golfers.csv"}).code, 0);
  EXPECT_EQ(file_bytes("GOLFER.DAT"), golfer_record("Ann") + golfer_record("Bo Park"));
}

TEST_F(ImportTest, SampleDataComesBackByteForByte) {
  // The score keeper's own files, as make run makes them.
  std::string make = "python3 " TEVORA_SOURCE_DIR "/scripts/make-sample-data.py . >/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  mkdir("copy", 0755);
  expect_round_trip("golfers", "GOLFER.DAT");
  expect_round_trip("courses", "COURSE.DAT");
  expect_round_trip("rounds", "ROUNDS.DA2");
}

TEST_F(ImportTest, OddRecordsComeBackByteForByte) {
  std::string behind = golfer_record("Ann");
  behind[20] = 'z';
  std::string converted = round_record("Old Timer", "Lakeside", "89/07/04", "544444444444444444", "");
  converted.replace(129, 2, "73");  // the old total text of a converted round
  std::string odd_scores = round_record("Ann", "Lake\x01side", "\xFF\xFE", "x 12", "9-");
  odd_scores[187] = '\x7F';
  put_file("GOLFER.DAT",
           behind + golfer_record("Ann Lee") + std::string(35, '\xDB') + golfer_record(",\"\r"));
  put_file("COURSE.DAT",
           course_record("Heron Lake", "7x", "", "6540", "4 5") + course_record("\xA4", "", "", "", ""));
  put_file("ROUNDS.DA2", converted + odd_scores);
  mkdir("copy", 0755);
  expect_round_trip("golfers", "GOLFER.DAT");
  expect_round_trip("courses", "COURSE.DAT");
  expect_round_trip("rounds", "ROUNDS.DA2", "--allow-unknown");  // "Old Timer" is no golfer
}

// Every byte a name can hold comes back from export and import under each code page, also one
// that the code page gives no character (0x81 in 1252): such a field takes the raw form.
TEST_F(ImportTest, EveryByteComesBackUnderEachCodePage) {
  std::string golfers;
  for (int b = 1; b < 256; b++) golfers += golfer_record(("M" + std::string(1, (char)b) + "ller").c_str());
  put_file("GOLFER.DAT", golfers);
  mkdir("copy", 0755);
  for (const char* page : {"437", "850", "1252"}) {
    SCOPED_TRACE(page);
    set_env("OS2_CODEPAGE", page);
    std::remove("copy/GOLFER.DAT");
    ASSERT_EQ(tevora({"export", "golfers", "-o", "golfers.csv"}).code, 0);
    Outcome in = tevora({"-C", "copy", "import", "../golfers.csv"});
    ASSERT_EQ(in.code, 0) << in.err;
    EXPECT_EQ(file_bytes("copy/GOLFER.DAT"), golfers);
  }
}

TEST_F(ImportTest, BadInputStopsWithTheLineAndChangesNothing) {
  const std::string header = kRoundsHeader + "\n";
  const std::string good = round_line("Ann Lee") + "\n";
  struct Case {
    const char* what;
    std::string csv;
    const char* says;
  } cases[] = {
      {"wrong column count", header + good + "Ann Lee,Lakeside\n",
       "bad.csv:3: 2 columns where the header has 41"},
      {"a name too long", header + good + good + round_line(std::string(35, 'a')) + "\n",
       "bad.csv:4: golfer: too long for its field (at most 34 characters)"},
      {"a text code page 437 cannot hold", header + round_line("\xC5\x81ukasz") + "\n",
       "bad.csv:2: golfer: a text that code page CP437 cannot hold"},
      {"not UTF-8", header + round_line("\xFF") + "\n",
       "bad.csv:2: golfer: a text that code page CP437 cannot hold"},
      {"a score that does not fit", header + round_line("Ann", "123") + "\n",
       "bad.csv:2: score_1: too long for its field (at most 2 characters)"},
      {"a score that is no number", header + round_line("Ann", "x") + "\n",
       "bad.csv:2: score_1: not a whole number"},
      {"a control character", header + round_line("Ann\x01") + "\n",
       "bad.csv:2: golfer: a control character"},
      {"a raw form cut short",
       header +
           round_line("\xC2\xA4"
                      "41") +
           "\n",
       "bad.csv:2: golfer: a raw field that is not 70 hexadecimal digits"},
      {"a quote left open", header + good + "\"Ann Lee,Lakeside\n" + good,
       "bad.csv:3: a quoted field is not closed"},
      {"a quote out of place", header + "An\"n" + good, "bad.csv:2: a quote out of place"},
      {"a NUL byte", header + good + "Ann" + std::string(1, '\0') + good, "bad.csv:3: a NUL byte"},
      {"a line of a megabyte", header + round_line(std::string(1 << 20, 'a')) + "\n",
       "bad.csv:2: a row longer than any of golfers, courses or rounds (at most "},
      {"a megabyte without a line end", header + good + std::string(1 << 20, 'a'),
       "bad.csv:3: a row longer than any of golfers, courses or rounds (at most "},
      {"a quoted field of many lines", header + "\"" + std::string(1 << 16, '\n'),
       "bad.csv:2: a row longer than any of golfers, courses or rounds (at most "},
      {"zeros after a good header", header + std::string(1 << 20, '\0'), "bad.csv:2: a NUL byte"},
      {"an unknown header", "name,club\nAnn,Lakeside\n", "bad.csv:1: the header row is not that of golfers"},
      {"the header alone of a round cut short", "golfer,course\n", "bad.csv:1: the header row"},
      {"an empty file", "", "bad.csv: no header row"},
      {"a multi-line quoted name", header + "\"Ann\nLee\"" + good.substr(good.find(',')),
       "bad.csv:2: golfer: a control character"},
  };
  put_file("ROUNDS.DA2", round_record("Ann Lee", "Lakeside", "24/05/01", "5", "2"));
  const std::string before = file_bytes("ROUNDS.DA2");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put_text("bad.csv", c.csv);
    for (bool check : {true, false}) {
      Outcome run = check ? tevora({"import", "bad.csv", "--check", "--allow-unknown"})
                          : tevora({"import", "bad.csv", "--allow-unknown"});
      EXPECT_EQ(run.code, 2);
      EXPECT_EQ(run.err.find(std::string("tevora: ") + c.says), 0u) << run.err;
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(file_bytes("ROUNDS.DA2"), before);
    }
  }
}

TEST_F(ImportTest, ThePreviousFileIsKeptAsTheBackup) {
  put_file("GOLFER.DAT", golfer_record("Ann Lee"));
  put_file("GOLFER.BAK", "an older backup");
  put_text("golfers.csv", "golfer\nBo Park\n");
  EXPECT_EQ(tevora({"import", "golfers.csv"}).code, 0);
  EXPECT_EQ(file_bytes("GOLFER.DAT"), golfer_record("Ann Lee") + golfer_record("Bo Park"));
  EXPECT_EQ(file_bytes("GOLFER.BAK"), golfer_record("Ann Lee"));
  // A file of the header alone adds nothing and changes nothing, the backup included.
  put_text("golfers.csv", "golfer\n");
  Outcome run = tevora({"import", "golfers.csv"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "golfers.csv: 0 golfers added to GOLFER.DAT\n");
  EXPECT_EQ(file_bytes("GOLFER.DAT"), golfer_record("Ann Lee") + golfer_record("Bo Park"));
  EXPECT_EQ(file_bytes("GOLFER.BAK"), golfer_record("Ann Lee"));
}

TEST_F(ImportTest, ABadRowFarIntoALargeFileChangesNothing) {
  // The rows before it (megabytes of them) were read and written to NEW.DAT already: the import
  // stops there, and the data file and its backup stay as they were.
  std::string csv = kRoundsHeader + "\n";
  for (int i = 0; i < 20000; i++) csv += round_line("Golfer " + std::to_string(i)) + "\n";
  for (const char* bad : {"Ann,Lakeside\n", "\"Ann"}) {
    SCOPED_TRACE(bad);
    put_file("ROUNDS.DA2", round_record("Ann Lee", "Lakeside", "24/05/01", "5", "2"));
    put_file("ROUNDS.BAK", "the backup");
    put_text("big.csv", csv + bad + round_line("Bo Park") + "\n");
    Outcome run = tevora({"import", "big.csv", "--allow-unknown"});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err.find("tevora: big.csv:20002: "), 0u) << run.err;
    EXPECT_EQ(file_bytes("ROUNDS.DA2"), round_record("Ann Lee", "Lakeside", "24/05/01", "5", "2"));
    EXPECT_EQ(file_bytes("ROUNDS.BAK"), "the backup");
    EXPECT_FALSE(file_there("NEW.DAT"));
  }
}

// Writes the CSV to the FIFO `name` in two parts, a second and a half apart: an import that
// reads it takes that long.
void feed_slowly(const char* name, const std::string& first, const std::string& second) {
  int fd = open(name, O_WRONLY);
  for (const std::string* part : {&first, &second}) {
    if (part == &second) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    for (std::size_t at = 0; at < part->size();) {
      ssize_t n = write(fd, part->data() + at, part->size() - at);
      if (n <= 0) break;
      at += (std::size_t)n;
    }
  }
  close(fd);
}

TEST_F(ImportTest, ProgressOnATerminalOnlyAndOnlyAfterASecond) {
  // The CSV comes through a FIFO, as from `tevora import <(...)`: it has no size, so the line
  // names the work alone.
  ASSERT_EQ(mkfifo("slow.csv", 0600), 0);
  std::string first = kRoundsHeader + "\n", second;
  for (int i = 0; i < 1000; i++) first += round_line("Ann Lee") + "\n";
  for (int i = 0; i < 1000; i++) second += round_line("Bo Park") + "\n";
  Outcome run = tevora_on_terminal({"import", "slow.csv", "--allow-unknown", "--keep-duplicates"},
                                   [&] { feed_slowly("slow.csv", first, second); });
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "slow.csv: 2000 rounds added to ROUNDS.DA2\n");
  EXPECT_NE(run.err.find("\rtevora: import ..."), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("\r\033[K"), std::string::npos) << "the line is cleared at the end";
  EXPECT_EQ(file_bytes("ROUNDS.DA2").size(), 2000u * 191);
  // The same with standard error not a terminal: nothing but the result.
  std::thread feeder(feed_slowly, "slow.csv", first, second);
  run = tevora({"import", "slow.csv", "--allow-unknown", "--keep-duplicates"});
  feeder.join();
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(file_bytes("ROUNDS.DA2").size(), 4000u * 191);
}

TEST_F(ImportTest, UnreadableFilesAndFoldersChangeNothing) {
  mkdir("folder.csv", 0755);
  put_text("golfers.csv", "golfer\nBo Park\n");
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"import", "missing.csv"}, "missing.csv: cannot be read"},
      {{"import", "folder.csv"}, "folder.csv: is a folder"},
      {{"-C", "no/such/folder", "import", "golfers.csv"}, "no/such/folder"},
      {{"import"}, "file is required"},
      {{"import", "golfers.csv", "--force"}, "--force"},
  };
  put_file("GOLFER.DAT", golfer_record("Ann Lee"));  // what a fault would damage
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    Outcome run = tevora(c.args);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(file_bytes("GOLFER.DAT"), golfer_record("Ann Lee"));
    EXPECT_FALSE(file_there("GOLFER.BAK"));
  }
}

// Input without line ends is refused at its first NUL, or once it is longer than any row, not
// kept until memory runs out.
TEST_F(ImportTest, EndlessInputIsRefusedAtOnce) {
  Outcome run = tevora({"import", "/dev/zero"});
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.err, "tevora: /dev/zero:1: a NUL byte, which no text holds\n");
  EXPECT_FALSE(file_there("GOLFER.DAT"));
}

// A data, backup or working file of the folder is never read as the CSV: a rewrite would put the
// data file in its place (a backup) or empty it first (NEW.DAT). Caught by name in any case, by
// a link, by another spelling, and beside a data file that is a link into another folder.
TEST_F(ImportTest, TheFoldersOwnFilesAreNoInput) {
  const std::string csv = "golfer\nBo Park\n";
  mkdir("sync", 0755);
  mkdir("sub", 0755);
  put_file("GOLFER.DAT", golfer_record("Ann Lee"));
  put_file("sync/ROUNDS.DA2", round_record("Ann Lee", "Lakeside", "24/05/01", "5", "2"));
  ASSERT_EQ(symlink("sync/ROUNDS.DA2", "ROUNDS.DA2"), 0);
  for (const char* name : {"NEW.DAT", "GOLFER.BAK", "rounds.bak", "ROUNDS.CNV", "sync/NEW.DAT"})
    put_text(name, csv);
  ASSERT_EQ(symlink("GOLFER.BAK", "mine.csv"), 0);
  struct Case {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"import", "NEW.DAT"}, "NEW.DAT: is the data folder's NEW.DAT"},
      {{"import", "GOLFER.BAK"}, "GOLFER.BAK: is the data folder's GOLFER.BAK"},
      {{"import", "rounds.bak"}, "rounds.bak: is the data folder's rounds.bak"},
      {{"import", "ROUNDS.CNV"}, "ROUNDS.CNV: is the data folder's ROUNDS.CNV"},
      {{"import", "mine.csv"}, "mine.csv: is the data folder's GOLFER.BAK"},
      {{"import", "sub/../NEW.DAT"}, "sub/../NEW.DAT: is the data folder's NEW.DAT"},
      {{"import", "sync/NEW.DAT"}, "sync/NEW.DAT: is the data folder's NEW.DAT"},
      // Named as -C resolved it.
      {{"-C", "sync", "import", "NEW.DAT"},
       std::filesystem::current_path().string() + "/sync/NEW.DAT: is the data folder's NEW.DAT"},
      {{"import", "GOLFER.DAT"}, "GOLFER.DAT: is the data folder's GOLFER.DAT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    Outcome run = tevora(c.args);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "tevora: " + c.says + ", not a CSV file (import reads what export wrote)\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(file_bytes("GOLFER.DAT"), golfer_record("Ann Lee"));
    EXPECT_EQ(file_bytes("sync/ROUNDS.DA2"), round_record("Ann Lee", "Lakeside", "24/05/01", "5", "2"));
    for (const char* name : {"NEW.DAT", "GOLFER.BAK", "rounds.bak", "ROUNDS.CNV", "sync/NEW.DAT"})
      EXPECT_EQ(file_bytes(name), csv) << name;
    EXPECT_FALSE(file_there("ROUNDS.BAK"));
    EXPECT_FALSE(file_there("sync/ROUNDS.BAK"));
  }
}

// What stops an import is named: NEW.DAT or a backup that a folder has taken or another import
// holds, a loop of links; the data file stays as it was.
TEST_F(ImportTest, AFailedImportNamesTheFileInTheWay) {
  put_text("golfers.csv", "golfer\nBo Park\n");
  struct Case {
    const char* what;
    std::function<void()> set_up, take_down;
    const char* says;
  } cases[] = {
      {"a folder named NEW.DAT", [] { mkdir("NEW.DAT", 0755); }, [] { rmdir("NEW.DAT"); },
       "NEW.DAT is a folder, not a file."},
      {"a folder named GOLFER.BAK", [] { mkdir("GOLFER.BAK", 0755); }, [] { rmdir("GOLFER.BAK"); },
       "GOLFER.BAK is a folder, not a file."},
      {"NEW.DAT held by another import", [] { put_text("NEW.DAT", ""); }, [] { std::remove("NEW.DAT"); },
       "NEW.DAT is in use by another program."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put_file("GOLFER.DAT", golfer_record("Ann Lee"));
    c.set_up();
    bool hold = std::string(c.what).find("held") != std::string::npos;
    held_file held{};
    if (hold) held = hold_deny_write("NEW.DAT");
    Outcome run = tevora({"import", "golfers.csv"});
    if (hold) release_held(held);
    c.take_down();
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "tevora: GOLFER.DAT: nothing imported: " + std::string(c.says) + "\n");
    EXPECT_EQ(file_bytes("GOLFER.DAT"), golfer_record("Ann Lee"));
  }
  // A data file that is a link in a loop of links.
  std::remove("GOLFER.DAT");
  ASSERT_EQ(symlink("loop.lnk", "GOLFER.DAT"), 0);
  ASSERT_EQ(symlink("GOLFER.DAT", "loop.lnk"), 0);
  // It is read first for the records it holds, unless duplicates are kept.
  Outcome run = tevora({"import", "golfers.csv"});
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.err,
            "tevora: GOLFER.DAT: cannot be opened: GOLFER.DAT is a link in a loop of links that leads to no "
            "file.\n");
  run = tevora({"import", "golfers.csv", "--keep-duplicates"});
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.err,
            "tevora: GOLFER.DAT: nothing imported: GOLFER.DAT is a link in a loop of links that leads to no "
            "file.\n");
}

TEST_F(ImportTest, AFileInUseIsLeftAlone) {
  put_file("GOLFER.DAT", golfer_record("Ann Lee"));
  put_text("golfers.csv", "golfer\nBo Park\n");
  held_file held = hold_deny_write("GOLFER.DAT");
  Outcome run = tevora({"import", "golfers.csv"});
  release_held(held);
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find("GOLFER.DAT: nothing imported: GOLFER.DAT is in use by another program."),
            std::string::npos)
      << run.err;
  EXPECT_EQ(file_bytes("GOLFER.DAT"), golfer_record("Ann Lee"));
}

}  // namespace
