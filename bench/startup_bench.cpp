// Speed of start-up:
//   startup: the real score keeper started on a data folder of 100,000 rounds, 1,000 courses and
//            1,000 golfers, from its exec to its first painted main window, against the smallest
//            Qt program that opens one empty window of the same size (bench/baseline).
// Both run in one Xvfb that the benchmark starts (black root, no window manager). A window counts
// as painted when it is mapped and a pixel of it is no longer the root's black; the benchmark
// watches the server itself (MapNotify on the root, pixels read back), so no polling program
// adds its own start to the figure.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench_support.h"
#include "support/records.h"

extern char** environ;

namespace {

const int kRuns = 5;
const char* kDisplay = ":97";

// The data folder: 1,000 golfers, 1,000 courses and 100,000 rounds, made once.
std::string data_folder() {
  static TempFolder folder;  // removed at exit
  if (!folder.path().empty()) return folder.path();
  if (!folder.make("golfstart")) std::abort();
  const std::string& dir = folder.path();
  std::string golfers, courses, rounds;
  char name[40];
  for (int i = 0; i < 1000; i++) {
    std::snprintf(name, sizeof name, "Golfer %04d", i);
    golfers += golfer_record(name);
    std::snprintf(name, sizeof name, "Course %04d", i);
    courses += course_record(name, "72", "113", "6500", "443545344453445434");
  }
  for (int i = 0; i < 100000; i++) {
    char golfer[40], course[40], date[16];
    std::snprintf(golfer, sizeof golfer, "Golfer %04d", i % 1000);
    std::snprintf(course, sizeof course, "Course %04d", (i * 7) % 1000);
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", i % 100, 1 + i % 12, 1 + i % 28);
    rounds += round_record(golfer, course, date, "545344535443545344", "212122121221212122");
  }
  for (auto [file, bytes] :
       {std::pair{"GOLFER.DAT", &golfers}, {"COURSE.DAT", &courses}, {"ROUNDS.DA2", &rounds}}) {
    FILE* f = std::fopen((dir + "/" + file).c_str(), "wb");
    std::fwrite(bytes->data(), 1, bytes->size(), f);
    std::fclose(f);
  }
  return dir;
}

// The X server of the benchmark and a connection that watches its top-level windows.
struct Server {
  pid_t pid = 0;
  Display* dpy = nullptr;
};

Server& server() {
  static Server s;
  if (s.dpy) return s;
  const char* argv[] = {"Xvfb", kDisplay, "-screen", "0", "1024x768x24", "-br", "-nolisten", "tcp", nullptr};
  if (posix_spawnp(&s.pid, "Xvfb", nullptr, nullptr, (char**)argv, environ) != 0) return s;
  for (int i = 0; i < 100 && !s.dpy; i++) {
    usleep(50000);
    s.dpy = XOpenDisplay(kDisplay);
  }
  if (s.dpy) XSelectInput(s.dpy, DefaultRootWindow(s.dpy), SubstructureNotifyMask);
  std::atexit([] {
    if (server().dpy) XCloseDisplay(server().dpy);
    kill(server().pid, SIGTERM);
    waitpid(server().pid, nullptr, 0);
  });
  return s;
}

// Waits up to `ms` for the next event; false when none came.
bool next_event(Display* dpy, XEvent* ev, int ms) {
  while (!XPending(dpy)) {
    pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
    if (poll(&p, 1, ms) <= 0) return false;
  }
  XNextEvent(dpy, ev);
  return true;
}

// True when a pixel of the window (a grid of points) is no longer black.
bool painted(Display* dpy, Window w, int cx, int cy) {
  for (int gy = 1; gy < 8; gy++)
    for (int gx = 1; gx < 8; gx++) {
      XImage* img = XGetImage(dpy, w, cx * gx / 8, cy * gy / 8, 1, 1, AllPlanes, ZPixmap);
      if (img == nullptr) continue;
      unsigned long pixel = XGetPixel(img, 0, 0);
      XDestroyImage(img);
      if (pixel != 0) return true;
    }
  return false;
}

// Seconds from the exec of `program` in `folder` to its first painted window of 600 x 400 or more;
// negative when it never came.
double time_to_first_paint(const std::string& program, const std::string& folder) {
  Server& s = server();
  if (!s.dpy) return -1;
  XSync(s.dpy, True);  // drop what earlier runs left
  std::string display = std::string("DISPLAY=") + kDisplay;
  std::vector<std::string> env = {display, "QT_QPA_PLATFORM=xcb", "HOME=" + folder,
                                  "XDG_RUNTIME_DIR=" + folder};
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const char* argv[] = {program.c_str(), nullptr};
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addchdir_np(&fa, folder.c_str());
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  auto start = std::chrono::steady_clock::now();
  if (posix_spawn(&pid, program.c_str(), &fa, nullptr, (char**)argv, envp.data()) != 0) return -1;
  posix_spawn_file_actions_destroy(&fa);
  double took = -1;
  Window shown = 0;
  int cx = 0, cy = 0;
  auto deadline = start + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    XEvent ev;
    if (next_event(s.dpy, &ev, shown ? 1 : 50)) {
      if (ev.type == MapNotify && !shown) {
        XWindowAttributes a;
        if (XGetWindowAttributes(s.dpy, ev.xmap.window, &a) && a.width >= 600 && a.height >= 400)
          shown = ev.xmap.window, cx = a.width, cy = a.height;
      }
      continue;
    }
    if (shown && painted(s.dpy, shown, cx, cy)) {
      took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      break;
    }
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return took;
}

void measure(benchmark::State& state, const std::string& program) {
  std::string folder = data_folder();
  for (auto _ : state) {
    double best = 1e30;
    for (int run = 0; run < kRuns; run++) {
      double took = time_to_first_paint(program, folder);
      if (took < 0) {
        state.SkipWithError(("no painted window from " + program).c_str());
        return;
      }
      best = std::min(best, took);
    }
    state.SetIterationTime(best);
  }
}

// The score keeper started in turns with the baseline (see bench_support.h).
void startup_measured(benchmark::State& state) {
  std::string folder = data_folder();
  double baseline_total = 0;
  for (auto _ : state) {
    double best = 1e30, best_baseline = 1e30;
    for (int run = 0; run < kRuns && !state.error_occurred(); run++) {
      for (int side = 0; side < 2; side++) {
        bool golf = (side + run) % 2 == 0;
        double took = time_to_first_paint(golf ? TEVORA_GOLF_PROGRAM : TEVORA_STARTUP_BASELINE, folder);
        if (took < 0) {
          state.SkipWithError(golf ? "no painted window from the score keeper"
                                   : "no painted window from the baseline");
          break;
        }
        double& side_best = golf ? best : best_baseline;
        side_best = std::min(side_best, took);
      }
    }
    state.SetIterationTime(best);
    baseline_total += best_baseline;
  }
  report_paired_baseline(state, baseline_total);
}

void startup_baseline(benchmark::State& state) { measure(state, TEVORA_STARTUP_BASELINE); }

}  // namespace

BENCHMARK(startup_measured)
    ->Name("startup/measured")
    ->UseManualTime()

    ->Unit(benchmark::kMillisecond);
BENCHMARK(startup_baseline)
    ->Name("startup/qt_empty_window")
    ->UseManualTime()

    ->Unit(benchmark::kMillisecond);
