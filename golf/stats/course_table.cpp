// The course look-up table of the statistics (see course_table.h).
//
// The table is static, as every buffer of the score keeper: COURSE_TABLE_SIZE entries and an
// open-addressing index of twice as many slots, so that a probe always ends at an empty slot.
#include "golf/stats/course_table.h"

#include <cstring>

#include "golf/data/datafiles.h"
#include "golf/data/name_key.h"

namespace {

#define SLOT_COUNT (2 * COURSE_TABLE_SIZE)  // a power of two
static_assert((SLOT_COUNT & (SLOT_COUNT - 1)) == 0 && COURSE_TABLE_SIZE < 65535);

course_entry table[COURSE_TABLE_SIZE];
USHORT slots[SLOT_COUNT];  // 1 + the index of an entry; 0 for an empty slot
ULONG table_count;
BOOL table_full;         // a name was left out for want of room: the file must be asked
coursetype read_buffer;  // the read-all loop's record buffer

// The slot that holds the entry of that name, or the empty slot where it would go, searched from
// the slot its hash gives.
USHORT* slot_from(const name_key* key, ULONG hash) {
  for (ULONG i = hash;; i++) {
    USHORT* slot = &slots[i & (SLOT_COUNT - 1)];
    if (*slot == 0 || name_keys_equal(&table[*slot - 1].name, key)) return slot;
  }
}

USHORT* slot_of(const name_key* key) { return slot_from(key, name_key_hash(key)); }

void fill_entry(course_entry* e, const coursetype* c, const name_key* key) {
  e->name = *key;
  e->rating = (SHORT)number_from_field(c->courserating, sizeof c->courserating);
  e->par_total = 0;
  std::memset(e->par_lanes, 0, sizeof e->par_lanes);
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    e->par[hole] = (SHORT)number_from_field(course_par(c, hole), PAR_FIELD_SIZE);
    e->par_total = (SHORT)(e->par_total + e->par[hole]);
  }
  for (int lane = 0; lane < PAR_LANES_SIZE; lane++) {
    int hole = par_lane_hole(lane);
    if (hole >= 0 && e->par[hole] >= 3 && e->par[hole] <= 5) e->par_lanes[lane] = (UCHAR)e->par[hole];
  }
}

// Read-all step: the first record of each name goes into the table while there is room.
void add_course(void* record, void*) {
  const coursetype* c = (const coursetype*)record;
  name_key key;
  if (!name_key_of(c->coursename, sizeof c->coursename, &key) || key.length == 0) return;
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
  if (search->found || !name_key_of(c->coursename, sizeof c->coursename, &key)) return;
  if (name_keys_equal(&key, &search->name)) {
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

VOID stats_find_courses_in_table(const CHAR* const names[], ULONG count, ULONG size,
                                 const course_entry* courses[], BOOL ask_file[]) {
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
      keyed[i] = name_key_of(names[first + i], size, &keys[i]) && keys[i].length != 0;
      if (!keyed[i]) continue;
      hashes[i] = name_key_hash(&keys[i]);
      __builtin_prefetch(&slots[hashes[i] & (SLOT_COUNT - 1)]);
    }
    for (ULONG i = 0; i < n; i++)
      if (keyed[i])
        if (USHORT slot = slots[hashes[i] & (SLOT_COUNT - 1)]) __builtin_prefetch(&table[slot - 1].name);
    for (ULONG i = 0; i < n; i++) {
      USHORT slot = keyed[i] ? *slot_from(&keys[i], hashes[i]) : 0;
      courses[first + i] = slot != 0 ? &table[slot - 1] : nullptr;
      ask_file[first + i] = keyed[i] && slot == 0 && table_full;
    }
  }
}

const course_entry* stats_find_course_in_table(const CHAR* name, ULONG size, BOOL* ask_file) {
  const course_entry* course;
  stats_find_courses_in_table(&name, 1, size, &course, ask_file);
  return course;
}

const course_entry* stats_find_course(const CHAR* name, ULONG size) {
  BOOL ask_file;
  const course_entry* course = stats_find_course_in_table(name, size, &ask_file);
  if (!ask_file) return course;
  name_key key;
  name_key_of(name, size, &key);
  return stats_find_course_in_file(&key);
}
