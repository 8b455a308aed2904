// The help library reader: the tag subset of helpmgr_helplib.h turned into panels, blocks and runs.
// The parser walks the text line by line with a small state (the panel, the list, the look of
// the text) and never rejects input; it only ever appends to the library.
#include "helpmgr/helpmgr_helplib.h"
#include "helpmgr.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A tag's body (between colon and period) longer than this is no tag: the colon is text. This
// also keeps the search for the period short on long lines.
const size_t kMaxTagBody = 256;

struct Parser {
  HelpLibrary* lib = nullptr;
  bool inPanel = false;    // a heading was read and :euserdoc. not yet
  bool done = false;       // :euserdoc. was read: the rest is ignored
  bool blockOpen = false;  // text goes to the last block of the panel
  bool inList = false;
  HelpBlockKind listKind = HB_BULLET;  // HB_BULLET, HB_NUMBER or HB_TERM (a definition list)
  bool listStartPending = false;       // the next item opens a new list
  bool bold = false;
  USHORT link = 0;
  bool needBlank = false;  // a line ended since the last text
};

HelpPanel& panel(Parser& p) { return p.lib->panels.back(); }

// Starts a block of the kind in the current panel.
void open_block(Parser& p, HelpBlockKind kind) {
  HelpBlock b;
  b.kind = kind;
  b.listStart = kind != HB_PARAGRAPH && p.listStartPending;
  if (kind != HB_PARAGRAPH) p.listStartPending = false;
  panel(p).blocks.push_back(b);
  p.blockOpen = true;
  p.needBlank = false;
}

void end_list(Parser& p) {
  p.inList = false;
  p.blockOpen = false;
}

// Appends text to the open block (opening one as the list or a paragraph needs), in the current
// look; a line end before it becomes one blank.
void add_text(Parser& p, const std::string& text) {
  if (!p.inPanel || text.empty()) return;
  if (!p.blockOpen) {  // text with no tag before it: a paragraph, or an item of the open list
    HelpBlockKind item = p.listKind == HB_TERM ? HB_DESCRIPTION : p.listKind;
    open_block(p, p.inList ? item : HB_PARAGRAPH);
  }
  std::vector<HelpRun>& runs = panel(p).blocks.back().runs;
  // The blank that joins two lines ends the run before it, so no link or bold starts with it.
  bool hasText = !runs.empty() && !runs.back().text.empty();
  if (p.needBlank && hasText && runs.back().text.back() != ' ' && text.front() != ' ')
    runs.back().text += ' ';
  p.needBlank = false;
  if (runs.empty() || runs.back().bold != p.bold || runs.back().link != p.link)
    runs.push_back(HelpRun{std::string(), p.bold, p.link});
  runs.back().text += text;
}

// The text with its entities decoded and control characters made blanks.
std::string decode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 5, "&amp.") == 0) {
      out += '&';
      i += 4;
    } else if (s.compare(i, 7, "&colon.") == 0) {
      out += ':';
      i += 6;
    } else {
      unsigned char c = (unsigned char)s[i];
      out += (c < 0x20 || c == 0x7F) ? ' ' : (char)c;
    }
  }
  return out;
}

// The line's rest as a heading: entities decoded, blanks trimmed.
std::string heading_text(const std::string& s) {
  std::string t = decode(s);
  size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return (char)std::tolower(c); });
  return s;
}

// The value of attribute `name` (lower case) in a tag's attributes, quotes removed; "" if absent.
std::string attr(const std::string& attrs, const char* name) {
  std::string low = lower(attrs);
  std::string key = std::string(name) + "=";
  for (size_t at = low.find(key); at != std::string::npos; at = low.find(key, at + 1)) {
    if (at != 0 && low[at - 1] != ' ') continue;
    size_t v = at + key.size(), e = v;
    while (e < low.size() && low[e] != ' ') ++e;
    std::string val = low.substr(v, e - v);
    if (val.size() >= 2 && (val.front() == '\'' || val.front() == '"') && val.back() == val.front())
      val = val.substr(1, val.size() - 2);
    return val;
  }
  return std::string();
}

// A res= value as a panel id: 1 to 65535, else 0.
USHORT res_id(const std::string& attrs) {
  std::string v = attr(attrs, "res");
  if (v.empty() || v.size() > 5 || v.find_first_not_of("0123456789") != std::string::npos) return 0;
  unsigned long n = std::strtoul(v.c_str(), nullptr, 10);
  return n <= 0xFFFF ? (USHORT)n : 0;
}

void start_panel(Parser& p, int level, const std::string& attrs, const std::string& rest) {
  HelpPanel h;
  h.id = res_id(attrs);
  h.level = level;
  h.title = heading_text(rest);
  p.lib->panels.push_back(h);
  p.inPanel = true;
  p.blockOpen = p.inList = p.bold = false;
  p.link = 0;
}

// Starts an item of a list of the given kind (HB_BULLET, HB_NUMBER) or a term or description of a
// definition list, opening the list when the item stands outside one.
void list_item(Parser& p, HelpBlockKind listKind, HelpBlockKind itemKind) {
  if (!p.inPanel) return;
  if (!p.inList || p.listKind != listKind) {
    p.inList = true;
    p.listKind = listKind;
    p.listStartPending = true;
  }
  open_block(p, itemKind);
}

