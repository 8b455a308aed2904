// The conversion of ROUNDS.DAT when writes fail, when ROUNDS.DA2 is held by another process,
// when a stopped conversion is found at start-up, and when the program is killed at any call:
// every round must end up in ROUNDS.DA2 exactly once.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/data_dir.h"
#include "doscalls/faults/doscalls_faults.h"

namespace {

std::string present_rounds() {
  return round_record("Cy Three", "Pine Valley", "24/05/01", "545434543454345434", "212121212121212121") +
         round_record("Di Four", "Augusta", "24/05/02", "656545654565456545", "2");
}
std::string old_rounds() {
  return old_round_record("Al One", "Pine Valley", "92/06/14", "545434543454345434", "75") +
         old_round_record("Bo Two", "Augusta", "93/04/02", "6 5544654565445546", "88");
}
std::string converted_result() {
  std::string old = old_rounds();
  return present_rounds() + converted_round(old.substr(0, 133)) + converted_round(old.substr(133));
}

void set_up_start() {
  put_file("ROUNDS.DA2", present_rounds());
  put_file("ROUNDS.DAT", old_rounds());
}

void expect_converted_once(const std::string& where) {
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), converted_result()) << where;
  EXPECT_FALSE(file_there(OLD_ROUNDS_FILE)) << where;
  EXPECT_FALSE(file_there(CONVERT_SCRATCH_FILE)) << where;
  EXPECT_FALSE(file_there(CONVERT_MARKER_FILE)) << where;
}

struct write_fault {
  unsigned long budget;
  APIRET rc;
};

// Budgets: nothing, inside the copy of ROUNDS.DA2, inside the first and the last converted round.
const write_fault conversion_faults[] = {
    {0, ERROR_DISK_FULL},   {100, ERROR_DISK_FULL}, {382, ERROR_WRITE_FAULT},
    {400, ERROR_DISK_FULL}, {763, ERROR_DISK_FULL},
};

class ConversionFaults : public DataDirTest {};

TEST_F(ConversionFaults, AFailedWriteKeepsTheOldFileForTheNextStart) {
  for (const write_fault& f : conversion_faults) {
    set_up_start();
    TvxTestFailWrites(f.budget, f.rc);
    EXPECT_EQ(convert_oldroundinfo(), f.rc) << "budget " << f.budget;
    TvxTestResetFaults();
    EXPECT_EQ(file_bytes("ROUNDS.DAT"), old_rounds()) << "budget " << f.budget;
    EXPECT_EQ(file_bytes("ROUNDS.DA2"), present_rounds()) << "budget " << f.budget;
    EXPECT_FALSE(file_there(CONVERT_SCRATCH_FILE));
    EXPECT_FALSE(file_there(CONVERT_MARKER_FILE));
    EXPECT_EQ(convert_oldroundinfo(), NO_ERROR);  // the next start
    expect_converted_once("after budget " + std::to_string(f.budget));
  }
}

TEST_F(ConversionFaults, ARoundFileHeldByAnotherProcessDelaysTheConversion) {
  set_up_start();
  held_file held = hold_deny_write("ROUNDS.DA2");
  EXPECT_EQ(convert_oldroundinfo(), (APIRET)ERROR_SHARING_VIOLATION);
  release_held(held);
  EXPECT_EQ(file_bytes("ROUNDS.DAT"), old_rounds());
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), present_rounds());
  EXPECT_FALSE(file_there(CONVERT_SCRATCH_FILE));
  EXPECT_FALSE(file_there(CONVERT_MARKER_FILE));
  EXPECT_EQ(convert_oldroundinfo(), NO_ERROR);
  expect_converted_once("after the release");
}

// The files a stopped conversion can leave, and what the next start makes of them.
struct stopped_case {
  const char* what;
  bool marker;    // ROUNDS.DAT renamed to the marker
  bool scratch;   // the complete ROUNDS.CNV
  bool old_file;  // ROUNDS.DAT (the same rounds, or a new file beside the marker)
  bool replaced;  // ROUNDS.DA2 already holds the converted rounds
};

