// Code page conversion with iconv. The two conversion descriptors are opened once and kept, and
// each call resets the descriptor's shift state first. They take no lock: texts are converted by
// the window, profile and desktop calls, which the programs make on their user-interface thread
// only; the second thread of the statistics reads record bytes and converts none.
#include "doscalls/doscalls_codepage.h"

#include <iconv.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

struct CpState {
  std::string name;
  iconv_t toUtf8 = (iconv_t)-1;
  iconv_t fromUtf8 = (iconv_t)-1;
};

// Turns the setting into an iconv name: a number n means "CPn".
std::string cp_name_from_setting(const char* setting) {
  if (setting == nullptr || *setting == '\0') return "CP437";
  bool digits = true;
  for (const char* p = setting; *p; ++p) digits = digits && (*p >= '0' && *p <= '9');
  return digits ? std::string("CP") + setting : std::string(setting);
}

// Opens both descriptors for the configured code page, or for 437 when that fails.
CpState& cp_state() {
  static CpState st = [] {
    CpState s;
    s.name = cp_name_from_setting(std::getenv("OS2_CODEPAGE"));
    s.toUtf8 = iconv_open("UTF-8", s.name.c_str());
    s.fromUtf8 = iconv_open(s.name.c_str(), "UTF-8");
    if (s.toUtf8 == (iconv_t)-1 || s.fromUtf8 == (iconv_t)-1) {
      if (s.toUtf8 != (iconv_t)-1) iconv_close(s.toUtf8);
      if (s.fromUtf8 != (iconv_t)-1) iconv_close(s.fromUtf8);
      s.name = "CP437";
      s.toUtf8 = iconv_open("UTF-8", "CP437");
      s.fromUtf8 = iconv_open("CP437", "UTF-8");
    }
    return s;
  }();
  return st;
}

// Length of the UTF-8 sequence that starts with byte c (1 for a stray byte).
size_t utf8_len(unsigned char c) {
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

// Converts one piece with cd; false when iconv refuses it. Appends to out.
bool convert_piece(iconv_t cd, std::string_view in, std::string& out) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char buf[64];
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  while (left > 0) {
    char* dst = buf;
    size_t room = sizeof buf;
    size_t rc = iconv(cd, &src, &left, &dst, &room);
    out.append(buf, dst - buf);
    if (rc == (size_t)-1 && errno != E2BIG) return false;
  }
  return true;
}

}  // namespace

const char* CpName() { return cp_state().name.c_str(); }

std::string CpToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    unsigned char c = (unsigned char)bytes[i];
    if (c < 0x80) {  // every code page of the layer keeps ASCII as it is
      out.push_back((char)c);
    } else if (!convert_piece(cp_state().toUtf8, bytes.substr(i, 1), out)) {
      out.append("\xEF\xBF\xBD");
    }
  }
  return out;
}

std::string CpFromUtf8(std::string_view utf8, bool* pfLossless) {
  std::string out;
  out.reserve(utf8.size());
  bool lossless = true;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = (unsigned char)utf8[i];
    size_t n = utf8_len(c);
    if (i + n > utf8.size()) n = utf8.size() - i;
    if (c < 0x80) {
      out.push_back((char)c);
    } else {
      std::string piece;
      if (convert_piece(cp_state().fromUtf8, utf8.substr(i, n), piece) && piece.size() == 1) {
        out += piece;
      } else {
        out.push_back('?');
        lossless = false;
      }
    }
    i += n;
  }
  if (pfLossless) *pfLossless = lossless;
  return out;
}

bool CpHasChar(char32_t ch) {
  char buf[4];
  size_t n;
  if (ch < 0x80) return true;
  if (ch < 0x800) {
    buf[0] = (char)(0xC0 | (ch >> 6));
    buf[1] = (char)(0x80 | (ch & 0x3F));
    n = 2;
  } else if (ch < 0x10000) {
    buf[0] = (char)(0xE0 | (ch >> 12));
    buf[1] = (char)(0x80 | ((ch >> 6) & 0x3F));
    buf[2] = (char)(0x80 | (ch & 0x3F));
    n = 3;
  } else {
    buf[0] = (char)(0xF0 | (ch >> 18));
    buf[1] = (char)(0x80 | ((ch >> 12) & 0x3F));
    buf[2] = (char)(0x80 | ((ch >> 6) & 0x3F));
    buf[3] = (char)(0x80 | (ch & 0x3F));
    n = 4;
  }
  bool ok = false;
  CpFromUtf8(std::string_view(buf, n), &ok);
  return ok;
}
