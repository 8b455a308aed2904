// libFuzzer target for tevora check over arbitrary file contents: the input is cut into
// GOLFER.DAT, COURSE.DAT and ROUNDS.DA2 at places its first two bytes choose, and the check must
// finish, say something about every file whose size is not a whole number of records, and say
// every finding in one non-empty line. Seeds: fuzz/corpus/records (real data files).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "tevora/check_command.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  std::string rest((const char*)data + 2, size - 2);
  size_t golfers = rest.size() * data[0] / 255, courses = (rest.size() - golfers) * data[1] / 255;
  std::string g = rest.substr(0, golfers), c = rest.substr(golfers, courses),
              r = rest.substr(golfers + courses);
  std::vector<std::string> findings = tevora::check_contents(g, c, r);
  for (const std::string& line : findings) check(!line.empty() && line.find('\n') == std::string::npos);
  bool whole = g.size() % 35 == 0 && c.size() % 88 == 0 && r.size() % 191 == 0;
  check(whole || !findings.empty());
  return 0;
}
