// tevora import: golfers, courses or rounds from CSV in the columns of export (the kind is known
// from the header row: the stored columns, optionally followed by the derived ones, which are
// ignored), appended to the data file in one crash-safe append. All or nothing: the whole file
// is read and checked first, and the first bad row stops the import with its line number and the
// reason; nothing is written then.
#pragma once

#include <string>
#include <string_view>

#include "tevora/record_kinds.h"

namespace tevora {

struct ImportBatch {
  const Kind* kind = nullptr;
  std::string records;  // the records, back to back
  std::size_t count = 0;
};

// Reads and checks the CSV `text` of the file `name`. Throws Failure (exit code 1) with
// "name:line: reason" for the first fault.
ImportBatch parse_import(std::string_view text, const std::string& name);

// The command: reads `file`, checks it, and unless `check_only` appends its records to the data
// file of the current folder. Returns the exit code; throws Failure.
int run_import(const std::string& file, bool check_only);

}  // namespace tevora
