// The X server of the benchmarks that show windows: an Xvfb of their own (black root, no window
// manager) when the session has no display. The start-up figure always runs in one; the window
// figures (round list, choose list) run in one when no display is set, not on Qt's offscreen
// platform, which draws two to three times slower than any screen a user has.
#pragma once

#include <X11/Xlib.h>

#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// An Xvfb the benchmark started, and a connection to it; dpy is NULL when it did not come up.
struct bench_xvfb {
  pid_t pid = 0;
  Display* dpy = nullptr;
};

// Starts Xvfb on `display` (":97", say) with one 1024 x 768 screen and waits up to five seconds
// for it to take a connection. The server is stopped at exit.
inline bench_xvfb start_xvfb(const char* display) {
  bench_xvfb s;
  const char* argv[] = {"Xvfb", display, "-screen", "0", "1024x768x24", "-br", "-nolisten", "tcp", nullptr};
  if (posix_spawnp(&s.pid, "Xvfb", nullptr, nullptr, (char**)argv, environ) != 0) return s;
  for (int i = 0; i < 100 && !s.dpy; i++) {
    usleep(50000);
    s.dpy = XOpenDisplay(display);
  }
  static std::vector<bench_xvfb>* started = nullptr;  // stopped at exit
  if (started == nullptr) {
    started = new std::vector<bench_xvfb>;
    std::atexit([] {
      for (bench_xvfb& x : *started) {
        if (x.dpy) XCloseDisplay(x.dpy);
        kill(x.pid, SIGTERM);
        waitpid(x.pid, nullptr, 0);
      }
    });
  }
  started->push_back(s);
  return s;
}

// Makes the window system of the benchmark a real X server before its first window: the session's
// display when it has one, else an Xvfb of the benchmark's own. Without Xvfb, Qt's offscreen
// platform. Call it before the layer starts the toolkit.
inline void use_real_display() {
  if (getenv("DISPLAY") || getenv("WAYLAND_DISPLAY")) return;
  static const char kWindowDisplay[] = ":98";  // the start-up figure's server is :97
  static bench_xvfb server = start_xvfb(kWindowDisplay);
  if (server.dpy) {
    setenv("DISPLAY", kWindowDisplay, 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
  } else {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
}
