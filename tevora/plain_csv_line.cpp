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

constexpr std::uint64_t kOnes = 0x0101010101010101u, kLow7 = 0x7F7F7F7F7F7F7F7Fu;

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

// The commas of a word (as zero_bytes marks them) at its bytes 1, 3, 5 and 7, and at 0, 2, 4 and 6.
constexpr std::uint64_t kOddCommas = 0x8000800080008000u, kEvenCommas = kOddCommas >> 8;

// Where a cut has got to: the next field's place, and the start of the field not yet ended.
struct Cut {
  std::string_view* out;
  const char* field;
};

// One word of the line, whose first byte is at `at` in the line: the fields its commas end put
// at c.out; returns the cut past them. (By value: a cut kept in memory cost a load and a store
// for each comma.)
inline Cut split_word(std::uint64_t w, const char* at, Cut c) {
  std::uint64_t commas = zero_bytes(w ^ (kOnes * ','));
  // Four one-byte fields, "4,5,3,4," or ",4,5,3,4" after one: a card's holes, most of a round's
  // row. Taken at once, with no step per comma (the steps' count, unknown ahead, cost as much).
  if (commas == kOddCommas && c.field == at) {
    c.out[0] = {at, 1}, c.out[1] = {at + 2, 1}, c.out[2] = {at + 4, 1}, c.out[3] = {at + 6, 1};
    return {c.out + 4, at + 8};
  }
  if (commas == kEvenCommas && c.field + 1 == at) {
    c.out[0] = {at - 1, 1}, c.out[1] = {at + 1, 1}, c.out[2] = {at + 3, 1}, c.out[3] = {at + 5, 1};
    return {c.out + 4, at + 7};
  }
  for (; commas != 0; commas &= commas - 1) {
    const char* comma = at + (std::countr_zero(commas) >> 3);
    *c.out++ = {c.field, (std::size_t)(comma - c.field)};
    c.field = comma + 1;
  }
  return c;
}

// The fast path: eight bytes of the body [p, body_end) at a time, once memchr (which looks at
// many bytes at once) has found no quote and no carriage return there.
std::size_t split_words(const char* p, const char* body_end, std::string_view* fields) {
  const std::size_t size = (std::size_t)(body_end - p);
  if (std::memchr(p, '"', size) != nullptr || std::memchr(p, '\r', size) != nullptr) return kNotPlain;
  Cut c{fields, p};
  for (; body_end - p >= 8; p += 8) c = split_word(load_in_order(p), p, c);
  if (p < body_end) {
    char tail[8] = {};  // the last bytes, then zero bytes, which are no commas
    std::memcpy(tail, p, (std::size_t)(body_end - p));
    c = split_word(load_in_order(tail), p, c);
  }
  if (c.out > fields || body_end > c.field) *c.out++ = {c.field, (std::size_t)(body_end - c.field)};
  return (std::size_t)(c.out - fields);
}

}  // namespace

std::size_t split_plain_line(const char* begin, const char* end, std::string_view* fields) {
  const char* body_end = end > begin && end[-1] == '\r' ? end - 1 : end;
  return use_fast_paths ? split_words(begin, body_end, fields) : split_bytes(begin, body_end, fields);
}

}  // namespace tevora
