// libFuzzer target for the record readers of the data files: any bytes as GOLFER.DAT,
// COURSE.DAT, ROUNDS.DA2 and ROUNDS.DAT go through the read-all loop (every number field read),
// a keep-all rewrite and the conversion, and the results must keep their promised shape:
// ceil(n / size) records (one for an empty file), rewrites of whole records byte for byte, an
// append that lands on the next whole-record boundary and reads back as the last record, and one
// 191-byte round per old round, ever. Seeds: fuzz/corpus/records (real data files, one cut short).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "golf/data/datafiles.h"

#include "fuzz_folder.h"

namespace {

long file_size(const char* name) {
  std::error_code ec;
  auto size = std::filesystem::file_size(name, ec);
  return ec ? -1 : (long)size;
}

struct walk {
  ULONG size;
  long records;
  long sum;
};

// Reads every field of the record as a number, as the statistics and lists do.
void read_numbers(void* record, void* context) {
  walk* w = (walk*)context;
  const CHAR* bytes = (const CHAR*)record;
  for (ULONG at = 0; at < w->size; at++) {
    ULONG rest = w->size - at;
    w->sum += number_from_field(bytes + at, rest < 4 ? rest : 4);
    check(field_length(bytes + at, rest) <= rest);
  }
  w->records++;
}

BOOL keep_all(const void*, void*) { return TRUE; }

struct last_record {
  ULONG size;
  BYTE bytes[MAX_RECORD_SIZE];
};

// Keeps the record presented last.
void keep_last(void* record, void* context) {
  last_record* last = (last_record*)context;
  std::memcpy(last->bytes, record, last->size);
}

void fuzz_file(const char* name, const char* backup, ULONG size, record_copy_proc copy, const uint8_t* data,
               size_t n) {
  static BYTE buffer[MAX_RECORD_SIZE];
  put_fuzz_file(name, data, n);
  walk w = {size, 0, 0};
  check(read_all_records(name, buffer, size, read_numbers, &w) == NO_ERROR);
  check(w.records == (n == 0 ? 1 : (long)((n + size - 1) / size)));
  check(rewrite_file(name, backup, buffer, size, keep_all, copy, nullptr) == NO_ERROR);
  long whole = (long)((n + size - 1) / size * size);
  check(file_size(name) == whole || (n == 0 && file_size(name) == (long)size));
  // An append to the file as it came (a short last record included) starts at a record boundary.
  put_fuzz_file(name, data, n);
  BYTE added[MAX_RECORD_SIZE];
  for (ULONG i = 0; i < size; i++) added[i] = (BYTE)('A' + i % 26);
  check(append_record(name, added, size) == NO_ERROR);
  check(file_size(name) == whole + (long)size);
  last_record last = {size, {}};
  check(read_all_records(name, buffer, size, keep_last, &last) == NO_ERROR);
  check(std::memcmp(last.bytes, added, size) == 0);
  std::remove(name);
  std::remove(backup);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  enter_fuzz_folder("golffuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  fuzz_file("GOLFER.DAT", "GOLFER.BAK", 35, copy_golfer_fields, data, size);
  fuzz_file("COURSE.DAT", "COURSE.BAK", 88, copy_course_fields, data, size);
  fuzz_file("ROUNDS.DA2", "ROUNDS.BAK", 191, copy_round_record, data, size);

  put_fuzz_file("ROUNDS.DAT", data, size);
  check(convert_oldroundinfo() == NO_ERROR);
  check(file_size("ROUNDS.DA2") == (long)((size + 132) / 133 * 191));
  check(file_size("ROUNDS.DAT") < 0);
  std::remove("ROUNDS.DA2");

  std::string text((const char*)data, size);
  number_from_text(text.c_str());
  return 0;
}
