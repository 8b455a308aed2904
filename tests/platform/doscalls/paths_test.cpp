// Paths: drive letters, backslashes, host paths, relative paths and letter case.
#include "doscalls_test_support.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads a whole file through the base services; "<rc N>" when it cannot be opened.
std::string read_through(const char* name) {
  APIRET rc;
  HFILE hf = open_file(name, OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
                       OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, &rc);
  // The result code becomes the returned text, so one table column can hold either file contents
  // or a failure: a call that ends with 110 gives "<rc 110>".
  if (rc != NO_ERROR) return "<rc " + std::to_string(rc) + ">";
  // Only the first 256 bytes are read, which is ample for the short contents these tests write.
  // The count in got, not a zero byte, sets the length of the string.
  char buf[256];
  ULONG got = 0;
  DosRead(hf, buf, sizeof buf, &got);
  DosClose(hf);
  return std::string(buf, got);
}

}  // namespace

class PathsTest : public DosTest {};

TEST_F(PathsTest, ExistingFilesAreFoundByEveryKindOfPath) {
  // Each file holds different text, so a match shows which file was reached and not just that some
  // file opened. D: is served from drive_d and C: from xdg/tevora/drive_c.
  put_file(host("drive_d/Golf/GOLFER.DAT"), "d-golfer");
  put_file(host("xdg/tevora/drive_c/GOLF/x.dat"), "c-x");
  put_file(host("here.dat"), "here");
  put_file(host("sub/deep.dat"), "deep");
  struct {
    std::string path;
    std::string expect;
  } cases[] = {
      {"D:\\Golf\\GOLFER.DAT", "d-golfer"},
      {"d:\\golf\\golfer.dat", "d-golfer"},  // letter case of every component
      {"D:/GOLF/Golfer.Dat", "d-golfer"},    // forward slashes too
      {"D:\\GOLF\\..\\GOLF\\.\\GOLFER.DAT", "d-golfer"},
      {"D:\\..\\..\\GOLF\\GOLFER.DAT", "d-golfer"},  // ".." stops at the drive's root
      {"C:\\golf\\X.DAT", "c-x"},                    // C: defaults under XDG_DATA_HOME
      {"HERE.DAT", "here"},                          // relative to the current directory
      {"SUB\\DEEP.DAT", "deep"},
      {".\\sub\\..\\here.dat", "here"},
      {host("here.dat"), "here"},  // host path as it is
      {host("SUB/DEEP.DAT"), "deep"},
      {"Z:" + host("sub\\deep.dat"), "deep"},  // Z: is the host root
      {"E:\\X.DAT", "<rc 15>"},                // no mapping: invalid drive
      {"D:\\NOPE\\X.DAT", "<rc 3>"},
      {"D:\\GOLF\\NOPE.DAT", "<rc 110>"},  // missing file, fail-if-new
      {"", "<rc 3>"},
  };
  // The path is printed on failure because all the cases share this one check.
  for (auto& c : cases) EXPECT_EQ(read_through(c.path.c_str()), c.expect) << c.path;
}

TEST_F(PathsTest, ExactNamePreferredOverOtherCase) {
  // The three names differ only in case, so this test needs a host file system that keeps them
  // apart; on one that does not, each write would replace the one before.
  put_file(host("Data.txt"), "mixed");
  put_file(host("data.txt"), "lower");
  put_file(host("DATA.TXT"), "upper");
  EXPECT_EQ(read_through("data.txt"), "lower");
  EXPECT_EQ(read_through("Data.txt"), "mixed");
  // In byte order capitals come before small letters, so the names sort as DATA.TXT, Data.txt,
  // data.txt and the first holds "upper".
  EXPECT_EQ(read_through("dAtA.TxT"), "upper");  // no exact match: the first in name order
}

