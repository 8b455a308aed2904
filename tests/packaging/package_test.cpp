// The Debian package of this build (build/tevora_<version>_<arch>.deb, made by cpack before these
// tests run): what lintian, appstreamcli and desktop-file-validate say of it, what it holds, and
// the package unpacked into a temporary root as a desktop would use it: the manual pages found
// by man, the data files' types opened by Tevora's entry, and the score keeper started by the
// entry or from a shell, working in the folder it should. Nothing outside temporary folders is
// touched, except on a CI machine, where the package is also installed and removed with apt.
#include "e2e_support.h"
#include "support/records.h"
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::string app_id = "org.tevora.Tevora";

bool tool_present(const std::string& tool) {
  int status;
  command_output("command -v " + tool + " >/dev/null 2>&1", &status);
  return status == 0;
}

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

// The path of the package this build makes.
std::string deb_path() {
  return std::string(TEVORA_BINARY_DIR) + "/tevora_" + TEVORA_VERSION + "_" +
         trimmed(command_output("dpkg --print-architecture")) + ".deb";
}

// A round of a round file.
std::string a_round() {
  return round_record("Tom Watson", "Pebble Beach", "26/12/01", "545344535443545344", "212122121221212122");
}

// A temporary folder, removed with everything in it at the end.
struct TempDir {
  TempDir() {
    if (folder.make("tevora-deb")) path = folder.path();
  }
  TempFolder folder;
  std::string path;
};

class Package : public ::testing::Test {
 protected:
  // The package unpacked once for every test, with the MIME and desktop-entry caches built in
  // the root as the triggers of shared-mime-info and desktop-file-utils build them on install.
  static void SetUpTestSuite() {
    root_ = new TempDir;
    std::string share = root_->path + "/usr/share";
    unpacked_ = new std::string(
        command_output("dpkg-deb -x " + deb_path() + " " + root_->path + " && update-mime-database " + share +
                       "/mime && update-desktop-database " + share + "/applications 2>&1"));
  }
  static void TearDownTestSuite() {
    delete root_;
    delete unpacked_;
    root_ = nullptr;
    unpacked_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(fs::exists(deb_path())) << deb_path() << " is missing: `make deb` (or ctest) makes it";
    ASSERT_TRUE(fs::exists(root() + "/usr/bin/golf")) << "the package did not unpack: " << *unpacked_;
  }
  static std::string root() { return root_->path; }
  static std::string share() { return root() + "/usr/share"; }
  static std::string entry() { return share() + "/applications/" + app_id + ".desktop"; }
  // The variables under which the unpacked package is used: its programs and data first.
  static std::vector<std::string> desktop_env(const std::string& home) {
    return {"HOME=" + home, "XDG_DATA_HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_DIRS=" + share() + ":/usr/share",
            "PATH=" + root() + "/usr/bin:" + std::getenv("PATH")};
  }

 private:
  static TempDir* root_;
  static std::string* unpacked_;  // what unpacking and the caches said
};

TempDir* Package::root_ = nullptr;
std::string* Package::unpacked_ = nullptr;

TEST_F(Package, LintianFindsNoErrorAndNoWarningLeft) {
  if (!tool_present("lintian")) GTEST_SKIP() << "lintian missing (make test installs it)";
  int status;
  std::string out = command_output("lintian --fail-on error,warning " + deb_path() + " 2>&1", &status);
  EXPECT_EQ(status, 0) << out;
}

// Each checker, on the file it checks, says nothing at all (desktop-file-validate) or only that
// the file is valid (appstreamcli: no error, warning or note line).
TEST_F(Package, MetadataValidatesClean) {
  struct Case {
    const char* tool;
    std::string command;
  } cases[] = {
      {"appstreamcli", "appstreamcli validate --no-net " + share() + "/metainfo/" + app_id + ".metainfo.xml"},
      {"desktop-file-validate", "desktop-file-validate " + entry()},
  };
  for (const Case& c : cases) {
    if (!tool_present(c.tool)) {
      ADD_FAILURE() << c.tool << " missing (make test installs it)";
      continue;
    }
    int status;
    std::string out = command_output(c.command + " 2>&1", &status);
    EXPECT_EQ(status, 0) << c.command << "\n" << out;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
      EXPECT_TRUE(line.empty() || line.find("Validation was successful") != std::string::npos)
          << c.command << ": " << line;
  }
}

