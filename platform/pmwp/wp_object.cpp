// WinCreateObject: folder and program objects as directories and Desktop Entry files.
//
// The new object is composed and checked in full before anything on disk changes; then the
// object it replaces goes, its files are written, and the registry remembers it.
#include "pmwp/pmwp_internal.h"

#include "doscalls/doscalls_internal.h"

#include <algorithm>
#include <sys/stat.h>

namespace {

// Everything about the object to create, worked out before anything is written.
struct wp_request {
  std::string cls, id, name, path;
  std::string text;                   // the .desktop file of a program
  std::string mime, comment;          // its MIME type and the type's description
  std::vector<std::string> patterns;  // its file patterns
};

// An OS/2 path as a host path fit for a Desktop Entry file; false when it cannot be.
bool wp_map_path(const std::string& os2, std::string* host) {
  return dos_host_path(os2.c_str(), host, 0) == NO_ERROR && !wp_has_control(*host) && wp_is_utf8(*host);
}

// The host directory of a location: the Desktop or a folder object of ours; "" when unknown.
std::string wp_location_dir(const std::string& location, const std::vector<wp_object>& objects) {
  if (location == "<WP_DESKTOP>") {
    std::string dir = wp_desktop_dir();
    return wp_make_dirs(dir) ? dir : "";
  }
  int i = wp_registry_find_id(objects, location);
  struct stat st;
  if (i < 0 || objects[(size_t)i].cls != "WPFolder") return "";
  const std::string& dir = objects[(size_t)i].path;
  return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? dir : "";
}

// The file patterns of an ASSOCFILTER list that a MIME glob can take (no '/', no control).
std::vector<std::string> wp_patterns(const std::string& list) {
  std::vector<std::string> patterns;
  for (const std::string& p : wp_split_list(list)) {
    std::string utf8;
    if (p.find('/') == std::string::npos && !wp_has_control(p) && wp_to_utf8(p, &utf8))
      patterns.push_back(utf8);
  }
  return patterns;
}

// Works out the program object's Desktop Entry and file type; false without a usable EXENAME or
// with a path that cannot be mapped.
bool wp_compose_program(std::map<std::string, std::string>& setup, wp_request* r) {
  wp_program p;
  p.name = r->name;
  if (setup["EXENAME"].empty() || !wp_map_path(setup["EXENAME"], &p.exec)) return false;
  if (!setup["STARTUPDIR"].empty() && !wp_map_path(setup["STARTUPDIR"], &p.dir)) return false;
  if (!setup["ICONFILE"].empty() && !wp_map_path(setup["ICONFILE"], &p.icon)) return false;
  const std::string& type = setup["PROGTYPE"];
  p.terminal = type == "WINDOWABLEVIO" || type == "FULLSCREEN";
  r->patterns = wp_patterns(setup["ASSOCFILTER"]);
  if (!r->patterns.empty()) {
    p.mime = r->mime = wp_mime_type(p.exec);
    r->comment = r->name + " file";
  }
  r->text = wp_entry_text(p);
  return true;
}

// Checks the arguments and composes the request; false (nothing changed) when they cannot be used.
bool wp_compose(PCSZ cls, PCSZ title, PCSZ setup, PCSZ location, const std::vector<wp_object>& objects,
                wp_request* r) {
  std::map<std::string, std::string> pairs;
  if (!cls || !title || !location || !wp_parse_setup(setup, &pairs)) return false;
  r->cls = cls;
  r->id = pairs["OBJECTID"];
  r->name = wp_title_to_name(title);
  std::string dir = wp_location_dir(location, objects);
  if (r->name.empty() || dir.empty() || wp_has_control(r->id)) return false;
  r->path = dir + "/" + r->name;
  if (wp_has_control(r->path)) return false;  // the registry keeps one path per line
  if (r->cls == "WPFolder") return true;
  r->path += ".desktop";
  return r->cls == "WPProgram" && wp_compose_program(pairs, r);
}

// True when path is the request's path or, for a program, one of its "<name> (n).desktop" forms.
bool wp_same_place(const std::string& path, const wp_request& r) {
  if (path == r.path) return true;
  if (r.cls != "WPProgram") return false;
  std::string base = r.path.substr(0, r.path.size() - 8) + " (";  // without ".desktop"
  if (path.compare(0, base.size(), base) != 0 || path.size() < base.size() + 10) return false;
  std::string number = path.substr(base.size(), path.size() - base.size() - 9);
  return path.compare(path.size() - 9, 9, ").desktop") == 0 &&
         number.find_first_not_of("0123456789") == std::string::npos;
}

// The object that the new one replaces: ours with its id, or, under CO_REPLACEIFEXISTS, ours of
// the same class, without an id, with the same title in the same folder (so that repeating a
// set-up does not duplicate objects that have no id). -1 for none.
int wp_find_replaced(const std::vector<wp_object>& objects, const wp_request& r, ULONG flags) {
  int i = wp_registry_find_id(objects, r.id);
  if (i >= 0 || flags != CO_REPLACEIFEXISTS) return i;
  for (size_t k = 0; k < objects.size(); k++)
    if (objects[k].id.empty() && objects[k].cls == r.cls && wp_same_place(objects[k].path, r)) return (int)k;
  return -1;
}

// Settles the path of the new object when something else is there: a folder uses an existing
// directory (the user's files in it stay); a program takes the first free "<name> (n).desktop"
// rather than overwrite a file that is not the replaced object's. False when none is free.
bool wp_settle_path(wp_request* r, const std::string& replaced_path) {
  struct stat st;
  if (lstat(r->path.c_str(), &st) != 0 || r->path == replaced_path) return true;
  if (r->cls == "WPFolder") return S_ISDIR(st.st_mode);
  std::string base = r->path.substr(0, r->path.size() - 8);  // without ".desktop"
  for (int n = 2; n < 100; n++) {
    std::string path = base + " (" + std::to_string(n) + ").desktop";
    if (path != replaced_path && lstat(path.c_str(), &st) == 0) continue;
    r->path = path;
    return true;
  }
  return false;
}

// Writes the object: its directory, or its MIME package and Desktop Entry (executable, as
// desktops want of launchers they may start).
bool wp_write_object(const wp_request& r) {
  if (r.cls == "WPFolder") return wp_make_dirs(r.path);
  if (!r.mime.empty() &&
      (!wp_mime_write(r.mime, r.comment, r.patterns) || !wp_mime_write_app(r.mime, r.text)))
    return false;
  return wp_write_file(r.path, r.text, 0755);
}

// Drops the packages of removed MIME types that no object names any more, and rebuilds the
// MIME database when a type came or went.
void wp_mime_tidy(const std::vector<wp_object>& objects, const std::vector<std::string>& removed,
                  const std::string& added) {
  for (const std::string& type : removed) {
    bool used =
        std::any_of(objects.begin(), objects.end(), [&](const wp_object& o) { return o.mime == type; });
    if (!used) wp_mime_remove(type);
  }
  if (!removed.empty() || !added.empty()) wp_mime_update();
}

HOBJECT wp_next_handle(const std::vector<wp_object>& objects) {
  HOBJECT last = 0;
  for (const wp_object& o : objects) last = std::max(last, o.handle);
  return last + 1;
}

}  // namespace

