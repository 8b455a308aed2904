// Progress of a long command on standard error: shown only when standard error is a terminal and
// the work has taken more than a second, so that scripts and pipes never see it.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace tevora {

class Progress {
 public:
  // `what` names the work ("export ROUNDS.DA2"); `total` is the count `update` runs up to, 0 when
  // it is not known (a file read from a pipe): then the line names the work alone.
  Progress(std::string what, std::size_t total);
  ~Progress();  // clears the line it showed, if any
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // `done` of the total are done. Cheap: looks at the clock only now and then.
  void update(std::size_t done) {
    if (enabled_ && ++calls_ % 1024 == 0) show(done);
  }

  // The same for work that moves in large steps (a chunk of a file at a time): looks at the
  // clock at every step.
  void step(std::size_t done) {
    if (enabled_) show(done);
  }

 private:
  void show(std::size_t done);
  std::string what_;
  std::size_t total_, calls_ = 0;
  bool enabled_, shown_ = false;
  std::chrono::steady_clock::time_point start_, last_;
};

}  // namespace tevora
