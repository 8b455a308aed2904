// Copying the file groups of [app.tree]: the selected groups, line by line, with disk prompts,
// the copy error dialog, progress and the chance to stop between files.
#include "vantrel/copy/copy.h"

#include "vantrel/common/installer.h"
#include "vantrel/resources/vantrel_ids.h"
#include "vantrel/script/install_script.h"

#include <cstdio>

namespace {

// A group line is selected when field 1 is "#" and a section name whose fourth character is the
// digit of a selected option.
bool group_selected(const std::string& field1) {
  return field1.size() >= 5 && field1[0] == '#' && option_selected(field1[4]);
}

// Makes the group's destination directory: the resolved path, or, when that cannot be
// made and it is "x:..\rest", "x:rest". "" when neither can be made.
std::string group_destination(const std::string& text) {
  std::string dir = resolve_path(text);
  if (create_directory(dir) == 0) return dir;
  if (text.size() > 5 && text[1] == ':' && text.compare(2, 3, "..\\") == 0) {
    dir = resolve_path(text.substr(0, 2) + text.substr(5));
    if (create_directory(dir) == 0) return dir;
  }
  return "";
}

VOID group_show_file(const char* line) {
  std::string name;
  if (!script_field(line, 2, &name)) return;
  char text[VANTREL_TEXT_MAX + 1];
  snprintf(text, sizeof text, load_text(IDS_COPYING_FILE).c_str(), name.c_str());
  progress_set_text(IDT_PROGRESS_FILE, text);
}

// Copies the files of one line until they are copied, skipped or given up: 0 (copied or
// skipped) or the code that ends the group.
int group_copy_line(const char* line, const std::string& dest) {
  std::string text, failed;
  script_field(line, 1, &text);
  for (;;) {
    std::string source = resolve_path(text);
    int code = copy_files(source, dest, &failed);
    if (code == COPY_NOT_FOUND && disk_prompt(text.empty() ? '\0' : text[0])) continue;
    if (code == 0) return 0;
    std::string name = text.substr(text.find_last_of("/\\:") + 1);  // npos + 1: the whole text
    std::string file = code == COPY_WRITE_FAULT ? join_path(dest, name) : source;
    ULONG answer = copy_error(code, file);
    if (answer == 2) continue;
    return answer == 1 ? 0 : code;
  }
}

}  // namespace

int copy_group(const std::string& group, const std::string& dest_path) {
  if (group.empty() || dest_path.empty()) return 0;
  std::string dest = group_destination(dest_path);
  if (dest.empty()) {
    copy_error(COPY_NO_DIRECTORY, resolve_path(dest_path));
    return COPY_NO_DIRECTORY;
  }
  const char* line = script_find_section(group[0] == '#' ? group.c_str() + 1 : group.c_str());
  if (!line) return 0;
  DosError(FERR_DISABLEHARDERR | FERR_DISABLEEXCEPTION);
  int code = 0;
  for (ULONG n = script_count_lines(line); line && n > 0 && code == 0; line = script_next_line(line), n--) {
    group_show_file(line);
    if (!pump_messages()) {
      code = COPY_STOP_BEFORE;
      break;
    }
    code = group_copy_line(line, dest);
    if (code) break;
    progress_add(1);
    if (!pump_messages()) code = COPY_STOP_AFTER;
  }
  DosError(FERR_ENABLEHARDERR | FERR_ENABLEEXCEPTION);
  return code;
}

BOOL copy_file_groups(PCSZ tree) {
  const char* first = script_find_section(tree);
  if (!first) return FALSE;
  progress_set_text(IDT_PROGRESS_PHASE, load_text(IDS_COPYING).c_str());
  ULONG total = 0;
  std::string field1, field2;
  for (const char* line = first; line; line = script_next_line(line))
    if (script_field(line, 1, &field1) && group_selected(field1))
      total += script_count_lines(script_find_section(field1.c_str() + 1));
  progress_set_maximum(total);
  for (const char* line = first; line; line = script_next_line(line)) {
    if (!script_field(line, 1, &field1) || !group_selected(field1)) continue;
    script_field(line, 2, &field2);
    if (copy_group(field1, field2) != 0) return FALSE;
  }
  return TRUE;
}