// The width and height of a PNG file, from its header.
void png_size(const std::string& path, unsigned* w, unsigned* h) {
  std::string b = file_text(path);
  auto be32 = [&](size_t at) {
    const unsigned char* p = (const unsigned char*)b.data() + at;
    return (unsigned)p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3];
  };
  *w = *h = 0;
  if (b.size() >= 24 && b.compare(1, 3, "PNG") == 0) *w = be32(16), *h = be32(20);
}

TEST_F(Package, HoldsTheProgramsAndTheirDesktopFiles) {
  std::vector<std::string> files = {
      "usr/bin/golf",
      "usr/lib/tevora/golf",
      "usr/lib/tevora/cmd",
      "usr/lib/tevora/GOLF.HLP",
      "usr/bin/vantrel",
      "usr/bin/vantrel-pack",
      "usr/share/applications/" + app_id + ".desktop",
      "usr/share/metainfo/" + app_id + ".metainfo.xml",
      "usr/share/mime/packages/" + app_id + ".xml",
      "usr/share/icons/hicolor/scalable/apps/" + app_id + ".svg",
      "usr/share/man/man1/golf.1.gz",
      "usr/share/man/man1/vantrel.1.gz",
      "usr/share/doc/tevora/copyright",
      "usr/share/doc/tevora/changelog.gz",
  };
  // The data command, its manual and its bash completion.
  files.push_back("usr/bin/tevora");
  files.push_back("usr/share/man/man1/tevora.1.gz");
  files.push_back("usr/share/bash-completion/completions/tevora");
  for (const std::string& f : files) EXPECT_TRUE(fs::exists(root() + "/" + f)) << f;

  for (unsigned size : {48u, 64u, 128u, 256u}) {
    std::string s = std::to_string(size);
    unsigned w, h;
    png_size(share() + "/icons/hicolor/" + s + "x" + s + "/apps/" + app_id + ".png", &w, &h);
    EXPECT_EQ(w, size) << "icon of " << s;
    EXPECT_EQ(h, size) << "icon of " << s;
  }
}

TEST_F(Package, ControlNamesVersionLibrariesAndHelpers) {
  std::string deb = deb_path();
  EXPECT_EQ(trimmed(command_output("dpkg-deb -f " + deb + " Version")), TEVORA_VERSION);
  // dpkg-shlibdeps found the libraries the programs link.
  std::string depends = command_output("dpkg-deb -f " + deb + " Depends");
  EXPECT_NE(depends.find("libqt6widgets6"), std::string::npos) << depends;
  EXPECT_NE(depends.find("libc6"), std::string::npos) << depends;
  // The players of the sounds and the print spooler are wanted, not needed.
  std::string recommends = command_output("dpkg-deb -f " + deb + " Recommends");
  EXPECT_NE(recommends.find("pipewire-bin | pulseaudio-utils | alsa-utils"), std::string::npos) << recommends;
  EXPECT_NE(recommends.find("cups-client"), std::string::npos) << recommends;
  EXPECT_EQ(depends.find("cups-client"), std::string::npos) << depends;
}

TEST_F(Package, ManFindsThePagesInTheRoot) {
  if (!tool_present("man")) GTEST_SKIP() << "man missing (make test installs man-db)";
  for (const char* page : {"golf", "vantrel", "vantrel-pack", "tevora"}) {
    std::string found = command_output("man -M " + share() + "/man -w 1 " + page + " 2>&1");
    EXPECT_EQ(trimmed(found), share() + "/man/man1/" + page + ".1.gz");
    std::string text = command_output("MANWIDTH=80 man -M " + share() + "/man 1 " + page + " 2>&1");
    EXPECT_NE(text.find("NAME"), std::string::npos) << text;
  }
}

