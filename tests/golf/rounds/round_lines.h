// The round list line of a record's bytes, as the round dialogs show it: what their tests expect
// to see in a list.
#pragma once

#include <cstring>
#include <string>

#include "golf/round_line/round_line.h"

inline std::string line_of(const std::string& record) {
  roundstype r;
  std::memcpy(&r, record.data(), sizeof r);
  char line[ROUND_LINE_SIZE];
  build_round_line(line, &r, nullptr);
  return line;
}
