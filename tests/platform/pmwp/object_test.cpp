// WinCreateObject as the installer uses it: a Desktop folder with program objects, one of them
// associated with two file types, created twice; what the freedesktop tools make of the result;
// replacing, failing and refused objects.
#include "wp_fixture.h"

#include <chrono>
#include <thread>

class ObjectTest : public WpFixture {
 protected:
  std::string golf;  // host folder of C:\GOLF

  // The base SetUp has to run first: it makes the temporary folder and sets drive and dir, from
  // which the paths here are built.
  void SetUp() override {
    WpFixture::SetUp();
    golf = drive + "/GOLF";
    std::filesystem::create_directories(golf);
    // Records its arguments in a file that appears whole (the test waits for it to appear).
    put_file(golf + "/GOLF.EXE", "#!/bin/sh\nprintf '<%s>' \"$@\" > \"" + dir + "/launching\"\n/bin/mv \"" +
                                     dir + "/launching\" \"" + dir + "/launched\"\n");
    // The script must be executable because the launch tests really start it. VANTREL.EXE stays an
    // empty file, as no test here runs it.
    std::filesystem::permissions(golf + "/GOLF.EXE", std::filesystem::perms::owner_all);
    put_file(golf + "/VANTREL.EXE", "");
    put_file(golf + "/GOLF.ICO", "");
  }

  // The Desktop step of an installation: one folder, two programs, the golf program associated
  // with CRS and RND (the order the installer builds the filter in).
  void install(HOBJECT handles[3], const char* golfTitle = "Tevora Golf") {
    // The folder comes first because both programs name its object id, <Tevora>, as their
    // location. CO_REPLACEIFEXISTS in all three calls lets a test run install more than once.
    handles[0] = WinCreateObject("WPFolder", "Tevora", "OPEN=ICON;ICONVIEW=NONGRID;OBJECTID=<Tevora>",
                                 "<WP_DESKTOP>", CO_REPLACEIFEXISTS);
    handles[1] = WinCreateObject("WPProgram", golfTitle,
                                 "PROGTYPE=PM;NOAUTOCLOSE=NO;EXENAME=C:\\GOLF\\GOLF.EXE;STARTUPDIR=C:\\GOLF;"
                                 "ICONFILE=C:\\GOLF\\GOLF.ICO;ASSOCFILTER=*.CRS,*.RND",
                                 "<Tevora>", CO_REPLACEIFEXISTS);
    // Without ICONFILE and ASSOCFILTER, this program shows the plain case: no Icon, no MimeType
    // and no file argument in its entry.
    handles[2] =
        WinCreateObject("WPProgram", "Install",
                        "PROGTYPE=PM;NOAUTOCLOSE=NO;EXENAME=C:\\GOLF\\VANTREL.EXE;STARTUPDIR=C:\\GOLF",
                        "<Tevora>", CO_REPLACEIFEXISTS);
  }

  // Loads the registry anew on each call, so a count taken after a creation includes it. A failed
  // load marks the test as failed but does not stop it.
  std::vector<wp_object> registry() {
    std::vector<wp_object> objects;
    EXPECT_TRUE(wp_registry_load(&objects));
    return objects;
  }
};

TEST_F(ObjectTest, FolderWithTwoProgramsCreatedTwiceHasNoDuplicates) {
  HOBJECT first[3], second[3];
  install(first);
  install(second);
  for (int i = 0; i < 3; i++) {
    EXPECT_NE(first[i], NULLHANDLE) << i;
    EXPECT_EQ(second[i], first[i]) << i;  // the same objects, replaced
  }
  // The loop above would also pass if all objects shared one handle, so two of them are compared
  // with each other.
  EXPECT_NE(first[1], first[2]);
  EXPECT_EQ(list(desktop), (std::set<std::string>{"Tevora"}));
  EXPECT_EQ(list(desktop + "/Tevora"), (std::set<std::string>{"Install.desktop", "Tevora Golf.desktop"}));
  // One folder and two programs; a second set of records from the second install would make six.
  EXPECT_EQ(registry().size(), 3u);
  EXPECT_EQ(list(data + "/mime/packages"), (std::set<std::string>{"tevora-golf.xml"}));
  // The program that opens the type, where file managers look for it.
  std::string app = file_bytes(data + "/applications/tevora-golf.desktop");
  EXPECT_NE(app.find("MimeType=application/x-tevora-golf;"), std::string::npos) << app;
}