// bash-completion's own loader, looking where it looks in the package's root, finds tevora's
// completion and loads it when tevora is first completed.
TEST_F(Package, BashCompletionLoadsTevorasCompletion) {
  const char* loader = "/usr/share/bash-completion/bash_completion";
  if (!fs::exists(loader)) GTEST_SKIP() << "bash-completion missing (make test installs it)";
  TempDir home;
  std::string out = command_output("env HOME=" + home.path + " XDG_DATA_HOME= XDG_DATA_DIRS=" + share() +
                                   " bash --norc --noprofile -c 'source " + loader +
                                   "; __load_completion tevora && complete -p tevora' 2>&1");
  EXPECT_EQ(trimmed(out), "complete -F _tevora tevora");
}

// Under a desktop's view of the MIME database (xdg-mime asks gio when the desktop is GNOME; for
// no desktop it asks `file`, which knows no shared-mime-info types), each data file is of
// Tevora's types, opened by default with Tevora's entry.
TEST_F(Package, DataFilesOpenWithTheEntry) {
  if (!tool_present("xdg-mime") || !tool_present("gio")) GTEST_SKIP() << "xdg-utils or gio missing";
  TempDir home;
  struct Case {
    const char* name;
    std::string bytes;
    const char* type;
  } cases[] = {
      {"ROUNDS.DA2", a_round(), "application/x-tevora-rounds"},
      {"club.da2", a_round(), "application/x-tevora-rounds"},
      {"GOLFER.DAT", golfer_record("Tom Watson"), "application/x-tevora-data"},
      {"COURSE.DAT", course_record("Pebble Beach", "72", "113", "6500", "443545344453445434"),
       "application/x-tevora-data"},
  };
  std::string env = "env HOME=" + home.path + " XDG_DATA_HOME=" + home.path +
                    "/.local/share XDG_CONFIG_HOME=" + home.path + "/.config XDG_DATA_DIRS=" + share() +
                    ":/usr/share XDG_CURRENT_DESKTOP=GNOME ";
  for (const Case& c : cases) {
    put_file(home.path + "/" + c.name, c.bytes);
    std::string type = command_output(env + "xdg-mime query filetype " + home.path + "/" + c.name + " 2>&1");
    EXPECT_EQ(trimmed(type), c.type) << c.name;
    std::string app = command_output(env + "xdg-mime query default " + c.type + " 2>&1");
    EXPECT_EQ(trimmed(app), app_id + ".desktop") << c.type;
  }
}

// The command line of the entry's Exec, with %f replaced by `file` or dropped without one.
std::vector<std::string> entry_command(const std::string& entryPath, const std::string& file) {
  std::istringstream in(file_text(entryPath));
  std::vector<std::string> argv;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Exec=", 0) != 0) continue;
    std::istringstream words(line.substr(5));
    for (std::string w; words >> w;) {
      if (w != "%f")
        argv.push_back(w);
      else if (!file.empty())
        argv.push_back(file);
    }
  }
  return argv;
}

