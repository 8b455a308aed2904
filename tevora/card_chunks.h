// The memory of the cards that the notes of a noted scan make (data_folder.h scan_noted): a chunk
// for the cards of each group of records, handed back by the step once it has taken the group's
// last card, and given to a later note. The notes run ahead of the step by a few groups only, so
// a few chunks serve a whole file and stay in the cache; a new chunk for every group made the
// memory of every card new to the process (a page fault each few cards) and new to the cache.
// Notes take chunks on either thread, the step gives them back on its own: the lists are held
// under a lock, once per group.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace tevora {

template <typename Card>
class CardChunks {
 public:
  // A chunk of room for at least `count` cards, for a note.
  Card* take(std::size_t count) {
    std::lock_guard<std::mutex> hold(lock_);
    for (Chunk& c : chunks_)
      if (c.free && c.room >= count) {
        c.free = false;
        return c.cards.get();
      }
    std::size_t room = std::max<std::size_t>(count, kLeastRoom);
    chunks_.push_back({std::unique_ptr<Card[]>(new Card[room]), room, false});
    return chunks_.back().cards.get();
  }

  // The step is done with the chunk that holds `card` (from take).
  void give_back(const Card* card) {
    std::lock_guard<std::mutex> hold(lock_);
    for (Chunk& c : chunks_)
      if (card >= c.cards.get() && card < c.cards.get() + c.room) c.free = true;
  }

 private:
  static constexpr std::size_t kLeastRoom = 1024;  // the records of a block of the scan, and more
  struct Chunk {
    std::unique_ptr<Card[]> cards;
    std::size_t room;
    bool free;
  };
  std::mutex lock_;
  std::vector<Chunk> chunks_;
};

}  // namespace tevora
