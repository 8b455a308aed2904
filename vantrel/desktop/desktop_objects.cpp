// Desktop folders and program objects through WinCreateObject, with the file associations of
// [Extensions] attached to the programs they name.
#include "vantrel/desktop/desktop.h"

#include "vantrel/copy/copy.h"
#include "vantrel/common/installer.h"
#include "vantrel/resources/vantrel_ids.h"
#include "vantrel/script/install_script.h"

#include <strings.h>

namespace {

// A path fit for a program object: on its drive, and without ';' (the setup string's separator).
bool desktop_path_usable(const std::string& path) {
  // The climb check counts components: "C:\A\..\..\B" goes to depth 1, 0, then -1, and is refused.
  return !path.empty() && path.find(';') == std::string::npos && !path_climbs_above_root(path);
}

// The ASSOCFILTER of the program: the first matching entry of the list, then every later one.
std::string desktop_filter(const std::string& program, const std::vector<association>& list) {
  // The result carries its own leading ';' so that program_setup can append it as it is: txt and
  // doc give ";ASSOCFILTER=*.txt,*.doc", and no match gives "", which adds nothing.
  std::string filter;
  for (const association& a : list) {
    if (strcasecmp(a.program.c_str(), program.c_str()) != 0) continue;
    filter += (filter.empty() ? ";ASSOCFILTER=*." : ",*.") + a.extension;
  }
  return filter;
}

// Makes one program object inside the folder whose object id is <folder>, so desktop_folder must
// have created that folder first. Both an empty setup string and a failed WinCreateObject lead to
// the notes at the end.
VOID desktop_program(const std::string& folder, const char* line, const std::vector<association>& list) {
  std::string title, program, icon;
  script_field(line, 2, &title);
  script_field(line, 3, &program);
  if (script_field(line, 4, &icon)) icon = resolve_path(icon);
  std::string path = resolve_path(program);
  std::string setup = program_setup(path, icon, list);
  progress_set_text(IDT_PROGRESS_OBJECT, title.c_str());
  if (!setup.empty() && WinCreateObject("WPProgram", title.c_str(), setup.c_str(),
                                        ("<" + folder + ">").c_str(), CO_REPLACEIFEXISTS))
    return;
  note_refused("the launcher \"" + title + "\" for " + path);
  // The associations exist only as part of the object's setup string, so they are lost with it;
  // the same comparison as in desktop_filter finds the ones to report.
  for (const association& a : list)
    if (strcasecmp(a.program.c_str(), path.c_str()) == 0)
      note_refused("the file type *." + a.extension + " opened by \"" + title + "\"");
}

// Notes a folder and the program objects it would have held.
VOID desktop_folder_refused(const std::string& folder) {
  note_refused("the Desktop folder \"" + folder + "\" and its launchers");
}

// One folder with the program objects of the selected options.
VOID desktop_folder(const std::string& folder, const std::vector<association>& list) {
  progress_set_text(IDT_PROGRESS_FILE, folder.c_str());
  std::string id = "<" + folder + ">";
  if (folder.empty()) return;
  // The limit applies to the id with its two angle brackets, which leaves 109 characters for the
  // name. A ';' would end OBJECTID early in the setup string.
  if (id.size() > DESKTOP_ID_MAX || folder.find(';') != std::string::npos)
    return desktop_folder_refused(folder);
  // The fixed object id is what desktop_program names as the location, and what lets a repeated
  // run replace the folder instead of adding a second one.
  std::string setup = "OPEN=ICON;ICONVIEW=NONGRID;OBJECTID=" + id;
  if (!WinCreateObject("WPFolder", folder.c_str(), setup.c_str(), "<WP_DESKTOP>", CO_REPLACEIFEXISTS))
    return desktop_folder_refused(folder);
  std::string digit;
  // The folder's name is also the name of the section listing its programs. The length test comes
  // before digit[0] is used and passes over longer or empty fields.
  for (const char* line = script_find_section(folder.c_str()); line; line = script_next_line(line))
    if (script_field(line, 1, &digit) && digit.size() == 1 && option_selected(digit[0]))
      desktop_program(folder, line, list);
}

}  // namespace

namespace {
// Grows through note_refused and is not cleared here, so the desktop and profile steps report
// together.
std::vector<std::string> refused;
}

const std::vector<std::string>& refused_entries(VOID) { return refused; }

VOID note_refused(const std::string& what) { refused.push_back(what); }

VOID tell_refused_entries(HWND owner) {
  if (refused.empty()) return;
  std::string text =
      "These were not set up (a name or path too long or holding a \";\", or a file that "
      "could not be written):";
  for (const std::string& what : refused) text += "\n- " + what;
  WinMessageBox(HWND_DESKTOP, owner, text.c_str(), load_text(IDS_CAPTION).c_str(), 0,
                MB_OK | MB_ICONEXCLAMATION);
}

std::vector<association> associations_read(VOID) {
  std::vector<association> list;
  std::string extension, program;
  for (const char* line = script_find_section("Extensions"); line; line = script_next_line(line)) {
    script_field(line, 2, &extension);
    script_field(line, 3, &program);
    if (extension.compare(0, 2, "*.") == 0) extension.erase(0, 2);
    // Inserting at the front reverses the script's order, and desktop_filter keeps that order:
    // lines for txt then doc yield doc first.
    list.insert(list.begin(), {extension, resolve_path(program)});
  }
  return list;
}

// Checks the pieces first and the finished string last, so a long association list can also make
// the result "". For "C:\APP\X.EXE" the startup directory is "C:\APP".
std::string program_setup(const std::string& program, const std::string& icon,
                          const std::vector<association>& list) {
  std::string dir = directory_part(program);
  if (!desktop_path_usable(program) || dir.size() > DESKTOP_DIR_MAX) return "";
  if (!icon.empty() && !desktop_path_usable(icon)) return "";
  std::string setup = "PROGTYPE=PM;NOAUTOCLOSE=NO;EXENAME=" + program + ";STARTUPDIR=" + dir;
  if (!icon.empty()) setup += ";ICONFILE=" + icon;
  setup += desktop_filter(program, list);
  return setup.size() <= DESKTOP_SETUP_MAX ? setup : "";
}

BOOL create_desktop_objects(HWND owner) {
  std::vector<association> list = associations_read();
  const char* first = script_find_section("progman.groups");
  // Leaves before progress_show, so that show and release stay paired.
  if (!first) return TRUE;
  progress_show(owner);
  progress_set_text(IDT_PROGRESS_PHASE, load_text(IDS_BUILDING).c_str());
  // Counts script lines, not objects: the loop adds 1 for each line, even when its folder is empty
  // or refused.
  progress_set_maximum(script_count_lines(first));
  std::string folder;
  for (const char* line = first; line; line = script_next_line(line)) {
    script_field(line, 1, &folder);
    desktop_folder(folder, list);
    progress_add(1);
  }
  // Closes the dialog only when no outer progress_show still holds it.
  progress_release();
  return TRUE;
}
