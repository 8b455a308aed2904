// The text form of profile names and values: code-page bytes (doscalls/doscalls_codepage.h) become UTF-8
// in the file, and text that an INI line cannot carry becomes @Bytes(...) with the bytes
// percent-encoded.
#include "pmshapi/pmshapi_internal.h"

#include "doscalls/doscalls_codepage.h"

namespace {

const char prf_escape_open[] = "@Bytes(";

// True when UTF-8 text starts or ends with a character that INI readers strip as a blank: a
// blank, or the no-break space and next-line characters that Unicode counts as spaces.
bool prf_blank_ended(const std::string& u) {
  static const char* const blanks[] = {" ", "\xC2\xA0", "\xC2\x85"};
  for (const char* b : blanks) {
    size_t n = std::char_traits<char>::length(b);
    if (u.size() >= n && (u.compare(0, n, b) == 0 || u.compare(u.size() - n, n, b) == 0)) return true;
  }
  return false;
}

// s as UTF-8 when it can stand plain in an INI line: no control characters, not blank-ended,
// not looking like the escaped form, and converted by the code page both ways without loss.
bool prf_plain_utf8(const std::string& s, std::string* utf8) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return false;
  if (s.compare(0, sizeof prf_escape_open - 1, prf_escape_open) == 0) return false;
  bool lossless = false;
  *utf8 = CpToUtf8(s);
  return CpFromUtf8(*utf8, &lossless) == s && lossless && !prf_blank_ended(*utf8);
}

// The escaped form: @Bytes( then each byte as itself (letters, digits, - . _ ~) or %XX, then ).
std::string prf_escape(const std::string& s) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out = prf_escape_open;
  for (unsigned char c : s) {
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                c == '.' || c == '_' || c == '~';
    if (keep) {
      out += (char)c;
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out + ")";
}

// The value of one hexadecimal digit, -1 for another character.
int prf_hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Decodes the inside of @Bytes(...); false for a broken escape.
bool prf_unescape(const std::string& in, std::string* out) {
  out->clear();
  for (size_t i = 0; i < in.size(); i++) {
    if (in[i] != '%') {
      *out += in[i];
      continue;
    }
    if (i + 2 >= in.size() || prf_hex(in[i + 1]) < 0 || prf_hex(in[i + 2]) < 0) return false;
    *out += (char)(prf_hex(in[i + 1]) * 16 + prf_hex(in[i + 2]));
    i += 2;
  }
  return true;
}

// The file text for s: UTF-8 when s is plain and `extra_ok` accepts it, else the escaped form.
std::string prf_encode(const std::string& s, bool extra_ok) {
  std::string utf8;
  if (extra_ok && prf_plain_utf8(s, &utf8)) return utf8;
  return prf_escape(s);
}

}  // namespace

// Application names: not empty, no brackets (readers end the name at the first ']').
std::string prf_encode_app(const std::string& name) {
  return prf_encode(name, !name.empty() && name.find_first_of("[]") == std::string::npos);
}

// Keys: not empty, no '=' or ':' (readers split there), not starting like a section or comment.
std::string prf_encode_key(const std::string& key) {
  bool ok = !key.empty() && key.find_first_of("=:") == std::string::npos && key[0] != '[' && key[0] != '#' &&
            key[0] != ';';
  return prf_encode(key, ok);
}

// Values: anything plain, '=', quotes and inner blanks included.
std::string prf_encode_value(const std::string& value) { return prf_encode(value, true); }

// The code-page bytes that file text stands for; false when it stands for none.
bool prf_decode(const std::string& text, std::string* bytes) {
  size_t open = sizeof prf_escape_open - 1;
  if (text.size() > open && text.compare(0, open, prf_escape_open) == 0 && text.back() == ')')
    return prf_unescape(text.substr(open, text.size() - open - 1), bytes);
  bool lossless = false;
  *bytes = CpFromUtf8(text, &lossless);
  return lossless;
}
