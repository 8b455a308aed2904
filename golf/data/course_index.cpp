// The course index (see course_index.h).
//
// Three arrays that grow with the file, kept from one load to the next: the records as read, the
// entries (one per name: its key and its first and last record), and an open-addressing table of
// slots over the entries, at least twice as many slots as entries, so that a probe always ends at
// an empty slot.
#include "golf/data/course_index.h"

#include <cstdlib>
#include <cstring>

#include "golf/data/file_presence.h"
#include "golf/data/name_key.h"
#include "golf/data/record_files.h"

namespace {

typedef struct _index_entry {
  name_key name;
  ULONG first, last;  // record numbers
} index_entry;

coursetype* records;
ULONG record_count, record_room;
index_entry* entries;
ULONG entry_count, entry_room;
ULONG* slots;     // 1 + an entry's number; 0 for an empty slot
ULONG slot_mask;  // the number of slots less 1 (a power of two less 1)
BOOL lacking;     // memory for a record or an entry was lacking

// Makes room for `wanted` elements of `size` bytes at *array, doubling; FALSE when memory is lacking.
BOOL make_room(void** array, ULONG* room, ULONG wanted, size_t size) {
  if (wanted <= *room) return TRUE;
  ULONG grown = *room < 512 ? 512 : *room;
  while (grown < wanted) grown *= 2;
  void* moved = std::realloc(*array, (size_t)grown * size);
  if (moved == nullptr) return FALSE;
  *array = moved;
  *room = grown;
  return TRUE;
}

// The slot that holds the entry of that key, or the empty slot where it would go, searched from
// the slot its hash gives.
ULONG* slot_from(const name_key* key, ULONG hash) {
  for (ULONG i = hash;; i++) {
    ULONG* slot = &slots[i & slot_mask];
    if (*slot == 0 || name_keys_equal(&entries[*slot - 1].name, key)) return slot;
  }
}

// Twice as many slots as the entries' room, the entries put back into them.
BOOL grow_slots(VOID) {
  ULONG count = 2 * entry_room;
  ULONG* grown = (ULONG*)std::calloc(count, sizeof(ULONG));
  if (grown == nullptr) return FALSE;
  std::free(slots);
  slots = grown;
  slot_mask = count - 1;
  for (ULONG e = 0; e < entry_count; e++)
    *slot_from(&entries[e].name, name_key_hash(&entries[e].name)) = e + 1;
  return TRUE;
}

// A new entry for the name in the empty slot `slot`; FALSE when memory is lacking.
BOOL add_entry(ULONG* slot, const name_key* key, ULONG record) {
  if (entry_count == entry_room) {
    if (!make_room((void**)&entries, &entry_room, entry_count + 1, sizeof *entries) || !grow_slots())
      return FALSE;
    slot = slot_from(key, name_key_hash(key));
  }
  entries[entry_count].name = *key;
  entries[entry_count].first = entries[entry_count].last = record;
  *slot = ++entry_count;
  return TRUE;
}

// Read-all step: the record is kept, and its name's entry made or given its new last record.
void take_course(void* record, void*) {
  if (lacking) return;
  if (!make_room((void**)&records, &record_room, record_count + 1, sizeof *records)) {
    lacking = TRUE;
    return;
  }
  ULONG number = record_count++;
  std::memcpy(&records[number], record, sizeof *records);
  name_key key;
  if (!name_key_of(records[number].coursename, sizeof records[number].coursename, &key)) return;
  ULONG* slot = slots == nullptr ? nullptr : slot_from(&key, name_key_hash(&key));
  if (slot != nullptr && *slot != 0)
    entries[*slot - 1].last = number;
  else if (!add_entry(slot, &key, number))
    lacking = TRUE;
}

void clear_index(VOID) {
  record_count = entry_count = 0;
  if (slots != nullptr) std::memset(slots, 0, (slot_mask + 1) * sizeof *slots);
  lacking = FALSE;
}

}  // namespace

APIRET course_index_load(VOID) {
  clear_index();
  static coursetype read_buffer;  // only a short last record is presented in it
  APIRET rc = NO_ERROR;
  if (data_file_has_records(COURSE_FILE))
    rc = scan_all_records(COURSE_FILE, &read_buffer, sizeof read_buffer, take_course, nullptr);
  if (!lacking) return rc;
  clear_index();
  return ERROR_NOT_ENOUGH_MEMORY;
}

VOID course_index_find_group(const CHAR* const names[], ULONG count, ULONG size, ULONG found[]) {
  // Three passes over a group: the keys and the first slots (fetched), the entries those slots
  // name (fetched), then the searches, which then mostly find what they read in the cache. One
  // search at a time would wait for each of those reads in turn.
  const ULONG kGroup = 16;
  name_key keys[kGroup];
  ULONG hashes[kGroup];
  BOOL keyed[kGroup];
  for (ULONG first = 0; first < count; first += kGroup) {
    ULONG n = count - first < kGroup ? count - first : kGroup;
    for (ULONG i = 0; i < n; i++) {
      keyed[i] = entry_count != 0 && name_key_of(names[first + i], size, &keys[i]);
      if (!keyed[i]) continue;
      hashes[i] = name_key_hash(&keys[i]);
      __builtin_prefetch(&slots[hashes[i] & slot_mask]);
    }
    for (ULONG i = 0; i < n; i++)
      if (keyed[i])
        if (ULONG slot = slots[hashes[i] & slot_mask]) __builtin_prefetch(&entries[slot - 1]);
    for (ULONG i = 0; i < n; i++) {
      ULONG slot = keyed[i] ? *slot_from(&keys[i], hashes[i]) : 0;
      found[first + i] = slot != 0 ? slot - 1 : COURSE_NOT_FOUND;
    }
  }
}

ULONG course_index_find(const CHAR* name, ULONG size) {
  ULONG entry;
  course_index_find_group(&name, 1, size, &entry);
  return entry;
}

ULONG course_index_entries(VOID) { return entry_count; }

const coursetype* course_index_first(ULONG entry) { return &records[entries[entry].first]; }

const coursetype* course_index_last(ULONG entry) { return &records[entries[entry].last]; }
