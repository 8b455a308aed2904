// The lines of a list box in blocks, their texts in a pool of chunks (see pmwin_listitems.h).
#include "pmwin/pmwin_listitems.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {
const size_t kBlockMax = 512;    // a block is split in two when it grows past this
const size_t kChunkMin = 4096;   // the first chunk of a list: most lists are short
const size_t kChunkMax = 65536;  // later chunks grow with the texts up to this
const char kNoText[] = "";       // where an empty text points
}  // namespace

size_t ListItems::find(LONG index, LONG* within) const {
  size_t b = 0;
  while (b + 1 < sizes_.size() && index >= sizes_[b]) index -= sizes_[b++];
  *within = index;
  return b;
}

std::string_view ListItems::at(LONG index) const {
  LONG within;
  size_t b = find(index, &within);
  return blocks_[b][(size_t)within];
}

std::string_view ListItems::keep(std::string_view text) {
  if (text.empty()) return std::string_view(kNoText, 0);
  if (text.size() > room_) {
    size_t n = std::max(text.size(), std::clamp(used_, kChunkMin, kChunkMax));
    chunks_.push_back(std::make_unique_for_overwrite<char[]>(n));
    free_ = chunks_.back().get();
    room_ = n;
  }
  std::memcpy(free_, text.data(), text.size());
  std::string_view kept(free_, text.size());
  free_ += text.size();
  room_ -= text.size();
  used_ += text.size();
  return kept;
}

void ListItems::drop(std::string_view text) {
  used_ -= text.size();
  unused_ += text.size();
  if (unused_ > used_ && unused_ >= kChunkMin) compact();
}

void ListItems::compact() {
  std::vector<std::unique_ptr<char[]>> old;
  old.swap(chunks_);  // freed on return, after every text is copied out of them
  free_ = nullptr;
  room_ = used_ = unused_ = 0;
  for (std::deque<std::string_view>& block : blocks_)
    for (std::string_view& line : block) line = keep(line);
}

void ListItems::split_if_full(size_t b) {
  if ((size_t)sizes_[b] <= kBlockMax) return;
  std::deque<std::string_view>& block = blocks_[b];
  std::deque<std::string_view> back(block.begin() + (LONG)(kBlockMax / 2), block.end());
  block.resize(kBlockMax / 2);
  sizes_[b] = (LONG)block.size();
  sizes_.insert(sizes_.begin() + (LONG)b + 1, (LONG)back.size());
  blocks_.insert(blocks_.begin() + (LONG)b + 1, std::move(back));
}

void ListItems::insert(LONG index, std::string_view text) {
  if (blocks_.empty()) {
    blocks_.emplace_back();
    sizes_.push_back(0);
  }
  LONG within;
  size_t b = find(index, &within);
  std::deque<std::string_view>& block = blocks_[b];
  block.insert(block.begin() + within, keep(text));
  sizes_[b]++;
  count_++;
  split_if_full(b);
}

void ListItems::erase(LONG index) {
  LONG within;
  size_t b = find(index, &within);
  std::string_view gone = blocks_[b][(size_t)within];
  blocks_[b].erase(blocks_[b].begin() + within);
  sizes_[b]--;
  count_--;
  if (blocks_[b].empty() && blocks_.size() > 1) {
    blocks_.erase(blocks_.begin() + (LONG)b);
    sizes_.erase(sizes_.begin() + (LONG)b);
  }
  drop(gone);
}

void ListItems::set(LONG index, std::string_view text) {
  LONG within;
  size_t b = find(index, &within);
  std::string_view& line = blocks_[b][(size_t)within];
  std::string_view old = line;
  line = keep(text);
  drop(old);
}

void ListItems::clear() {
  blocks_.clear();
  sizes_.clear();
  count_ = 0;
  chunks_.clear();
  free_ = nullptr;
  room_ = used_ = unused_ = 0;
}

LONG ListItems::upper_bound(std::string_view text, bool descending) const {
  // In a sorted list the blocks are in order too: the first block whose last line goes after
  // text holds the place, found by halving; the blocks before it are counted whole.
  auto after = [&](std::string_view line) { return descending ? line < text : line > text; };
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
  const std::deque<std::string_view>& block = blocks_[lo];
  auto at = descending ? std::upper_bound(block.begin(), block.end(), text, std::greater<std::string_view>())
                       : std::upper_bound(block.begin(), block.end(), text);
  return before + (LONG)(at - block.begin());
}
