// TvxReplaceFile: the new file takes the target's place with the old one kept as backup, and the
// target names a complete file at every instant, even when the process is killed.
#include "doscalls_test_support.h"
#include "doscalls_ext.h"

#include <sys/stat.h>
#include <unistd.h>

#include "doscalls/faults/doscalls_faults.h"

class ReplaceTest : public DosTest {};

TEST_F(ReplaceTest, ReplacesAndKeepsBackup) {
  put_file(host("DATA.DAT"), "old");
  put_file(host("DATA.BAK"), "older");
  put_file(host("NEW.DAT"), "new");
  EXPECT_EQ(TvxReplaceFile("NEW.DAT", "DATA.DAT", "DATA.BAK"), (APIRET)NO_ERROR);
  EXPECT_EQ(file_bytes(host("DATA.DAT")), "new");
  EXPECT_EQ(file_bytes(host("DATA.BAK")), "old");
  EXPECT_FALSE(file_there(host("NEW.DAT")));
}

TEST_F(ReplaceTest, Cases) {
  struct {
    const char* target;  // contents before; nullptr: missing
    const char* backup;  // backup name given to the call; nullptr: none
    APIRET rc;
    const char* targetAfter;
    const char* backupAfter;  // nullptr: no backup file
  } cases[] = {
      {"old", "T.BAK", NO_ERROR, "new", "old"},
      {nullptr, "T.BAK", NO_ERROR, "new", nullptr},  // nothing to back up
      {"old", nullptr, NO_ERROR, "new", nullptr},
      {"old", "", NO_ERROR, "new", nullptr},
      {"old", "NODIR\\T.BAK", ERROR_PATH_NOT_FOUND, "old", nullptr},
  };
  for (auto& c : cases) {
    for (const char* name : {"t.dat", "T.DAT", "T.BAK", "N.DAT"}) unlink(host(name).c_str());
    if (c.target) put_file(host("t.dat"), c.target);
    put_file(host("N.DAT"), "new");
    EXPECT_EQ(TvxReplaceFile("N.DAT", "T.DAT", c.backup), c.rc) << (c.backup ? c.backup : "null");
    std::string target = file_there(host("t.dat")) ? host("t.dat") : host("T.DAT");  // existing case kept
    EXPECT_EQ(file_bytes(target), c.targetAfter);
    EXPECT_EQ(file_there(host("T.BAK")), c.backupAfter != nullptr);
    if (c.backupAfter) {
      EXPECT_EQ(file_bytes(host("T.BAK")), c.backupAfter);
    }
  }
}

TEST_F(ReplaceTest, Errors) {
  put_file(host("T.DAT"), "old");
  put_file(host("RO.DAT"), "ro");
  chmod(host("RO.DAT").c_str(), 0444);
  put_file(host("N.DAT"), "new");
  make_dir(host("DIR"));
  EXPECT_EQ(TvxReplaceFile("MISSING.DAT", "T.DAT", "T.BAK"), (APIRET)ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(TvxReplaceFile("N.DAT", "RO.DAT", nullptr), (APIRET)ERROR_ACCESS_DENIED);
  EXPECT_EQ(TvxReplaceFile("N.DAT", "DIR", nullptr), (APIRET)ERROR_ACCESS_DENIED);
  EXPECT_EQ(TvxReplaceFile("DIR", "T.DAT", nullptr), (APIRET)ERROR_ACCESS_DENIED);
  EXPECT_EQ(TvxReplaceFile(nullptr, "T.DAT", nullptr), (APIRET)ERROR_INVALID_PARAMETER);
  EXPECT_EQ(file_bytes(host("T.DAT")), "old");
  EXPECT_EQ(file_bytes(host("N.DAT")), "new");
}

namespace {

// A rewrite as the data files do it: write NEW.DAT whole, then replace DATA.DAT with it.
int rewrite(void*) {
  APIRET rc;
  HFILE hf = open_file("NEW.DAT", OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW,
                       OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYWRITE, &rc);
  if (rc != NO_ERROR) return 1;
  ULONG n;
  for (int i = 0; i < 5; i++)
    if (DosWrite(hf, "NEWNEW", 6, &n) != NO_ERROR) return 2;
  if (DosClose(hf) != NO_ERROR) return 3;
  return TvxReplaceFile("NEW.DAT", "DATA.DAT", "DATA.BAK") == NO_ERROR ? 0 : 4;
}

}  // namespace

TEST_F(ReplaceTest, TargetIsWholeWhereverTheProcessIsKilled) {
  const std::string oldData = "OLDOLDOLDOLD", newData = "NEWNEWNEWNEWNEWNEWNEWNEWNEWNEW";
  for (unsigned long n = 1;; n++) {
    put_file(host("DATA.DAT"), oldData);
    int status = in_child(
        [](void* k) {
          TvxTestKillAtCall(*static_cast<unsigned long*>(k));
          return rewrite(nullptr);
        },
        &n);
    std::string now = file_bytes(host("DATA.DAT"));
    EXPECT_TRUE(now == oldData || now == newData) << "killed at call " << n << ": " << now;
    if (status != -1) {  // ran to its end: every call has had its turn
      EXPECT_EQ(status, 0);
      EXPECT_EQ(now, newData);
      EXPECT_EQ(file_bytes(host("DATA.BAK")), oldData);
      EXPECT_GT(n, 5u);
      break;
    }
    ASSERT_LT(n, 100u);
  }
}