const stopped_case stopped_cases[] = {
    {"scratch written, ROUNDS.DAT not yet renamed", false, true, true, false},
    {"ROUNDS.DAT renamed, ROUNDS.DA2 not yet replaced", true, true, false, false},
    {"ROUNDS.DA2 replaced, marker not yet deleted", true, false, false, true},
};

TEST_F(ConversionFaults, TheNextStartFinishesAStoppedConversion) {
  for (const stopped_case& c : stopped_cases) {
    put_file("ROUNDS.DA2", c.replaced ? converted_result() : present_rounds());
    if (c.marker) put_file(CONVERT_MARKER_FILE, old_rounds());
    if (c.scratch) put_file(CONVERT_SCRATCH_FILE, converted_result());
    if (c.old_file) put_file("ROUNDS.DAT", old_rounds());
    EXPECT_EQ(convert_oldroundinfo(), NO_ERROR) << c.what;
    expect_converted_once(c.what);
  }
}

TEST_F(ConversionFaults, AnIncompleteScratchFileIsNeverUsed) {
  set_up_start();
  put_file(CONVERT_SCRATCH_FILE, present_rounds().substr(0, 200));
  EXPECT_EQ(convert_oldroundinfo(), NO_ERROR);
  expect_converted_once("incomplete scratch");
}

TEST_F(ConversionFaults, ANewOldFileBesideAStoppedConversionIsConvertedToo) {
  std::string later = old_round_record("Ed Five", "Augusta", "94/01/01", "444444444444444444", "72");
  put_file("ROUNDS.DA2", present_rounds());
  put_file(CONVERT_MARKER_FILE, old_rounds());
  put_file(CONVERT_SCRATCH_FILE, converted_result());
  put_file("ROUNDS.DAT", later);
  EXPECT_EQ(convert_oldroundinfo(), NO_ERROR);
  EXPECT_EQ(file_bytes("ROUNDS.DA2"), converted_result() + converted_round(later));
  EXPECT_FALSE(file_there(OLD_ROUNDS_FILE));
  EXPECT_FALSE(file_there(CONVERT_SCRATCH_FILE));
  EXPECT_FALSE(file_there(CONVERT_MARKER_FILE));
}

void convert_work() { convert_oldroundinfo(); }

// Kills a start at call n, then (when the kill left traces) each following start at every call
// in turn, then runs a start to its end; every round must then be in ROUNDS.DA2 exactly once.
TEST_F(ConversionFaults, AKillAtAnyCallNeitherLosesNorDuplicatesARound) {
  bool completed = false;
  int kills = 0;
  for (unsigned long n = 1; n < 1000 && !completed; n++) {
    set_up_start();
    completed = !run_killed_at(n, convert_work);
    if (completed) break;
    kills++;
    const char* names[4] = {ROUNDS_FILE, OLD_ROUNDS_FILE, CONVERT_MARKER_FILE, CONVERT_SCRATCH_FILE};
    std::string left[4];
    for (int i = 0; i < 4; i++) left[i] = file_bytes(names[i]);
    // A second kill during the start that puts the first one right (when there is anything to
    // put right: otherwise that start is a first start, which the outer loop covers).
    bool second_done = left[2] == missing && left[3] == missing;
    if (second_done) {
      EXPECT_EQ(convert_oldroundinfo(), NO_ERROR) << "kill at " << n;
      expect_converted_once("kill at call " + std::to_string(n));
    }
    for (unsigned long m = 1; m < 1000 && !second_done; m++) {
      for (int i = 0; i < 4; i++) {
        if (left[i] == missing)
          std::remove(names[i]);
        else
          put_file(names[i], left[i]);
      }
      second_done = !run_killed_at(m, convert_work);
      EXPECT_EQ(convert_oldroundinfo(), NO_ERROR) << "kills at " << n << " and " << m;
      expect_converted_once("kills at calls " + std::to_string(n) + " and " + std::to_string(m));
    }
  }
  EXPECT_TRUE(completed);
  EXPECT_GT(kills, 5);
  expect_converted_once("the start that ran to its end");
}

}  // namespace
