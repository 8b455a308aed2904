// A set of whole records (see record_set.h).
#include "tevora/record_set.h"

#include <cstring>

namespace tevora {

namespace {

// A hash of the record's bytes, eight at a time in four lanes that do not wait for each other:
// records are long (191 bytes a round), and a general hash of bytes, or one lane, took longer
// than all the rest of the set's work.
std::uint64_t hash_of(const char* bytes, std::size_t size) {
  std::uint64_t lane[4] = {0x9E3779B97F4A7C15u ^ size, 0xC2B2AE3D27D4EB4Fu, 0x165667B19E3779F9u,
                           0x27D4EB2F165667C5u};
  std::uint64_t word;
  std::size_t i = 0;
  for (; i + 32 <= size; i += 32) {
    for (std::size_t k = 0; k < 4; k++) {
      std::memcpy(&word, bytes + i + 8 * k, 8);
      lane[k] = (lane[k] ^ word) * 0xBF58476D1CE4E5B9u;
      lane[k] ^= lane[k] >> 29;
    }
  }
  std::uint64_t h = lane[0] ^ (lane[1] * 0x94D049BB133111EBu) ^ (lane[2] * 0xFF51AFD7ED558CCDu) ^
                    (lane[3] * 0xC4CEB9FE1A85EC53u);
  for (; i + 8 <= size; i += 8) {
    std::memcpy(&word, bytes + i, 8);
    h = (h ^ word) * 0xBF58476D1CE4E5B9u;
    h ^= h >> 29;
  }
  word = 0;
  std::memcpy(&word, bytes + i, size - i);
  h = (h ^ word) * 0x94D049BB133111EBu;
  return h ^ (h >> 31);
}

}  // namespace

RecordSet::RecordSet(std::size_t record_size) : record_size_(record_size), slots_(1024) {}

const char* RecordSet::record(std::size_t i) const {
  return blocks_[i / kPerBlock].get() + (i % kPerBlock) * record_size_;
}

std::size_t RecordSet::slot_of(const char* bytes, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  const std::uint32_t tag = (std::uint32_t)(hash >> 32);
  std::size_t at = hash & mask;
  for (;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.number_plus_one == 0) return at;
    if (slot.hash == tag && std::memcmp(record(slot.number_plus_one - 1), bytes, record_size_) == 0)
      return at;
  }
}

std::size_t RecordSet::find(const char* bytes) const {
  const Slot& slot = slots_[slot_of(bytes, hash_of(bytes, record_size_))];
  return slot.number_plus_one == 0 ? kNone : slot.number_plus_one - 1;
}

std::uint64_t RecordSet::hash(const char* bytes) const { return hash_of(bytes, record_size_); }

std::size_t RecordSet::insert(const char* bytes, std::uint64_t hash) {
  std::size_t at = slot_of(bytes, hash);
  if (slots_[at].number_plus_one != 0) return slots_[at].number_plus_one - 1;
  if (count_ % kPerBlock == 0)
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(kPerBlock * record_size_));
  std::memcpy(blocks_.back().get() + (count_ % kPerBlock) * record_size_, bytes, record_size_);
  count_++;
  if (2 * count_ > slots_.size()) {
    rehash(2 * slots_.size());
    at = slot_of(bytes, hash);  // the record's own slot was not filled yet: an empty one
  }
  slots_[at] = {(std::uint32_t)(hash >> 32), (std::uint32_t)count_};
  return kNone;
}

void RecordSet::reserve(std::size_t count) {
  std::size_t size = slots_.size();
  while (2 * count > size) size *= 2;
  if (size > slots_.size()) rehash(size);
}

void RecordSet::rehash(std::size_t size) {
  std::vector<Slot> old(size);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.number_plus_one == 0) continue;
    const char* bytes = record(slot.number_plus_one - 1);
    std::size_t at = hash_of(bytes, record_size_) & mask;
    while (slots_[at].number_plus_one != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace tevora
