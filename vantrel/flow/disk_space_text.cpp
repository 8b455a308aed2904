// The disk-space line of the main dialog. Its format comes from the script ([dialog] diskkfmt):
// outside input, so it is never handed to printf as it is. A format with exactly one integer
// conversion (%d, %i, %u, %ld, %lu, with flags, width and precision as printf knows them) and
// otherwise only text and "%%" is filled with the figure; any other format gives a fixed text.
#include "vantrel/flow/flow.h"

#include <cctype>
#include <cstdio>

namespace {

// The end of up to 3 digits of a width or precision from j on; 0 when there are more (a line of
// 128 characters needs no more, and printf cannot form a larger one).
size_t disk_digits(const std::string& f, size_t j) {
  size_t start = j;
  while (j < f.size() && isdigit((unsigned char)f[j])) j++;
  return j - start > 3 ? 0 : j;
}

// Length of the conversion that starts at format[i] ('%'); 0 when it is not one we accept.
size_t disk_conversion(const std::string& f, size_t i, bool* integer) {
  size_t j = i + 1;
  *integer = false;
  if (j < f.size() && f[j] == '%') return 2;
  while (j < f.size() && std::string("-+ #0").find(f[j]) != std::string::npos) j++;
  j = disk_digits(f, j);
  if (j < f.size() && f[j] == '.') j = disk_digits(f, j + 1);
  if (j == 0) return 0;
  if (j < f.size() && f[j] == 'l') j++;
  if (j >= f.size() || (f[j] != 'd' && f[j] != 'i' && f[j] != 'u')) return 0;
  *integer = true;
  return j - i + 1;
}

// The format in the form snprintf gets it (the conversion made 64-bit), or "" when unfit.
std::string disk_checked_format(const std::string& f) {
  std::string checked;
  int conversions = 0;
  for (size_t i = 0; i < f.size(); i++) {
    if (f[i] != '%') {
      checked += f[i];
      continue;
    }
    bool integer = false;
    size_t n = disk_conversion(f, i, &integer);
    if (n == 0 || (integer && ++conversions > 1)) return "";
    std::string text = f.substr(i, n);
    if (integer) {
      char kind = text.back();
      text.pop_back();
      if (!text.empty() && text.back() == 'l') text.pop_back();
      text += kind == 'i' ? "lli" : "lld";  // %u shows the same for the sizes, which are never below 0
    }
    checked += text;
    i += n - 1;
  }
  return conversions == 1 ? checked : "";
}

}  // namespace

std::string disk_space_text(const std::string& format, int64_t kb) {
  std::string checked = disk_checked_format(format);
  char text[VANTREL_TEXT_MAX + 1];
  if (checked.empty()) {
    snprintf(text, sizeof text, "Disk space required: %lld KB", (long long)kb);
    return text;
  }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  int n = snprintf(text, sizeof text, checked.c_str(), (long long)kb);
#pragma GCC diagnostic pop
  return n < 0 ? disk_space_text("", kb) : std::string(text);
}
