// The data command when a read of a data file fails part-way (the layer's read-fault hook): the
// command stops with the file and the reason, and leaves no output half-made.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "doscalls/faults/doscalls_faults.h"
#include "support/data_dir.h"
#include "tevora/check_command.h"
#include "tevora/data_folder.h"
#include "tevora/export_command.h"
#include "tevora/figures_command.h"

namespace {

class TevoraReadFaults : public DataDirTest {
 protected:
  void TearDown() override {
    TvxTestResetFaults();
    DataDirTest::TearDown();
  }
};

std::set<std::string> folder_names() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    names.insert(entry.path().filename().string());
  return names;
}

TEST_F(TevoraReadFaults, EachCommandStopsWithTheFileAndTheReasonAndMakesNoOutput) {
  std::string rounds;
  for (int i = 0; i < 3000; i++)
    rounds += round_record("Ann Lee", "Lakeside", "24/05/01", "545434543454345434", "212121212121212121");
  put_file("ROUNDS.DA2", rounds);
  put_file("GOLFER.DAT", golfer_record("Ann Lee"));
  put_file("COURSE.DAT", course_record("Lakeside", "70", "113", "6500", "444444444444444444"));
  put_file("rounds.csv", "the previous export\n");
  const std::set<std::string> before = folder_names();
  struct Case {
    const char* command;
    std::function<void()> run;
  } cases[] = {
      {"export", [] { tevora::run_export(tevora::rounds_kind(), tevora::Format::kCsv, "rounds.csv"); }},
      {"check", [] { tevora::run_check(false); }},
      {"index", [] { tevora::run_index("Ann Lee", false, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    TvxTestFailReads(191 * 1000 + 7, ERROR_READ_FAULT);  // past the first block, within a record
    std::string said = "(nothing thrown)";
    int code = 0;
    try {
      c.run();
    } catch (const tevora::Failure& failure) {
      said = failure.what();
      code = failure.exit_code;
    }
    TvxTestResetFaults();
    EXPECT_EQ(said,
              "ROUNDS.DA2: cannot be read: the disk that holds ROUNDS.DA2 could not be read or written.");
    EXPECT_EQ(code, 2);
    EXPECT_EQ(file_bytes("rounds.csv"), "the previous export\n");
    EXPECT_EQ(file_bytes("ROUNDS.DA2"), rounds);
    EXPECT_EQ(folder_names(), before);  // no scratch file, no backup left
  }
}

}  // namespace
