// The base services' layer extensions: copying file data in the kernel, execute permission kept,
// and replacing a file with the directory flushed once later.
#include "doscalls_test_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include "doscalls_ext.h"

// Runs the extension calls against real files: copying data between two open handles, carrying
// execute permission across, and replacing a file by name. The helpers turn names into handles
// through DosOpen, the extension call works on those handles or names, and the outcome is read
// back from the host's file system. Output handles are closed before their files are checked.
class ExtTest : public DosTest {
 protected:
  HFILE open_file(const char* name, ULONG access, ULONG action) {
    HFILE hf = 0;
    ULONG taken = 0;
    EXPECT_EQ(DosOpen(name, &hf, &taken, 0, FILE_NORMAL, action, access | OPEN_SHARE_DENYNONE, nullptr),
              (APIRET)NO_ERROR)
        << name;
    return hf;
  }
  HFILE open_read(const char* name) {
    return open_file(name, OPEN_ACCESS_READONLY, OPEN_ACTION_OPEN_IF_EXISTS);
  }
  HFILE open_new(const char* name) {
    return open_file(name, OPEN_ACCESS_WRITEONLY, OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW);
  }
};

TEST_F(ExtTest, CopyFileDataFromThePositionToTheEnd) {
  put_file(host("SRC.DAT"), "header:" + std::string(300000, 'd'));
  HFILE in = open_read("SRC.DAT"), out = open_new("DST.DAT");
  ULONG moved = 0, copied = 0;
  // Skips the 7 bytes of "header:", so the copy has to report 300000 and not 300007.
  DosSetFilePtr(in, 7, FILE_BEGIN, &moved);
  ULONG wrote = 0;
  // Moves the output position to 1: the copy must land behind this byte, not at offset 0.
  DosWrite(out, "x", 1, &wrote);
  EXPECT_EQ(TvxCopyFileData(in, out, &copied), (APIRET)NO_ERROR);
  EXPECT_EQ(copied, 300000u);
  DosWrite(out, "y", 1, &wrote);  // after the copied bytes
  // The target handle was opened read-only, so the copy is refused.
  EXPECT_EQ(TvxCopyFileData(in, in, &copied), (APIRET)ERROR_ACCESS_DENIED);
  EXPECT_EQ(TvxCopyFileData(in, 999, &copied), (APIRET)ERROR_INVALID_HANDLE);
  DosClose(in);
  DosClose(out);
  EXPECT_EQ(file_bytes(host("DST.DAT")), "x" + std::string(300000, 'd') + "y");
}

TEST_F(ExtTest, ExecutePermissionFollowsTheSource) {
  put_file(host("PROG"), "p");
  put_file(host("TEXT"), "t");
  chmod(host("PROG").c_str(), 0755);
  for (const char* name : {"PROG", "TEXT"}) {
    HFILE in = open_read(name), out = open_new((std::string(name) + ".NEW").c_str());
    EXPECT_EQ(TvxCopyExecutePermission(in, out), (APIRET)NO_ERROR);
    DosClose(in);
    DosClose(out);
  }
  EXPECT_EQ(access(host("PROG.NEW").c_str(), X_OK), 0);
  EXPECT_NE(access(host("TEXT.NEW").c_str(), X_OK), 0);
}

TEST_F(ExtTest, ReplaceUnflushedAndFlushDirectory) {
  put_file(host("T.DAT"), "old");
  put_file(host("N.DAT"), "new");
  EXPECT_EQ(TvxReplaceFileUnflushed("N.DAT", "T.DAT"), (APIRET)NO_ERROR);
  EXPECT_EQ(file_bytes(host("T.DAT")), "new");
  EXPECT_FALSE(file_there(host("N.DAT")));
  EXPECT_EQ(TvxFlushDirectory("."), (APIRET)NO_ERROR);
  put_file(host("N.DAT"), "newer");
  // Only the target loses its write bits. A POSIX rename looks at the directory's permission and
  // would go through, so the refusal has to come from a check of the target itself.
  chmod(host("T.DAT").c_str(), 0444);
  EXPECT_EQ(TvxReplaceFileUnflushed("N.DAT", "T.DAT"), (APIRET)ERROR_ACCESS_DENIED);
  EXPECT_EQ(file_bytes(host("T.DAT")), "new");
  EXPECT_NE(TvxFlushDirectory("NODIR"), (APIRET)NO_ERROR);
}
