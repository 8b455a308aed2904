// libFuzzer target for tevora's CSV import in its checking mode: any bytes as the CSV file. The
// reader either stops with a line and a reason or gives whole records; and records it accepts,
// exported again and read back, are the same bytes (the round trip that import promises).
// Seeds: fuzz/corpus/csv (exports of the sample data).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_check.h"
#include "tevora/data_folder.h"
#include "tevora/export_command.h"
#include "tevora/import_command.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tevora::ImportBatch batch;
  try {
    batch = tevora::parse_import(std::string_view((const char*)data, size), "fuzz.csv");
  } catch (const tevora::Failure& f) {
    check(f.exit_code == 1 && std::string(f.what()).rfind("fuzz.csv", 0) == 0);
    return 0;
  }
  check(batch.kind != nullptr && batch.records.size() == batch.count * batch.kind->record_size);
  char* text = nullptr;
  size_t length = 0;
  std::FILE* out = open_memstream(&text, &length);
  check(tevora::export_records(*batch.kind, batch.records, tevora::Format::kCsv, out));
  std::fclose(out);
  tevora::ImportBatch again = tevora::parse_import(std::string_view(text, length), "again.csv");
  check(again.kind == batch.kind && again.records == batch.records);
  std::free(text);
  return 0;
}
