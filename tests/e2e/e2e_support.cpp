// End-to-end test support (see e2e_support.h).
#include "e2e_support.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <regex>
#include <set>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Output of a shell command run with DISPLAY set to x's display.
std::string run_on(const XServer& x, const std::string& command) {
  return command_output("DISPLAY=" + x.display() + " " + command);
}

// Needs four bytes from `at` on; decode_xwd checks the size first. The unsigned bytes keep values
// from 0x80 up from being sign-extended.
uint32_t be32(const std::string& s, size_t at) {
  const unsigned char* p = (const unsigned char*)s.data() + at;
  return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

// The 8-bit value of the colour channel `mask` in pixel `v`.
uint32_t channel(uint32_t v, uint32_t mask) {
  // Must come first, as __builtin_ctz is undefined for 0. A five-bit mask 0xf800 gives shift 11
  // and max 31, so a full channel scales to 31 * 255 / 31 = 255.
  if (mask == 0) return 0;
  int shift = __builtin_ctz(mask);
  uint32_t max = mask >> shift;
  return ((v & mask) >> shift) * 255 / max;
}

bool on_path(const char* tool) {
  std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

}  // namespace

bool e2e_tools_present() {
  return on_path("Xvfb") && on_path("xdotool") && on_path("xwd") && on_path("xwininfo");
}

XServer::XServer(int w, int h) : width(w), height(h) {
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    dup2(devnull, 2);
    std::string screen = std::to_string(w) + "x" + std::to_string(h) + "x24";
    // With -displayfd Xvfb picks a free display number itself and writes it to this descriptor,
    // which stays open across the exec.
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           "-noreset", (char*)nullptr);
    // Reached only when Xvfb could not be started; _exit leaves the test process's exit handlers
    // and unflushed output alone.
    _exit(127);
  }
  // Without this the read below would never see the end of the pipe if the server died before
  // writing.
  close(fds[1]);
  // The display number and a line end, written when the server is ready. The pipe stays open
  // until the line end has come: a server that cannot finish writing gives up.
  std::string number;
  char ch;
  while (pid_ > 0 && read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
  close(fds[0]);
  // No number means that the server did not start. It is ended and reaped, and pid_ = -1 makes
  // ok() false.
  if (number.empty()) {
    if (pid_ > 0) kill(pid_, SIGKILL), waitpid(pid_, nullptr, 0);
    pid_ = -1;
    return;
  }
  number_ = std::atoi(number.c_str());
}

XServer::~XServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // Waiting leaves no zombie and means the server is gone when the destructor returns; the test
  // without a display relies on that.
  waitpid(pid_, nullptr, 0);
}

std::vector<XWindow> x_windows(const XServer& x) {
  std::set<unsigned long> shown;  // windows the server shows (mapped, viewable)
  std::istringstream ids(run_on(x, "xdotool search --onlyvisible --name '' 2>/dev/null"));
  // xdotool prints ids in decimal and xwininfo in hex, so both are compared as numbers: 2097153 is
  // 0x200001.
  for (std::string id; std::getline(ids, id);)
    if (!id.empty()) shown.insert(std::stoul(id));
  std::vector<XWindow> out;
  std::istringstream in(run_on(x, "xwininfo -root -children 2>/dev/null"));
  // In `0x200001 "Golf": ("golf" "golf") 300x200+0+0 +40+30` the last pair is the place on the
  // screen, giving x 40, y 30, cx 300, cy 200. Windows without a name have no quoted text there
  // and do not match.
  std::regex line(
      R"re(^\s*(0x[0-9a-f]+) "(.*)": \(.*\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s+\+(-?\d+)\+(-?\d+))re");
  std::smatch m;
  for (std::string s; std::getline(in, s);) {
    if (!std::regex_search(s, m, line) || !shown.count(std::stoul(m[1], nullptr, 16))) continue;
    out.push_back({m[2], std::stoi(m[7]), std::stoi(m[8]), std::stoi(m[3]), std::stoi(m[4])});
  }
  return out;
}

bool find_window(const XServer& x, const std::string& name, XWindow* found) {
  for (const XWindow& w : x_windows(x)) {
    if (w.name == name) {
      // found may be null when only the window's presence matters.
      if (found) *found = w;
      return true;
    }
  }
  return false;
}

