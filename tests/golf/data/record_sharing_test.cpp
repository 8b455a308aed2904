// Two score keepers on one data folder: appends and rewrites of two processes running at the same
// time. Every record whose append was reported done is in the file exactly once, every deletion
// reported done has happened, nothing reported as failed has changed anything, and no file ever
// takes another file's records through the shared scratch file NEW.DAT.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/data_dir.h"

namespace {

const int kRounds = 150;  // operations of each side

std::string name_of(const char* prefix, int i) {
  char name[32];
  std::snprintf(name, sizeof name, "%s %d", prefix, i);
  return name;
}

// Splits a file of `size`-byte records into their first fields (texts up to the first zero).
std::vector<std::string> names_in(const std::string& bytes, size_t size) {
  std::vector<std::string> names;
  for (size_t at = 0; at + size <= bytes.size(); at += size) names.push_back(bytes.substr(at, size).c_str());
  return names;
}

BOOL keep_other_golfer(const void* record, void* name) {
  return !field_equals_text(((const golfertype*)record)->name, sizeof golferinfo.name, (PCSZ)name);
}

BOOL keep_other_course(const void* record, void* name) {
  return !field_equals_text(((const coursetype*)record)->coursename, 40, (PCSZ)name);
}

// Starts `work(i)` for i in 0..kRounds-1 in a forked child, which reports each result on *fd.
template <typename Work>
void in_child(Work work, pid_t* pid, int* fd) {
  int p[2];
  EXPECT_EQ(pipe(p), 0);
  *pid = fork();
  if (*pid == 0) {
    close(p[0]);
    for (int i = 0; i < kRounds; i++) {
      char ok = work(i) == NO_ERROR ? 'y' : 'n';
      if (write(p[1], &ok, 1) != 1) _exit(1);
    }
    _exit(0);
  }
  close(p[1]);
  *fd = p[0];
}

// What each call of the child reported (true: NO_ERROR), once the child has ended.
std::vector<bool> child_results(pid_t pid, int fd) {
  std::vector<bool> results;
  char ok;
  while (read(fd, &ok, 1) == 1) results.push_back(ok == 'y');
  close(fd);
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return results;
}

std::string golfer_of(int i) { return golfer_record(name_of("Drop", i).c_str()); }
std::string course_of(int i) {
  return course_record(name_of("Drop", i).c_str(), "72", "113", "6000", "444444444444444444");
}
std::string keep_course() { return course_record("Keep Course", "70", "120", "6100", "333333333333333333"); }

// The file before the last deletion reported done: the records not deleted before it, and the
// kept one; `missing` when no deletion was done.
std::string before_last(const std::vector<bool>& deleted, std::string (*record_of)(int),
                        const std::string& kept) {
  int last = -1;
  for (int i = 0; i < (int)deleted.size(); i++)
    if (deleted[i]) last = i;
  if (last < 0) return missing;
  std::string bytes;
  for (int i = 0; i < (int)deleted.size(); i++)
    if (!(deleted[i] && i < last)) bytes += record_of(i);
  return bytes + kept;
}

// A deletion tried up to 20 times while the other process keeps the scratch file busy, so that
// both sides make progress and their rewrites interleave.
template <typename Rewrite>
APIRET with_retries(Rewrite rewrite) {
  APIRET rc = NO_ERROR;
  for (int attempt = 0; attempt < 20; attempt++) {
    rc = rewrite();
    if (rc != ERROR_SHARING_VIOLATION) break;
    usleep(200);
  }
  return rc;
}

class TwoProcesses : public DataDirTest {};

TEST_F(TwoProcesses, AppendsDuringRewritesAreNeverLost) {
  std::string start;
  for (int i = 0; i < kRounds; i++) start += golfer_record(name_of("Drop", i).c_str());
  start += golfer_record("Keep Me");
  put_file("GOLFER.DAT", start);

  pid_t pid;
  int fd;
  in_child(
      [](int i) {
        std::string record = golfer_record(name_of("New", i).c_str());
        return append_record("GOLFER.DAT", record.data(), 35);
      },
      &pid, &fd);
  std::vector<bool> deleted;
  for (int i = 0; i < kRounds; i++) {
    std::string drop = name_of("Drop", i);
    deleted.push_back(rewrite_file("GOLFER.DAT", "GOLFER.BAK", &golferinfo, sizeof golferinfo,
                                   keep_other_golfer, copy_golfer_fields, drop.data()) == NO_ERROR);
  }
  std::vector<bool> appended = child_results(pid, fd);
  ASSERT_EQ(appended.size(), (size_t)kRounds);

  std::string bytes = file_bytes("GOLFER.DAT");
  ASSERT_EQ(bytes.size() % 35, 0u);
  std::multiset<std::string> names;
  for (const std::string& n : names_in(bytes, 35)) names.insert(n);
  EXPECT_EQ(names.count("Keep Me"), 1u);
  for (int i = 0; i < kRounds; i++) {
    EXPECT_EQ(names.count(name_of("New", i)), appended[i] ? 1u : 0u) << "append " << i;
    EXPECT_EQ(names.count(name_of("Drop", i)), deleted[i] ? 0u : 1u) << "deletion " << i;
  }
  EXPECT_FALSE(file_there("NEW.DAT"));
}

TEST_F(TwoProcesses, RewritesOfTwoFilesNeverMixThroughTheScratchFile) {
  std::string golfers, courses;
  for (int i = 0; i < kRounds; i++) {
    golfers += golfer_of(i);
    courses += course_of(i);
  }
  golfers += golfer_record("Keep Me");
  courses += keep_course();
  put_file("GOLFER.DAT", golfers);
  put_file("COURSE.DAT", courses);

  pid_t pid;
  int fd;
  in_child(
      [](int i) {
        std::string drop = name_of("Drop", i);
        return with_retries([&] {
          return rewrite_file("COURSE.DAT", "COURSE.BAK", &courseinfo, sizeof courseinfo, keep_other_course,
                              copy_course_fields, drop.data());
        });
      },
      &pid, &fd);
  std::vector<bool> golfer_deleted;
  for (int i = 0; i < kRounds; i++) {
    std::string drop = name_of("Drop", i);
    golfer_deleted.push_back(with_retries([&] {
                               return rewrite_file("GOLFER.DAT", "GOLFER.BAK", &golferinfo, sizeof golferinfo,
                                                   keep_other_golfer, copy_golfer_fields, drop.data());
                             }) == NO_ERROR);
  }
  std::vector<bool> course_deleted = child_results(pid, fd);
  ASSERT_EQ(course_deleted.size(), (size_t)kRounds);

  // Each file holds exactly its own records: the starting ones less those reported deleted.
  std::string want_golfers, want_courses;
  for (int i = 0; i < kRounds; i++) {
    if (!golfer_deleted[i]) want_golfers += golfer_record(name_of("Drop", i).c_str());
    if (!course_deleted[i])
      want_courses += course_record(name_of("Drop", i).c_str(), "72", "113", "6000", "444444444444444444");
  }
  EXPECT_EQ(file_bytes("GOLFER.DAT"), want_golfers + golfer_record("Keep Me"));
  EXPECT_EQ(file_bytes("COURSE.DAT"),
            want_courses + course_record("Keep Course", "70", "120", "6100", "333333333333333333"));
  EXPECT_EQ(file_bytes("GOLFER.BAK").size() % 35, 0u);
  // Each backup holds the file as it was before the last deletion that was done.
  EXPECT_EQ(file_bytes("GOLFER.BAK"), before_last(golfer_deleted, golfer_of, golfer_record("Keep Me")));
  EXPECT_EQ(file_bytes("COURSE.BAK"), before_last(course_deleted, course_of, keep_course()));
  EXPECT_FALSE(file_there("NEW.DAT"));
}

}  // namespace
