// Progress on a terminal (see progress.h).
#include "tevora/progress.h"

#include <unistd.h>

#include <cstdio>

namespace tevora {

// Keeps one status line on standard error, redrawn in place by show and erased by the destructor
// if anything was drawn.
Progress::Progress(std::string what, std::size_t total)
    : what_(std::move(what)),
      total_(total),
      enabled_(isatty(STDERR_FILENO) == 1),
      start_(std::chrono::steady_clock::now()),
      last_(start_) {}

Progress::~Progress() {
  if (shown_) std::fprintf(stderr, "\r\033[K");
}

void Progress::show(std::size_t done) {
  auto now = std::chrono::steady_clock::now();
  // A skipped call leaves last_ alone, so the 200 ms count from the last line drawn.
  if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(200)) return;
  last_ = now;
  shown_ = true;
  if (total_ == 0) {
    std::fprintf(stderr, "\rtevora: %s ...", what_.c_str());
  } else {
    // Multiplying first keeps the fraction: 50 of 200 gives 25, not 0.
    unsigned percent = (unsigned)(done * 100 / total_);
    std::fprintf(stderr, "\rtevora: %s: %u%%", what_.c_str(), percent);
  }
  std::fflush(stderr);
}

}  // namespace tevora