void keys(const XServer& x, const std::vector<std::string>& names) {
  for (const std::string& k : names) {
    run_on(x, "xdotool key " + k);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // one key per turn of the loop
  }
}

std::string focused_window(const XServer& x) {
  std::string name = run_on(x, "xdotool getwindowfocus getwindowname 2>/dev/null");
  while (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

void pointer_position(const XServer& x, int* px, int* py) {
  *px = *py = -1;
  // sscanf writes only what it matches, so both stay -1 when there is no answer.
  std::sscanf(run_on(x, "xdotool getmouselocation 2>/dev/null").c_str(), "x:%d y:%d", px, py);
}

void click(const XServer& x, int px, int py) {
  run_on(x, "xdotool mousemove " + std::to_string(px) + " " + std::to_string(py) + " click 1");
}

namespace {

// The pixels of an xwd dump.
Shot decode_xwd(const std::string& d) {
  Shot shot;
  if (d.size() < 100) return shot;
  uint32_t headerSize = be32(d, 0), bpp = be32(d, 44), bpl = be32(d, 48);
  uint32_t w = be32(d, 16), h = be32(d, 20), byteOrder = be32(d, 28), ncolors = be32(d, 76);
  uint32_t rmask = be32(d, 56), gmask = be32(d, 60), bmask = be32(d, 64);
  // The pixels follow the header, whose stated size counts the window name, and the colour table
  // of 12 bytes an entry.
  size_t data = headerSize + (size_t)ncolors * 12;
  // xwd packs 24-bit pixels in 3 bytes but keeps the server's line length.
  uint32_t bytes = bpp / 8;
  // Other pixel sizes, too short lines and a cut-off dump give an empty shot, so the loops below
  // stay inside the data.
  if ((bytes != 3 && bytes != 4) || bpl < w * bytes || d.size() < data + (size_t)bpl * h) return shot;
  shot.width = (int)w;
  shot.height = (int)h;
  shot.px.resize((size_t)w * h);
  for (uint32_t y = 0; y < h; ++y) {
    for (uint32_t xx = 0; xx < w; ++xx) {
      const unsigned char* p = (const unsigned char*)d.data() + data + (size_t)y * bpl + xx * bytes;
      uint32_t v = 0;
      // Byte order 0 puts the lowest byte first: 33 22 11 (hex) becomes 0x112233. Otherwise the
      // first byte is the highest.
      for (uint32_t i = 0; i < bytes; ++i)
        v |= (uint32_t)p[i] << (byteOrder == 0 ? 8 * i : 8 * (bytes - 1 - i));
      shot.px[(size_t)y * w + xx] = channel(v, rmask) << 16 | channel(v, gmask) << 8 | channel(v, bmask);
    }
  }
  return shot;
}

}  // namespace

Shot screenshot(const XServer& x) { return decode_xwd(run_on(x, "xwd -root -silent")); }

Shot window_shot(const XServer& x, const std::string& name, int* left, int* top) {
  *left = *top = 0;
  // The anchors keep a longer title that merely contains the name from matching; the first id
  // listed is used.
  std::istringstream ids(run_on(x, "xdotool search --onlyvisible --name '^" + name + "$' 2>/dev/null"));
  std::string id;
  if (!std::getline(ids, id) || id.empty()) return Shot();
  // xwd keeps to the screen: a window that reaches beyond it is captured from its first pixel on
  // the screen.
  std::string info = run_on(x, "xwininfo -id " + id + " 2>/dev/null");
  std::smatch m;
  // A window at X -12 has its first 12 columns off the screen, so *left is 12; at X 40, max(0,
  // -40) leaves 0.
  if (std::regex_search(info, m, std::regex(R"(Absolute upper-left X:\s+(-?\d+))")))
    *left = std::max(0, -std::stoi(m[1]));
  if (std::regex_search(info, m, std::regex(R"(Absolute upper-left Y:\s+(-?\d+))")))
    *top = std::max(0, -std::stoi(m[1]));
  return decode_xwd(run_on(x, "xwd -id " + id + " -silent"));
}

RunDir::RunDir() {
  if (folder_.make("golf-e2e")) path = folder_.path();
}

void RunDir::put(const std::string& name, const std::string& bytes) const {
  put_file(path + "/" + name, bytes);
}

std::string RunDir::read(const std::string& name) const { return file_text(path + "/" + name); }

void RunDir::add_sound_player() const {
  put_file(path + "/bin/pw-play", "#!/bin/sh\necho \"$@\" >> '" + path + "/played.txt'\n");
  fs::permissions(path + "/bin/pw-play", fs::perms::owner_all);
}

void RunDir::add_spooler(int exitCode) const {
  // cat takes in the whole job before the exit, so a refused job is in printed.txt too.
  put_file(path + "/bin/lp",
           "#!/bin/sh\ncat >> '" + path + "/printed.txt'\nexit " + std::to_string(exitCode) + "\n");
  fs::permissions(path + "/bin/lp", fs::perms::owner_all);
}

namespace {

// The score keeper of this build with its arguments.
std::vector<std::string> build_golf(const std::vector<std::string>& args) {
  std::vector<std::string> argv{std::string(TEVORA_BINARY_DIR) + "/bin/golf"};
  argv.insert(argv.end(), args.begin(), args.end());
  return argv;
}

// The variables of a run in dir: its bin/, when there is one, first on PATH.
std::vector<std::string> run_dir_env(const RunDir& dir) {
  // Looked at when the program is started, so add_sound_player and add_spooler have to be called
  // before Golf is made.
  if (!fs::exists(dir.path + "/bin")) return {};
  return {"PATH=" + dir.path + "/bin:" + std::getenv("PATH")};
}

}  // namespace

Golf::Golf(const std::string& display, const RunDir& dir, const std::vector<std::string>& args)
    : Golf(display, dir.path, build_golf(args), run_dir_env(dir), dir.path + "/stderr.txt") {}

Golf::Golf(const std::string& display, const std::string& cwd, const std::vector<std::string>& argv,
           const std::vector<std::string>& env, const std::string& errFile) {
  pid_ = fork();
  // The parent returns at once, with the program perhaps not yet running; the child never leaves
  // this constructor, ending in execvp or _exit.
  if (pid_ != 0) return;
  if (chdir(cwd.c_str()) != 0) _exit(127);
  int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(err, 2);
  if (!display.empty())
    setenv("DISPLAY", display.c_str(), 1);
  else
    unsetenv("DISPLAY");
  // Without a Wayland display and with the xcb platform, Qt opens its windows on the X display
  // given here.
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("TEVORA_CMD");
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  // Applied last, so env can override the settings above. The split is at the first '=', so a
  // value may hold more of them.
  for (const std::string& e : env) {
    size_t eq = e.find('=');
    std::string name = e.substr(0, eq), value = eq == std::string::npos ? "" : e.substr(eq + 1);
    if (value.empty())
      unsetenv(name.c_str());
    else
      setenv(name.c_str(), value.c_str(), 1);
  }
  std::vector<char*> args;
  // These pointers lead into argv's own strings, which live until the exec; execvp needs the null
  // at the end.
  for (const std::string& a : argv) args.push_back((char*)a.c_str());
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

Golf::~Golf() {
  if (running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool Golf::running() {
  // Once the exit code is stored the child is reaped, and a second waitpid would fail and look
  // like a program still running.
  if (pid_ <= 0 || code_ >= 0) return false;
  int status;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  // An end by signal is told as the shell does: SIGTERM, 15, gives 143.
  code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return false;
}

int Golf::wait_exit(int seconds) {
  // running() stores the exit code while it is polled. After a timeout pid_ = -1 keeps the
  // destructor from signalling a process already reaped.
  if (!wait_until([this] { return !running(); }, seconds)) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    code_ = -1;
    pid_ = -1;
  }
  return code_;
}

bool wait_until(const std::function<bool()>& cond, int seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!cond()) {
    // cond is asked once more after the deadline, so a change during the last sleep still counts;
    // even with 0 seconds it is called at least once.
    if (std::chrono::steady_clock::now() > end) return cond();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}
