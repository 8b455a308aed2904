// Setup strings of desktop objects: "KEY=value;KEY=value", values possibly comma lists.
#include "pmwp/pmwp_internal.h"

#include <cctype>

namespace {

// s without blanks at either end.
std::string wp_trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

}  // namespace

// Splits the setup string into upper-cased keys and their values (pmwp_internal.h). Empty pairs
// (";;", a final ';') are skipped; a value keeps everything after the first '='.
bool wp_parse_setup(PCSZ setup, std::map<std::string, std::string>* pairs) {
  pairs->clear();
  std::string s = setup ? setup : "";
  size_t start = 0;
  while (start <= s.size()) {
    size_t end = s.find(';', start);
    if (end == std::string::npos) end = s.size();
    std::string pair = s.substr(start, end - start);
    start = end + 1;
    if (wp_trim(pair).empty()) continue;
    size_t eq = pair.find('=');
    if (eq == std::string::npos) return false;
    std::string key = wp_trim(pair.substr(0, eq));
    if (key.empty()) return false;
    for (char& c : key) c = (char)toupper((unsigned char)c);
    (*pairs)[key] = pair.substr(eq + 1);
  }
  return true;
}

// The items of a comma list, trimmed, empty ones left out.
std::vector<std::string> wp_split_list(const std::string& list) {
  std::vector<std::string> items;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    std::string item = wp_trim(list.substr(start, end - start));
    if (!item.empty()) items.push_back(item);
    start = end + 1;
  }
  return items;
}
