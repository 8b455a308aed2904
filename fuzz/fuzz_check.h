// What every fuzz target asserts with: a broken promise stops the run at once, with the input that
// broke it kept by the fuzzer.
#pragma once

inline void check(bool ok) {
  if (!ok) __builtin_trap();
}
