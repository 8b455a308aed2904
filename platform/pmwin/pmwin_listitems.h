// The lines of a list box: a sequence of texts kept in blocks of at most a few thousand, so that
// inserting anywhere (at the top, at the end, at its sorted place) and finding a line by its
// index cost a short walk over the blocks and a move within one block, never a shift of every
// line. A list of a million lines fills in time, and an index is 32 bits.
#pragma once

#include "os2def.h"

#include <deque>
#include <string>
#include <vector>

class ListItems {
 public:
  LONG size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const std::string& at(LONG index) const;    // 0 <= index < size()
  void insert(LONG index, std::string text);  // 0 <= index <= size()
  void erase(LONG index);                     // 0 <= index < size()
  void set(LONG index, std::string text);
  void clear();
  // The index after the last line that is not greater than text in the order given (ascending:
  // byte order of the code-page text; descending: the reverse): where a sorted insert goes.
  LONG upper_bound(const std::string& text, bool descending) const;

 private:
  // The block holding index (or, at the end, the last block) and the index within it.
  size_t find(LONG index, LONG* within) const;
  std::vector<std::deque<std::string>> blocks_;  // a deque: lines go in at either end of a block in one step
  std::vector<LONG> sizes_;                      // the blocks' sizes, side by side: summing them is quick
  LONG count_ = 0;
};
