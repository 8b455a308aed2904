// Test support for the data files: a fresh temporary current directory per test, a child process
// that holds a file deny-write, and a child killed at a chosen base-service call. The record
// builders (records.h) and the whole-file reader and writer (host_text.h) are included here.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <sys/types.h>

#include "golf/data/datafiles.h"
#include "support/host_text.h"
#include "support/records.h"
#include "support/temp_folder.h"

// Runs each test in its own empty temporary directory, made the current directory.
class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // An environment variable changed until the end of the test.
  void set_env(const std::string& name, const std::string& value) { folder_.set_env(name, value); }

 private:
  TempFolder folder_;
};

// The worked example of the statistics in the current directory: COURSE.DAT of one course,
// "Lakeside", 18 par-4 holes rated 70; ROUNDS.DA2 of two rounds of "Ann Lee" there, one of all
// fives with two putts a hole and a nine-hole card of fours (holes 10 to 18 blank).
void put_stats_worked_example();

// A child process that opens `name` for writing with deny-write and holds it until released.
struct held_file {
  pid_t pid;
  int release_fd;  // closing it lets the child close the file and end
};
held_file hold_deny_write(const char* name);
void release_held(held_file held);

// Runs `work` in a forked child that kills itself at its n-th base-service call. Returns true
// when the child was killed, false when it ran to its end (then the test has reached the end of
// the calls the work makes).
bool run_killed_at(unsigned long n, void (*work)());
