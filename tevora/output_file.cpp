// The output of an export (see output_file.h).
#include "tevora/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "tevora/data_folder.h"
#include "tevora/folder_files.h"

namespace tevora {

namespace {

[[noreturn]] void cannot_write(const std::string& path, int error) {
  throw Failure(2, path + ": cannot be written: " + std::strerror(error));
}

// The mode a new file gets from fopen: read and write for all, less the process's mask.
mode_t new_file_mode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

OutputFile::OutputFile(const std::string& path) : name_(path) {
  if (path.empty() || path == "-") {
    name_ = "standard output";
    stream_ = stdout;
    return;
  }
  std::string own = folder_file_named_by(path);
  if (!own.empty()) throw Failure(2, path + ": is the data folder's " + own + ", which tevora may not write");
  struct stat status;
  bool exists = stat(path.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) {  // a device or a pipe: written as it is, never removed
    stream_ = std::fopen(path.c_str(), "wb");
    if (stream_ == nullptr) cannot_write(path, errno);
    return;
  }
  // A link to a file is followed, so that the file it leads to is replaced and the link stays.
  std::error_code error;
  target_ = exists ? std::filesystem::canonical(path, error).string() : path;
  if (error) target_ = path;
  std::filesystem::path place(target_);
  std::string pattern = (place.parent_path() / ("." + place.filename().string() + ".XXXXXX")).string();
  std::vector<char> scratch(pattern.begin(), pattern.end());
  scratch.push_back('\0');
  int fd = mkstemp(scratch.data());
  if (fd < 0) cannot_write(path, errno);
  scratch_ = scratch.data();
  stream_ = fdopen(fd, "wb");
  if (stream_ == nullptr || fchmod(fd, exists ? status.st_mode & 07777 : new_file_mode()) != 0) {
    int why = errno;
    if (stream_ != nullptr)
      std::fclose(stream_);
    else
      close(fd);
    stream_ = nullptr;
    unlink(scratch_.c_str());
    cannot_write(path, why);
  }
}

OutputFile::~OutputFile() {
  if (stream_ != nullptr && stream_ != stdout) std::fclose(stream_);
  if (!scratch_.empty()) unlink(scratch_.c_str());
}

bool OutputFile::commit() {
  if (stream_ == stdout) return std::fflush(stdout) == 0 && !std::ferror(stdout);
  bool ok = std::fflush(stream_) == 0 && !std::ferror(stream_);
  if (ok && !scratch_.empty()) ok = fsync(fileno(stream_)) == 0;
  ok = std::fclose(stream_) == 0 && ok;
  stream_ = nullptr;
  if (ok && !scratch_.empty()) ok = std::rename(scratch_.c_str(), target_.c_str()) == 0;
  if (ok) scratch_.clear();  // in place: nothing left to remove
  return ok;
}

}  // namespace tevora
