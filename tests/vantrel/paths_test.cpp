// Script paths, joining, directory parts, directory creation, and the drive-root check.
#include "vantrel_test_support.h"

#include "vantrel/copy/copy.h"
#include "vantrel/common/installer.h"

namespace {

// SetUp leaves the target at C:\TARGET and the library and DLL folders empty, so 0:, L: and D: all
// lead to C:\TARGET until a test sets its own folders.
class Paths : public VantrelTest {};

struct ResolveCase {
  const char *disks, *source, *text, *expected;
};

TEST_F(Paths, ResolveScriptPaths) {
  // A disk folder that begins with ".\" is added to the source folder unless the source already
  // ends in it, letter case ignored: from A:\disk1, disk 1 stays A:\disk1 and does not become
  // A:\disk1\DISK1. A prefix with no disk key, as in C:\TEMP\X.DLL, leaves the text as it is, but
  // a key "a" takes A:X away from drive A.
  const ResolveCase cases[] = {
      {"1 = \".\\DISK1\", \"Disk 1\"", "A:\\", "1:GOLF.EXE", "A:\\DISK1\\GOLF.EXE"},
      {"1 = \".\\DISK1\", \"Disk 1\"", "A:\\DISK1", "1:GOLF.EXE", "A:\\DISK1\\GOLF.EXE"},
      {"1 = \".\\DISK1\", \"Disk 1\"", "A:\\disk1", "1:GOLF.EXE", "A:\\disk1\\GOLF.EXE"},
      {"1 = \"B:\\GOLF\", \"Disk 1\"", "A:\\DISK1", "1:GOLF.EXE", "B:\\GOLF\\GOLF.EXE"},
      {"1 = \"\", \"Disk 1\"", "A:\\SRC", "1:GOLF.EXE", "A:\\SRC\\GOLF.EXE"},
      {"1 = \".\\DISK1\"", "A:\\", "C:\\TEMP\\X.DLL", "C:\\TEMP\\X.DLL"},
      {"1 = \".\\DISK1\"", "A:\\", "GOLF.EXE", "GOLF.EXE"},
      {"a = \"B:\\LOW\"", "A:\\", "A:X", "B:\\LOW\\X"},  // disk keys ignore letter case
      {"", "A:\\", "0:", "C:\\TARGET"},
      {"", "A:\\", "0:BIN\\GOLF.EXE", "C:\\TARGET\\BIN\\GOLF.EXE"},
      {"", "A:\\", "L:GOLF.DLL", "C:\\TARGET\\GOLF.DLL"},
      {"", "A:\\", "D:", "C:\\TARGET"},
      {"", "A:\\", "1", "1"},
  };
  for (const ResolveCase& c : cases) {
    load_script(std::string("[disks]\n") + c.disks + "\n");
    vantrel_source_dir = c.source;
    EXPECT_EQ(resolve_path(c.text), c.expected) << c.disks << " from " << c.source << ": " << c.text;
  }
}

TEST_F(Paths, LibraryAndDllPrefixes) {
  // Two different folders, so that a mix-up of L: and D: shows; 0: must still give the target.
  vantrel_lib_dir = "C:\\OS2\\DLL\\GOLF";
  vantrel_dll_dir = "C:\\OS2\\DLL";
  EXPECT_EQ(resolve_path("L:"), "C:\\OS2\\DLL\\GOLF");
  EXPECT_EQ(resolve_path("D:X.DLL"), "C:\\OS2\\DLL\\X.DLL");
  EXPECT_EQ(resolve_path("0:"), "C:\\TARGET");
}

struct JoinCase {
  const char *dir, *name, *expected;
};

TEST(PathJoin, Table) {
  // A bare "C:" gets no backslash, since C:B and C:\B are different places. A drive prefix and
  // leading ".\" parts of the name are dropped.
  const JoinCase cases[] = {
      {"C:\\A", "B", "C:\\A\\B"},     {"C:\\A\\", "B", "C:\\A\\B"},     {"C:", "B", "C:B"},
      {"C:\\A", "D:B", "C:\\A\\B"},   {"C:\\A", ".\\.\\B", "C:\\A\\B"}, {"C:\\A", ".", "C:\\A"},
      {"C:\\A", "", "C:\\A"},         {"C:\\A", "./", "C:\\A"},         {"/host/dir/", "B", "/host/dir/B"},
      {"", "GOLF.EXE", "\\GOLF.EXE"},  // an empty folder: the name at the drive's root
  };
  for (const JoinCase& c : cases) EXPECT_EQ(join_path(c.dir, c.name), c.expected) << c.dir << " + " << c.name;
}

TEST(PathDirectoryPart, Table) {
  // The name column stays empty here. The root keeps its backslash (C:\B.EXE gives C:\), while a
  // deeper folder loses it.
  const JoinCase cases[] = {
      {"C:\\A\\B.EXE", "", "C:\\A"}, {"C:\\B.EXE", "", "C:\\"}, {"C:B.EXE", "", "C:"}, {"B.EXE", "", ""},
      {"C:\\A\\", "", "C:\\A"},      {"/x/y", "", "/x"},
  };
  for (const JoinCase& c : cases) EXPECT_EQ(directory_part(c.dir), c.expected) << c.dir;
}

TEST_F(Paths, ClimbingAboveTheDriveRoot) {
  // One folder deep, which decides the relative cases: "..\X" still reaches A:\, and "..\..\X"
  // goes one level too far.
  vantrel_source_dir = "A:\\DISK";
  const std::pair<const char*, bool> cases[] = {
      {"C:\\TARGET\\..\\SHARED", false},
      {"C:\\..\\SHARED", true},
      {"C:\\A\\..\\..\\X", true},
      {"C:\\A\\.\\..\\B", false},
      {"..\\X", false},
      {"..\\..\\X", true},
      {"C:..", true},
      {"/a/../../etc", true},
      {"C:\\A..B\\C", false},
  };
  for (auto& [path, climbs] : cases) EXPECT_EQ(path_climbs_above_root(path), climbs) << path;
}

TEST_F(Paths, CreateDirectoryWithParents) {
  EXPECT_EQ(create_directory("C:\\A\\B\\C"), 0);
  EXPECT_TRUE(file_there(dir + "/c/A/B/C"));
  EXPECT_EQ(create_directory("C:\\A\\B\\C"), 0);  // already there
  // Drive C: is the host folder dir/c, so a path let through here would create dir/ESCAPE beside
  // it, which the next check looks for.
  EXPECT_EQ(create_directory("C:\\A\\..\\..\\ESCAPE"), COPY_NO_DIRECTORY);
  EXPECT_FALSE(file_there(dir + "/ESCAPE"));
  put_file(dir + "/c/FILE", "x");
  EXPECT_EQ(create_directory("C:\\FILE\\SUB"), COPY_NO_DIRECTORY);
  EXPECT_EQ(create_directory("C:\\" + std::string(300, 'x')), COPY_NO_DIRECTORY);
}

}  // namespace