// Two rules meet here: a directory that exists is matched whatever its case, while the last
// component, which does not exist yet, is written exactly as the caller spelled it.
TEST_F(PathsTest, NewFileKeepsTheNameAsGivenInTheFoundDirectory) {
  make_dir(host("drive_d/GolfData"));
  APIRET rc;
  // With fail-if-exists, NO_ERROR can only mean that this call made the file.
  HFILE hf = open_file("D:\\GOLFDATA\\NewFile.Dat", OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_FAIL_IF_EXISTS,
                       OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYWRITE, &rc);
  ASSERT_EQ(rc, NO_ERROR);
  DosClose(hf);
  // The host path has the directory's own case and the new name's given case, so it is there only
  // if both rules held.
  EXPECT_TRUE(file_there(host("drive_d/GolfData/NewFile.Dat")));
}

TEST_F(PathsTest, LeadingBackslashIsTheRootOfTheCurrentDrive) {
  put_file(host("drive_d/top.dat"), "top");
  make_dir(host("drive_d/work"));
  // There is no call to select a drive: the process's working directory decides it. Inside drive_d
  // the current drive is D:, which is what the paths without a drive letter below depend on.
  ASSERT_EQ(chdir(host("drive_d/work").c_str()), 0);
  EXPECT_EQ(read_through("\\TOP.DAT"), "top");
  EXPECT_EQ(read_through("..\\TOP.DAT"), "top");
  // From work the first ".." reaches D:'s root and the other two stay there. If they climbed on,
  // the lookup would leave drive_d and miss top.dat.
  EXPECT_EQ(read_through("..\\..\\..\\TOP.DAT"), "top");  // not above D:'s root
  EXPECT_EQ(read_through("D:..\\top.dat"), "top");        // drive-relative path
}

// Host file systems take * and ? as ordinary characters, so the refusal has to come from the
// translation of the name. One character is tried through an open, the other through making a
// directory.
TEST_F(PathsTest, WildcardsAreNoPartOfAName) {
  APIRET rc;
  open_file("A*.DAT", OPEN_ACTION_CREATE_IF_NEW, OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYWRITE, &rc);
  EXPECT_EQ(rc, (APIRET)ERROR_INVALID_NAME);
  EXPECT_EQ(DosCreateDir("D:\\X?Y", nullptr), (APIRET)ERROR_INVALID_NAME);
}

TEST_F(PathsTest, DriveCIsMadeOnFirstUse) {
  // Checked before any use of C:, so that the last check shows the query itself made the
  // directory.
  EXPECT_FALSE(file_there(host("xdg/tevora/drive_c")));
  FILESTATUS3 fs;
  EXPECT_EQ(DosQueryPathInfo("C:\\", FIL_STANDARD, &fs, sizeof fs), (APIRET)NO_ERROR);
  // The root of a drive is reported as a directory like any other.
  EXPECT_TRUE(fs.attrFile & FILE_DIRECTORY);
  EXPECT_TRUE(file_there(host("xdg/tevora/drive_c")));
}

TEST_F(PathsTest, DriveCFollowsHomeWithoutXdgDataHome) {
  // Without this variable the data directory falls back to .local/share under HOME, as the XDG
  // convention has it. Both variables must be set before the first use of C:.
  unset_env("XDG_DATA_HOME");
  set_env("HOME", host("home"));
  // Only home itself is made here. Every level below it, down to drive_c, has to come from the one
  // DosCreateDir call, besides GOLF itself.
  make_dir(host("home"));
  EXPECT_EQ(DosCreateDir("C:\\GOLF", nullptr), (APIRET)NO_ERROR);
  EXPECT_TRUE(file_there(host("home/.local/share/tevora/drive_c/GOLF")));
}

TEST_F(PathsTest, ExplicitMappingsWin) {
  make_dir(host("other_c"));
  make_dir(host("other_z"));
  // C: and Z: are the two letters with a default, so these settings must override it. If the one
  // for Z: were ignored, Z:\B.DAT would be looked for in the host's root directory.
  set_env("OS2_DRIVE_C", host("other_c"));
  set_env("OS2_DRIVE_Z", host("other_z"));
  put_file(host("other_c/A.DAT"), "c");
  put_file(host("other_z/B.DAT"), "z");
  EXPECT_EQ(read_through("C:\\A.DAT"), "c");
  EXPECT_EQ(read_through("Z:\\B.DAT"), "z");
}

