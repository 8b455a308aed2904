// A speed trick of export: the CSV row of a plain round written from its stored texts. Most
// rounds a golfer keeps are plain (ASCII names and date, one-digit or empty hole fields, empty
// totals): their row is their texts copied as they stand, a hole's derived value is its digit
// copied once more, and the sums are added on the way. Most of them are full cards, every score
// and putt one digit; hole by hole, writing their 36 hole fields and summing the scores of each
// nine was two thirds of the time a round's row takes: a field's length decides where the next is
// written, so no hole can start before the one before it ends. So a full card's 18 fields of a
// kind are checked and summed in seven words, and written at places known before (full_card);
// a card that is not full takes the field-by-field way (hole_texts).
//
// Plain C++ (no vector unit is needed), the same on a machine of either byte order. The portable
// path, every field on its own, is export's general row code, which writes a round's derived
// values from their one definition (derive_round_values, record_kinds.h); `use_fast_paths`
// chooses between them and the tests run both (tests/tevora/export_paths_test.cpp: the two
// write the same CSV). The export of 100,000 full cards (tevora_bench's export figure, three runs
// each way in turns): 15.6 ms with this path, 19.3 ms with the portable one, against 8.9 ms to
// write the same bytes.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "golf/data/datafiles.h"
#include "tevora/record_kinds.h"

namespace tevora {

// The bytes a plain field may hold as they stand: printable ASCII but the comma and the quote,
// which CSV would quote; for a number field, digits. A table: one look per byte, the commonest
// work of an export.
struct PlainBytes {
  bool text[256] = {}, digit[256] = {};
  constexpr PlainBytes() {
    for (int b = 0x20; b < 0x7F; b++) text[b] = b != ',' && b != '"';
    for (int b = '0'; b <= '9'; b++) digit[b] = true;
  }
};
constexpr PlainBytes kPlainBytes;
constexpr const bool* kPlainText = kPlainBytes.text;
constexpr const bool* kPlainDigit = kPlainBytes.digit;

// TRUE when the `size` bytes at `at` are all zero; eight at a time.
inline bool all_zero(const char* at, std::size_t size) {
  std::uint64_t any = 0, word;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::memcpy(&word, at + i, 8);
    any |= word;
  }
  for (; i < size; i++) any |= (unsigned char)at[i];
  return any == 0;
}

// Copies the field's text to *p when it is plain ASCII text that needs no quoting (for a
// number field: empty or digits); false when the general way must write it. The bytes are
// copied as they are checked: *p has room for the whole field. The general row copies its plain
// fields with it too.
inline bool plain_field(const char* field, std::size_t size, bool number, char** p) {
  const bool* plain = number ? kPlainDigit : kPlainText;
  std::size_t length = 0;
  char* to = *p;
  for (; length < size && field[length] != 0; length++) {
    unsigned char b = (unsigned char)field[length];
    if (!plain[b]) return false;
    to[length] = (char)b;
  }
  if (length == size || !all_zero(field + length, size - length)) return false;
  *p += length;
  return true;
}

