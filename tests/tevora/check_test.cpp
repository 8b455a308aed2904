// tevora check, run as a user runs it: each kind of damage found and said in one line, the exit
// codes, and --repair, which only completes a short last record and keeps every byte else.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tevora_fixture.h"

namespace {

// Each test writes data files into the current directory, runs `tevora check` with or without
// --repair, and compares its exit code, its output and the bytes of the files afterwards. clean()
// builds a set of files without findings, a test damages that set in memory, and put() writes it
// out; the set in memory then serves as the record of what the files held before the run. The
// expected exit codes are 0 when nothing is left to report, 1 when findings remain, and 2 when the
// work could not be done.
class CheckTest : public TevoraTest {};

// Eighteen fours, one per hole, which add up to 72; used for pars, scores and putts alike.
const char* kPar72 = "444444444444444444";

// The whole contents of the three data files, held in memory so that a test can damage them by
// byte offset and compare with them after the run.
struct Files {
  std::string golfers, courses, rounds;
};

// A clean folder: two golfers, a course, rounds of both (one a nine-hole card, one with a hole
// not played).
Files clean() {
  // The damage below relies on this order: Ann Lee's round is record 1 at byte 0, and Bo Park's
  // are records 2 and 3 at bytes 191 and 382. In record 3 hole 5 is the blank one, and its putts
  // are all empty.
  return {golfer_record("Ann Lee") + golfer_record("Bo Park"),
          course_record("Lakeside", "70", "113", "6500", kPar72),
          round_record("Ann Lee", "Lakeside", "24/05/01", kPar72, kPar72) +
              round_record("Bo Park", "Lakeside", "24/05/02", "444444444", "222222222") +
              round_record("Bo Park", "Lakeside", "24/05/03", "4444 4444444444444", "")};
}

// Replaces all three files, so nothing of an earlier case's damage stays on disk.
void put(const Files& f) {
  put_file("GOLFER.DAT", f.golfers);
  put_file("COURSE.DAT", f.courses);
  put_file("ROUNDS.DA2", f.rounds);
}

TEST_F(CheckTest, FindsEachKindOfDamage) {
  // A name that fills all 35 bytes leaves no room for a zero byte; the expected message shows such
  // a name as its bytes in hexadecimal behind a currency sign.
  std::string hex5a;  // 35 times 'Z' in hexadecimal
  for (int i = 0; i < 35; i++) hex5a += "5A";
  // Offsets count from the start of the file: score_3 of record 1 is at 75 + 3 * 2 = 81, score_1
  // of record 2 at 191 + 75 = 266, and putts_2 of record 2 at 191 + 133 + 3 = 327. Damage to one
  // file may show up in another: taking Bo Park off the roster is reported for both of his rounds.
  struct Case {
    const char* what;
    void (*damage)(Files&);
    std::string says;
    const char* hint = "";  // on standard error
  } cases[] = {
      {"nothing", [](Files&) {}, ""},
      {"a golfer file cut short", [](Files& f) { f.golfers += "Cy"; },
       "GOLFER.DAT: 72 bytes are not a whole number of 35-byte records: the last record has only 2 bytes\n",
       "tevora: GOLFER.DAT: 'tevora check --repair' completes its short last record\n"},
      {"a name without its terminator", [](Files& f) { f.golfers += std::string(35, 'Z'); },
       "GOLFER.DAT record 3: golfer name \xC2\xA4" + hex5a + " has no terminator\n"},
      {"a score that is no number", [](Files& f) { f.rounds[75 + 3 * 2] = 'x'; },
       "ROUNDS.DA2 record 1: score_3 holds \"x\", not a number\n"},
      {"a par that is no number", [](Files& f) { f.courses[52] = '?'; },
       "COURSE.DAT record 1: par_1 holds \"?\", not a number\n"},
      {"a round of a golfer not in the roster", [](Files& f) { f.golfers = golfer_record("Ann Lee"); },
       "ROUNDS.DA2 record 2: golfer \"Bo Park\" is not in GOLFER.DAT\n"
       "ROUNDS.DA2 record 3: golfer \"Bo Park\" is not in GOLFER.DAT\n"},
      {"a round on a course not in the roster", [](Files& f) { f.courses.clear(); },
       "ROUNDS.DA2 record 1: course \"Lakeside\" is not in COURSE.DAT\n"
       "ROUNDS.DA2 record 2: course \"Lakeside\" is not in COURSE.DAT\n"
       "ROUNDS.DA2 record 3: course \"Lakeside\" is not in COURSE.DAT\n"},
      // Values the score keeper never writes.
      {"a negative score", [](Files& f) { f.rounds.replace(191 + 75, 2, "-1"); },
       "ROUNDS.DA2 record 2: score_1: -1, a negative score\n"},
      {"more putts than the score", [](Files& f) { f.rounds[191 + 133 + 3] = '5'; },
       "ROUNDS.DA2 record 2: putts_2: 5, more putts than the hole's score 4\n"},
      {"a date that names no day", [](Files& f) { f.rounds.replace(65, 8, "24/02/30"); },
       "ROUNDS.DA2 record 1: date: 24/02/30, a date that names no day\n"},
      {"a golfer of zero bytes", [](Files& f) { f.golfers += std::string(35, '\0'); },
       "GOLFER.DAT record 3: every field empty\n"},
      {"a round twice", [](Files& f) { f.rounds += f.rounds.substr(191, 191); },
       "ROUNDS.DA2 record 4: the same in every byte as record 2\n"},
      {"a golfer twice", [](Files& f) { f.golfers += golfer_record("Ann Lee"); },
       "GOLFER.DAT record 3: the name \"Ann Lee\" is record 1's too\n"},
      {"a course twice",
       [](Files& f) { f.courses += course_record("Lakeside", "71", "120", "6600", kPar72); },
       "COURSE.DAT record 2: the name \"Lakeside\" is record 1's too\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so the damages do not add up.
    Files f = clean();
    c.damage(f);
    put(f);
    Outcome run = tevora({"check"});
    // An empty `says` marks the case without damage, the one that must end with 0.
    EXPECT_EQ(run.code, c.says.empty() ? 0 : 1) << run.err;
    EXPECT_EQ(run.out, c.says);
    EXPECT_EQ(run.err, c.hint);
    // file_bytes gives `missing` for a file that is gone, so a deleted file would fail here too.
    EXPECT_EQ(file_bytes("ROUNDS.DA2"), f.rounds);  // check alone changes nothing
    EXPECT_EQ(file_bytes("GOLFER.DAT"), f.golfers);
    EXPECT_EQ(file_bytes("COURSE.DAT"), f.courses);
  }
}

// Course details of a course COURSE.DAT no longer holds, or given twice, are found too; check
// changes nothing.
TEST_F(CheckTest, FindsCourseDetailsOfGoneAndTwiceNamedCourses) {
  put(clean());
  // Lakeside is in COURSE.DAT but named twice; Gone Course is named once but is not in COURSE.DAT.
  // Each name thus gives one finding.
  const std::string side =
      "{\"format\": \"tevora course details\", \"version\": 1, \"courses\": {\"Lakeside\": {\"slope\": 120}, "
      "\"Gone Course\": {\"slope\": 99}, \"Lakeside\": {\"slope\": 121}}}\n";
  put_file("course-details.json", side);
  Outcome run = tevora({"check"});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out,
            "course-details.json: details of \"Gone Course\", which is not in COURSE.DAT\n"
            "course-details.json: details of \"Lakeside\" are given twice (the last counts)\n");
  EXPECT_EQ(file_bytes("course-details.json"), side);
  // The same file with both faults taken out: details given once for a known course are no
  // finding.
  put_file("course-details.json",
           "{\"format\": \"tevora course details\", \"version\": 1, \"courses\": "
           "{\"Lakeside\": {\"slope\": 120}}}\n");
  run = tevora({"check"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "");
}

TEST_F(CheckTest, MissingFilesAreAnEmptyFolder) {
  // No data file is written before this run, so a missing file must not count as damage.
  Outcome run = tevora({"check"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "");
}

TEST_F(CheckTest, AFolderOrFileThatCannotBeReadIsExitCodeTwo) {
  mkdir("sub", 0755);
  // A folder under the data file's name cannot be read as a file, whatever its permissions are.
  mkdir("sub/ROUNDS.DA2", 0755);
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"-C", "no/such/folder", "check"}, "no/such/folder"},
      {{"-C", "sub", "check"}, "ROUNDS.DA2: cannot be opened: ROUNDS.DA2 may not be read"},
      {{"check", "--fix"}, "--fix"},
  };
  // The exit code must be 2 and not 1, so that a caller can tell a check that could not be made
  // from one that found damage.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    Outcome run = tevora(c.args);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
}

