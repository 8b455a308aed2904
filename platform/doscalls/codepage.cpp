// The code page of the programs' texts: one table per process of each byte's UTF-8 form, made with
// iconv at first use, and every conversion between code-page bytes and UTF-8 over it - the layer's
// own at the window, profile and desktop boundaries and the Tvx calls that programs make. The
// table is a function-local static (made once, even when two threads ask first) and only read
// afterwards, so the conversions take no lock.
#include "doscalls/doscalls_codepage.h"
#include "doscalls_ext.h"

#include <iconv.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

struct CpTable {
  std::string name;
  char forms[256][TVX_CP_FORM_MAX] = {};
  unsigned char lengths[256] = {};                        // 0: the byte has no form
  std::vector<std::pair<char32_t, unsigned char>> bytes;  // each character with its lowest byte
};

// Turns the setting into an iconv name: a number n means "CPn".
std::string cp_name_from_setting(const char* setting) {
  if (setting == nullptr || *setting == '\0') return "CP437";
  bool digits = true;
  for (const char* p = setting; *p; ++p) digits = digits && (*p >= '0' && *p <= '9');
  return digits ? std::string("CP") + setting : std::string(setting);
}

// A descriptor that converts the code page to UTF-8, when iconv converts it both ways; else -1.
iconv_t cp_open(const std::string& name) {
  iconv_t to = iconv_open("UTF-8", name.c_str());
  iconv_t from = iconv_open(name.c_str(), "UTF-8");
  if (from != (iconv_t)-1) iconv_close(from);
  if (to != (iconv_t)-1 && from == (iconv_t)-1) {
    iconv_close(to);
    return (iconv_t)-1;
  }
  return to;
}

// Number of bytes a UTF-8 sequence takes that starts with byte c: 1 for ASCII and for a byte
// that starts none (a continuation byte), else what the lead byte says (4 for 0xF8 and above).
size_t utf8_span(unsigned char c) {
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

// The character whose UTF-8 form starts at utf8[*pos], moving *pos past utf8_span bytes (at most
// to the end). -1 when those bytes are no well-formed character: a stray continuation byte, a cut
// or broken sequence, an overlong form, a surrogate, or a value beyond U+10FFFF.
long utf8_next(std::string_view utf8, size_t* pos) {
  const unsigned char* s = (const unsigned char*)utf8.data() + *pos;
  size_t n = utf8_span(s[0]), left = utf8.size() - *pos;
  *pos += std::min(n, left);
  if (s[0] < 0x80) return s[0];
  if (s[0] < 0xC0 || s[0] >= 0xF8 || n > left) return -1;
  static const char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
  char32_t ch = s[0] & (0x7F >> n);
  for (size_t i = 1; i < n; ++i) {
    if ((s[i] & 0xC0) != 0x80) return -1;
    ch = (ch << 6) | (s[i] & 0x3F);
  }
  if (ch < kLeast[n] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return -1;
  return (long)ch;
}

// Fills the forms of bytes 1 to 255 with cd, and lists the characters they show (each one form),
// the lowest byte first for a character that several bytes show.
void cp_fill(CpTable* t, iconv_t cd) {
  for (int b = 1; b < 256; ++b) {
    char in = (char)b;
    char* src = &in;
    char* dst = t->forms[b];
    size_t inLeft = 1, room = TVX_CP_FORM_MAX;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &src, &inLeft, &dst, &room) == (size_t)-1) continue;
    t->lengths[b] = (unsigned char)(TVX_CP_FORM_MAX - room);
    std::string_view form(t->forms[b], t->lengths[b]);
    size_t pos = 0;
    long ch = form.empty() ? -1 : utf8_next(form, &pos);
    if (ch >= 0 && pos == form.size()) t->bytes.emplace_back((char32_t)ch, (unsigned char)b);
  }
  std::stable_sort(t->bytes.begin(), t->bytes.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  t->bytes.erase(std::unique(t->bytes.begin(), t->bytes.end(),
                             [](const auto& a, const auto& b) { return a.first == b.first; }),
                 t->bytes.end());
}

// The table of the configured code page, or of 437 when iconv does not know that one.
const CpTable& cp_table() {
  static const CpTable table = [] {
    CpTable t;
    t.name = cp_name_from_setting(std::getenv("OS2_CODEPAGE"));
    iconv_t cd = cp_open(t.name);
    if (cd == (iconv_t)-1) {
      t.name = "CP437";
      cd = cp_open(t.name);
    }
    if (cd != (iconv_t)-1) {  // without the host's converters every byte above ASCII has no form
      cp_fill(&t, cd);
      iconv_close(cd);
    }
    return t;
  }();
  return table;
}

// The lowest byte of the code page that shows ch, or -1 when none does.
int cp_byte_of(char32_t ch) {
  const auto& bytes = cp_table().bytes;
  auto it = std::lower_bound(bytes.begin(), bytes.end(), ch,
                             [](const auto& entry, char32_t c) { return entry.first < c; });
  return it != bytes.end() && it->first == ch ? it->second : -1;
}

}  // namespace

const char* CpName() { return cp_table().name.c_str(); }

std::string CpToUtf8(std::string_view bytes) {
  const CpTable& t = cp_table();
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    if (c < 0x80)  // every code page of the layer keeps ASCII as it is
      out.push_back((char)c);
    else if (t.lengths[c] > 0)
      out.append(t.forms[c], t.lengths[c]);
    else
      out.append("\xEF\xBF\xBD");
  }
  return out;
}

std::string CpFromUtf8(std::string_view utf8, bool* pfLossless) {
  std::string out;
  out.reserve(utf8.size());
  bool lossless = true;
  for (size_t i = 0; i < utf8.size();) {
    if ((unsigned char)utf8[i] < 0x80) {
      out.push_back(utf8[i++]);
      continue;
    }
    long ch = utf8_next(utf8, &i);
    int b = ch < 0 ? -1 : cp_byte_of((char32_t)ch);
    out.push_back(b < 0 ? '?' : (char)b);
    lossless = lossless && b >= 0;
  }
  if (pfLossless) *pfLossless = lossless;
  return out;
}

bool CpHasChar(char32_t ch) { return ch < 0x80 || cp_byte_of(ch) >= 0; }

PCSZ TvxQueryCpName(VOID) { return CpName(); }

ULONG TvxQueryCpByteForm(UCHAR b, PCHAR pchUtf8) {
  const CpTable& t = cp_table();
  std::memcpy(pchUtf8, t.forms[b], t.lengths[b]);
  return t.lengths[b];
}

APIRET TvxCpFromUtf8(const CHAR* pchUtf8, ULONG cchUtf8, PCHAR pchBytes, ULONG cbBytes, PULONG pcbBytes) {
  std::string_view text(pchUtf8, cchUtf8);
  ULONG n = 0;
  for (size_t i = 0; i < text.size();) {
    long ch = utf8_next(text, &i);
    if (ch < 0) return ERROR_INVALID_DATA;
    int b = cp_byte_of((char32_t)ch);
    if (b < 0) return TVX_ERROR_NOT_IN_CODE_PAGE;
    if (n == cbBytes) return ERROR_BUFFER_OVERFLOW;
    pchBytes[n++] = (char)b;
  }
  *pcbBytes = n;
  return NO_ERROR;
}
