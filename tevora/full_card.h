// A speed trick of export: the hole fields of a full card, eight bytes at a time. Most rounds a
// golfer keeps are full cards, every score and putt one digit; export writes each of their 36
// hole fields and sums the scores of each nine. Hole by hole, that was two thirds of the time a
// round's row takes: a field's length decides where the next is written, so no hole can start
// before the one before it ends. Here all 18 fields of a kind are checked and summed in seven
// words, and written at places known before.
//
// Plain C++ (no vector unit is needed), the same on a machine of either byte order. The portable
// path, every field on its own, is export's general row code; `use_vector_paths` chooses between
// them and the tests run both. The export of 100,000 full cards (tevora_bench's export figure,
// three runs each way in turns): 15.6 ms with this path, 19.3 ms with the portable one, against
// 8.9 ms to write the same bytes.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "golf/data/datafiles.h"

namespace tevora {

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
// sums[0] and sums[1], and returns true. Otherwise returns false and writes nothing.
inline bool full_card(const char* fields, char* p, long sums[2]) {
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
  return true;
}

}  // namespace tevora