TEST_F(ObjectTest, EntriesPassDesktopFileValidateAndCarryTheSetup) {
  HOBJECT h[3];
  install(h);
  std::string golfEntry = desktop + "/Tevora/Tevora Golf.desktop";
  std::string installEntry = desktop + "/Tevora/Install.desktop";
  EXPECT_EQ(validate(golfEntry), "");
  EXPECT_EQ(validate(installEntry), "");
  EXPECT_EQ(entry_value(golfEntry, "Name"), "Tevora Golf");
  // The %f stands outside the quotes: it is the field code a launcher replaces with the file to
  // open. The quoted part is the host path that C: maps to through OS2_DRIVE_C.
  EXPECT_EQ(entry_value(golfEntry, "Exec"), "\"" + golf + "/GOLF.EXE\" %f");
  EXPECT_EQ(entry_value(golfEntry, "Path"), golf);
  EXPECT_EQ(entry_value(golfEntry, "Icon"), golf + "/GOLF.ICO");
  EXPECT_EQ(entry_value(golfEntry, "Terminal"), "false");
  EXPECT_EQ(entry_value(golfEntry, "MimeType"), "application/x-tevora-golf;");
  EXPECT_EQ(entry_value(installEntry, "Exec"), "\"" + golf + "/VANTREL.EXE\"");
  EXPECT_EQ(entry_value(installEntry, "Icon"), "<none>");
  EXPECT_EQ(entry_value(installEntry, "MimeType"), "<none>");
}

