// Where an export writes: standard output; a device or a pipe, written as it is; or a regular file,
// written whole or not at all. A regular file (or one that does not exist yet) is written to a
// scratch file beside it, which takes its name in one rename only once everything is written and
// flushed: a failed export leaves the file as it was, never half a file, and never removes
// anything it did not make itself.
#pragma once

#include <cstdio>
#include <string>

namespace tevora {

class OutputFile {
 public:
  // "" or "-" is standard output. Throws Failure (exit code 2) when `path` names one of the data
  // folder's own files (folder_files.h), or when it cannot be opened or its scratch file made.
  explicit OutputFile(const std::string& path);
  // Removes the scratch file when the output was not committed.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  std::FILE* stream() const { return stream_; }
  // The output in messages: the path, or "standard output".
  const std::string& name() const { return name_; }

  // Flushes what was written and, for a regular file, puts it in place (keeping the mode of the
  // file it replaces). Returns false when a write, the flush or the rename failed: a scratch file
  // is then removed and the file is as it was.
  bool commit();

 private:
  std::string name_, target_, scratch_;  // scratch_ is empty unless a scratch file is in use
  std::FILE* stream_ = nullptr;
};

}  // namespace tevora
