// Normalisation of the install script: the text the look-ups work on (see install_script.h).
#include "vantrel/script/install_script.h"

namespace {

bool script_is_blank(BYTE c) { return c == ' ' || c == '\t'; }
bool script_is_space(BYTE c) { return script_is_blank(c) || c == '\r' || c == '\n'; }

// A line feed closes the current line. A line that holds nothing (it held only a comment) adds
// no empty line, since an empty line marks the end of a section.
void script_line_feed(script_normaliser* s, std::string* out) {
  if (!s->line_empty) out->push_back('\0');
  s->quoted = s->comment = s->header = false;
  s->skipping = true;
  s->line_empty = true;
}

// The first byte of a line after a line break: a section header gets one extra NUL before it, so
// that the section before it ends with an empty line, and keeps its blanks.
void script_line_start(script_normaliser* s, BYTE c, std::string* out) {
  s->skipping = false;
  if (c != '[') return;
  out->push_back('\0');
  s->header = true;
}

}  // namespace

void script_normalise_bytes(script_normaliser* s, const BYTE* data, ULONG size, std::string* out) {
  for (ULONG i = 0; i < size; i++) {
    BYTE c = data[i];
    if (s->skipping) {
      if (script_is_space(c)) continue;
      script_line_start(s, c, out);
    }
    if (c == '\n') {
      script_line_feed(s, out);
      continue;
    }
    if (s->comment || c == '\r') continue;
    if (c == ';') {  // a comment, also inside double quotes
      s->comment = true;
      continue;
    }
    if (c == '"') s->quoted = !s->quoted;
    if (script_is_blank(c) && !s->quoted && !s->header) continue;
    out->push_back((char)c);
    s->line_empty = false;
  }
}

void script_normalise_end(std::string* out) {
  out->push_back('\0');
  out->push_back('\0');
  out->push_back('\x1A');
}

std::string script_normalise(const BYTE* data, ULONG size) {
  script_normaliser state;
  std::string out;
  script_normalise_bytes(&state, data, size, &out);
  script_normalise_end(&out);
  return out;
}
