// Look-ups in the loaded script: sections, lines, keys, dotted names and fields.
#include "vantrel/script/install_script.h"

#include <cstring>

namespace {

bool lookup_is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// True when `text` begins with `name` over the name's full length, letter case ignored as the
// script does it.
bool lookup_begins_with(const char* text, PCSZ name, size_t length) {
  for (size_t i = 0; i < length; i++)
    if (text[i] == '\0' || !script_same_char(text[i], name[i])) return false;
  return true;
}

// The line after `line`: past its NUL. The buffer ends with NUL, NUL, 0x1A, so this stays inside.
const char* lookup_after(const char* line) { return line + strlen(line) + 1; }

const char* lookup_end() { return script_buffer().data() + script_buffer().size(); }

// The first separator ('=' or ',') of a line outside double quotes, from `p` on; nullptr at the end.
const char* lookup_separator(const char* p) {
  bool quoted = false;
  for (; *p; p++) {
    if (*p == '"') quoted = !quoted;
    if (!quoted && (*p == '=' || *p == ',')) return p;
  }
  return nullptr;
}

// Where the line's fields start, and its key when it has one: the first '=' or ',' (looked for
// from the second character on, quotes not regarded) is an '=' with an even number of double
// quotes before it.
const char* lookup_key_end(const char* line) {
  if (!*line) return nullptr;
  const char* sep = strpbrk(line + 1, "=,");
  if (!sep || *sep != '=') return nullptr;
  size_t quotes = 0;
  for (const char* p = line; p < sep; p++) quotes += *p == '"';
  return quotes % 2 == 0 ? sep : nullptr;
}

// A field's text between begin and end, in this order: blanks at its start skipped, double quotes
// removed, blanks at the end of what is left removed. So a blank quoted at the start of a field is
// kept and one quoted at its end is not.
std::string lookup_trimmed(const char* begin, const char* end) {
  while (begin < end && lookup_is_space(*begin)) begin++;
  std::string text;
  for (const char* p = begin; p < end; p++)
    if (*p != '"') text += *p;
  while (!text.empty() && lookup_is_space(text.back())) text.pop_back();
  return text;
}

// A key's value from the text after its '=' (see script_lookup).
std::string lookup_value(const char* rest) {
  if (lookup_separator(rest)) return rest;
  const char* end = rest + strlen(rest);
  while (*rest == ' ' || *rest == '"') rest++;
  while (end > rest && (end[-1] == ' ' || end[-1] == '"')) end--;
  return std::string(rest, end);
}

// The text after the '=' of a line whose key is `key`, or nullptr when the line has another key.
const char* lookup_match(const char* line, PCSZ key, size_t length) {
  if (!lookup_begins_with(line, key, length)) return nullptr;
  const char* p = line + length;
  while (*p == ' ' || *p == '\t') p++;
  return *p == '=' ? p + 1 : nullptr;
}

}  // namespace

const char* script_find_section(PCSZ name) {
  if (!name || script_buffer().empty()) return nullptr;
  size_t length = strlen(name);
  const char* end = lookup_end();
  for (const char* line = script_buffer().data(); line < end && *line != '\x1A'; line = lookup_after(line)) {
    if (line[0] != '[' || !lookup_begins_with(line + 1, name, length) || line[1 + length] != ']') continue;
    const char* first = lookup_after(line);
    return first < end && *first != '\0' && *first != '\x1A' ? first : nullptr;
  }
  return nullptr;
}

const char* script_next_line(const char* line) {
  if (!line) return nullptr;
  const char* next = lookup_after(line);
  return next < lookup_end() && *next != '\0' ? next : nullptr;
}

ULONG script_count_lines(const char* line) {
  ULONG count = 0;
  for (; line; line = script_next_line(line)) count++;
  return count;
}

BOOL script_lookup(PCSZ section, PCSZ key, std::string* value) {
  value->clear();
  if (!key) return FALSE;
  size_t length = strlen(key);
  for (const char* line = script_find_section(section); line; line = script_next_line(line)) {
    const char* rest = lookup_match(line, key, length);
    if (!rest) continue;
    *value = lookup_value(rest);
    return TRUE;
  }
  return FALSE;
}

BOOL script_lookup_dotted(PCSZ dotted, std::string* value) {
  value->clear();
  const char* point = dotted ? strrchr(dotted, '.') : nullptr;
  if (!point) return FALSE;
  return script_lookup(std::string(dotted, point).c_str(), point + 1, value);
}

BOOL script_field(const char* line, ULONG n, std::string* text) {
  text->clear();
  if (!line) return FALSE;
  const char* key_end = lookup_key_end(line);
  if (n == 0) {
    if (!key_end) return FALSE;
    *text = lookup_trimmed(line, key_end);
    return TRUE;
  }
  const char* p = key_end ? key_end + 1 : line;
  for (ULONG skip = 1; skip < n; skip++) {
    const char* sep = lookup_separator(p);
    if (!sep) return FALSE;
    p = sep + 1;
  }
  const char* sep = lookup_separator(p);
  *text = lookup_trimmed(p, sep ? sep : p + strlen(p));
  return TRUE;
}
