// Names of the command line found in GOLFER.DAT and COURSE.DAT (see known_names.h).
#include "tevora/known_names.h"

#include <vector>

#include "golf/data/number_text.h"
#include "tevora/codepage.h"
#include "tevora/data_folder.h"
#include "tevora/nearest_word.h"

namespace tevora {

void require_known_name(const Kind& kind, const char* what, const std::string& name,
                        const std::string& bytes) {
  const std::size_t size = kind.stored[0].size;  // the name is a record's first field
  bool found = false;
  std::vector<std::string> names;  // as the command line gives them, for the nearest one
  DataFileScan file(kind.file, kind.record_size);
  file.scan([&](const char* records, std::size_t count) {
    for (std::size_t i = 0; i < count && !found; i++) {
      const char* field = records + i * kind.record_size;
      found = field_equals_text(field, (ULONG)size, bytes.c_str());
      names.push_back(field_text(field, size));
    }
  });
  if (found) return;
  std::string message = std::string(what) + " \"" + name + "\": not in " + kind.file;
  std::string nearest = nearest_word(name, names);
  if (!nearest.empty()) message += "; did you mean \"" + nearest + "\"?";
  throw Failure(1, message);
}

}  // namespace tevora
