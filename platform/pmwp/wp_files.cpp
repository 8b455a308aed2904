// Files and text of desktop objects: code-page titles as UTF-8 file names, and safe writing
// (temporary file flushed and renamed over the old one).
#include "pmwp/pmwp_internal.h"

#include "doscalls/doscalls_codepage.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Code-page text as UTF-8 (doscalls/doscalls_codepage.h); false when a byte has no character.
bool wp_to_utf8(const std::string& text, std::string* utf8) {
  bool lossless = false;
  *utf8 = CpToUtf8(text);
  return CpFromUtf8(*utf8, &lossless) == text && lossless;
}

bool wp_has_control(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

// A title as a file name (pmwp_internal.h); "" when nothing usable is left or it is too long.
std::string wp_title_to_name(const std::string& title) {
  std::string name;
  if (!wp_to_utf8(title, &name)) return "";
  for (char& c : name) {
    unsigned char u = (unsigned char)c;
    if (c == '^' || u < 0x20 || u == 0x7F) c = ' ';
    if (c == '/') c = '-';
  }
  size_t b = name.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  name = name.substr(b, name.find_last_not_of(' ') - b + 1);
  if (name == "." || name == ".." || name.size() > 200) return "";
  return name;
}

// Writes text to path through a temporary file in the same directory renamed over it.
bool wp_write_file(const std::string& path, const std::string& text, unsigned mode) {
  std::string temp = path.substr(0, path.rfind('/') + 1) + ".tevora.XXXXXX";
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  const char* p = text.data();
  size_t left = text.size();
  bool ok = fchmod(fd, (mode_t)mode) == 0;
  while (ok && left > 0) {
    ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) p += n, left -= (size_t)n;
  }
  ok = ok && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok) ok = rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) unlink(temp.c_str());
  return ok;
}

// True when s is valid UTF-8: well-formed sequences, no overlong forms or surrogates.
bool wp_is_utf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = (unsigned char)s[i];
    size_t n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 9;
    if (n == 9 || i + n >= s.size()) return false;
    unsigned long cp = n == 0 ? c : (c & (0x3F >> n));
    for (size_t k = 1; k <= n; k++) {
      unsigned char d = (unsigned char)s[i + k];
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    const unsigned long least[] = {0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}
