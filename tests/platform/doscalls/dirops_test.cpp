// Directory entries: DosDelete, DosMove and DosCreateDir with their errors.
#include "doscalls_test_support.h"

#include <sys/stat.h>

// Runs tables of names and expected codes through DosDelete, DosMove and DosCreateDir, then checks
// on the host what changed. The rows of a table run in order on the same folder, so a row may
// depend on an earlier one. Plain names lie in the test folder, D: names in its drive_d, and E:
// has no mapping.
class DirOpsTest : public DosTest {};

TEST_F(DirOpsTest, Delete) {
  put_file(host("A.DAT"), "a");
  put_file(host("lower.dat"), "l");
  make_dir(host("SUB"));
  put_file(host("RO.DAT"), "r");
  // On the host, removing a file depends on its folder's permissions, not its own, so the refusal
  // has to come from DosDelete looking at the file.
  chmod(host("RO.DAT").c_str(), 0444);
  struct {
    const char* name;
    APIRET rc;
  } cases[] = {
      {"A.DAT", NO_ERROR},
      {"A.DAT", ERROR_FILE_NOT_FOUND},  // already gone
      {"LOWER.DAT", NO_ERROR},          // whatever the letter case
      {"NOPE\\X.DAT", ERROR_PATH_NOT_FOUND},
      {"SUB", ERROR_ACCESS_DENIED},     // a directory
      {"RO.DAT", ERROR_ACCESS_DENIED},  // a read-only file
      {"E:\\X.DAT", ERROR_INVALID_DRIVE},
      {nullptr, ERROR_INVALID_PARAMETER},
  };
  for (auto& c : cases) EXPECT_EQ(DosDelete(c.name), c.rc) << (c.name ? c.name : "null");
  EXPECT_FALSE(file_there(host("lower.dat")));
  EXPECT_TRUE(file_there(host("SUB")));
  EXPECT_TRUE(file_there(host("RO.DAT")));
}

// The content "a" travels from A.DAT to drive D: and back, then to Mixed.Dat and finally
// MIXED.DAT. The last move finds its own source as the target under another letter case and must
// still succeed.
TEST_F(DirOpsTest, MoveNeverReplacesATarget) {
  put_file(host("A.DAT"), "a");
  put_file(host("B.DAT"), "b");
  struct {
    const char *from, *to;
    APIRET rc;
  } cases[] = {
      {"A.DAT", "B.DAT", ERROR_ACCESS_DENIED},  // the target exists
      {"A.DAT", "b.dat", ERROR_ACCESS_DENIED},  // ... whatever its letter case
      {"NOPE.DAT", "C.DAT", ERROR_FILE_NOT_FOUND},
      {"A.DAT", "NODIR\\C.DAT", ERROR_PATH_NOT_FOUND},
      {"A.DAT", "D:\\C.DAT", NO_ERROR},  // to another drive on the same host file system
      {"D:\\C.DAT", "A.DAT", NO_ERROR},
      {"a.dat", "Mixed.Dat", NO_ERROR},
      {"MIXED.DAT", "MIXED.DAT", NO_ERROR},  // only the letter case changes
  };
  for (auto& c : cases) EXPECT_EQ(DosMove(c.from, c.to), c.rc) << c.from << " -> " << c.to;
  EXPECT_EQ(file_bytes(host("B.DAT")), "b");
  EXPECT_EQ(file_bytes(host("MIXED.DAT")), "a");
  EXPECT_FALSE(file_there(host("Mixed.Dat")));
  EXPECT_FALSE(file_there(host("A.DAT")));
}

TEST_F(DirOpsTest, MoveADirectory) {
  put_file(host("OLD/X.DAT"), "x");
  EXPECT_EQ(DosMove("old", "NEW"), (APIRET)NO_ERROR);
  EXPECT_EQ(file_bytes(host("NEW/X.DAT")), "x");
}

TEST_F(DirOpsTest, CreateDir) {
  put_file(host("FILE.DAT"), "f");
  struct {
    const char* name;
    APIRET rc;
  } cases[] = {
      {"D:\\GOLF", NO_ERROR},
      {"D:\\golf", ERROR_ACCESS_DENIED},  // exists (another letter case)
      {"D:\\GOLF\\DATA", NO_ERROR},
      {"D:\\NOPE\\DATA", ERROR_PATH_NOT_FOUND},
      {"FILE.DAT", ERROR_ACCESS_DENIED},
      {"E:\\GOLF", ERROR_INVALID_DRIVE},
      {nullptr, ERROR_INVALID_PARAMETER},
  };
  for (auto& c : cases) EXPECT_EQ(DosCreateDir(c.name, nullptr), c.rc) << (c.name ? c.name : "null");
  struct stat st;
  // The host path shows that both folders were made under the mapped drive with their letter case
  // kept.
  EXPECT_EQ(stat(host("drive_d/GOLF/DATA").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}
