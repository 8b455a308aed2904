// The lines of a list box: a sequence of texts kept in blocks of at most a few hundred, so that
// inserting anywhere (at the top, at the end, at its sorted place) and finding a line by its
// index cost a short walk over the blocks and a move within one block, never a shift of every
// line. A list of a million lines fills in time, and an index is 32 bits.
//
// The blocks hold views of the texts; the texts themselves lie back to back in a few large chunks
// (the text pool), so that a line costs a copy of its bytes and no allocation of its own. The
// bytes of an erased or replaced text stay unused in their chunk until they outweigh the texts
// in use; then every text is copied into fresh chunks and the old ones are freed.
#pragma once

#include "os2def.h"

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

class ListItems {
 public:
  LONG size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The text of a line, valid until the lines change.
  std::string_view at(LONG index) const;           // 0 <= index < size()
  void insert(LONG index, std::string_view text);  // 0 <= index <= size()
  void erase(LONG index);                          // 0 <= index < size()
  void set(LONG index, std::string_view text);     // 0 <= index < size()
  void clear();
  // The index after the last line that is not greater than text in the order given (ascending:
  // byte order of the code-page text; descending: the reverse): where a sorted insert goes.
  LONG upper_bound(std::string_view text, bool descending) const;

 private:
  // The block holding index (or, at the end, the last block) and the index within it.
  size_t find(LONG index, LONG* within) const;
  // Splits block b in two halves when it has grown past its largest size.
  void split_if_full(size_t b);
  // A copy of text in the pool.
  std::string_view keep(std::string_view text);
  // The bytes of text (a line no longer shown) are unused from now on; may compact the pool.
  void drop(std::string_view text);
  // Copies every text into fresh chunks and frees the old ones.
  void compact();

  // The blocks: a deque, so that lines go in at either end of a block in one step.
  std::vector<std::deque<std::string_view>> blocks_;
  std::vector<LONG> sizes_;  // the blocks' sizes, side by side: summing them is quick
  LONG count_ = 0;
  std::vector<std::unique_ptr<char[]>> chunks_;  // the text pool; a chunk never moves
  char* free_ = nullptr;                         // the free end of the last chunk
  size_t room_ = 0;                              // bytes free there
  size_t used_ = 0;                              // bytes of the texts of the lines
  size_t unused_ = 0;                            // bytes of erased and replaced texts still in the chunks
};
