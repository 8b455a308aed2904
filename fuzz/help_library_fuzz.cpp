// libFuzzer target for the help library reader: any bytes as a help library are read into
// panels and rendered as HTML, and the result must keep its promised shape: no control
// characters in any text, no empty run, every panel found by its id, and escaped HTML (no '<'
// of the library's own reaches the markup).
#include <cstddef>
#include <cstdint>
#include <string>

#include "helpmgr/helpmgr_helplib.h"
#include "helpmgr/helpmgr_render.h"

#include "fuzz_check.h"

namespace {

bool clean(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

// Every '<' of the HTML starts one of the renderer's own tags, so no markup of the library's
// own got through; a link's address is a panel number.
bool only_own_tags(const std::string& html) {
  static const char* const tags[] = {"<html>", "</html>", "<body>", "</body>", "<h1>",  "</h1>", "<h2>",
                                     "</h2>",  "<p>",     "</p>",   "<ul>",    "</ul>", "<ol>",  "</ol>",
                                     "<dl>",   "</dl>",   "<li>",   "</li>",   "<dt>",  "</dt>", "<dd>",
                                     "</dd>",  "<b>",     "</b>",   "</a>"};
  const std::string link = "<a href=\"" HELP_LINK_SCHEME ":";
  for (size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
    bool ok = false;
    for (const char* t : tags) ok = ok || html.compare(at, std::string(t).size(), t) == 0;
    if (!ok && html.compare(at, link.size(), link) == 0) {
      size_t d = at + link.size(), e = html.find_first_not_of("0123456789", d);
      ok = e != std::string::npos && e > d && html.compare(e, 2, "\">") == 0;
    }
    if (!ok) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  HelpLibrary lib;
  helplib_parse(text, &lib);
  check(clean(lib.title));
  for (const HelpPanel& p : lib.panels) {
    check(clean(p.title));
    check(p.level == 1 || p.level == 2);
    if (p.id != 0) check(helplib_find(lib, p.id) != nullptr && helplib_find(lib, p.id)->id == p.id);
    for (const HelpBlock& b : p.blocks)
      for (const HelpRun& r : b.runs) check(!r.text.empty() && clean(r.text));
    check(only_own_tags(helprender_panel(p)));
  }
  check(only_own_tags(helprender_contents(lib)));
  return 0;
}
