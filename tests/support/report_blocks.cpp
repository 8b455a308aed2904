// The bytes of the printed reports' file (see report_blocks.h).
#include "support/report_blocks.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Pads `text` with zero bytes to exactly `size`; the text must not be longer, because the unsigned
// difference would wrap round. The longest line built here, the score line, takes 2 + 8 + 53 + 6 +
// 2 = 71 of its 79 bytes while the total has at most three digits.
std::string block(const std::string& text, size_t size) {
  return text + std::string(size - text.size(), '\0');
}

// "\r\n", the label, the 18 values ("%2d" then "%3d"), " = " and the total, then `end`.
std::string holes(const char* label, const std::vector<int>& v, const char* end) {
  std::string s = std::string("\r\n") + label;
  int total = 0;
  char buf[16];
  for (size_t i = 0; i < v.size(); i++) {
    std::snprintf(buf, sizeof buf, i == 0 ? "%2d" : "%3d", v[i]);
    s += buf;
    total += v[i];
  }
  std::snprintf(buf, sizeof buf, " = %3d", total);
  return s + buf + end;
}

// Gives 18 values whatever the text holds, and reads 18 characters without looking for the end, so
// a shorter text must not be passed.
std::vector<int> digits(const char* text) {
  std::vector<int> v;
  for (int i = 0; i < 18; i++) v.push_back(text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : 0);
  return v;
}

}  // namespace

std::string report_card(const char* golfer, const char* course, const char* date, const char* scores,
                        const report_course& c) {
  std::string heading = std::string("\r\nName  :  ") + golfer + "\r\nCourse:  " + course +
                        "\r\nDate  :  " + date + "\r\nLength:  " + c.length + "\r\nRating:  " + c.rating;
  return block(heading, 256) + block(holes("Par   : ", digits(c.pars), ""), 79) +
         block(holes("Score : ", digits(scores), "\r\n"), 79);
}

// The length is given because a plain C string would end at the zero byte.
std::string report_page_break() { return std::string("\f\0", 2); }

std::string without_nuls(std::string bytes) {
  bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
  return bytes;
}
