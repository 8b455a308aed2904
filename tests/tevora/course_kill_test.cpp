// A set of course details killed at any base-service call leaves the old or the new side file whole
// (run in this process: the kill needs the test's fault hooks).
#include <gtest/gtest.h>

#include <string>

#include "support/data_dir.h"
#include "tevora/course_command.h"

namespace {

const char* const kSi = "7,15,3,11,1,17,5,13,9,8,16,4,12,2,18,6,14,10";

class CourseKill : public DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    put_file("COURSE.DAT", course_record("Lakeside", "70", "113", "6500", "444444444444444444"));
  }
};

void set_slope() {
  tevora::CourseSetOptions o;
  o.slope = "131";
  o.stroke_index = kSi;
  tevora::run_course_set("Lakeside", o);
}

// A set killed at any base-service call leaves the old or the new side file, whole.
TEST_F(CourseKill, AKillDuringASetLeavesTheOldOrTheNewFileWhole) {
  const std::string old = "{\"format\": \"tevora course details\", \"version\": 1, \"courses\": {}}\n";
  put_file("course-details.json", old);
  set_slope();
  const std::string made = file_bytes("course-details.json");
  ASSERT_NE(made, old);
  bool completed = false;
  int kills = 0;
  for (unsigned long n = 1; n < 400 && !completed; n++) {
    for (const char* name : {"course-details.json", "course-details.bak", "NEW.DAT"}) std::remove(name);
    put_file("course-details.json", old);
    completed = !run_killed_at(n, set_slope);
    kills += completed ? 0 : 1;
    std::string now = file_bytes("course-details.json");
    EXPECT_TRUE(now == old || now == made) << "killed at call " << n;
  }
  EXPECT_TRUE(completed);
  EXPECT_GT(kills, 3);
}

}  // namespace
