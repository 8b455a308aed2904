// A speed trick of import, the counterpart of export's plain_round_row.h: a full card's hole
// cells as export writes them, eighteen one-digit cells side by side in one line ("4,5,3,...").
// Taken field by field (each cell found, checked and copied in a call of its own, then each of
// the 36 value columns compared with its hole on its own) they were a third of the work of a
// round's row; on a line read as it stands (plain_csv_line.h), the cells of a run of columns are
// that line's bytes, so a run is checked as one stretch of text: its length, and a digit at every
// other byte, or the very bytes export writes for it.
//
// Plain C++, the same on any machine. The portable path is import's general code, cell by cell,
// which takes every row; `use_fast_paths` chooses between them and the tests run both
// (tests/tevora/import_paths_test.cpp: the two read every file alike).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "golf/data/records.h"
#include "tevora/plain_round_row.h"

namespace tevora {

namespace round_cells_detail {

using full_card_detail::load;
using full_card_detail::word_of;

// A run of 18 one-byte cells: a digit, a comma, ... a digit.
constexpr std::size_t kStretch = 2 * HOLE_COUNT - 1;
// Five words cover it: at bytes 0, 8, 16 and 24, and at its last eight bytes.
constexpr std::size_t kWords = 5;
constexpr std::size_t kWordAt[kWords] = {0, 8, 16, 24, kStretch - 8};

// The masks of each word, in this machine's byte order: a cell's byte is at every even place.
struct Masks {
  std::uint64_t cell[kWords], zero[kWords], below[kWords], high[kWords];
  constexpr Masks() : cell(), zero(), below(), high() {
    for (std::size_t w = 0; w < kWords; w++) {
      auto at = [w](int value) {
        return [w, value](std::size_t i) { return (kWordAt[w] + i) % 2 == 0 ? value : 0; };
      };
      cell[w] = word_of(0, at(0xFF));
      zero[w] = word_of(0, at('0'));
      below[w] = word_of(0, at(0x80 - 10));  // a value above 9 reaches the top bit with it
      high[w] = word_of(0, at(0x80));
    }
  }
};
constexpr Masks kMasks;

}  // namespace round_cells_detail

// Fills the 18 hole fields of one kind from `fields` on (HOLE_FIELD_SIZE bytes each, zero bytes
// when called) from the 18 cells from `first` on, side by side in one line, when each is one
// digit, and returns true; otherwise writes nothing and returns false. The stretch of the line
// is 35 bytes long (a byte each and the commas between: an empty cell would put a comma where a
// digit is looked for, one of two bytes the length out) and has a digit at every other byte,
// looked at a word at a time: each byte's value less '0' (x), with x + 118 reaching 128 for a
// value above 9; a carry stays in the comma byte above, which is not looked at.
inline bool card_from_cells(const std::string_view* first, char* fields) {
  using namespace round_cells_detail;
  const char* text = first[0].data();
  const std::string_view& last = first[HOLE_COUNT - 1];
  if (last.data() + last.size() != text + kStretch) return false;
  std::uint64_t bad = 0;
  for (std::size_t w = 0; w < kWords; w++) {
    std::uint64_t x = (load(text + kWordAt[w]) ^ kMasks.zero[w]) & kMasks.cell[w];
    bad |= (x | (x + kMasks.below[w])) & kMasks.high[w];
  }
  if (bad != 0) return false;
  for (int hole = 0; hole < HOLE_COUNT; hole++) fields[hole * HOLE_FIELD_SIZE] = text[2 * hole];
  return true;
}

// True when the `count` cells from `first` on, side by side in one line, are the one-byte texts
// "a,b,c,..." of `text` (2 x count - 1 bytes): their stretch of the line is that text.
inline bool cells_spell(const std::string_view* first, std::size_t count, const char* text) {
  const char* line = first[0].data();
  const std::string_view& last = first[count - 1];
  return last.data() + last.size() == line + 2 * count - 1 && std::memcmp(line, text, 2 * count - 1) == 0;
}

}  // namespace tevora
