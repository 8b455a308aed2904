// Internals of the desktop objects: setup strings, places, the object registry, file writing,
// Desktop Entry text and MIME packages. Only pmwp and its tests use them.
#pragma once

#include "pmwp.h"

#include <map>
#include <string>
#include <vector>

// ---- setup strings (wp_setup.cpp) ---------------------------------------------------------------
// KEY=value pairs separated by ';', keys upper-cased; a later pair wins. False for a pair
// without '=' or with an empty key.
bool wp_parse_setup(PCSZ setup, std::map<std::string, std::string>* pairs);
// The items of a comma list, blanks around them dropped, empty ones left out.
std::vector<std::string> wp_split_list(const std::string& list);

// ---- places (wp_places.cpp) ---------------------------------------------------------------------
std::string wp_data_home();    // $XDG_DATA_HOME, else ~/.local/share
std::string wp_desktop_dir();  // see pmwp.h
// Makes a directory and its missing parents; false when it cannot be made.
bool wp_make_dirs(const std::string& dir);

// ---- object registry (wp_registry.cpp) ----------------------------------------------------------
struct wp_object {
  HOBJECT handle = 0;
  std::string cls;   // "WPFolder" or "WPProgram"
  std::string id;    // OBJECTID, "" when it has none
  std::string path;  // host path of its directory or .desktop file
  std::string mime;  // MIME type it registered, "" for none
};
// Reads the registry; a missing one reads as empty. False when it cannot be read.
bool wp_registry_load(std::vector<wp_object>* objects);
// Writes the registry safely; false when it cannot be written.
bool wp_registry_save(const std::vector<wp_object>& objects);
// Index of the object with id / path, -1 when there is none.
int wp_registry_find_id(const std::vector<wp_object>& objects, const std::string& id);
int wp_registry_find_path(const std::vector<wp_object>& objects, const std::string& path);

// ---- files and text (wp_files.cpp) --------------------------------------------------------------
// Code-page text as UTF-8; false when it cannot be converted.
bool wp_to_utf8(const std::string& text, std::string* utf8);
// A title as a file name: UTF-8, '^' and control characters as blanks, '/' as '-', blanks at
// the ends dropped. "" when nothing usable is left.
std::string wp_title_to_name(const std::string& title);
// True when s holds a control character (such text is refused in paths and ids).
bool wp_has_control(const std::string& s);
// True when s is valid UTF-8 (Desktop Entry files hold nothing else).
bool wp_is_utf8(const std::string& s);
// Writes text to path through a temporary file renamed over it, with the given mode.
bool wp_write_file(const std::string& path, const std::string& text, unsigned mode);

// ---- Desktop Entry text (wp_entry.cpp) ----------------------------------------------------------
struct wp_program {
  std::string name;  // title, UTF-8
  std::string exec;  // host path of the program
  std::string dir;   // host start-up directory, "" for none
  std::string icon;  // host path of the icon, "" for none
  std::string mime;  // MIME type of its files, "" for none
  bool terminal = false;
};
// A value escaped as a Desktop Entry string (backslash, line ends, tab, a leading blank).
std::string wp_entry_escape(const std::string& s);
// A path as one quoted Exec argument that nothing in it can change.
std::string wp_exec_quote(const std::string& path);
// The whole .desktop file.
std::string wp_entry_text(const wp_program& p);

// ---- removing objects (wp_remove.cpp) ----------------------------------------------------------
// Removes object i from the registry and its file or directory from the disk, except the path
// `keep` (which the new object takes over). A folder takes the objects the layer made in it
// along; the directory itself goes only when nothing else is left in it. The MIME types of the
// removed objects are added to `mimes`.
void wp_remove_object(std::vector<wp_object>* objects, size_t i, const std::string& keep,
                      std::vector<std::string>* mimes);

// ---- MIME packages (wp_mime.cpp) ----------------------------------------------------------------
// The MIME type for a program's files: application/x-tevora-<name of the program file>.
std::string wp_mime_type(const std::string& exec);
// Writes the package of type with its glob patterns; false when it cannot be written.
bool wp_mime_write(const std::string& type, const std::string& comment,
                   const std::vector<std::string>& patterns);
// Writes the program's Desktop Entry for type into the applications folder; false on failure.
bool wp_mime_write_app(const std::string& type, const std::string& entry);
// Removes the package of type and its applications entry.
void wp_mime_remove(const std::string& type);
// Rebuilds the user's MIME database and applications cache (update-mime-database and
// update-desktop-database, when they are on PATH).
void wp_mime_update();
