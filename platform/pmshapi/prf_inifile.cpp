// The line model of a profile file: the file is kept as its lines, and a write changes, adds or
// removes only the lines of the application and key it names. Comments, blank lines, line ends
// and lines the layer cannot read stay byte for byte.
//
// Lines are read the way common INI readers read them: blanks around names and values do not
// count; '#' and ';' start comment lines; "[name]" starts an application; "key=value" (or
// "key:value") is an entry, split at the first '=' or ':'.
#include "pmshapi/pmshapi_internal.h"

namespace {

const char prf_blanks[] = " \t\r\v\f";

// s without blanks at either end.
std::string prf_strip(const std::string& s) {
  size_t b = s.find_first_not_of(prf_blanks);
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(prf_blanks) - b + 1);
}

// Classifies one line and decodes its name.
void prf_classify(prf_line* line) {
  std::string t = prf_strip(line->raw);
  std::string name;
  size_t close = t.rfind(']');
  if (!t.empty() && t[0] == '[' && close != std::string::npos && close > 1) {
    line->kind = PRF_SECTION;
    name = t.substr(1, close - 1);
  } else if (!t.empty() && t[0] != '#' && t[0] != ';' && t.find_first_of("=:") != std::string::npos) {
    line->kind = PRF_ENTRY;
    name = prf_strip(t.substr(0, t.find_first_of("=:")));
  } else {
    line->kind = PRF_OTHER;
    return;
  }
  line->known = prf_decode(name, &line->name);
}

bool prf_is_section(const prf_line& l, const std::string& app) {
  return l.kind == PRF_SECTION && l.known && l.name == app;
}

bool prf_is_entry(const prf_line& l, const std::string& key) {
  return l.kind == PRF_ENTRY && l.known && l.name == key;
}

// Index of the first line after the section that starts at line `header`.
size_t prf_section_end(const prf_ini& ini, size_t header) {
  size_t i = header + 1;
  while (i < ini.lines.size() && ini.lines[i].kind != PRF_SECTION) i++;
  return i;
}

// Inserts a new line with text raw before line `at`, giving it the file's line end.
void prf_insert(prf_ini* ini, size_t at, const std::string& raw) {
  if (at == ini->lines.size() && !ini->lines.empty() && ini->lines.back().end.empty())
    ini->lines.back().end = ini->eol;
  prf_line line;
  line.raw = raw;
  line.end = ini->eol;
  prf_classify(&line);
  ini->lines.insert(ini->lines.begin() + (long)at, line);
}

// Puts entry text into the first entry of key in the sections of app and removes the others.
// False when no section of app has the key.
bool prf_replace_entry(prf_ini* ini, const std::string& app, const std::string& key,
                       const std::string& entry) {
  bool done = false;
  for (size_t s = 0; s < ini->lines.size(); s++) {
    if (!prf_is_section(ini->lines[s], app)) continue;
    for (size_t i = s + 1; i < prf_section_end(*ini, s);) {
      if (!prf_is_entry(ini->lines[i], key)) {
        i++;
      } else if (!done) {
        ini->lines[i].raw = entry;
        done = true;
        i++;
      } else {
        ini->lines.erase(ini->lines.begin() + (long)i);  // a second value for the same key
      }
    }
  }
  return done;
}

}  // namespace

// Reads the file text into the model; false when the text holds NUL bytes.
bool prf_parse(const std::string& text, prf_ini* ini) {
  if (text.find('\0') != std::string::npos) return false;
  ini->lines.clear();
  size_t first_nl = text.find('\n');
  ini->eol = first_nl != std::string::npos && first_nl > 0 && text[first_nl - 1] == '\r' ? "\r\n" : "\n";
  for (size_t pos = 0; pos < text.size();) {
    size_t nl = text.find('\n', pos);
    size_t stop = nl == std::string::npos ? text.size() : nl;
    prf_line line;
    bool crlf = stop > pos && text[stop - 1] == '\r' && nl != std::string::npos;
    line.raw = text.substr(pos, stop - pos - (crlf ? 1 : 0));
    line.end = nl == std::string::npos ? "" : (crlf ? "\r\n" : "\n");
    prf_classify(&line);
    ini->lines.push_back(line);
    pos = nl == std::string::npos ? text.size() : nl + 1;
  }
  return true;
}

// The file text of the model.
std::string prf_render(const prf_ini& ini) {
  std::string text;
  for (const prf_line& line : ini.lines) text += line.raw + line.end;
  return text;
}

// Sets key of app to value: in place when the key exists, else after the last entry of the
// application's first section, else in a new section at the end of the file.
void prf_set(prf_ini* ini, const std::string& app, const std::string& key, const std::string& value) {
  std::string entry = prf_encode_key(key) + "=" + prf_encode_value(value);
  if (prf_replace_entry(ini, app, key, entry)) return;
  for (size_t s = 0; s < ini->lines.size(); s++) {
    if (!prf_is_section(ini->lines[s], app)) continue;
    size_t at = s + 1;
    for (size_t i = s + 1; i < prf_section_end(*ini, s); i++)
      if (ini->lines[i].kind == PRF_ENTRY) at = i + 1;
    prf_insert(ini, at, entry);
    return;
  }
  if (!ini->lines.empty() && !prf_strip(ini->lines.back().raw).empty())
    prf_insert(ini, ini->lines.size(), "");
  prf_insert(ini, ini->lines.size(), "[" + prf_encode_app(app) + "]");
  prf_insert(ini, ini->lines.size(), entry);
}

// Removes every entry of key in the sections of app.
void prf_delete_key(prf_ini* ini, const std::string& app, const std::string& key) {
  for (size_t s = 0; s < ini->lines.size(); s++) {
    if (!prf_is_section(ini->lines[s], app)) continue;
    for (size_t i = s + 1; i < prf_section_end(*ini, s);) {
      if (prf_is_entry(ini->lines[i], key))
        ini->lines.erase(ini->lines.begin() + (long)i);
      else
        i++;
    }
  }
}

// Removes every section of app with all its lines.
void prf_delete_app(prf_ini* ini, const std::string& app) {
  for (size_t s = 0; s < ini->lines.size();) {
    if (prf_is_section(ini->lines[s], app))
      ini->lines.erase(ini->lines.begin() + (long)s, ini->lines.begin() + (long)prf_section_end(*ini, s));
    else
      s++;
  }
}
