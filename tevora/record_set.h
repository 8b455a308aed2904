// A set of whole records, to find a record identical in every byte to one seen before: the
// duplicates of import and check. Records are kept back to back in blocks that never move, and
// found through an open-addressing table of their hashes, so that a hundred thousand rounds take
// one pass of hashing and no allocation per record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tevora {

class RecordSet {
 public:
  static constexpr std::size_t kNone = (std::size_t)-1;

  explicit RecordSet(std::size_t record_size);

  // Adds a copy of the record_size bytes at `record` and returns kNone; or, when an identical
  // record is in the set already, adds nothing and returns its number (from 0, in the order added).
  std::size_t insert(const char* record) { return insert(record, hash(record)); }
  // The same, with the record's hash already worked out.
  std::size_t insert(const char* record, std::uint64_t hash);

  // The hash of a record, and a hint to bring its slot into the cache ahead of its insert: a
  // large set's slot is seldom there, and waiting for it was most of the set's time.
  std::uint64_t hash(const char* record) const;
  void prefetch(std::uint64_t hash) const { __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]); }

  // The number of the record identical to the record_size bytes at `record`, or kNone.
  std::size_t find(const char* record) const;

  std::size_t size() const { return count_; }

  // Makes room for `count` records, so that the set need not grow (rehashing every record) on
  // the way there. The table is made at that size at once, not doubled there step by step (each
  // step a new table cleared and the old one looked through).
  void reserve(std::size_t count);

 private:
  const char* record(std::size_t i) const;
  // Puts every record in a new table of `size` slots, a power of two.
  void rehash(std::size_t size);

  // Half of the hash, to compare before the bytes, and the record's number plus one (0: an empty
  // slot): eight bytes, so that the table of a hundred thousand rounds stays small for the cache.
  struct Slot {
    std::uint32_t hash;
    std::uint32_t number_plus_one;
  };
  // The slot of `bytes`, whose hash is `hash`: the one that holds it, or the empty one it goes in.
  std::size_t slot_of(const char* bytes, std::uint64_t hash) const;
  static constexpr std::size_t kPerBlock = 4096;

  std::size_t record_size_, count_ = 0;
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::vector<Slot> slots_;  // a power of two of them, at most half used
};

}  // namespace tevora
