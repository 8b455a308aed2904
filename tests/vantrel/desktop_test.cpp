// Desktop folders and program objects with their file associations, and profile entries.
#include "vantrel_test_support.h"

#include "vantrel/desktop/desktop.h"
#include "vantrel/common/installer.h"

#include <filesystem>

namespace {

// Checks what the installer puts on the desktop and into profile files. Tests load a small install
// script, call the code under test and read the resulting files back from the test folder, where
// drive C: is the folder c and launchers land in Desktop. program_setup() is tested apart, as a
// function from paths and associations to a setup string, with an empty string for a refusal.
// Refused launchers, file types, folders and profile entries gather in one shared list, which a
// test compares and then shows in a box.
class Desktop : public VantrelTest {
 protected:
  // The target folder is what the "0:" paths of the scripts resolve against, so 0:GOLF means
  // C:\GOLF\GOLF. Option 0 is on from the start; option 1 stays off until a test turns it on.
  void SetUp() override {
    VantrelTest::SetUp();
    vantrel_target_dir = "C:\\GOLF";
    vantrel_options[0].on = TRUE;
  }
  std::string desktop(const std::string& name) { return dir + "/Desktop/" + name; }
};

TEST_F(Desktop, AssociationsInReverseOrderAndAnyLetterCase) {
  // RND is written bare and *.CRS with its pattern, yet both come out as "*." patterns. The second
  // line matches GOLF.EXE although its name is in lower case, and TXT belongs to another program
  // and stays out.
  load_script("[Extensions]\n0, RND, 0:GOLF.EXE\n0, *.CRS, 0:golf.exe\n0, TXT, 0:OTHER.EXE\n");
  std::vector<association> list = associations_read();
  EXPECT_EQ(
      program_setup("C:\\GOLF\\GOLF.EXE", "", list),
      "PROGTYPE=PM;NOAUTOCLOSE=NO;EXENAME=C:\\GOLF\\GOLF.EXE;STARTUPDIR=C:\\GOLF;ASSOCFILTER=*.CRS,*.RND");
  // No association names X.EXE, so ASSOCFILTER is left out altogether instead of being written
  // empty; ICONFILE appears only because an icon is passed here.
  EXPECT_EQ(
      program_setup("C:\\GOLF\\X.EXE", "C:\\GOLF\\X.ICO", list),
      "PROGTYPE=PM;NOAUTOCLOSE=NO;EXENAME=C:\\GOLF\\X.EXE;STARTUPDIR=C:\\GOLF;ICONFILE=C:\\GOLF\\X.ICO");
}

// Texts over their limits, or that would end the setup string early, pass the object over whole.
TEST_F(Desktop, OverLongOrUnsafeSetupIsPassedOver) {
  std::vector<association> none;
  std::string dir200 = "C:\\" + std::string(197, 'd');
  // The fixed words take 47 characters, the program path 202 and its folder 200, which makes 449.
  EXPECT_EQ(program_setup(dir200 + "\\G", "", none).size(), 449u);  // within every limit
  // 47 + 264 + 200 = 511 is the longest setup accepted; one more character in the program's name
  // reaches 512 and gives an empty string.
  EXPECT_EQ(program_setup(dir200 + "\\" + std::string(63, 'g'), "", none).size(), 511u);
  EXPECT_EQ(program_setup(dir200 + "\\" + std::string(64, 'g'), "", none), "");    // setup of 512
  EXPECT_EQ(program_setup("C:\\" + std::string(269, 'd') + "\\G", "", none), "");  // directory of 272
  // A ';' separates the fields of a setup string, so a path or icon holding one would start a
  // field of its own.
  EXPECT_EQ(program_setup("C:\\GOLF;EXENAME=C:\\EVIL\\X", "", none), "");
  EXPECT_EQ(program_setup("C:\\GOLF\\G", "C:\\A;B", none), "");
  // The path climbs above the drive's root, so it names no folder to start in.
  EXPECT_EQ(program_setup("C:\\..\\..\\G", "", none), "");
}

// The leading number of a launcher line is its option: 0 for Tevora Golf, 1 for Extra. The group
// name Tevora is both the folder and the section that lists its launchers.
const char kDesktopScript[] =
    "[Extensions]\n0, DA2, 0:GOLF\n"
    "[progman.groups]\nTevora\n"
    "[Tevora]\n0, \"Tevora Golf\", 0:GOLF\n1, \"Extra\", 0:EXTRA\n";

TEST_F(Desktop, FolderWithProgramObjectsOfSelectedOptions) {
  put_file(dir + "/c/GOLF/GOLF", "program");
  load_script(kDesktopScript);
  EXPECT_TRUE(create_desktop_objects(HWND_DESKTOP));
  // The launcher is run by the host, so Exec and Path must hold host paths and not C:\GOLF.
  std::string entry = file_bytes(desktop("Tevora/Tevora Golf.desktop"));
  EXPECT_NE(entry.find("Exec=\"" + dir + "/c/GOLF/GOLF\" %f"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Path=" + dir + "/c/GOLF\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("MimeType=application/x-tevora-golf;"), std::string::npos) << entry;
  EXPECT_FALSE(file_there(desktop("Tevora/Extra.desktop")));  // option 1 is not selected
  // The association also needs files outside the Desktop folder: an application entry and a MIME
  // package, both named after the launcher.
  EXPECT_TRUE(file_there(dir + "/data/applications/tevora-golf.desktop"));
  EXPECT_TRUE(file_there(dir + "/data/mime/packages/tevora-golf.xml"));
  EXPECT_EQ(progress_window(), NULLHANDLE);  // released again
}

// Running again replaces the installer's objects, keeps what the user put in the folder, and
// makes no duplicates.
TEST_F(Desktop, RunningAgainReplacesAndKeepsTheUsersItems) {
  load_script(kDesktopScript);
  create_desktop_objects(HWND_DESKTOP);
  put_file(desktop("Tevora/my notes.txt"), "mine");
  // The second run has one more launcher to make, so it must both replace Tevora Golf and add
  // Extra.
  vantrel_options[1].on = TRUE;
  create_desktop_objects(HWND_DESKTOP);
  EXPECT_EQ(file_bytes(desktop("Tevora/my notes.txt")), "mine");
  // Only .desktop files are counted, which leaves the user's notes out: one launcher from the
  // first run, replaced, plus Extra makes 2, where a duplicate would make 3.
  size_t entries = 0;
  for (auto& e : std::filesystem::directory_iterator(desktop("Tevora")))
    entries += e.path().extension() == ".desktop";
  EXPECT_EQ(entries, 2u);
  EXPECT_TRUE(file_there(desktop("Tevora/Extra.desktop")));
}

TEST_F(Desktop, NoGroupsNoObjects) {
  // The [Tevora] section is there but no [progman.groups] names it, so its launcher is never
  // reached, and having nothing to do still counts as success.
  load_script("[Tevora]\n0, \"Tevora Golf\", 0:GOLF\n");
  EXPECT_TRUE(create_desktop_objects(HWND_DESKTOP));
  EXPECT_FALSE(file_there(desktop("Tevora")));
  EXPECT_EQ(progress_window(), NULLHANDLE);
}

TEST_F(Desktop, OverLongFolderIdIsPassedOver) {
  std::string name(110, 'f');  // "<" name ">" is 112 characters
  // Short has no section of its own and still gets its folder, which also shows that the refused
  // name before it does not end the loop.
  load_script("[progman.groups]\n" + name + "\nShort\n");
  create_desktop_objects(HWND_DESKTOP);
  EXPECT_FALSE(file_there(desktop(name)));
  EXPECT_TRUE(file_there(desktop("Short")));
}

// What is refused is named, in a box before the completion message: a launcher whose path holds a
// ';' (a target folder typed with one; the file type it would open), an over-long folder, an
// over-long profile value.
TEST_F(Desktop, RefusedEntriesAreNamedInABox) {
  vantrel_target_dir = "C:\\A;B";
  load_script(
      "[Extensions]\n0, DA2, 0:GOLF\n"
      "[progman.groups]\nTevora\n" +
      std::string(110, 'f') +
      "\n[Tevora]\n0, \"Tevora Golf\", 0:GOLF\n"
      "[inifiles]\n0, D.INI, App\n1, k, \"" +
      std::string(128, 'v') + "\"\n");
  // The list belongs to the process and may hold entries of earlier tests, so only what is added
  // after this point is compared.
  size_t before = refused_entries().size();
  create_desktop_objects(HWND_DESKTOP);
  write_profile_entries();
  // The order is part of the check: entries stand in the order they were refused, launchers and
  // folders first because create_desktop_objects() runs before write_profile_entries().
  std::vector<std::string> now(refused_entries().begin() + (long)before, refused_entries().end());
  const std::vector<std::string> want = {
      "the launcher \"Tevora Golf\" for C:\\A;B\\GOLF",
      "the file type *.DA2 opened by \"Tevora Golf\"",
      "the Desktop folder \"" + std::string(110, 'f') + "\" and its launchers",
      "the profile entry k of App in C:\\OS2\\D.INI",
  };
  EXPECT_EQ(now, want);
  std::string text;
  {
    User user({{BOX, answer(&text)}});
    tell_refused_entries(HWND_DESKTOP);
    user.finish();
  }
  for (const std::string& what : want) EXPECT_NE(text.find("- " + what), std::string::npos) << text;
}

struct ProfileCase {
  const char* name;
  // In these lines a leading 0 opens a profile file and application, and a leading 1 writes a key
  // and value into the one opened last.
  std::string lines;
  std::string file;  // host path below the test folder, "" when nothing is written
  std::string text;  // what the file holds
};

TEST_F(Desktop, ProfileEntries) {
  const ProfileCase cases[] = {
      {"boot drive's OS2 folder, quotes from apostrophes", "0, GOLF.INI, Settings\n1, Path, 'C:\\GOLF'\n",
       "c/OS2/GOLF.INI", "[Settings]\nPath=\"C:\\GOLF\"\n"},
      {"name with a backslash", "0, \\A.INI, App\n1, k, v\n", "c/OS2/A.INI", "[App]\nk=v\n"},
      {"name with a drive", "0, C:\\B.INI, App\n1, k, v\n", "c/B.INI", "[App]\nk=v\n"},
      {"lines before the first 0 line are ignored", "1, k, v\n0, C.INI, App\n", "", ""},
      {"over-long value passed over", "0, D.INI, App\n1, k, \"" + std::string(128, 'v') + "\"\n1, k2, w\n",
       "c/OS2/D.INI", "[App]\nk2=w\n"},
      {"over-long application name passes over its lines",
       "0, E.INI, \"" + std::string(128, 'a') + "\"\n1, k, v\n", "", ""},
  };
  for (const ProfileCase& c : cases) {
    // Drive C: is emptied for each case, so that a file of an earlier case cannot pass for the
    // result of this one.
    std::filesystem::remove_all(dir + "/c");
    std::filesystem::create_directories(dir + "/c");
    load_script("[inifiles]\n" + c.lines);
    write_profile_entries();
    if (c.file.empty()) {
      // An empty OS2 folder is allowed, only a file in it is not. The test for the folder comes
      // first because is_empty() throws when the path does not exist.
      EXPECT_FALSE(file_there(dir + "/c/OS2") && !std::filesystem::is_empty(dir + "/c/OS2")) << c.name;
      continue;
    }
    EXPECT_EQ(file_bytes(dir + "/" + c.file), c.text) << c.name;
  }
}

}  // namespace
