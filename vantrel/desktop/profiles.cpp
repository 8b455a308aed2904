// Profile (INI) entries of [inifiles], written through the profile calls.
#include "vantrel/desktop/desktop.h"

#include "vantrel/copy/copy.h"
#include "vantrel/common/installer.h"
#include "vantrel/script/install_script.h"

#include <algorithm>

namespace {

bool profile_text_fits(const std::string& text) { return text.size() <= PROFILE_TEXT_MAX; }

VOID profile_refused(const std::string& file, const std::string& app, const std::string& key) {
  note_refused("the profile entry " + key + " of " + app + " in " + (file.empty() ? "(no profile)" : file));
}

// Writes one string; a profile that cannot be opened loses it. The boot drive's \OS2 folder is
// made first when the profile lives there.
VOID profile_write(const std::string& file, const std::string& app, const std::string& key,
                   const std::string& value) {
  HINI hini = NULLHANDLE;
  if (!path_climbs_above_root(file)) {
    if (directory_part(file) == boot_os2_dir()) create_directory(boot_os2_dir());
    hini = PrfOpenProfile(vantrel_hab, file.c_str());
  }
  BOOL written = hini && PrfWriteProfileString(hini, app.c_str(), key.c_str(), value.c_str());
  if (hini) PrfCloseProfile(hini);
  if (!written) profile_refused(file, app, key);
}

}  // namespace

std::string profile_file_path(const std::string& name) {
  if (name.size() >= 2 && name[1] == ':') return name;
  return boot_os2_dir() + (name.compare(0, 1, "\\") == 0 ? "" : "\\") + name;
}

VOID write_profile_entries(VOID) {
  std::string file, app, field1, key, value;
  bool usable = false;  // the current profile file and application fit their limits
  for (const char* line = script_find_section("inifiles"); line; line = script_next_line(line)) {
    script_field(line, 1, &field1);
    script_field(line, 2, &key);
    script_field(line, 3, &value);
    if (field1.compare(0, 1, "0") == 0) {
      usable = profile_text_fits(key) && profile_text_fits(value);
      file = key.empty() ? "" : profile_file_path(key);
      app = value;
      continue;
    }
    if (file.empty() || app.empty() || !usable || !profile_text_fits(key) || !profile_text_fits(value)) {
      profile_refused(file, app, key);
      continue;
    }
    std::replace(value.begin(), value.end(), '\'', '"');
    profile_write(file, app, key, value);
  }
}
