// tevora export, run as a user runs it: the CSV and JSON of golfers, courses and rounds, the raw
// form of fields that are not text, the ISO dates, and the errors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>

#include "tevora_fixture.h"

namespace {

class ExportTest : public TevoraTest {};

const char* kPar72 = "444444444444444444";

// The fields of one CSV line that holds no quoted field.
std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream s(line);
  std::string field;
  while (std::getline(s, field, ',')) fields.push_back(field);
  if (!line.empty() && line.back() == ',') fields.push_back("");
  return fields;
}

// The second line (the first record) of a CSV, without its CRLF.
std::string first_row(const std::string& csv) {
  size_t start = csv.find("\r\n") + 2;
  return csv.substr(start, csv.find("\r\n", start) - start);
}

TEST_F(ExportTest, GolferNamesAsCsvFields) {
  std::string raw_tail = golfer_record("Ann");
  raw_tail[10] = 'x';  // a byte behind the terminator
  std::string full(35, 'F'), hex46;
  for (int i = 0; i < 35; i++) hex46 += "46";  // 'F' in hexadecimal
  struct Case {
    const char* what;
    std::string record;
    std::string field;
  } cases[] = {
      {"plain", golfer_record("Ann Lee"), "Ann Lee"},
      {"no name: quoted, as an empty line is no row", golfer_record(""), "\"\""},
      {"comma and quote", golfer_record("Lee, \"Bo\""), "\"Lee, \"\"Bo\"\"\""},
      {"code page 437 to UTF-8", golfer_record("M\x81ller \xE1"), "M\xC3\xBCller \xC3\x9F"},
      {"a byte behind the terminator", raw_tail,
       "\xC2\xA4"
       "416E6E0000000000000078" +
           std::string(48, '0')},
      {"no terminator", full, "\xC2\xA4" + hex46},
      {"a control byte", golfer_record("A\x01"),
       "\xC2\xA4"
       "4101" +
           std::string(66, '0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put_file("GOLFER.DAT", c.record);
    Outcome run = tevora({"export", "golfers"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "golfer\r\n" + c.field + "\r\n");
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(ExportTest, CourseRowHasTheStoredTextsAndTheirNumbers) {
  put_file("COURSE.DAT", course_record("Heron Lake", "71", "128", "6540", "453445354435344354"));
  Outcome run = tevora({"export", "courses"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(
      run.out.substr(0, run.out.find("\r\n")),
      "course,rating,slope,length,par_1,par_2,par_3,par_4,par_5,par_6,par_7,par_8,par_9,par_10,par_11,par_12,"
      "par_13,par_14,par_15,par_16,par_17,par_18,rating_value,slope_value,length_value,par_total");
  EXPECT_EQ(first_row(run.out), "Heron Lake,71,128,6540,4,5,3,4,4,5,3,5,4,4,3,5,3,4,4,3,5,4,71,128,6540,72");
}

TEST_F(ExportTest, RoundRowOfANineHoleCard) {
  put_file("ROUNDS.DA2",
           round_record("Ann Lee", "Lakeside", "24/05/01", "456345456         ", "2 2222222         "));
  Outcome run = tevora({"export"});  // rounds unless told otherwise
  ASSERT_EQ(run.code, 0) << run.err;
  std::vector<std::string> f = split(first_row(run.out));
  ASSERT_EQ(f.size(), 82u);
  EXPECT_EQ(f[0], "Ann Lee");
  EXPECT_EQ(f[1], "Lakeside");
  EXPECT_EQ(f[2], "24/05/01");
  EXPECT_EQ(f[3], "4");  // score_1 as stored
  EXPECT_EQ(f[12], "");  // score_10: not played
  EXPECT_EQ(f[21], "");  // stored_total: zero bytes
  EXPECT_EQ(f[23], "");  // putts_2: empty
  EXPECT_EQ(f[41], "2024-05-01");
  EXPECT_EQ(f[42], "4");   // score_1_value
  EXPECT_EQ(f[51], "");    // score_10_value: no number
  EXPECT_EQ(f[61], "");    // putts_2_value
  EXPECT_EQ(f[78], "42");  // out
  EXPECT_EQ(f[79], "0");   // in: not played
  EXPECT_EQ(f[80], "42");  // total
  EXPECT_EQ(f[81], "9");   // holes: a nine-hole card, told apart from a very good round
}

TEST_F(ExportTest, OutInTotalAndHolesOfEveryFormOfCard) {
  struct Case {
    const char* scores;
    const char* out;
    const char* in;
    const char* total;
    const char* holes;
  } cases[] = {
      {"456345456456345457", "42", "43", "85", "18"},  // a full card
      {"         456345457", "0", "43", "43", "9"},    // the back nine alone
      {"4 6345456 5 345457", "37", "33", "70", "15"},  // holes left out on both nines
      {"", "0", "0", "0", "0"},                        // nothing played
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scores);
    put_file("ROUNDS.DA2", round_record("Ann Lee", "Lakeside", "24/05/01", c.scores, "222222222222222222"));
    Outcome run = tevora({"export", "rounds"});
    ASSERT_EQ(run.code, 0) << run.err;
    std::vector<std::string> f = split(first_row(run.out));
    ASSERT_EQ(f.size(), 82u);
    EXPECT_EQ(f[78], c.out);
    EXPECT_EQ(f[79], c.in);
    EXPECT_EQ(f[80], c.total);
    EXPECT_EQ(f[81], c.holes);
    for (int hole = 0; hole < 18; hole++)
      EXPECT_EQ(f[42 + hole], f[3 + hole]) << "score_" << hole + 1 << "_value";
  }
}

TEST_F(ExportTest, IsoDateOnlyWhereTheDateReadsAsOne) {
  // Two-digit years as POSIX reads them: 69 to 99 are 19xx, 00 to 68 are 20xx.
  struct Case {
    const char* date;
    const char* iso;
  } cases[] = {
      {"21/04/12", "2021-04-12"},
      {"99/12/31", "1999-12-31"},
      {"69/01/01", "1969-01-01"},
      {"68/12/31", "2068-12-31"},
      {"00/02/29", "2000-02-29"},
      {"24/02/29", "2024-02-29"},
      {"23/02/29", ""},
      {"21/13/01", ""},
      {"21/04/31", ""},
      {"21/04/00", ""},
      {"4/5/21", ""},
      {"21-04-12", ""},
      {"", ""},
      {"21/04/12x", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    put_file("ROUNDS.DA2", round_record("Ann Lee", "Lakeside", c.date, kPar72, kPar72));
    Outcome run = tevora({"export", "rounds"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(split(first_row(run.out))[41], c.iso);
  }
}

TEST_F(ExportTest, JsonHasNumbersAndNulls) {
  put_file("ROUNDS.DA2", round_record("M\x81ller", "Lakeside", "bad date", "5x4               ", kPar72));
  Outcome run = tevora({"export", "rounds", "--format", "json"});
  ASSERT_EQ(run.code, 0) << run.err;
  nlohmann::json rows = nlohmann::json::parse(run.out);
  ASSERT_EQ(rows.size(), 1u);
  const nlohmann::json& r = rows[0];
  EXPECT_EQ(r["golfer"], "M\xC3\xBCller");
  EXPECT_EQ(r["date"], "bad date");
  EXPECT_TRUE(r["date_iso"].is_null());
  EXPECT_EQ(r["score_1"], "5");
  EXPECT_EQ(r["score_1_value"], 5);
  EXPECT_EQ(r["score_2"],
            "\xC2\xA4"
            "780000");  // "x" is no number: raw form
  EXPECT_TRUE(r["score_2_value"].is_null());
  EXPECT_TRUE(r["score_4_value"].is_null());
  EXPECT_EQ(r["out"], 9);
  EXPECT_EQ(r["total"], 9);
  EXPECT_EQ(r["holes"], 2);
}

TEST_F(ExportTest, EmptyAndMissingFilesGiveTheHeaderAlone) {
  put_file("GOLFER.DAT", "");
  Outcome golfers = tevora({"export", "golfers"});
  EXPECT_EQ(golfers.code, 0);
  EXPECT_EQ(golfers.out, "golfer\r\n");
  Outcome courses = tevora({"export", "courses", "--format", "json"});
  EXPECT_EQ(courses.code, 0);
  EXPECT_EQ(nlohmann::json::parse(courses.out), nlohmann::json::array());
}

TEST_F(ExportTest, AShortLastRecordIsWrittenAsTheScoreKeeperReadsIt) {
  put_file("GOLFER.DAT", golfer_record("Ann Lee") + "Bo");
  Outcome run = tevora({"export", "golfers"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "golfer\r\nAnn Lee\r\nBo\r\n");
}

TEST_F(ExportTest, ToAFile) {
  put_file("GOLFER.DAT", golfer_record("Ann Lee"));
  Outcome run = tevora({"export", "golfers", "-o", "golfers.csv"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(file_bytes("golfers.csv"), "golfer\r\nAnn Lee\r\n");
}

// A failed export leaves the file it was to replace as it was, and removes nothing it did not make:
// a device it could not write to stays.
TEST_F(ExportTest, AFailedExportLeavesTheOutputAsItWas) {
  mkdir("ROUNDS.DA2", 0755);  // cannot be read: the export fails after its output was opened
  put_text("rounds.csv", "the previous export\n");
  Outcome run = tevora({"export", "rounds", "-o", "rounds.csv"});
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(file_bytes("rounds.csv"), "the previous export\n");

  put_file("GOLFER.DAT", golfer_record("Ann Lee"));
  if (mknod("full", S_IFCHR | 0666, makedev(1, 7)) != 0) GTEST_SKIP() << "mknod needs root";
  run = tevora({"export", "golfers", "-o", "./full"});
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.err, "tevora: ./full: writing failed\n");
  struct stat status;
  ASSERT_EQ(stat("full", &status), 0) << "the device was removed";
  EXPECT_TRUE(S_ISCHR(status.st_mode));
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(".", error))
    EXPECT_TRUE(entry.path().filename().string()[0] != '.') << "left behind: " << entry.path();
}

// An export never writes a data, backup or working file of the folder: it would empty the data
// file before reading it. Caught by name in any case, through a link and by another spelling.
TEST_F(ExportTest, TheFoldersOwnFilesAreNoOutput) {
  const std::string rounds = round_record("Ann Lee", "Lakeside", "24/05/01", "5", "2");
  put_file("ROUNDS.DA2", rounds);
  put_text("NEW.DAT", "a scratch file\n");
  mkdir("sub", 0755);
  ASSERT_EQ(symlink("ROUNDS.DA2", "rounds.csv"), 0);
  const char* outputs[] = {"ROUNDS.DA2", "rounds.da2", "rounds.csv", "sub/../ROUNDS.DA2",
                           "NEW.DAT",    "ROUNDS.BAK", "GOLFER.DAT"};
  for (const char* output : outputs) {
    SCOPED_TRACE(output);
    Outcome run = tevora({"export", "rounds", "-o", output});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err.find(std::string("tevora: ") + output + ": is the data folder's "), 0u) << run.err;
    EXPECT_EQ(file_bytes("ROUNDS.DA2"), rounds);
    EXPECT_EQ(file_bytes("NEW.DAT"), "a scratch file\n");
    EXPECT_FALSE(file_there("ROUNDS.BAK"));
    EXPECT_FALSE(file_there("GOLFER.DAT"));
  }
}

// A file replaced by an export keeps its mode, and a link to it stays a link.
TEST_F(ExportTest, AReplacedFileKeepsItsModeAndItsLink) {
  put_file("GOLFER.DAT", golfer_record("Ann Lee"));
  put_text("golfers.csv", "old\n");
  chmod("golfers.csv", 0640);
  ASSERT_EQ(symlink("golfers.csv", "linked.csv"), 0);
  Outcome run = tevora({"export", "golfers", "-o", "linked.csv"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(file_bytes("golfers.csv"), "golfer\r\nAnn Lee\r\n");
  struct stat status;
  ASSERT_EQ(lstat("linked.csv", &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  ASSERT_EQ(stat("golfers.csv", &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(ExportTest, Errors) {
  mkdir("ROUNDS.DA2", 0755);  // a folder where a data file should be: it cannot be read
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* says;
  } cases[] = {
      {{"export", "players"}, 2, "players"},
      {{"export", "--format", "xml"}, 2, "xml"},
      {{"export", "--colour"}, 2, "--colour"},
      {{"-C", "no/such/folder", "export"}, 2, "no/such/folder"},
      {{"export", "golfers", "-o", "no/such/folder/x.csv"}, 2, "no/such/folder/x.csv"},
      {{"export", "rounds"}, 2, "ROUNDS.DA2: cannot be opened: ROUNDS.DA2 may not be read"},
      {{}, 2, "subcommand"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    Outcome run = tevora(c.args);
    EXPECT_EQ(run.code, c.code);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
