// Removing desktop objects that are replaced: their files, and for a folder the objects the
// layer made in it. Files the user put into a folder are never touched.
#include "pmwp/pmwp_internal.h"

#include <algorithm>
#include <unistd.h>

// Removes object i (pmwp_internal.h).
void wp_remove_object(std::vector<wp_object>* objects, size_t i, const std::string& keep,
                      std::vector<std::string>* mimes) {
  wp_object gone = (*objects)[i];
  objects->erase(objects->begin() + (long)i);
  if (!gone.mime.empty()) mimes->push_back(gone.mime);
  if (gone.cls != "WPFolder") {
    if (gone.path != keep) unlink(gone.path.c_str());
    return;
  }
  // The folder's contents that are ours, deepest first, so inner folders are empty when their
  // turn comes.
  std::string prefix = gone.path + "/";
  std::vector<std::string> inside;
  for (const wp_object& o : *objects)
    if (o.path.compare(0, prefix.size(), prefix) == 0) inside.push_back(o.path);
  std::sort(inside.begin(), inside.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& path : inside) {
    int k = wp_registry_find_path(*objects, path);
    if (k >= 0) wp_remove_object(objects, (size_t)k, keep, mimes);
  }
  if (gone.path != keep) rmdir(gone.path.c_str());  // fails, and keeps it, when not empty
}
