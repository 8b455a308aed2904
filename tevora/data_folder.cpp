// The data folder and whole-file reads through the base services (see data_folder.h).
#include "tevora/data_folder.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <mutex>
#include <set>

#include "doscalls.h"
#include "golf/data/failed_file.h"
#include "golf/data/failure_reason.h"

namespace tevora {

void enter_data_folder(const std::string& folder, const std::vector<std::string*>& paths) {
  if (folder.empty()) return;
  std::error_code error;
  const std::filesystem::path inside = std::filesystem::absolute(folder, error);
  if (chdir(folder.c_str()) != 0)
    throw Failure(2, folder + ": cannot work in this folder: " + std::strerror(errno));
  for (std::string* path : paths)
    if (!error && !path->empty() && *path != "-" && std::filesystem::path(*path).is_relative())
      *path = (inside / *path).string();
}

void warn_short_record(const char* name, std::size_t bytes, std::size_t record_size) {
  static std::set<std::string> warned;
  if (!warned.insert(name).second) return;
  std::fprintf(stderr,
               "tevora: warning: %s ends in a short record (%zu of %zu bytes), read with its missing bytes "
               "as zero; 'tevora check --repair' completes it\n",
               name, bytes, record_size);
}

void warn_if_short(const char* name, std::size_t record_size) {
  DataFileScan file(name, record_size);
  if (file.file_bytes() % record_size != 0)
    warn_short_record(name, file.file_bytes() % record_size, record_size);
}

void fail_on_file(const char* name, const std::string& what, APIRET rc, bool reading) {
  CHAR why[200];
  if (reading && rc == ERROR_ACCESS_DENIED)
    std::snprintf(why, sizeof why, "%s may not be read (a folder, or a file its rights keep closed).", name);
  else  // a write names the file that stopped it: NEW.DAT or a backup may have been in the way
    failure_reason_text(why, sizeof why, reading ? name : failed_data_file(name), rc);
  throw Failure(2, std::string(name) + ": " + what + ": " + why);
}

DataFileScan::DataFileScan(const char* name, std::size_t record_size, bool warn_short)
    : name_(name), record_size_(record_size), warn_short_(warn_short) {
  APIRET rc = open_record_block_scan(name, (ULONG)record_size, &scan_);
  // Only a missing file reads as empty: a missing folder (ERROR_PATH_NOT_FOUND, the current one
  // removed meanwhile) is said as a failure.
  missing_ = rc == ERROR_OPEN_FAILED || rc == ERROR_FILE_NOT_FOUND;
  if (rc != NO_ERROR && !missing_) fail_on_file(name, "cannot be opened", rc, true);
}

DataFileScan::~DataFileScan() { close_record_block_scan(&scan_); }

// The step of the block scan: the records to the caller's take.
static void take_block(const void* records, ULONG count, void* context) {
  (*(const std::function<void(const char*, std::size_t)>*)context)((const char*)records, count);
}

void DataFileScan::scan(const std::function<void(const char* records, std::size_t count)>& take) {
  APIRET rc = scan_record_blocks(&scan_, take_block, (void*)&take);
  if (rc != NO_ERROR) fail_on_file(name_, "cannot be read", rc, true);
  if (warn_short_ && short_bytes() != 0) warn_short_record(name_, short_bytes(), record_size_);
}

namespace {

// A noted scan's note and step, and the first exception either threw.
struct NotedScan {
  record_notes_proc note;
  record_noted_step_proc step;
  void* context;
  const void* zero_record;  // the all-zero record the scan presents for an empty file, or nullptr
  std::mutex lock;
  std::atomic<bool> failed{false};
  std::exception_ptr failure;

  void fail() {
    std::lock_guard<std::mutex> hold(lock);
    if (!failure) failure = std::current_exception();
    failed = true;
  }
};

void note_safely(const void* records, ULONG count, ULONG size, void** notes, void* context) {
  NotedScan* s = (NotedScan*)context;
  std::fill(notes, notes + count, nullptr);
  if (s->failed) return;
  try {
    s->note(records, count, size, notes, s->context);
  } catch (...) {
    s->fail();
  }
}

void step_safely(void* record, void* note, void* context) {
  NotedScan* s = (NotedScan*)context;
  if (s->failed || record == s->zero_record) return;
  try {
    s->step(record, note, s->context);
  } catch (...) {
    s->fail();
  }
}

}  // namespace

void scan_noted(const char* name, std::size_t record_size, record_notes_proc note,
                record_noted_step_proc step, void* context,
                const std::function<void(std::size_t records)>& start) {
  std::size_t bytes;
  {
    DataFileScan opened(name, record_size, false);  // throws for a file it cannot open
    if (opened.missing()) return;
    bytes = opened.file_bytes();
  }
  if (bytes % record_size != 0) warn_short_record(name, bytes % record_size, record_size);
  if (start) start((bytes + record_size - 1) / record_size);
  std::vector<char> buffer(record_size);
  NotedScan s{note, step, context, bytes == 0 ? buffer.data() : nullptr, {}, {}, {}};
  APIRET rc = scan_all_records_noted(name, buffer.data(), (ULONG)record_size, note_safely, step_safely, &s);
  if (s.failure) std::rethrow_exception(s.failure);
  if (rc != NO_ERROR) fail_on_file(name, "cannot be read", rc, true);
}

}  // namespace tevora