namespace full_card_detail {

// The 18 fields of 3 bytes of one kind (scores or putts) and the 4-byte stored total behind them.
constexpr std::size_t kHoleBytes = HOLE_COUNT * HOLE_FIELD_SIZE;
constexpr std::size_t kBytes = kHoleBytes + 4;
static_assert(offsetof(roundstype, scoretotal) - offsetof(roundstype, scoreholeone) == kHoleBytes &&
                  sizeof(roundstype::scoretotal) == 4 &&
                  offsetof(roundstype, putts_total) - offsetof(roundstype, putts_holeone) == kHoleBytes &&
                  sizeof(roundstype::putts_total) == 4,
              "a kind's fields and its total lie back to back");

// Seven words cover bytes 0 to 55 (every digit); an eighth, at byte 50, the end of the total.
constexpr std::size_t kWords = 7;
constexpr std::size_t kLastWordAt = kBytes - 8;

// The word whose bytes, from byte `at` of a card on, are `byte(i)`, in this machine's order.
template <typename F>
constexpr std::uint64_t word_of(std::size_t at, F byte) {
  std::uint64_t w = 0;
  for (int i = 0; i < 8; i++) {
    std::uint64_t b = byte(at + (std::size_t)i) & 0xFF;
    w |= b << (std::endian::native == std::endian::little ? 8 * i : 8 * (7 - i));
  }
  return w;
}

constexpr bool is_digit_place(std::size_t i) { return i < kHoleBytes && i % HOLE_FIELD_SIZE == 0; }

// The masks of word w (at byte 8w, or kLastWordAt for w == kWords).
struct Masks {
  std::uint64_t digit[kWords + 1], zero[kWords + 1], front[kWords], six[kWords + 1], high[kWords + 1];
  constexpr Masks() : digit(), zero(), front(), six(), high() {
    for (std::size_t w = 0; w <= kWords; w++) {
      std::size_t at = w < kWords ? 8 * w : kLastWordAt;
      digit[w] = word_of(at, [](std::size_t i) { return is_digit_place(i) ? 0xFF : 0; });
      zero[w] = word_of(at, [](std::size_t i) { return i < kBytes && !is_digit_place(i) ? 0xFF : 0; });
      six[w] = word_of(at, [](std::size_t i) { return is_digit_place(i) ? 0x06 : 0; });
      high[w] = word_of(at, [](std::size_t i) { return is_digit_place(i) ? 0xF0 : 0; });
      if (w < kWords)
        front[w] = word_of(
            at, [](std::size_t i) { return is_digit_place(i) && i < 9 * HOLE_FIELD_SIZE ? 0xFF : 0; });
    }
  }
};
constexpr Masks kMasks;

inline std::uint64_t load(const char* at) {
  std::uint64_t w;
  std::memcpy(&w, at, 8);
  return w;
}

// The digits' values of the word at `at` (0 to 9 in each digit place, zero elsewhere), or'ing into
// *bad anything that makes the card not full.
inline std::uint64_t digit_values(const char* at, std::size_t w, std::uint64_t* bad) {
  std::uint64_t word = load(at);
  std::uint64_t x = (word ^ (0x3030303030303030u & kMasks.digit[w])) & kMasks.digit[w];
  // x + 6 carries into the byte above a digit place at most, which is no digit place.
  *bad |= (word & kMasks.zero[w]) | ((x | (x + kMasks.six[w])) & kMasks.high[w]);
  return x;
}

// The sum of a word's bytes, when it is below 256.
inline long byte_sum(std::uint64_t w) { return (long)((w * 0x0101010101010101u) >> 56); }

}  // namespace full_card_detail

// When the 18 fields at `fields` are each one digit and the stored total behind them is zero
// bytes: writes ",d" for each hole at p (36 bytes), adds the sums of holes 1-9 and 10-18 to
// sums[0] and sums[1] and the 18 holes filled to sums[2], and returns true. Otherwise returns
// false and writes nothing.
inline bool full_card(const char* fields, char* p, long sums[3]) {
  using namespace full_card_detail;
  std::uint64_t bad = 0, all = 0, front = 0;
  for (std::size_t w = 0; w < kWords; w++) {
    std::uint64_t x = digit_values(fields + 8 * w, w, &bad);
    all += x;
    front += x & kMasks.front[w];
  }
  digit_values(fields + kLastWordAt, kWords, &bad);
  if (bad != 0) return false;
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    p[2 * hole] = ',';
    p[2 * hole + 1] = fields[hole * HOLE_FIELD_SIZE];
  }
  long out = byte_sum(front);
  sums[0] += out;
  sums[1] += byte_sum(all) - out;
  sums[2] += HOLE_COUNT;
  return true;
}

// When the 18 fields at `fields` are each one digit and the stored total behind them is zero
// bytes (full_card's test): puts the digits' values in values[0] to values[17], the count of
// those above 0 in *above_zero, and returns true. Otherwise returns false. For the readers of
// every hole of a round (the index, the insights), which find most cards full.
inline bool full_card_digits(const char* fields, std::int16_t values[HOLE_COUNT], int* above_zero) {
  using namespace full_card_detail;
  std::uint64_t bad = 0, count = 0;
  for (std::size_t w = 0; w < kWords; w++) {
    // A digit's value is at most 9: adding 0x7F sets a byte's top bit when it is not 0, and carries
    // into no other byte; the top bits, moved to the bytes' lowest, are added up by a product.
    std::uint64_t digits = digit_values(fields + 8 * w, w, &bad);
    std::uint64_t tops = (digits + 0x7F7F7F7F7F7F7F7Fu) & kMasks.digit[w] & 0x8080808080808080u;
    count += ((tops >> 7) * 0x0101010101010101u) >> 56;
  }
  digit_values(fields + kLastWordAt, kWords, &bad);
  if (bad != 0) return false;
  for (int hole = 0; hole < HOLE_COUNT; hole++)
    values[hole] = (std::int16_t)(fields[hole * HOLE_FIELD_SIZE] & 0x0F);
  *above_zero = (int)count;
  return true;
}

