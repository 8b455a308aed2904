// A plain CSV line cut at its commas (see plain_csv_line.h).
#include "tevora/plain_csv_line.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "golf/data/fast_paths.h"

namespace tevora {

namespace {

// The bytes a plain line's split stops at: the comma, the quote and the carriage return.
struct SpecialBytes {
  bool of[256] = {};
  constexpr SpecialBytes() {
    of[(unsigned char)','] = of[(unsigned char)'"'] = of[(unsigned char)'\r'] = true;
  }
};
constexpr SpecialBytes kSpecial;

// The portable path: one look in a table for each byte of the line's body [p, body_end).
std::size_t split_bytes(const char* p, const char* body_end, std::string_view* fields) {
  std::size_t count = 0;
  const char* field = p;
  for (; p < body_end; p++) {
    if (!kSpecial.of[(unsigned char)*p]) continue;
    if (*p != ',') return kNotPlain;
    fields[count++] = {field, (std::size_t)(p - field)};
    field = p + 1;
  }
  if (count > 0 || body_end > field) fields[count++] = {field, (std::size_t)(body_end - field)};
  return count;
}

constexpr std::uint64_t kOnes = 0x0101010101010101u, kLow7 = 0x7F7F7F7F7F7F7F7Fu, kHigh = 0x8080808080808080u;

// The 8 bytes at `at` as a word whose lowest byte is the first, on a machine of either byte order.
std::uint64_t load_in_order(const char* at) {
  std::uint64_t w;
  std::memcpy(&w, at, 8);
  if constexpr (std::endian::native == std::endian::big) {
    w = ((w & 0x00FF00FF00FF00FFu) << 8) | ((w >> 8) & 0x00FF00FF00FF00FFu);
    w = ((w & 0x0000FFFF0000FFFFu) << 16) | ((w >> 16) & 0x0000FFFF0000FFFFu);
    w = (w << 32) | (w >> 32);
  }
  return w;
}

// 0x80 in each byte of `x` that is zero, and in no other: no byte's sum carries into the next.
std::uint64_t zero_bytes(std::uint64_t x) { return ~(((x & kLow7) + kLow7) | x | kLow7); }

// Nonzero when some byte of `x` is zero (a byte above a zero one may be marked too).
std::uint64_t any_zero_byte(std::uint64_t x) { return (x - kOnes) & ~x & kHigh; }

// One word of the line, whose first byte is at `at` in the line: the fields its commas end
// added at *out, *field moved past the last of them; its quotes and carriage returns told in
// *odd.
void split_word(std::uint64_t w, const char* at, const char** field, std::string_view** out,
                std::uint64_t* odd) {
  *odd |= any_zero_byte(w ^ (kOnes * '"')) | any_zero_byte(w ^ (kOnes * '\r'));
  for (std::uint64_t commas = zero_bytes(w ^ (kOnes * ',')); commas != 0; commas &= commas - 1) {
    const char* comma = at + (std::countr_zero(commas) >> 3);
    *(*out)++ = {*field, (std::size_t)(comma - *field)};
    *field = comma + 1;
  }
}

// The fast path: eight bytes of the body [p, body_end) at a time.
std::size_t split_words(const char* p, const char* body_end, std::string_view* fields) {
  std::string_view* out = fields;
  const char* field = p;
  std::uint64_t odd = 0;
  for (; body_end - p >= 8; p += 8) split_word(load_in_order(p), p, &field, &out, &odd);
  if (p < body_end) {
    char tail[8] = {};  // the last bytes, then zero bytes: neither comma, quote nor carriage return
    std::memcpy(tail, p, (std::size_t)(body_end - p));
    split_word(load_in_order(tail), p, &field, &out, &odd);
  }
  if (odd != 0) return kNotPlain;
  if (out > fields || body_end > field) *out++ = {field, (std::size_t)(body_end - field)};
  return (std::size_t)(out - fields);
}

}  // namespace

std::size_t split_plain_line(const char* begin, const char* end, std::string_view* fields) {
  const char* body_end = end > begin && end[-1] == '\r' ? end - 1 : end;
  return use_fast_paths ? split_words(begin, body_end, fields) : split_bytes(begin, body_end, fields);
}

}  // namespace tevora
