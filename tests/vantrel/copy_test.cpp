// Copying files and groups: bytes, dates and permissions kept, packed files unpacked, and every
// failure leaving the previous destination file as it was; disk prompts and the copy error dialog.
#include "vantrel_test_support.h"

#include "vantrel/copy/copy.h"
#include "vantrel/common/installer.h"
#include "vantrel/packer/pack.h"
#include "vantrel/resources/vantrel_ids.h"

#include "doscalls/faults/doscalls_faults.h"

#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <utime.h>

namespace {

class Copy : public VantrelTest {
 protected:
  void SetUp() override {
    VantrelTest::SetUp();
    set_env("OS2_DRIVE_A", dir + "/a");
    vantrel_source_dir = "A:\\";
    vantrel_target_dir = "C:\\GOLF";
    create_directory("C:\\GOLF");
  }
  std::string disk(const std::string& name) { return dir + "/a/" + name; }
  std::string target(const std::string& name) { return dir + "/c/GOLF/" + name; }
  std::string packed_file(const std::string& bytes) {
    std::vector<uint8_t> p;
    EXPECT_TRUE(pack_bm(std::vector<uint8_t>(bytes.begin(), bytes.end()), &p));
    return std::string(p.begin(), p.end());
  }
  // No scratch file of a copy is left in the target.
  void no_scratch() {
    for (auto& e : std::filesystem::directory_iterator(dir + "/c/GOLF"))
      EXPECT_EQ(e.path().string().find(".$$$"), std::string::npos) << e.path();
  }
};

TEST_F(Copy, FilesKeepBytesDatesAndExecutePermission) {
  put_file(disk("DISK1/GOLF"), "program");
  chmod(disk("DISK1/GOLF").c_str(), 0755);
  put_file(disk("DISK1/GOLF.HLP"), "help");
  struct utimbuf when = {1000000000, 1000000000};  // 2001-09-09, an even second
  utime(disk("DISK1/GOLF.HLP").c_str(), &when);
  std::string failed;
  EXPECT_EQ(copy_files("A:\\DISK1\\GOLF*", "C:\\GOLF", &failed), 0);
  EXPECT_EQ(file_bytes(target("GOLF")), "program");
  EXPECT_EQ(file_bytes(target("GOLF.HLP")), "help");
  struct stat st;
  ASSERT_EQ(stat(target("GOLF.HLP").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtime, 1000000000);
  EXPECT_FALSE(st.st_mode & S_IXUSR);
  ASSERT_EQ(stat(target("GOLF").c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IXUSR);
  no_scratch();
}

// The source's dates go to the destination whichever way it is written: unpacked whole, or
// through the copy buffer in several pieces.
TEST_F(Copy, DatesAreKeptForPackedAndBufferedCopies) {
  const struct {
    const char *source, *dest;
    std::string bytes;
  } cases[] = {
      {"LOGO.BM$", "LOGO.BMp", packed_file(std::string(30000, 'p'))},
      {"SMALL.DAT", "SMALL.DAT", "a few bytes"},
      {"BIG.DAT", "BIG.DAT", std::string(200000, 'b')},  // four pieces of the 61,440-byte buffer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    put_file(disk(c.source), c.bytes);
    struct utimbuf when = {900000000, 1000000000};
    utime(disk(c.source).c_str(), &when);
    std::string failed;
    EXPECT_EQ(copy_files(std::string("A:\\") + c.source, "C:\\GOLF", &failed), 0);
    struct stat st;
    ASSERT_EQ(stat(target(c.dest).c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1000000000);
  }
  EXPECT_EQ(file_bytes(target("BIG.DAT")), std::string(200000, 'b'));
}

TEST_F(Copy, PackedFileIsUnpacked) {
  std::string picture(30000, 'p');
  put_file(disk("LOGO.BM$"), packed_file(picture));
  std::string failed;
  EXPECT_EQ(copy_files("A:\\LOGO.BM$", "C:\\GOLF", &failed), 0);
  EXPECT_EQ(file_bytes(target("LOGO.BMp")), picture);
  EXPECT_FALSE(file_there(target("LOGO.BM$")));
}

struct FailCase {
  const char* name;
  std::string source;  // LOGO.BM$ on the disk
  int code;
};

// A failed copy leaves the previous destination as it was, and no file that looks complete.
// Links planted under the scratch name or the destination's name, pointing outside the target:
// the copy writes neither through them and leaves plain files of its own.
TEST_F(Copy, LinksBesideTheDestinationAreNeverWrittenThrough) {
  for (const char* planted : {"GOLF.HLP.$$$", "GOLF.HLP"}) {
    SCOPED_TRACE(planted);
    put_file(disk("GOLF.HLP"), "help");
    put_file(dir + "/outside.txt", "outside");
    std::remove(target("GOLF.HLP").c_str());
    ASSERT_EQ(symlink((dir + "/outside.txt").c_str(), target(planted).c_str()), 0);
    std::string failed;
    EXPECT_EQ(copy_files("A:\\GOLF.HLP", "C:\\GOLF", &failed), 0);
    EXPECT_EQ(file_bytes(dir + "/outside.txt"), "outside");
    EXPECT_EQ(file_bytes(target("GOLF.HLP")), "help");
    struct stat st;
    ASSERT_EQ(lstat(target("GOLF.HLP").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    no_scratch();
  }
}

TEST_F(Copy, FailureKeepsThePreviousFile) {
  std::string lying = packed_file(std::string(100, 'x'));
  lying[3] = (char)200;  // claims 200 bytes, holds runs for 100
  const FailCase cases[] = {
      {"packed file of 61,441 bytes", std::string(61441, '\x01'), COPY_NO_MEMORY},
      {"packed file claiming more than its runs", lying, COPY_READ_FAULT},
      {"packed file with a short header", "ab", COPY_READ_FAULT},
  };
  for (const FailCase& c : cases) {
    put_file(disk("LOGO.BM$"), c.source);
    put_file(target("LOGO.BMp"), "previous picture");
    std::string failed;
    EXPECT_EQ(copy_files("A:\\LOGO.BM$", "C:\\GOLF", &failed), c.code) << c.name;
    EXPECT_EQ(file_bytes(target("LOGO.BMp")), "previous picture") << c.name;
    no_scratch();
  }
}

TEST_F(Copy, ReadOnlyDestination) {
  put_file(disk("GOLF.HLP"), "new help");
  put_file(target("GOLF.HLP"), "old help");
  chmod(target("GOLF.HLP").c_str(), 0444);
  std::string failed;
  EXPECT_EQ(copy_files("A:\\GOLF.HLP", "C:\\GOLF", &failed), COPY_WRITE_FAULT);
  EXPECT_EQ(file_bytes(target("GOLF.HLP")), "old help");
  no_scratch();
  chmod(target("GOLF.HLP").c_str(), 0644);
  chmod((dir + "/c/GOLF").c_str(), 0555);  // a read-only target folder
  if (geteuid() != 0) {                    // the superuser writes into any folder
    EXPECT_EQ(copy_files("A:\\GOLF.HLP", "C:\\GOLF", &failed), COPY_WRITE_FAULT);
  }
  chmod((dir + "/c/GOLF").c_str(), 0755);
  EXPECT_EQ(file_bytes(target("GOLF.HLP")), "old help");
}

// A full disk (here: the file size limit) in the middle of a file.
TEST_F(Copy, FullDiskKeepsThePreviousFile) {
  put_file(disk("BIG.DAT"), std::string(200000, 'n'));
  put_file(target("BIG.DAT"), "old data");
  pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {100000, 100000};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::string failed;
    _exit(copy_files("A:\\BIG.DAT", "C:\\GOLF", &failed));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), COPY_WRITE_FAULT);
  EXPECT_EQ(file_bytes(target("BIG.DAT")), "old data");
  no_scratch();
}

TEST_F(Copy, MissingSourceAndClimbingPaths) {
  std::string failed;
  EXPECT_EQ(copy_files("A:\\NOTHERE.*", "C:\\GOLF", &failed), COPY_NOT_FOUND);
  EXPECT_EQ(copy_files("A:\\..\\..\\etc\\passwd", "C:\\GOLF", &failed), COPY_PATH_REFUSED);
  EXPECT_FALSE(file_there(target("passwd")));
}

// Groups: the selected ones are copied; the destination "x:..\rest" falls back to "x:rest".
TEST_F(Copy, SelectedGroupsAndDestinations) {
  put_file(disk("DISK1/PROG"), "program");
  put_file(disk("DISK1/EXTRA"), "extra");
  put_file(disk("DISK1/SHARED"), "shared");
  load_script(
      "[disks]\n1 = \".\\DISK1\", \"Disk 1\"\n"
      "[app.tree]\n#app0, 0:\n#ext1, 0:EXTRA\n#shr0, 0:..\\SHARED\n"
      "[app0]\n1:PROG, \"Program\"\n[ext1]\n1:EXTRA\n[shr0]\n1:SHARED\n");
  vantrel_options[0].on = TRUE;
  vantrel_target_dir = "C:\\";  // so C:\..\SHARED climbs and C:SHARED is taken instead
  EXPECT_TRUE(copy_file_groups("app.tree"));
  EXPECT_EQ(file_bytes(dir + "/c/PROG"), "program");
  EXPECT_EQ(file_bytes(dir + "/c/SHARED/SHARED"), "shared");
  EXPECT_FALSE(file_there(dir + "/c/EXTRA"));
  EXPECT_FALSE(copy_file_groups("no.tree"));
}

struct ErrorTextCase {
  int code;
  const char* text;
};

TEST_F(Copy, ErrorTexts) {
  const ErrorTextCase cases[] = {
      {2, "File not found; unable to copy file\nA:\\X"},
      {8, "Insufficient memory\nA:\\X"},
      {30, "DOS Error #30\nA:\\X"},
      {-1, "DOS Error #-1\nA:\\X"},
      {3, "Path not found; unable to copy file\nA:\\X"},
      {112, "Network error; unable to copy file\nA:\\X"},
  };
  for (const ErrorTextCase& c : cases) EXPECT_EQ(copy_error_text(c.code, "A:\\X"), c.text) << c.code;
}

// A write that failed for want of room gets the hint to make room when the drive written to
// (not the current one) is short of space. D: is mapped to a file system that never has any.
TEST_F(Copy, DiskSpaceHintLooksAtTheDriveWrittenTo) {
  set_env("OS2_DRIVE_D", "/proc");
  const std::string hint =
      "Insufficient disk space; exit Install and delete one or more files to increase available "
      "disk space.";
  const struct {
    int code;
    const char* file;
    bool hinted;
  } cases[] = {
      {COPY_WRITE_FAULT, "D:\\GOLF\\X", true},
      {COPY_WRITE_FAULT, "d:\\GOLF\\X", true},
      {COPY_WRITE_FAULT, "C:\\GOLF\\X", false},
      {COPY_READ_FAULT, "D:\\GOLF\\X", false},
  };
  for (const auto& c : cases) {
    std::string text = copy_error_text(c.code, c.file);
    EXPECT_EQ(text.find(hint) != std::string::npos, c.hinted) << c.file << ": " << text;
  }
}

// The disk prompt answered with a folder that does not exist asks again; then with the right
// one, which already names the disk's folder and so is taken as it is.
TEST_F(Copy, DiskPromptChangesTheSource) {
  put_file(disk("ELSEWHERE/DISK1/GOLF"), "program");
  load_script("[disks]\n1 = \".\\DISK1\", \"Tevora Disk 1\"\n[g]\n1:GOLF, \"Program\"\n");
  std::string label1, label2;
  User user({{DLG_DISK, text_of(IDT_DISK_LABEL, &label1)},
             {DLG_DISK, set_text(IDE_DISK_SOURCE, "A:\\NOWHERE")},
             {DLG_DISK, command(DID_OK)},
             {DLG_DISK, text_of(IDT_DISK_LABEL, &label2)},
             {DLG_DISK, set_text(IDE_DISK_SOURCE, "A:\\ELSEWHERE\\DISK1")},
             {DLG_DISK, command(DID_OK)}});
  EXPECT_EQ(copy_group("#g", "0:"), 0);
  user.finish();
  EXPECT_EQ(label1, "Tevora Disk 1");
  EXPECT_EQ(label2, "Tevora Disk 1");
  EXPECT_EQ(vantrel_source_dir, "A:\\ELSEWHERE\\DISK1");
  EXPECT_EQ(file_bytes(target("GOLF")), "program");
}

// Cancel in the disk prompt leads to the copy error dialog: Skip goes on, Exit (confirmed) ends.
TEST_F(Copy, SkipAndExit) {
  put_file(disk("DISK1/B"), "b");
  load_script("[disks]\n1 = \".\\DISK1\"\n[g]\n1:A\n1:B\n");
  std::string error, confirm_text;
  {
    User user({{DLG_DISK, command(DID_CANCEL)},
               {DLG_COPY_ERROR, text_of(IDT_COPY_ERROR, &error)},
               {DLG_COPY_ERROR, command(DID_COPY_SKIP)}});
    EXPECT_EQ(copy_group("#g", "0:"), 0);
  }
  EXPECT_EQ(error, "File not found; unable to copy file\nA:\\DISK1\\A");
  EXPECT_EQ(file_bytes(target("B")), "b");
  {
    User user({{DLG_DISK, command(DID_CANCEL)},
               {DLG_COPY_ERROR, command(DID_COPY_EXIT)},
               {BOX, answer(&confirm_text, MBID_YES)}});
    EXPECT_EQ(copy_group("#g", "0:"), COPY_NOT_FOUND);
  }
  EXPECT_EQ(confirm_text,
            "Application installation is not yet complete. Are you sure you want to exit Install ?");
}

// A write error names the destination: the target folder joined with the source's file name.
TEST_F(Copy, WriteErrorNamesTheDestination) {
  put_file(disk("SUB/X"), "new");
  put_file(target("X"), "old");
  chmod(target("X").c_str(), 0444);
  load_script("[disks]\n1 = \"A:\\\"\n[g]\n1:SUB\\X\n");
  std::string error;
  User user({{DLG_COPY_ERROR, text_of(IDT_COPY_ERROR, &error)}, {DLG_COPY_ERROR, command(DID_COPY_SKIP)}});
  EXPECT_EQ(copy_group("#g", "0:"), 0);
  user.finish();
  EXPECT_EQ(error, "Write error; unable to copy file\nC:\\GOLF\\X");
  EXPECT_EQ(file_bytes(target("X")), "old");
}

// Retry in the copy error dialog copies the file again: once the cause is gone, it succeeds.
TEST_F(Copy, RetryAfterAWriteErrorCopiesTheFile) {
  put_file(disk("X"), "new");
  put_file(target("X"), "old");
  chmod(target("X").c_str(), 0444);
  load_script("[disks]\n1 = \"A:\\\"\n[g]\n1:X\n");
  int errors = 0;
  User user({{DLG_COPY_ERROR, [&](HWND) { errors++; }},
             {DLG_COPY_ERROR, command(DID_COPY_RETRY)},  // still read-only: asked again
             {DLG_COPY_ERROR, [&](HWND) { errors++, chmod(target("X").c_str(), 0644); }},
             {DLG_COPY_ERROR, command(DID_COPY_RETRY)}});
  EXPECT_EQ(copy_group("#g", "0:"), 0);
  user.finish();
  EXPECT_EQ(errors, 2);
  EXPECT_EQ(file_bytes(target("X")), "new");
  no_scratch();
}

// With less than 50,000 bytes free on the drive written to, a write error says so before the file's
// name; other errors, and a write error with more room, do not.
TEST_F(Copy, LowFreeSpaceIsToldForWriteErrorsOnly) {
  const std::string low =
      "Insufficient disk space; exit Install and delete one or more files to increase available disk space.";
  const struct {
    int code;
    unsigned long long free_bytes;
    std::string text;
  } cases[] = {
      {COPY_WRITE_FAULT, 49664, "Write error; unable to copy file\n" + low + "C:\\GOLF\\X"},
      {COPY_WRITE_FAULT, 0, "Write error; unable to copy file\n" + low + "C:\\GOLF\\X"},
      {COPY_WRITE_FAULT, 50176, "Write error; unable to copy file\nC:\\GOLF\\X"},
      {COPY_NOT_FOUND, 0, "File not found; unable to copy file\nC:\\GOLF\\X"},
      {COPY_NO_MEMORY, 0, "Insufficient memory\nC:\\GOLF\\X"},
  };
  for (const auto& c : cases) {
    TvxTestFreeSpace(c.free_bytes);
    EXPECT_EQ(copy_error_text(c.code, "C:\\GOLF\\X"), c.text) << c.code << " with " << c.free_bytes;
  }
}

// The progress maximum is the number of lines of the selected groups; every line adds one to the
// count when it is done, a skipped one too, so the slider ends full.
TEST_F(Copy, ProgressCountsEveryLineOfTheSelectedGroups) {
  for (const char* name : {"DISK1/A", "DISK1/B", "DISK1/C"}) put_file(disk(name), name);
  load_script(
      "[disks]\n1 = \".\\DISK1\"\n"
      "[app.tree]\n#app0, 0:\n#ext1, 0:EXTRA\n#two0, 0:\n"
      "[app0]\n1:A, \"A\"\n1:MISSING, \"Missing\"\n1:B, \"B\"\n"
      "[ext1]\n1:A\n1:B\n1:C\n1:A\n"
      "[two0]\n1:C\n");
  vantrel_options[0].on = TRUE;  // option 1 stays off: [ext1] is neither copied nor counted
  progress_show(HWND_DESKTOP);
  HWND slider = WinWindowFromID(progress_window(), IDS_PROGRESS_SLIDER);
  auto arm = [slider] {
    return (LONG)SHORT1FROMMR(
        WinSendMsg(slider, SLM_QUERYSLIDERINFO, MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_RANGEVALUE), MPVOID));
  };
  const LONG range =
      (LONG)SHORT2FROMMR(WinSendMsg(slider, SLM_QUERYSLIDERINFO,
                                    MPFROM2SHORT(SMA_SLIDERARMPOSITION, SMA_RANGEVALUE), MPVOID)) -
      1;
  LONG at_error = -1;
  User user({{DLG_DISK, command(DID_CANCEL)},
             {DLG_COPY_ERROR, [&](HWND) { at_error = arm(); }},
             {DLG_COPY_ERROR, command(DID_COPY_SKIP)}});
  EXPECT_TRUE(copy_file_groups("app.tree"));
  user.finish();
  EXPECT_EQ(at_error, range / 4) << "one line of four done";
  EXPECT_EQ(arm(), range) << "four lines of four done, the skipped one included";
  EXPECT_EQ(file_bytes(target("C")), "DISK1/C");
  EXPECT_FALSE(file_there(target("EXTRA")));
}

// A destination that climbs above its drive's root is refused with the copy error dialog.
TEST_F(Copy, DestinationAboveTheRootIsRefused) {
  load_script("[g]\nA:X\n");
  std::string error;
  User user({{DLG_COPY_ERROR, text_of(IDT_COPY_ERROR, &error)}, {DLG_COPY_ERROR, command(DID_COPY_SKIP)}});
  EXPECT_EQ(copy_group("#g", "C:..\\..\\..\\ESCAPE"), COPY_NO_DIRECTORY);
  user.finish();
  EXPECT_EQ(error.substr(0, 14), "DOS Error #-1\n");
  EXPECT_FALSE(file_there(dir + "/ESCAPE"));
}

}  // namespace