TEST_F(CheckTest, RepairCompletesAShortLastRecordOnly) {
  // Bytes behind a name's terminator stay: the repair copies every byte of the whole records.
  std::string behind = golfer_record("Ann Lee");
  // The name ends at byte 7, so byte 30 lies in the padding; a repair that rebuilt records from
  // their texts would lose it.
  behind[30] = 'q';
  Files f = clean();
  // The sizes in the messages follow from these tails: 2 * 35 + 2 = 72, 88 + 4 = 92 and 3 * 191 +
  // 3 = 576.
  f.golfers = behind + golfer_record("Bo Park") + "Cy";
  f.courses += "Pine";
  f.rounds += "Ann";
  put(f);
  Outcome run = tevora({"check", "--repair"});
  // Still 1 after a successful repair, because the completed round record has no date, no course
  // and a golfer not in the roster.
  EXPECT_EQ(run.code, 1);
  // The order is part of the expectation: short records first, then findings within the records,
  // then the repairs. The short round is already judged as record 4, with its absent bytes taken
  // as empty fields.
  EXPECT_EQ(
      run.out,
      "GOLFER.DAT: 72 bytes are not a whole number of 35-byte records: the last record has only 2 bytes\n"
      "COURSE.DAT: 92 bytes are not a whole number of 88-byte records: the last record has only 4 bytes\n"
      "ROUNDS.DA2: 576 bytes are not a whole number of 191-byte records: the last record has only 3 bytes\n"
      "ROUNDS.DA2 record 4: date: empty, a date that names no day\n"
      "ROUNDS.DA2 record 4: golfer \"Ann\" is not in GOLFER.DAT\n"
      "ROUNDS.DA2 record 4: course \"\" is not in COURSE.DAT\n"
      "GOLFER.DAT: the short last record is completed with zero bytes; the old file is GOLFER.BAK\n"
      "COURSE.DAT: the short last record is completed with zero bytes; the old file is COURSE.BAK\n"
      "ROUNDS.DA2: the short last record is completed with zero bytes; the old file is ROUNDS.BAK\n");
  EXPECT_EQ(run.err, "");
  // golfer_record("Cy") is "Cy" and 33 zero bytes, just what completing the short record must
  // give.
  EXPECT_EQ(file_bytes("GOLFER.DAT"), behind + golfer_record("Bo Park") + golfer_record("Cy"));
  EXPECT_EQ(file_bytes("GOLFER.BAK"), f.golfers);
  EXPECT_EQ(file_bytes("COURSE.DAT"), f.courses + std::string(88 - 4, '\0'));
  EXPECT_EQ(file_bytes("COURSE.BAK"), f.courses);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), f.rounds + std::string(191 - 3, '\0'));
  EXPECT_EQ(file_bytes("ROUNDS.BAK"), f.rounds);
  // Afterwards the short records are gone; what was found in them stays.
  Outcome again = tevora({"check"});
  // "Cy" and "Pine" became whole records with a name, so they give no finding; the round's three
  // remain.
  EXPECT_EQ(again.out,
            "ROUNDS.DA2 record 4: date: empty, a date that names no day\n"
            "ROUNDS.DA2 record 4: golfer \"Ann\" is not in GOLFER.DAT\n"
            "ROUNDS.DA2 record 4: course \"\" is not in COURSE.DAT\n");
}

