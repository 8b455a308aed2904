// The folder a fuzz target that works on data files works in, and the files it puts there.
#pragma once

#include <cstddef>
#include <cstdio>

#include "fuzz_check.h"
#include "support/temp_folder.h"

// Makes a fresh folder "<prefix>-XXXXXX", in memory where there is /dev/shm (a rewrite flushes its
// files), and works in it until the run ends; it is removed at exit.
inline void enter_fuzz_folder(const char* prefix) {
  static TempFolder dir;
  check(dir.make(prefix, true) && dir.enter());
}

// Writes the `size` bytes at `data` as the file `name` of the current folder.
inline void put_fuzz_file(const char* name, const void* data, std::size_t size) {
  std::FILE* f = std::fopen(name, "wb");
  check(f != nullptr);
  if (size) check(std::fwrite(data, 1, size, f) == size);
  std::fclose(f);
}
