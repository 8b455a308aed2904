// Copying the file groups of [app.tree]: the selected groups, line by line, with disk prompts,
// the copy error dialog, progress and the chance to stop between files.
#include "vantrel/copy/copy.h"

#include "vantrel/flow/installer.h"
#include "vantrel/resources/vantrel_ids.h"
#include "vantrel/script/install_script.h"

#include <cstdio>

namespace {

// A group line is selected when field 1 is "#" and a section name whose fourth character is the
// digit of a selected option.
bool group_selected(const std::string& field1) {
  return field1.size() >= 5 && field1[0] == '#' && option_selected(field1[4]);
}

// Makes the group's destination directory: the resolved specification, or, when that cannot be
// made and it is "x:..\rest", "x:rest". "" when neither can be made.
std::string group_destination(const std::string& spec) {
  std::string dir = resolve_path(spec);
  if (create_directory(dir) == 0) return dir;
  if (spec.size() > 5 && spec[1] == ':' && spec.compare(2, 3, "..\\") == 0) {
    dir = resolve_path(spec.substr(0, 2) + spec.substr(5));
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
  std::string spec, failed;
  script_field(line, 1, &spec);
  for (;;) {
    std::string source = resolve_path(spec);
    int code = copy_files(source, dest, &failed);
    if (code == COPY_NOT_FOUND && disk_prompt(spec.empty() ? '\0' : spec[0])) continue;
    if (code == 0) return 0;
    std::string name = spec.substr(spec.find_last_of("/\\:") + 1);  // npos + 1: the whole text
    std::string file = code == COPY_WRITE_FAULT ? join_path(dest, name) : source;
    ULONG answer = copy_error(code, file);
    if (answer == 2) continue;
    return answer == 1 ? 0 : code;
  }
}

}  // namespace

int copy_group(const std::string& group, const std::string& dest_spec) {
  if (group.empty() || dest_spec.empty()) return 0;
  std::string dest = group_destination(dest_spec);
  if (dest.empty()) {
    copy_error(COPY_NO_DIRECTORY, resolve_path(dest_spec));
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
