// The course look-up table of the statistics (see course_table.h).
//
// The table is static, as every buffer of the score keeper: COURSE_TABLE_SIZE entries and an
// open-addressing index of twice as many slots, so that a probe always ends at an empty slot.
#include "golf/stats/course_table.h"

#include <cstddef>
#include <cstring>

#include "golf/data/datafiles.h"

namespace {

#define SLOT_COUNT (2 * COURSE_TABLE_SIZE)  // a power of two
static_assert((SLOT_COUNT & (SLOT_COUNT - 1)) == 0 && COURSE_TABLE_SIZE < 65535);

course_entry table[COURSE_TABLE_SIZE];
USHORT slots[SLOT_COUNT];  // 1 + the index of an entry; 0 for an empty slot
ULONG table_count;
BOOL table_full;         // a name was left out for want of room: the file must be asked
coursetype read_buffer;  // the read-all loop's record buffer

// The longest name a round's course field holds: longer names in COURSE.DAT are never looked up.
const ULONG kLongestLookedUp = sizeof(roundstype::coursename);
static_assert(kLongestLookedUp <= sizeof(name_key::words) &&
              offsetof(roundstype, coursename) + sizeof(name_key::words) <= sizeof(roundstype) &&
              offsetof(coursetype, coursename) + sizeof(name_key::words) <= sizeof(coursetype));
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "name keys find a text's end by its lowest bytes");

#define ONE_IN_EACH_BYTE  0x0101010101010101ull
#define HIGH_IN_EACH_BYTE 0x8080808080808080ull

// The number of bytes before the first zero byte of a word, 8 when it has none.
inline ULONG text_bytes(unsigned long long w) {
  unsigned long long zero = (w - ONE_IN_EACH_BYTE) & ~w & HIGH_IN_EACH_BYTE;  // the lowest is exact
  return zero == 0 ? 8 : (ULONG)__builtin_ctzll(zero) / 8;
}

// The key of the `size`-byte field at `field`, reading its first 32 bytes a word at a time. FALSE
// for a text longer than a round's course field.
BOOL make_key(const CHAR* field, ULONG size, name_key* key) {
  ULONG length = 0;
  for (int i = 0; i < NAME_KEY_WORDS; i++) {
    unsigned long long w;
    std::memcpy(&w, field + 8 * i, sizeof w);
    ULONG in_word = length == 8u * i ? text_bytes(w) : 0;
    length += in_word;
    key->words[i] = w;
  }
  if (length > size) length = size;
  if (length > kLongestLookedUp) return FALSE;
  for (int i = 0; i < NAME_KEY_WORDS; i++) {  // the bytes after the text are zero
    ULONG kept = length > 8u * i ? length - 8u * i : 0;
    if (kept < 8) key->words[i] &= kept == 0 ? 0 : ~0ull >> (64 - 8 * kept);
  }
  key->length = length;
  return TRUE;
}

// Each word is multiplied in and its high half folded down, so that a difference anywhere in a
// name (the last digit of "Course 12" lies in a word's top byte) reaches the low bits of the
// hash. The words after the text are zero and left out: the length is in the hash.
ULONG key_hash(const name_key* key) {
  unsigned long long h = key->length * 0x9E3779B97F4A7C15ull;
  for (ULONG i = 0; i < (key->length + 7) / 8; i++) {
    h = (h ^ key->words[i]) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  return (ULONG)h;
}

inline BOOL same_key(const name_key* a, const name_key* b) {
  return a->length == b->length && a->words[0] == b->words[0] && a->words[1] == b->words[1] &&
         a->words[2] == b->words[2] && a->words[3] == b->words[3];
}

// The slot that holds the entry of that name, or the empty slot where it would go.
USHORT* slot_of(const name_key* key) {
  for (ULONG i = key_hash(key);; i++) {
    USHORT* slot = &slots[i & (SLOT_COUNT - 1)];
    if (*slot == 0 || same_key(&table[*slot - 1].name, key)) return slot;
  }
}

void fill_entry(course_entry* e, const coursetype* c, const name_key* key) {
  e->name = *key;
  e->rating = (SHORT)number_from_field(c->courserating, sizeof c->courserating);
  e->par_total = 0;
  std::memset(e->par_lanes, 0, sizeof e->par_lanes);
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    e->par[hole] = (SHORT)number_from_field(course_par(c, hole), PAR_FIELD_SIZE);
    e->par_total = (SHORT)(e->par_total + e->par[hole]);
    if (e->par[hole] >= 3 && e->par[hole] <= 5) e->par_lanes[HOLE_FIELD_SIZE * hole] = (UCHAR)e->par[hole];
  }
}

// Read-all step: the first record of each name goes into the table while there is room.
void add_course(void* record, void*) {
  const coursetype* c = (const coursetype*)record;
  name_key key;
  if (!make_key(c->coursename, sizeof c->coursename, &key) || key.length == 0) return;
  USHORT* slot = slot_of(&key);
  if (*slot != 0) return;  // a later record of a name the table holds
  if (table_count == COURSE_TABLE_SIZE) {
    table_full = TRUE;
    return;
  }
  fill_entry(&table[table_count], c, &key);
  *slot = (USHORT)++table_count;
}

void clear_table(VOID) {
  std::memset(slots, 0, sizeof slots);
  table_count = 0;
  table_full = FALSE;
}

// What the look-up in the file searches for, and what it found.
typedef struct _file_search {
  name_key name;
  BOOL found;
  course_entry entry;
} file_search;

void match_course(void* record, void* context) {
  file_search* search = (file_search*)context;
  const coursetype* c = (const coursetype*)record;
  name_key key;
  if (search->found || !make_key(c->coursename, sizeof c->coursename, &key)) return;
  if (same_key(&key, &search->name)) {
    fill_entry(&search->entry, c, &key);
    search->found = TRUE;
  }
}

// The first course of that name, read from the file's start: for names beyond a full table.
const course_entry* stats_find_course_in_file(const name_key* key) {
  static file_search search;
  search.name = *key;
  search.found = FALSE;
  if (read_all_records(COURSE_FILE, &read_buffer, sizeof read_buffer, match_course, &search) != NO_ERROR)
    return nullptr;
  return search.found ? &search.entry : nullptr;
}

}  // namespace

VOID stats_load_course_table(VOID) {
  clear_table();
  // A file that fails part-way is taken as holding no courses, as one that cannot be opened.
  if (read_all_records(COURSE_FILE, &read_buffer, sizeof read_buffer, add_course, nullptr) != NO_ERROR)
    clear_table();
}

const course_entry* stats_find_course(const CHAR* name, ULONG size) {
  name_key key;
  if (!make_key(name, size, &key) || key.length == 0) return nullptr;
  USHORT slot = *slot_of(&key);
  if (slot != 0) return &table[slot - 1];
  return table_full ? stats_find_course_in_file(&key) : nullptr;
}