TEST_F(CheckTest, RepairOfAWholeFileLeavesItAndItsBackupAlone) {
  Files f = clean();
  // The golfer file is the only short one; the other two must be neither rewritten nor backed up.
  f.golfers += "Cy";
  put(f);
  // Marked backups, because a needless repair would replace them with the present files.
  put_file("COURSE.BAK", "the previous courses");
  put_file("ROUNDS.BAK", "the previous rounds");
  Outcome run = tevora({"check", "--repair"});
  // Unlike in the test before, the completed record "Cy" has nothing else wrong with it.
  EXPECT_EQ(run.code, 0);  // all it found is repaired
  EXPECT_EQ(
      run.out,
      "GOLFER.DAT: 72 bytes are not a whole number of 35-byte records: the last record has only 2 bytes\n"
      "GOLFER.DAT: the short last record is completed with zero bytes; the old file is GOLFER.BAK\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(file_bytes("COURSE.DAT"), f.courses);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), f.rounds);
  EXPECT_EQ(file_bytes("COURSE.BAK"), "the previous courses");
  EXPECT_EQ(file_bytes("ROUNDS.BAK"), "the previous rounds");
}

TEST_F(CheckTest, RepairOfAFileInUseLeavesItAlone) {
  Files f = clean();
  f.golfers += "Cy";
  put(f);
  // Taken before the run and released after it, so the file is in use for as long as tevora works.
  held_file held = hold_deny_write("GOLFER.DAT");
  Outcome run = tevora({"check", "--repair"});
  release_held(held);
  // 2 because the repair could not be done, although the damage itself would give 1.
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find(
                "GOLFER.DAT: not repaired, the file is as it was: GOLFER.DAT is in use by another program."),
            std::string::npos)
      << run.err;
  EXPECT_EQ(file_bytes("GOLFER.DAT"), f.golfers);
  // A repair that was not made must leave no backup behind either.
  EXPECT_FALSE(file_there("GOLFER.BAK"));
}

TEST_F(CheckTest, RepairOfACleanFolderChangesNothing) {
  put(clean());
  // One backup is there and two are not, so the test sees both an overwritten backup and a newly
  // made one.
  put_file("GOLFER.BAK", "the previous golfers");
  Outcome run = tevora({"check", "--repair"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "");
  // clean() gives the same bytes at each call, so a fresh set can stand for what was written.
  EXPECT_EQ(file_bytes("GOLFER.DAT"), clean().golfers);
  EXPECT_EQ(file_bytes("COURSE.DAT"), clean().courses);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), clean().rounds);
  EXPECT_EQ(file_bytes("GOLFER.BAK"), "the previous golfers");
  EXPECT_FALSE(file_there("COURSE.BAK"));
  EXPECT_FALSE(file_there("ROUNDS.BAK"));
}

}  // namespace
