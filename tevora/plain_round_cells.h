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
#include <cstring>
#include <string_view>

#include "golf/data/records.h"

namespace tevora {

// True when the `count` cells from `first` on, side by side in one line, are one byte each:
// their stretch of the line is 2 x count - 1 bytes long (a byte each and the commas between)
// and `one_byte(b)` holds for every other byte of it, each the byte of a cell. (An empty cell
// would put a comma where a cell's byte is looked for; one of two bytes, the length out.)
template <typename OneByte>
bool one_byte_cells(const std::string_view* first, std::size_t count, OneByte one_byte) {
  const char* text = first[0].data();
  const std::string_view& last = first[count - 1];
  if (last.data() + last.size() != text + 2 * count - 1) return false;
  bool good = true;
  for (std::size_t i = 0; i < count; i++) good &= one_byte((unsigned char)text[2 * i]);
  return good;
}

// Fills the 18 hole fields of one kind from `fields` on (HOLE_FIELD_SIZE bytes each, zero bytes
// when called) from the 18 cells from `first` on, side by side in one line, when each is one
// digit, and returns true; otherwise writes nothing and returns false.
inline bool card_from_cells(const std::string_view* first, char* fields) {
  if (!one_byte_cells(first, HOLE_COUNT, [](unsigned char b) { return b >= '0' && b <= '9'; })) return false;
  const char* text = first[0].data();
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
