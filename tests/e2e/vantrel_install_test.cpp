// The installation disk of `make disk`, installed for real: vantrel started from the disk folder
// in an X server with a temporary C: drive, desktop and data folders, answered by keys; then the
// installed files, the unpacked picture, the Desktop Entries, the file type and the profile are
// checked, and the installed score keeper is started as its Desktop Entry says.
#include "e2e_support.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A program started in folder `cwd` with the given environment added; ended when the object goes.
class Process {
 public:
  Process(const std::vector<std::string>& argv, const std::string& cwd,
          const std::map<std::string, std::string>& env) {
    pid_ = fork();
    if (pid_ != 0) return;
    if (chdir(cwd.c_str()) != 0) _exit(127);
    for (auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back((char*)a.c_str());
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  ~Process() {
    if (code_ < 0 && pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  int wait_exit(int seconds = 60) {
    wait_until(
        [this] {
          int status;
          if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
          code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
          return true;
        },
        seconds);
    return code_;
  }

 private:
  pid_t pid_ = -1;
  int code_ = -1;
};

// The value of key in a Desktop Entry's text ("" when missing).
std::string entry_value(const std::string& text, const std::string& key) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.compare(0, key.size() + 1, key + "=") == 0) return line.substr(key.size() + 1);
  return "";
}

// desktop-file-validate's verdict on a file: its output, "" when clean.
std::string validate(const std::string& path) {
  std::string out = path + ".validate";
  int rc = std::system(("desktop-file-validate '" + path + "' > '" + out + "' 2>&1").c_str());
  std::string text = file_text(out);
  return rc == 0 ? text : "exit " + std::to_string(rc) + ": " + text;
}

class VantrelInstall : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!e2e_tools_present())
      GTEST_SKIP() << "Xvfb, xdotool, xwd or xwininfo missing (make test installs them)";
    if (std::system("command -v desktop-file-validate >/dev/null") != 0)
      GTEST_SKIP() << "desktop-file-validate missing (make test installs it)";
  }
};

