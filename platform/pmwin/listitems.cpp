// The lines of a list box in blocks (see pmwin_listitems.h).
#include "pmwin/pmwin_listitems.h"

#include <algorithm>
#include <functional>

namespace {
const size_t kBlockMax = 512;  // a block is split in two when it grows past this
}  // namespace

size_t ListItems::find(LONG index, LONG* within) const {
  size_t b = 0;
  while (b + 1 < sizes_.size() && index >= sizes_[b]) index -= sizes_[b++];
  *within = index;
  return b;
}

const std::string& ListItems::at(LONG index) const {
  LONG within;
  size_t b = find(index, &within);
  return blocks_[b][(size_t)within];
}

void ListItems::insert(LONG index, std::string text) {
  if (blocks_.empty()) {
    blocks_.emplace_back();
    sizes_.push_back(0);
  }
  LONG within;
  size_t b = find(index, &within);
  std::deque<std::string>& block = blocks_[b];
  block.insert(block.begin() + within, std::move(text));
  sizes_[b]++;
  count_++;
  if (block.size() > kBlockMax) {
    std::deque<std::string> back(std::make_move_iterator(block.begin() + (LONG)(kBlockMax / 2)),
                                 std::make_move_iterator(block.end()));
    block.resize(kBlockMax / 2);
    sizes_[b] = (LONG)block.size();
    sizes_.insert(sizes_.begin() + (LONG)b + 1, (LONG)back.size());
    blocks_.insert(blocks_.begin() + (LONG)b + 1, std::move(back));
  }
}

void ListItems::erase(LONG index) {
  LONG within;
  size_t b = find(index, &within);
  blocks_[b].erase(blocks_[b].begin() + within);
  sizes_[b]--;
  count_--;
  if (blocks_[b].empty() && blocks_.size() > 1) {
    blocks_.erase(blocks_.begin() + (LONG)b);
    sizes_.erase(sizes_.begin() + (LONG)b);
  }
}

void ListItems::set(LONG index, std::string text) {
  LONG within;
  size_t b = find(index, &within);
  blocks_[b][(size_t)within] = std::move(text);
}

void ListItems::clear() {
  blocks_.clear();
  sizes_.clear();
  count_ = 0;
}

LONG ListItems::upper_bound(const std::string& text, bool descending) const {
  // In a sorted list the blocks are in order too: the first block whose last line goes after
  // text holds the place, found by halving; the blocks before it are counted whole.
  auto after = [&](const std::string& line) { return descending ? line < text : line > text; };
  size_t lo = 0, hi = blocks_.size();
  while (lo < hi) {
    size_t mid = lo + (hi - lo) / 2;
    if (blocks_[mid].empty() || !after(blocks_[mid].back()))
      lo = mid + 1;
    else
      hi = mid;
  }
  LONG before = 0;
  for (size_t b = 0; b < lo; b++) before += sizes_[b];
  if (lo == blocks_.size()) return before;
  const std::deque<std::string>& block = blocks_[lo];
  auto at = descending ? std::upper_bound(block.begin(), block.end(), text, std::greater<std::string>())
                       : std::upper_bound(block.begin(), block.end(), text);
  return before + (LONG)(at - block.begin());
}