TEST_F(ObjectTest, AssociatedPatternsAreFoundByTheMimeDatabase) {
  HOBJECT h[3];
  install(h);
  std::string package = file_bytes(data + "/mime/packages/tevora-golf.xml");
  EXPECT_NE(package.find("<glob pattern=\"*.CRS\"/>"), std::string::npos) << package;
  EXPECT_NE(package.find("<glob pattern=\"*.RND\"/>"), std::string::npos) << package;
  struct {
    const char* name;
    const char* type;
  } cases[] = {
      {"round.RND", "application/x-tevora-golf"},
      {"round.rnd", "application/x-tevora-golf"},  // the patterns match in any letter case
      {"COURSE.CRS", "application/x-tevora-golf"},
      {"notes.txt", "text/plain"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The content is plain text in all cases, so only the file name can lead to the golf type;
    // notes.txt is the counter-check.
    put_file(dir + "/" + c.name, "text\n");
    EXPECT_EQ(content_type(dir + "/" + c.name), c.type);
  }
}

TEST_F(ObjectTest, ADesktopLaunchStartsTheProgramWithTheFile) {
  HOBJECT h[3];
  install(h);
  int status = 0;
  std::string out =
      run("gio launch '" + desktop + "/Tevora/Tevora Golf.desktop' '" + dir + "/a.rnd'", &status);
  // Stopping here on a failed launch saves the wait below, which can take 200 turns of 50 ms, or
  // 10 seconds.
  ASSERT_EQ(status, 0) << out;
  // gio does not wait for the program; give it ample time to write its record.
  for (int i = 0; i < 200 && !std::filesystem::exists(dir + "/launched"); i++)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // The script puts each argument in its own angle brackets, so a path split in two or an extra
  // argument would show as a second pair.
  EXPECT_EQ(file_bytes(dir + "/launched"), "<" + dir + "/a.rnd>");
}

TEST_F(ObjectTest, ReplacingTheFolderDropsItsOldProgramsButKeepsTheUsersFiles) {
  HOBJECT h[3];
  // The old title gives a differently named entry file. Writing the new program would not
  // overwrite it, so it disappears only if replacing the folder removes it.
  install(h, "Old Title");
  put_file(desktop + "/Tevora/my notes.txt", "mine");
  install(h, "Tevora Golf");
  EXPECT_EQ(list(desktop + "/Tevora"),
            (std::set<std::string>{"Install.desktop", "Tevora Golf.desktop", "my notes.txt"}));
  EXPECT_EQ(file_bytes(desktop + "/Tevora/my notes.txt"), "mine");
  EXPECT_EQ(registry().size(), 3u);
}

TEST_F(ObjectTest, AFileTypeNoLongerNamedLosesItsPackage) {
  HOBJECT h[3];
  install(h);
  // Only the folder is created again, with no programs after it, so the one program that named the
  // file patterns goes away with the old contents.
  HOBJECT again =
      WinCreateObject("WPFolder", "Tevora", "OBJECTID=<Tevora>", "<WP_DESKTOP>", CO_REPLACEIFEXISTS);
  EXPECT_EQ(again, h[0]);
  EXPECT_EQ(list(desktop + "/Tevora"), (std::set<std::string>{}));
  EXPECT_EQ(list(data + "/mime/packages"), (std::set<std::string>{}));
  EXPECT_FALSE(list(data + "/applications").count("tevora-golf.desktop"));
  put_file(dir + "/x.rnd", "text\n");
  // A deleted package file is not enough: the database built from it must be brought up to date
  // too, or gio would still report the golf type.
  EXPECT_NE(content_type(dir + "/x.rnd"), "application/x-tevora-golf");
}

TEST_F(ObjectTest, FailIfExistsLeavesTheObjectAlone) {
  HOBJECT h[3];
  install(h);
  std::string before = file_bytes(desktop + "/Tevora/Tevora Golf.desktop");
  // The title is new but the object id is taken, so the refusal can only come from the id.
  EXPECT_EQ(WinCreateObject("WPFolder", "Other", "OBJECTID=<Tevora>", "<WP_DESKTOP>", CO_FAILIFEXISTS),
            NULLHANDLE);
  EXPECT_EQ(list(desktop), (std::set<std::string>{"Tevora"}));
  EXPECT_EQ(file_bytes(desktop + "/Tevora/Tevora Golf.desktop"), before);
  EXPECT_EQ(registry().size(), 3u);
}

TEST_F(ObjectTest, AFileThatIsNotOursIsNeverOverwritten) {
  // The fixture sets the path of the desktop but does not create the directory, and the user's
  // file has to be there before the first object.
  std::filesystem::create_directories(desktop);
  put_file(desktop + "/Golf.desktop", "the user's own");
  HOBJECT h =
      WinCreateObject("WPProgram", "Golf", "EXENAME=C:\\GOLF\\GOLF.EXE", "<WP_DESKTOP>", CO_REPLACEIFEXISTS);
  // A taken file name is no error. The object gets the next name, "Golf (2).desktop", and the
  // user's file keeps its content.
  EXPECT_NE(h, NULLHANDLE);
  EXPECT_EQ(file_bytes(desktop + "/Golf.desktop"), "the user's own");
  EXPECT_EQ(validate(desktop + "/Golf (2).desktop"), "");
  // Created again, the object of ours is replaced, not duplicated.
  EXPECT_EQ(
      WinCreateObject("WPProgram", "Golf", "EXENAME=C:\\GOLF\\GOLF.EXE", "<WP_DESKTOP>", CO_REPLACEIFEXISTS),
      h);
  EXPECT_EQ(list(desktop), (std::set<std::string>{"Golf.desktop", "Golf (2).desktop"}));
}

TEST_F(ObjectTest, PathsWithSpecialCharactersStayOneArgument) {
  // Characters a shell or a launcher would act on; not ';', which ends a setup string pair, nor
  // '%', which GLib's launcher cannot take in a program path (see wp_entry.cpp).
  std::string odd = "Odd $(touch pwned) \"q\" `b` & 'x' | <y> #z";
  std::filesystem::create_directories(drive + "/" + odd);
  // The copy keeps the permissions of the script, so it can be started from the odd folder as
  // well.
  std::filesystem::copy_file(golf + "/GOLF.EXE", drive + "/" + odd + "/GOLF.EXE");
  std::string setup = "EXENAME=C:\\" + odd + "\\GOLF.EXE;STARTUPDIR=C:\\" + odd + ";ASSOCFILTER=*.RND";
  ASSERT_NE(WinCreateObject("WPProgram", "Odd", setup.c_str(), "<WP_DESKTOP>", CO_REPLACEIFEXISTS),
            NULLHANDLE);
  std::string entry = desktop + "/Odd.desktop";
  EXPECT_EQ(validate(entry), "");
  int status = 0;
  // Changing to dir first means that a "touch pwned" carried out by a shell there would leave the
  // file that the last check looks for. The blank in "b c.rnd" tests the file argument in the same
  // run.
  std::string out = run("cd '" + dir + "' && gio launch '" + entry + "' '" + dir + "/b c.rnd'", &status);
  ASSERT_EQ(status, 0) << out << file_bytes(entry);
  for (int i = 0; i < 200 && !std::filesystem::exists(dir + "/launched"); i++)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(file_bytes(dir + "/launched"), "<" + dir + "/b c.rnd>");
  EXPECT_FALSE(std::filesystem::exists(dir + "/pwned"));
}

TEST_F(ObjectTest, CodePageTitlesBecomeUtf8NamesAndCaretsBlanks) {
  // The hex escape ends before the "l", which is no hex digit, so the byte 0x81 stands alone. In
  // code pages 437 and 850 it is the u with diaeresis, which is 0xC3 0xBC in UTF-8.
  ASSERT_NE(WinCreateObject("WPFolder", "M\x81ller^Golf", "OBJECTID=<M>", "<WP_DESKTOP>", CO_REPLACEIFEXISTS),
            NULLHANDLE);
  ASSERT_NE(WinCreateObject("WPProgram", "Gr\x81n", "EXENAME=C:\\GOLF\\GOLF.EXE", "<M>", CO_REPLACEIFEXISTS),
            NULLHANDLE);
  std::string entry = desktop + "/M\xc3\xbcller Golf/Gr\xc3\xbcn.desktop";
  EXPECT_EQ(entry_value(entry, "Name"), "Gr\xc3\xbcn");
  EXPECT_EQ(validate(entry), "");
}

// Holds the arguments of one call exactly as they are passed, null pointers included; label only
// names the case in a failure message.
struct RefusedCase {
  const char* label;
  const char* cls;
  const char* title;
  const char* setup;
  const char* location;
  ULONG flags;
};

TEST_F(ObjectTest, UnusableArgumentsAreRefusedAndChangeNothing) {
  HOBJECT h[3];
  install(h);
  std::string golfEntry = file_bytes(desktop + "/Tevora/Tevora Golf.desktop");
  // The blank title " ^ " is refused because the caret counts as a blank and trimming then leaves
  // nothing. The last case is a usable program except that its id already belongs to the folder.
  const RefusedCase cases[] = {
      {"unknown class", "WPShadow", "X", "", "<WP_DESKTOP>", CO_REPLACEIFEXISTS},
      {"no class", nullptr, "X", "", "<WP_DESKTOP>", CO_REPLACEIFEXISTS},
      {"no title", "WPFolder", nullptr, "", "<WP_DESKTOP>", CO_REPLACEIFEXISTS},
      {"blank title", "WPFolder", " ^ ", "", "<WP_DESKTOP>", CO_REPLACEIFEXISTS},
      {"dot-dot title", "WPFolder", "..", "", "<WP_DESKTOP>", CO_REPLACEIFEXISTS},
      {"unknown location", "WPFolder", "X", "", "<NOPE>", CO_REPLACEIFEXISTS},
      {"no location", "WPFolder", "X", "", nullptr, CO_REPLACEIFEXISTS},
      {"location path", "WPFolder", "X", "", "C:\\DESKTOP", CO_REPLACEIFEXISTS},
      {"unknown flag", "WPFolder", "X", "", "<WP_DESKTOP>", 7},
      {"pair without =", "WPFolder", "X", "OPEN=ICON;NONGRID", "<WP_DESKTOP>", CO_REPLACEIFEXISTS},
      {"id with a tab", "WPFolder", "X", "OBJECTID=<a\tb>", "<WP_DESKTOP>", CO_REPLACEIFEXISTS},
      {"program without EXENAME", "WPProgram", "X", "PROGTYPE=PM", "<Tevora>", CO_REPLACEIFEXISTS},
      {"unmapped drive", "WPProgram", "X", "EXENAME=Q:\\X.EXE", "<Tevora>", CO_REPLACEIFEXISTS},
      {"existing id, fail", "WPProgram", "X", "EXENAME=C:\\GOLF\\GOLF.EXE;OBJECTID=<Tevora>", "<WP_DESKTOP>",
       CO_FAILIFEXISTS},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(WinCreateObject(c.cls, c.title, c.setup, c.location, c.flags), NULLHANDLE);
  }
  // The state is compared once after the loop, so something left behind by an earlier case is
  // still caught here, though not tied to its label.
  EXPECT_EQ(list(desktop), (std::set<std::string>{"Tevora"}));
  EXPECT_EQ(list(desktop + "/Tevora"), (std::set<std::string>{"Install.desktop", "Tevora Golf.desktop"}));
  EXPECT_EQ(file_bytes(desktop + "/Tevora/Tevora Golf.desktop"), golfEntry);
  EXPECT_EQ(registry().size(), 3u);
}

TEST_F(ObjectTest, ProgramObjectIsNoFolderForOthers) {
  // The program gets an object id so that <P> is a known location; the refusal below is then due
  // to what the object is, not to an unknown id.
  ASSERT_NE(WinCreateObject("WPProgram", "P", "EXENAME=C:\\GOLF\\GOLF.EXE;OBJECTID=<P>", "<WP_DESKTOP>",
                            CO_REPLACEIFEXISTS),
            NULLHANDLE);
  EXPECT_EQ(WinCreateObject("WPFolder", "X", "", "<P>", CO_REPLACEIFEXISTS), NULLHANDLE);
}

// The texts "/ENV" and "/ABS" are markers, since the temporary path is not known when the table is
// built. A non-null env only means that the variable is set, and "/ABS" is replaced by a real path
// before the file is written.
struct DesktopCase {
  const char* label;
  const char* env;       // XDG_DESKTOP_DIR, nullptr: unset
  const char* userDirs;  // user-dirs.dirs content, nullptr: none
  const char* expected;  // below HOME
};

TEST_F(ObjectTest, TheDesktopIsFoundByTheFreedesktopRules) {
  std::string home = dir + "/home";
  const DesktopCase cases[] = {
      {"environment", "/ENV", nullptr, "/env-desk"},
      {"user-dirs.dirs", nullptr,
       "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", "/Schreibtisch"},
      {"absolute in user-dirs.dirs", nullptr, "XDG_DESKTOP_DIR=\"/ABS\"\n", "/abs-desk"},
      {"default", nullptr, nullptr, "/Desktop"},
  };
  for (const DesktopCase& c : cases) {
    SCOPED_TRACE(c.label);
    std::string expected = home + c.expected;
    std::string env = home + "/env-desk", abs = home + "/abs-desk";
    if (c.env)
      set_env("XDG_DESKTOP_DIR", env);
    else
      unset_env("XDG_DESKTOP_DIR");
    // Removes what the previous case wrote. Otherwise the default case would still find the
    // absolute path of the case before it.
    std::filesystem::remove_all(home + "/.config");
    if (c.userDirs) {
      std::filesystem::create_directories(home + "/.config");
      std::string text = c.userDirs;
      size_t at = text.find("/ABS");
      // The 4 is the length of "/ABS". The text with $HOME does not contain the marker and is
      // written unchanged.
      if (at != std::string::npos) text.replace(at, 4, abs);
      put_file(home + "/.config/user-dirs.dirs", text);
    }
    // Each case has its own title, so a folder found below the expected directory was made by this
    // case.
    std::string title = std::string("F ") + c.label;
    EXPECT_NE(WinCreateObject("WPFolder", title.c_str(), "", "<WP_DESKTOP>", CO_REPLACEIFEXISTS), NULLHANDLE);
    EXPECT_TRUE(std::filesystem::is_directory(expected + "/" + title));
  }
}