TEST_F(VantrelInstall, DiskInstallsAWorkingScoreKeeper) {
  RunDir run;
  std::string disk = run.path + "/disk", c = run.path + "/c";
  std::string make =
      std::string(TEVORA_SOURCE_DIR) + "/scripts/make-disk.sh " + TEVORA_BINARY_DIR + " " + disk;
  ASSERT_EQ(std::system((make + " >/dev/null").c_str()), 0);
  fs::create_directories(c);
  XServer x(1024, 768);
  ASSERT_TRUE(x.ok());
  std::map<std::string, std::string> env = {{"DISPLAY", x.display()},
                                            {"QT_QPA_PLATFORM", "xcb"},
                                            {"OS2_DRIVE_C", c},
                                            {"XDG_DESKTOP_DIR", run.path + "/Desktop"},
                                            {"XDG_DATA_HOME", run.path + "/data"},
                                            {"XDG_CONFIG_HOME", run.path + "/config"}};

  Process vantrel({disk + "/vantrel"}, disk, env);
  ASSERT_TRUE(wait_until([&] { return find_window(x, "Tevora Setup", nullptr); })) << "no main dialog";
  keys(x, {"Return"});  // Continue into the default C:\TEVORA with every part chosen
  ASSERT_TRUE(wait_until([&] { return find_window(x, "Install", nullptr); }, 60)) << "no completion box";
  keys(x, {"Return"});
  ASSERT_EQ(vantrel.wait_exit(), 1);

  // The files, byte for byte, with the disk's last-write times (to the two seconds kept).
  std::string target = c + "/TEVORA";
  for (const char* name : {"golf", "cmd", "tevora", "tevora.1", "GOLF.HLP", "golf.wav", "golf2.wav",
                           "GOLFER.DAT", "COURSE.DAT", "ROUNDS.DA2", "PICTURES/9051.bmp"}) {
    std::string from = disk + "/DISK1/" + fs::path(name).filename().string(), to = target + "/" + name;
    ASSERT_TRUE(fs::exists(to)) << name;
    EXPECT_TRUE(file_text(from) == file_text(to)) << name;
    struct stat a, b;
    stat(from.c_str(), &a);
    stat(to.c_str(), &b);
    EXPECT_LE(a.st_mtime - b.st_mtime, 1) << name;
    EXPECT_GE(a.st_mtime - b.st_mtime, 0) << name;
  }
  EXPECT_TRUE(access((target + "/golf").c_str(), X_OK) == 0);
  // The data command works on the folder the install leaves: the sample data is clean.
  EXPECT_EQ(std::system(("'" + target + "/tevora' -C '" + target + "' check >/dev/null").c_str()), 0);
  EXPECT_TRUE(file_text(target + "/PICTURES/9050.BMp") ==
              file_text(std::string(TEVORA_SOURCE_DIR) + "/golf/resources/pictures/9050.bmp"));

  // The Desktop folder, its program object and the file type, valid Desktop Entries all.
  std::string entry = run.path + "/Desktop/Tevora/Tevora.desktop";
  std::string app = run.path + "/data/applications/tevora-golf.desktop";
  ASSERT_TRUE(fs::exists(entry));
  EXPECT_EQ(validate(entry), "");
  EXPECT_EQ(validate(app), "");
  std::string text = file_text(entry);
  EXPECT_EQ(entry_value(text, "Path"), target);
  EXPECT_EQ(entry_value(text, "MimeType"), "application/x-tevora-golf;");
  EXPECT_NE(file_text(run.path + "/data/mime/packages/tevora-golf.xml").find("*.DA2"), std::string::npos);
  EXPECT_TRUE(fs::exists(run.path + "/data/mime/mime.cache"));

  // The profile in the boot drive's OS2 folder.
  EXPECT_EQ(file_text(c + "/OS2/TEVORA.INI"), "[Tevora]\nVersion=8.3\nPath=\"C:\\TEVORA\"\n");

  // The score keeper, started as the Desktop Entry says, in its Path, shows its window.
  std::string exec = entry_value(text, "Exec");
  ASSERT_EQ(exec.front(), '"');
  std::string program = exec.substr(1, exec.find('"', 1) - 1);
  run.add_sound_player();  // its sounds go to a stand-in player, not to the machine's speakers
  env["PATH"] = run.path + "/bin:" + std::getenv("PATH");
  Process golf({program}, entry_value(text, "Path"), env);
  ASSERT_TRUE(wait_until([&] { return find_window(x, "Tevora v8.3", nullptr); })) << "no score keeper window";
  keys(x, {"alt+q"});
  EXPECT_EQ(golf.wait_exit(), 1);
  EXPECT_NE(run.read("played.txt").find(target + "/golf2.wav"), std::string::npos);
}

// Cancel in the main dialog (Escape) touches nothing and ends with exit code 1; a disk folder
// without install.inf gets message 372 and exit code 0.
TEST_F(VantrelInstall, CancelAndMissingScript) {
  RunDir run;
  std::string disk = run.path + "/disk", c = run.path + "/c";
  fs::create_directories(disk);
  fs::create_directories(c);
  fs::copy_file(std::string(TEVORA_BINARY_DIR) + "/bin/vantrel", disk + "/vantrel");
  fs::permissions(disk + "/vantrel", fs::perms::owner_exec, fs::perm_options::add);
  XServer x(1024, 768);
  ASSERT_TRUE(x.ok());
  std::map<std::string, std::string> env = {{"DISPLAY", x.display()},
                                            {"QT_QPA_PLATFORM", "xcb"},
                                            {"OS2_DRIVE_C", c},
                                            {"XDG_DATA_HOME", run.path + "/data"}};
  {
    Process vantrel({disk + "/vantrel"}, disk, env);
    ASSERT_TRUE(wait_until([&] { return find_window(x, "Install", nullptr); })) << "no message 372";
    keys(x, {"Return"});
    EXPECT_EQ(vantrel.wait_exit(), 0);
  }
  put_file(disk + "/install.inf", "[dialog]\ncaption = \"Tevora Setup\"\n[data]\ndefdir = C:\\TEVORA\n");
  Process vantrel({disk + "/vantrel"}, disk, env);
  ASSERT_TRUE(wait_until([&] { return find_window(x, "Tevora Setup", nullptr); })) << "no main dialog";
  keys(x, {"Escape"});
  EXPECT_EQ(vantrel.wait_exit(), 1);
  EXPECT_TRUE(fs::is_empty(c));
}

}  // namespace
