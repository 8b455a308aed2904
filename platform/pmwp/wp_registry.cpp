// The object registry: every desktop object the layer made, with its handle, class, object id,
// path and MIME type, one tab-separated line each, in $XDG_DATA_HOME/tevora/desktop-objects.
// Paths and ids hold no control characters (they are refused before), so tabs and line ends
// cannot appear in a field.
#include "pmwp/pmwp_internal.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string wp_registry_path() { return wp_data_home() + "/tevora/desktop-objects"; }

// Splits a line at tabs.
std::vector<std::string> wp_fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream ss(line);
  for (std::string f; std::getline(ss, f, '\t');) fields.push_back(f);
  if (!line.empty() && line.back() == '\t') fields.push_back("");
  return fields;
}

}  // namespace

// Reads the registry; a missing one reads as empty. Lines that are not five fields with a handle
// are passed over.
bool wp_registry_load(std::vector<wp_object>* objects) {
  objects->clear();
  std::ifstream in(wp_registry_path());
  if (!in) return true;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> f = wp_fields(line);
    if (line.empty() || line[0] == '#' || f.size() != 5) continue;
    wp_object o;
    o.handle = (HOBJECT)strtoull(f[0].c_str(), nullptr, 10);
    o.cls = f[1];
    o.id = f[2];
    o.path = f[3];
    o.mime = f[4];
    if (o.handle != 0) objects->push_back(o);
  }
  return !in.bad();
}

// Writes the registry safely; false when it cannot be written.
bool wp_registry_save(const std::vector<wp_object>& objects) {
  std::string text = "# Desktop objects made by Tevora: handle, class, object id, path, MIME type\n";
  for (const wp_object& o : objects)
    text += std::to_string(o.handle) + "\t" + o.cls + "\t" + o.id + "\t" + o.path + "\t" + o.mime + "\n";
  return wp_make_dirs(wp_data_home() + "/tevora") && wp_write_file(wp_registry_path(), text, 0644);
}

int wp_registry_find_id(const std::vector<wp_object>& objects, const std::string& id) {
  for (size_t i = 0; i < objects.size(); i++)
    if (!id.empty() && objects[i].id == id) return (int)i;
  return -1;
}

int wp_registry_find_path(const std::vector<wp_object>& objects, const std::string& path) {
  for (size_t i = 0; i < objects.size(); i++)
    if (objects[i].path == path) return (int)i;
  return -1;
}