TEST_F(PathsTest, CurrentDiskAndDirectory) {
  make_dir(host("drive_d/Golf/Data"));
  struct {
    std::string cwd;
    // Drives count from 1 for A:, so C: is 3, D: is 4 and Z: is 26.
    ULONG disk;
    // The directory has neither drive letter nor leading backslash, so a drive's root is the empty
    // string.
    std::string dir;
  } cases[] = {
      {host("drive_d/Golf/Data"), 4, "Golf\\Data"},
      {host("drive_d"), 4, ""},
      {host("xdg/tevora/drive_c"), 3, ""},
      {"/tmp", 26, "tmp"},
      {"/", 26, ""},
  };
  // This has to run before the loop, since a case changes into C:'s directory and chdir fails on
  // one that does not exist.
  DosCreateDir("C:\\X", nullptr);  // makes C:'s directory
  for (auto& c : cases) {
    ASSERT_EQ(chdir(c.cwd.c_str()), 0) << c.cwd;
    ULONG disk = 0, map = 0;
    EXPECT_EQ(DosQueryCurrentDisk(&disk, &map), (APIRET)NO_ERROR);
    // Z: covers the whole host tree, so drive_d lies within both Z: and D:. The expected 4 shows
    // that the closer mapping is chosen; 26 is left for places such as /tmp that no other drive
    // covers.
    EXPECT_EQ(disk, c.disk) << c.cwd;
    // Bit n stands for drive n + 1: bits 2, 3 and 25 are C:, D: and Z:. Other bits are masked out,
    // because further mappings would not be an error.
    EXPECT_EQ(map & (1u << 2 | 1u << 3 | 1u << 25), 1u << 2 | 1u << 3 | 1u << 25);
    EXPECT_EQ(map & (1u << 4), 0u);  // E: has no mapping
    BYTE buf[CCHMAXPATH];
    ULONG cb = sizeof buf;
    EXPECT_EQ(DosQueryCurrentDir(0, buf, &cb), (APIRET)NO_ERROR);
    EXPECT_EQ(std::string((char*)buf), c.dir) << c.cwd;
    // The returned size counts the final zero byte: "Golf\Data" has 9 characters and gives 10, a
    // root gives 1.
    EXPECT_EQ(cb, c.dir.size() + 1);
  }
}

TEST_F(PathsTest, CurrentDirectoryErrors) {
  make_dir(host("drive_d/Golf"));
  ASSERT_EQ(chdir(host("drive_d/Golf").c_str()), 0);
  BYTE buf[4];
  // The size given is what counts, not the real size of buf. Here "Golf" with its zero byte needs
  // 5, so the call must fail and put the needed size in cb.
  ULONG cb = 3;
  EXPECT_EQ(DosQueryCurrentDir(0, buf, &cb), (APIRET)ERROR_BUFFER_OVERFLOW);
  EXPECT_EQ(cb, 5u);  // "Golf" and its zero byte
  // cb is both input and output. The failed call left 5 in it, more than buf can hold, so it is
  // set again before each call that reads it.
  cb = sizeof buf;
  EXPECT_EQ(DosQueryCurrentDir(5, buf, &cb), (APIRET)ERROR_INVALID_DRIVE);
  cb = sizeof buf;
  EXPECT_EQ(DosQueryCurrentDir(3, buf, &cb), (APIRET)NO_ERROR);  // another drive: its root
  EXPECT_EQ(buf[0], 0);
  EXPECT_EQ(DosQueryCurrentDir(0, buf, nullptr), (APIRET)ERROR_INVALID_PARAMETER);
  ULONG disk;
  EXPECT_EQ(DosQueryCurrentDisk(&disk, nullptr), (APIRET)ERROR_INVALID_PARAMETER);
}