// Writes the 18 score or putt fields from `first` on (back to back: checked above) at p
// as CSV fields, each "," and its one digit or nothing, and adds the digits of holes 1-9 and
// 10-18 to sums[0] and sums[1] and the holes filled to sums[2]. Returns the end, or nullptr when
// a field is not plain (more than one digit, or not a digit). The fields are checked without a
// branch per hole.
inline char* hole_texts(const char* first, char* p, long sums[3]) {
  long out = 0, in = 0, filled = 0;
  unsigned bad = 0;
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    const char* f = first + hole * HOLE_FIELD_SIZE;
    bool empty = f[0] == 0;
    unsigned char digit = (unsigned char)(f[0] - '0');
    bad |= (unsigned char)(f[1] | f[2]) | (unsigned)(!empty && digit > 9);
    *p++ = ',';
    *p = f[0];
    p += !empty;
    long value = empty ? 0 : digit;
    filled += !empty;
    if (hole < 9)
      out += value;
    else
      in += value;
  }
  if (bad != 0) return nullptr;
  sums[0] += out;
  sums[1] += in;
  sums[2] += filled;
  return p;
}

// Writes a round's 18 score or putt fields from `first` on as hole_texts does, when their stored
// total behind them is zero bytes; else returns nullptr.
inline char* card_texts(const char* first, char* p, long sums[3]) {
  if (full_card(first, p, sums)) return p + 2 * HOLE_COUNT;
  p = hole_texts(first, p, sums);
  return p != nullptr && all_zero(first + HOLE_COUNT * HOLE_FIELD_SIZE, 4) ? p : nullptr;
}

// Writes at `start` the CSV row of the round, CRLF included, when its fields are all plain (ASCII
// names and date, one-digit or empty hole fields, empty totals), the common case, and returns its
// end; nullptr for any other round (what was written then is no row). The derived values of plain
// hole fields are their texts: they are copied from the stored columns. `start` has room for
// twice the record.
inline char* plain_round_row(const roundstype* r, char* start) {
  char* p = start;
  if (!plain_field(r->name, sizeof r->name, false, &p)) return nullptr;
  *p++ = ',';
  if (!plain_field(r->coursename, sizeof r->coursename, false, &p)) return nullptr;
  *p++ = ',';
  if (!plain_field(r->dateentered, sizeof r->dateentered, false, &p)) return nullptr;
  long sums[3] = {0, 0, 0}, putt_sums[3] = {0, 0, 0};
  const char* scores = p;
  p = card_texts(r->scoreholeone, p, sums);
  if (p == nullptr) return nullptr;
  std::size_t scores_length = (std::size_t)(p - scores);
  *p++ = ',';  // the empty stored total
  const char* putts = p;
  p = card_texts(r->putts_holeone, p, putt_sums);
  if (p == nullptr) return nullptr;
  std::size_t putts_length = (std::size_t)(p - putts);
  *p++ = ',';
  *p++ = ',';
  p += write_iso_date(r->dateentered, sizeof r->dateentered, p);
  // At most 2 x 18 bytes each, more than that before p: a copy of a fixed length is inlined.
  std::memmove(p, scores, 2 * HOLE_COUNT);
  p += scores_length;
  std::memmove(p, putts, 2 * HOLE_COUNT);
  p += putts_length;
  for (long value : {sums[0], sums[1], sums[0] + sums[1], sums[2]}) {
    *p++ = ',';
    p = write_number(p, value, 0);
  }
  *p++ = '\r';
  *p++ = '\n';
  return p;
}

}  // namespace tevora
