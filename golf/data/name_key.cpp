// Course name keys (see name_key.h).
#include "golf/data/name_key.h"

#include <cstddef>
#include <cstring>

#include "golf/data/records.h"

namespace {

// The longest name a round's course field holds: longer names in COURSE.DAT are never looked up.
const ULONG kLongestLookedUp = sizeof(roundstype::coursename);
static_assert(kLongestLookedUp <= NAME_KEY_BYTES &&
              offsetof(roundstype, coursename) + NAME_KEY_BYTES <= sizeof(roundstype) &&
              offsetof(coursetype, coursename) + NAME_KEY_BYTES <= sizeof(coursetype));
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "a key finds a text's end by its lowest bytes");

#define ONE_IN_EACH_BYTE  0x0101010101010101ull
#define HIGH_IN_EACH_BYTE 0x8080808080808080ull

// The number of bytes before the first zero byte of a word, 8 when it has none.
inline ULONG text_bytes(unsigned long long w) {
  unsigned long long zero = (w - ONE_IN_EACH_BYTE) & ~w & HIGH_IN_EACH_BYTE;  // the lowest is exact
  return zero == 0 ? 8 : (ULONG)__builtin_ctzll(zero) / 8;
}

}  // namespace

BOOL name_key_of(const CHAR* field, ULONG size, name_key* key) {
  ULONG length = 0;
  for (int i = 0; i < NAME_KEY_WORDS; i++) {
    unsigned long long w;
    std::memcpy(&w, field + 8 * i, sizeof w);
    if (length == 8u * i) length += text_bytes(w);  // still in the text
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
// name (the last digit of "Course 12" lies in a word's top byte) reaches the low bits. The words
// after the text are zero and left out: the length is in the hash.
ULONG name_key_hash(const name_key* key) {
  unsigned long long h = key->length * 0x9E3779B97F4A7C15ull;
  for (ULONG i = 0; i < (key->length + 7) / 8; i++) {
    h = (h ^ key->words[i]) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  return (ULONG)h;
}