void start_list(Parser& p, HelpBlockKind listKind) {
  p.inList = true;
  p.listKind = listKind;
  p.listStartPending = true;
  p.blockOpen = false;
}

// Handles one known tag; returns true when it took the rest of the line.
bool tag(Parser& p, const std::string& name, const std::string& attrs, const std::string& rest) {
  if (name == "title") {
    if (p.lib->title.empty()) p.lib->title = heading_text(rest);
    return true;
  }
  if (name == "h1" || name == "h2") {
    start_panel(p, name == "h1" ? 1 : 2, attrs, rest);
    return true;
  }
  HelpBlockKind item = p.inList && p.listKind == HB_NUMBER ? HB_NUMBER : HB_BULLET;
  if (name == "euserdoc") {
    p.done = true;
    p.inPanel = false;
  } else if (name == "p") {
    if (!p.inPanel) return false;
    end_list(p);
    open_block(p, HB_PARAGRAPH);
  } else if (name == "ul")
    start_list(p, HB_BULLET);
  else if (name == "ol")
    start_list(p, HB_NUMBER);
  else if (name == "dl")
    start_list(p, HB_TERM);
  else if (name == "eul" || name == "eol" || name == "edl")
    end_list(p);
  else if (name == "li")
    list_item(p, item, item);
  else if (name == "dt")
    list_item(p, HB_TERM, HB_TERM);
  else if (name == "dd")
    list_item(p, HB_TERM, HB_DESCRIPTION);
  else if (name == "hp2")
    p.bold = true;
  else if (name == "ehp2")
    p.bold = false;
  else if (name == "link")
    p.link = attr(attrs, "reftype") == "hd" ? res_id(attrs) : 0;
  else if (name == "elink")
    p.link = 0;
  return false;
}

bool known_tag(const std::string& name) {
  static const char* const names[] = {"userdoc", "euserdoc", "title", "h1",   "h2",   "p",  "ul",
                                      "ol",      "li",       "eul",   "eol",  "dl",   "dt", "dd",
                                      "edl",     "hp2",      "ehp2",  "link", "elink"};
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

// If a known tag starts at line[at] (a colon), handles it and returns the index after it (the
// line's end when the tag took the rest); else returns `at`.
size_t try_tag(Parser& p, const std::string& line, size_t at) {
  size_t end = line.substr(at + 1, kMaxTagBody + 1).find('.');
  if (end == std::string::npos) return at;
  end += at + 1;
  std::string body = line.substr(at + 1, end - at - 1);
  size_t sp = body.find(' ');
  std::string name = lower(body.substr(0, sp));
  if (!known_tag(name)) return at;
  std::string attrs = sp == std::string::npos ? std::string() : body.substr(sp + 1);
  bool takesLine = name == "title" || name == "h1" || name == "h2";
  if (tag(p, name, attrs, takesLine ? line.substr(end + 1) : std::string())) return line.size();
  return end + 1;
}

void parse_line(Parser& p, const std::string& line) {
  if (!line.empty() && line[0] == '.') return;  // ".*" comments and other control lines
  for (size_t i = 0; i < line.size() && !p.done;) {
    size_t next = line[i] == ':' ? try_tag(p, line, i) : i;
    if (next != i) {  // a tag: it changed the state for the text after it
      i = next;
      continue;
    }
    size_t stop = line.find(':', i + 1);
    if (stop == std::string::npos) stop = line.size();
    add_text(p, decode(line.substr(i, stop - i)));
    i = stop;
  }
  p.needBlank = true;
}

}  // namespace

void helplib_parse(const std::string& text, HelpLibrary* lib) {
  *lib = HelpLibrary();
  Parser p;
  p.lib = lib;
  for (size_t at = 0; at < text.size() && !p.done;) {
    size_t nl = text.find('\n', at);
    if (nl == std::string::npos) nl = text.size();
    size_t end = nl;
    if (end > at && text[end - 1] == '\r') --end;
    parse_line(p, text.substr(at, end - at));
    at = nl + 1;
  }
}

ULONG helplib_load(const std::string& hostPath, HelpLibrary* lib) {
  *lib = HelpLibrary();
  FILE* f = hostPath.empty() ? nullptr : std::fopen(hostPath.c_str(), "rb");
  if (f == nullptr) return HMERR_OPEN_LIB_FILE;
  std::string text;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && text.size() <= HELPLIB_MAX_BYTES) text.append(buf, n);
  bool bad = std::ferror(f) != 0 || text.size() > HELPLIB_MAX_BYTES;
  std::fclose(f);
  if (bad) return HMERR_OPEN_LIB_FILE;
  helplib_parse(text, lib);
  for (const HelpPanel& h : lib->panels)
    if (h.id != 0) return 0;
  return HMERR_INVALID_LIB_FILE;
}

const HelpPanel* helplib_find(const HelpLibrary& lib, USHORT id) {
  if (id == 0) return nullptr;
  for (const HelpPanel& h : lib.panels)
    if (h.id == id) return &h;
  return nullptr;
}