// Creates a folder or program object (pmwp.h).
HOBJECT WinCreateObject(PCSZ pszClassName, PCSZ pszTitle, PCSZ pszSetupString, PCSZ pszLocation,
                        ULONG ulFlags) {
  std::vector<wp_object> objects;
  wp_request r;
  if ((ulFlags != CO_FAILIFEXISTS && ulFlags != CO_REPLACEIFEXISTS) || !wp_registry_load(&objects) ||
      !wp_compose(pszClassName, pszTitle, pszSetupString, pszLocation, objects, &r))
    return NULLHANDLE;
  int old = wp_find_replaced(objects, r, ulFlags);
  if (old >= 0 && ulFlags == CO_FAILIFEXISTS) return NULLHANDLE;
  std::string old_path = old >= 0 ? objects[(size_t)old].path : "";
  if (!wp_settle_path(&r, old_path)) return NULLHANDLE;
  HOBJECT handle = old >= 0 ? objects[(size_t)old].handle : wp_next_handle(objects);
  std::vector<std::string> removed;
  if (old >= 0) wp_remove_object(&objects, (size_t)old, r.path, &removed);
  bool ok = wp_write_object(r);
  if (ok) objects.push_back({handle, r.cls, r.id, r.path, r.mime});
  ok = wp_registry_save(objects) && ok;
  wp_mime_tidy(objects, removed, ok ? r.mime : "");
  return ok ? handle : NULLHANDLE;
}
