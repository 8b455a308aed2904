// libFuzzer target for tevora check over arbitrary file contents: the input is cut into
// GOLFER.DAT, COURSE.DAT and ROUNDS.DA2 at places its first two bytes choose, written to a
// folder of its own, and the check must finish, say something about every file whose size is
// not a whole number of records (and name exactly those files as short), and say every finding
// in one non-empty line. Seeds: fuzz/corpus/records (real data files).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_folder.h"
#include "tevora/check_command.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  enter_fuzz_folder("checkfuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  std::string rest((const char*)data + 2, size - 2);
  size_t golfers = rest.size() * data[0] / 255, courses = (rest.size() - golfers) * data[1] / 255;
  std::string g = rest.substr(0, golfers), c = rest.substr(golfers, courses),
              r = rest.substr(golfers + courses);
  put_fuzz_file("GOLFER.DAT", g.data(), g.size());
  put_fuzz_file("COURSE.DAT", c.data(), c.size());
  put_fuzz_file("ROUNDS.DA2", r.data(), r.size());
  std::vector<const tevora::Kind*> short_files;
  std::vector<std::string> findings = tevora::check_data_files(&short_files);
  for (const std::string& line : findings) check(!line.empty() && line.find('\n') == std::string::npos);
  std::vector<const tevora::Kind*> cut_short;
  if (g.size() % 35 != 0) cut_short.push_back(&tevora::golfers_kind());
  if (c.size() % 88 != 0) cut_short.push_back(&tevora::courses_kind());
  if (r.size() % 191 != 0) cut_short.push_back(&tevora::rounds_kind());
  check(short_files == cut_short);
  check(cut_short.empty() || !findings.empty());
  return 0;
}
