// tevora export: every record of one data file (or the course details), in file order, as CSV (RFC 4180: a header row,
// fields quoted where they hold a comma, a quote or a line end, CRLF line ends) or as a JSON
// array of objects with the same names.
#pragma once

#include <cstdio>
#include <string>

#include "tevora/record_kinds.h"

namespace tevora {

enum class Format { kCsv, kJson };

// Writes the whole records of `records` (records of the kind back to back; bytes beyond the last
// whole record are not written) to `out`, as the command writes those of a file. Returns false
// when a write failed.
bool export_records(const Kind& kind, const std::string& records, Format format, std::FILE* out);

// The command: reads kind.file of the current folder a block of records at a time (a short last
// record is written as the score keeper reads it, its missing bytes zero; the course details' side
// file whole, one row per course that has details, as course_details_rows.h says) and writes it to
// `output` ("" or "-": standard output) as output_file.h says: a regular file whole or not at all,
// never one of the data folder's own files. Returns the exit code; throws Failure for a file that
// cannot be read or written.
int run_export(const Kind& kind, Format format, const std::string& output);

}  // namespace tevora
