// The data folder tevora works on, and its data files read a block of records at a time.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "doscalls.h"
#include "golf/data/record_files.h"

namespace tevora {

// A failure that ends the command: its message (said on standard error after "tevora: ") and
// the exit code. `of_arguments`: a value given on the command line is wrong, and the message is
// followed by the help to read, as the command line's own errors are (command_line.h).
struct Failure : std::runtime_error {
  Failure(int code, const std::string& message, bool of_arguments = false)
      : std::runtime_error(message), exit_code(code), of_arguments(of_arguments) {}
  int exit_code;
  bool of_arguments;
};

// Makes `folder` the current folder (the data files are named relative to it); "" keeps the
// current one. Each of `paths` (file names of the command line; "" and "-" name none) that is
// relative is taken inside `folder`, as git -C takes it, and made absolute, so that a message
// names the file as it was found. Throws Failure (exit code 2) when `folder` is not a folder
// that can be entered.
void enter_data_folder(const std::string& folder, const std::vector<std::string*>& paths = {});

// Says on standard error, once for each file, that data file `name` ends in a short record of
// `bytes` bytes (a record has `record_size`), that its missing bytes are read as zero, and that
// `tevora check --repair` completes it.
void warn_short_record(const char* name, std::size_t bytes, std::size_t record_size);

// Says so (warn_short_record) when data file `name` of the current folder ends in a short
// record, from its size; it is not read. Throws Failure (exit code 2) as DataFileScan does.
void warn_if_short(const char* name, std::size_t record_size);

// Throws Failure (exit code 2) for the error `rc` of the base services on data file `name`:
// "<name>: <what>: <why>.", the why in the words the score keeper's dialogs use. `reading`: the
// file was being opened or read, so that a file that may not be opened is said to be unreadable.
[[noreturn]] void fail_on_file(const char* name, const std::string& what, APIRET rc, bool reading);

// A data file of the current folder (found whatever its letter case, as the score keeper finds
// it) read a block of whole records at a time through the score keeper's block scan
// (golf/data/record_files.h): the reading of export, check and import. Readers that look at each
// record beside its reading (the index, the insights) read with scan_noted below.
class DataFileScan {
 public:
  // Opens data file `name` for records of `record_size` bytes (1..65536). A missing file is none
  // of a failure: it reads as empty. Throws Failure (exit code 2) when it exists but cannot be
  // opened. `warn_short`: the scan says on standard error when the file ends in a short record
  // (warn_short_record); the check, which reports it itself, says false.
  DataFileScan(const char* name, std::size_t record_size, bool warn_short = true);
  ~DataFileScan();  // closes the file if it was not scanned
  DataFileScan(const DataFileScan&) = delete;
  DataFileScan& operator=(const DataFileScan&) = delete;

  bool missing() const { return missing_; }
  // The file's size when it was opened; 0 when it is missing.
  std::size_t file_bytes() const { return scan_.file_bytes; }

  // Gives the records to take(records, count), a block at a time in file order, a short last
  // record completed with zero bytes (and said, see the constructor), and closes the file.
  // Throws Failure (exit code 2) when a read fails; the records before it have been given.
  void scan(const std::function<void(const char* records, std::size_t count)>& take);
  // After the scan: the bytes of the file's short last record, 0 when it had none.
  std::size_t short_bytes() const { return scan_.short_bytes; }

 private:
  const char* name_;
  std::size_t record_size_;
  bool warn_short_;
  record_block_scan scan_;
  bool missing_ = false;
};

// Reads data file `name` of the current folder with the score keeper's noted scan
// (golf/data/record_files.h): while `step` takes the records one by one in file order on this
// thread, a second thread reads the next blocks and notes their records (`note`), so that
// looking at the records costs little beyond reading them. `start`, when given, is told first how
// many records the file holds (a short last one counted). A missing or empty file gives no
// record. The note and the step may throw: the first exception ends the looking (the scan reads
// on to its end with no more notes or steps) and is thrown again once the scan has ended. Throws
// Failure (exit code 2) as DataFileScan does, and says so when the file ends in a short record.
void scan_noted(const char* name, std::size_t record_size, record_notes_proc note,
                record_noted_step_proc step, void* context,
                const std::function<void(std::size_t records)>& start = {});

}  // namespace tevora
