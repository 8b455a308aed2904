// The data folder's own files (see folder_files.h).
#include "tevora/folder_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "doscalls_ext.h"
#include "golf/data/data_file_names.h"

namespace tevora {

namespace fs = std::filesystem;

namespace {

const char* const kDataFiles[] = {GOLFER_FILE, COURSE_FILE, ROUNDS_FILE};
const char* const kBackups[] = {GOLFER_BACKUP, COURSE_BACKUP, ROUNDS_BACKUP};

// The names, in capitals. A backup is made under its name and ".$$$" before it is renamed into
// place; "PRINT.DAT" is the reports' print file; then the course details (course_details.h).
std::vector<std::string> own_names() {
  std::vector<std::string> names(std::begin(kDataFiles), std::end(kDataFiles));
  for (const char* backup : kBackups) {
    names.push_back(backup);
    names.push_back(std::string(backup) + ".$$$");
  }
  names.insert(names.end(),
               {REWRITE_SCRATCH_FILE, OLD_ROUNDS_FILE, CONVERT_SCRATCH_FILE, CONVERT_MARKER_FILE, "PRINT.DAT",
                "COURSE-DETAILS.JSON", "COURSE-DETAILS.BAK", "COURSE-DETAILS.BAK.$$$"});
  return names;
}

bool is_own_name(const fs::path& name) {
  static const std::vector<std::string> names = own_names();
  std::string upper = name.filename().string();
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return std::find(names.begin(), names.end(), upper) != names.end();
}

// The current folder, and the folder of each data file that is a link to a file elsewhere (a
// rewrite works beside the file the link leads to).
std::vector<fs::path> data_folders() {
  std::vector<fs::path> folders = {"."};
  for (const char* file : kDataFiles) {
    CHAR target[4096];
    if (TvxQueryLinkedFile(file, target, sizeof target) == NO_ERROR && fs::path(target) != fs::path(file))
      folders.push_back(fs::path(target).parent_path());
  }
  return folders;
}

bool same_file(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::equivalent(a, b, error) && !error;
}

}  // namespace

std::string folder_file_named_by(const std::string& path) {
  const fs::path given(path);
  const fs::path parent = given.has_parent_path() ? given.parent_path() : fs::path(".");
  for (const fs::path& folder : data_folders()) {
    if (is_own_name(given) && same_file(parent, folder)) return given.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
      if (is_own_name(entry->path()) && same_file(entry->path(), given))
        return entry->path().filename().string();
  }
  return "";
}

}  // namespace tevora