// Started from the menu, from the file manager on a round file, or from a shell, the score
// keeper keeps a golfer added by keys in the folder of that start, and nowhere else.
TEST_F(Package, ScoreKeeperWorksInTheFolderOfItsStart) {
  if (!e2e_tools_present())
    GTEST_SKIP() << "Xvfb, xdotool, xwd or xwininfo missing (make test installs them)";
  struct Case {
    const char* how;
    bool fromEntry;        // the entry's Exec, else `golf` typed in a shell
    const char* file;      // the file the entry is opened on, from the home folder ("" for none)
    const char* cwd;       // where it is started, from the home folder
    const char* dataHome;  // XDG_DATA_HOME from the home folder ("" unset)
    const char* folder;    // where the golfer must land, from the home folder
    bool relative;         // the file is named from the start's folder, as a shell user names it
  } cases[] = {
      {"menu", true, "", "", "", ".local/share/tevora", false},
      {"menu, XDG_DATA_HOME set", true, "", "", "data", "data/tevora", false},
      {"file manager, a round file", true, "cards/ROUNDS.DA2", "", "", "cards", false},
      {"a file in a folder named -, named from where it starts", true, "-/ROUNDS.DA2", "", "", "-", true},
      {"file manager, a folder whose name ends in a line end", true, "cards\n/ROUNDS.DA2", "", "", "cards\n",
       false},
      {"shell", false, "", "cards", "", "cards", false},
  };
  const std::vector<std::string> places = {"", ".local/share/tevora", "data/tevora", "cards", "-", "cards\n"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TempDir home;
    for (const char* folder : {"cards", "-", "cards\n"}) fs::create_directories(home.path + "/" + folder);
    std::string rounds = a_round();
    put_file(home.path + "/cards/ROUNDS.DA2", rounds);
    std::vector<std::string> env = desktop_env(home.path);
    if (*c.dataHome) env.push_back("XDG_DATA_HOME=" + home.path + "/" + c.dataHome);
    std::vector<std::string> argv{"golf"};
    std::string file = !*c.file ? "" : c.relative ? c.file : home.path + "/" + c.file;
    if (c.fromEntry) argv = entry_command(entry(), file);
    ASSERT_FALSE(argv.empty()) << "no Exec in " << entry();

    XServer x(1024, 768);
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    Golf golf(x.display(), home.path + "/" + c.cwd, argv, env, home.path + "/stderr.txt");
    ASSERT_TRUE(wait_until([&] { return find_window(x, "Tevora v8.3", nullptr); }))
        << file_text(home.path + "/stderr.txt");
    keys(x, {"alt+g", "a"});
    ASSERT_TRUE(wait_until([&] { return find_window(x, "Golfer Addition", nullptr); }));
    keys(x, {"J", "a", "c", "k", "Tab", "N", "i", "c", "k", "l", "a", "u", "s", "Return"});
    ASSERT_TRUE(wait_until([&] { return !find_window(x, "Golfer Addition", nullptr); }));
    keys(x, {"alt+q"});
    EXPECT_EQ(golf.wait_exit(), 1);

    for (const std::string& place : places) {
      std::string path = home.path + "/" + place + (place.empty() ? "" : "/") + "GOLFER.DAT";
      if (place == c.folder)
        EXPECT_EQ(file_text(path), golfer_record("Jack Nicklaus")) << path;
      else
        EXPECT_FALSE(fs::exists(path)) << path;
    }
    EXPECT_EQ(file_text(home.path + "/cards/ROUNDS.DA2"), rounds);
  }
}

// On a CI machine (a throwaway): the package installs with apt, whose dependencies then resolve
// on a fresh Debian; golf starts from PATH; removing the package takes every file it installed
// and leaves the user's data folder.
TEST_F(Package, InstallsAndRemovesWithApt) {
  const char* ci = std::getenv("CI");
  if (!ci || std::string(ci) != "true") GTEST_SKIP() << "installs on this machine: only with CI=true";
  if (!e2e_tools_present())
    GTEST_SKIP() << "Xvfb, xdotool, xwd or xwininfo missing (make test installs them)";
  std::string sudo = getuid() == 0 ? "" : "sudo ";
  std::string apt = "DEBIAN_FRONTEND=noninteractive " + sudo + "apt-get -y -qq ";
  int status;
  std::string out = command_output(apt + "install " + deb_path() + " 2>&1", &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(trimmed(command_output("command -v golf")), "/usr/bin/golf");

  TempDir home;
  {
    XServer x(1024, 768);
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    Golf golf(x.display(), home.path, {"golf", "--desktop"}, {"HOME=" + home.path, "XDG_DATA_HOME="},
              home.path + "/stderr.txt");
    EXPECT_TRUE(wait_until([&] { return find_window(x, "Tevora v8.3", nullptr); }))
        << file_text(home.path + "/stderr.txt");
    keys(x, {"alt+q"});
    EXPECT_EQ(golf.wait_exit(), 1);
  }
  std::string data = home.path + "/.local/share/tevora";
  put_file(data + "/GOLFER.DAT", golfer_record("Jack Nicklaus"));

  std::vector<std::string> installed;
  std::istringstream listed(command_output("dpkg -L tevora"));
  for (std::string path; std::getline(listed, path);)
    if (!path.empty() && !fs::is_directory(path)) installed.push_back(path);
  EXPECT_FALSE(installed.empty());
  out = command_output(apt + "remove tevora 2>&1", &status);
  ASSERT_EQ(status, 0) << out;
  for (const std::string& path : installed) EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << path;
  EXPECT_EQ(file_text(data + "/GOLFER.DAT"), golfer_record("Jack Nicklaus"));
}

}  // namespace
