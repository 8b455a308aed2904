// Course name keys (see name_key.h): a speed trick. The key of a name is made for every round the
// statistics and the reports look up; the vector path reads the 32 bytes at once and finds the
// text's end without a loop, the portable path a word at a time. Both give the same key
// (name_key_test runs both); fast_paths.h chooses between them.
#include "golf/data/name_key.h"

#include <cstddef>
#include <cstring>

#include "golf/data/records.h"
#include "golf/data/fast_paths.h"

namespace {

// The longest name a round's course field holds: longer names in COURSE.DAT are never looked up.
const ULONG kLongestLookedUp = sizeof(roundstype::coursename);
static_assert(kLongestLookedUp <= NAME_KEY_BYTES &&
              offsetof(roundstype, coursename) + NAME_KEY_BYTES <= sizeof(roundstype) &&
              offsetof(coursetype, coursename) + NAME_KEY_BYTES <= sizeof(coursetype));
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "a key finds a text's end by its lowest bytes");

}  // namespace

#if defined(__SSE2__)
#include <emmintrin.h>

namespace {

// The 32 bytes read at once: the first zero byte (or the field's end) ends the text, and the bytes
// from there on are cleared by comparing each lane's place with the length.
BOOL vector_key_of(const CHAR* field, ULONG size, name_key* key) {
  __m128i low = _mm_loadu_si128((const __m128i*)field), high = _mm_loadu_si128((const __m128i*)(field + 16));
  const __m128i zero = _mm_setzero_si128();
  unsigned long long zeros = (ULONG)_mm_movemask_epi8(_mm_cmpeq_epi8(low, zero)) |
                             (ULONG)_mm_movemask_epi8(_mm_cmpeq_epi8(high, zero)) << 16;
  if (size < NAME_KEY_BYTES) zeros |= 1ull << size;  // the field's end
  ULONG length = (ULONG)__builtin_ctzll(zeros | 1ull << NAME_KEY_BYTES);
  if (length > kLongestLookedUp) return FALSE;
  const __m128i places = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  __m128i n = _mm_set1_epi8((char)length);
  low = _mm_and_si128(low, _mm_cmpgt_epi8(n, places));
  high = _mm_and_si128(high, _mm_cmpgt_epi8(_mm_sub_epi8(n, _mm_set1_epi8(16)), places));
  _mm_storeu_si128((__m128i*)&key->words[0], low);
  _mm_storeu_si128((__m128i*)&key->words[2], high);
  key->length = length;
  return TRUE;
}

}  // namespace

#endif

namespace {

#define ONE_IN_EACH_BYTE  0x0101010101010101ull
#define HIGH_IN_EACH_BYTE 0x8080808080808080ull

// The number of bytes before the first zero byte of a word, 8 when it has none.
inline ULONG text_bytes(unsigned long long w) {
  unsigned long long zero = (w - ONE_IN_EACH_BYTE) & ~w & HIGH_IN_EACH_BYTE;  // the lowest is exact
  return zero == 0 ? 8 : (ULONG)__builtin_ctzll(zero) / 8;
}

// A word at a time: the text's end found in each word by the bit trick above.
BOOL portable_key_of(const CHAR* field, ULONG size, name_key* key) {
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

}  // namespace

BOOL name_key_of(const CHAR* field, ULONG size, name_key* key) {
#if defined(__SSE2__)
  if (use_fast_paths) return vector_key_of(field, size, key);
#endif
  return portable_key_of(field, size, key);
}

// Each word is multiplied by its own odd constant, the products added and the high half folded
// down, so that a difference anywhere in a name (the last digit of "Course 12" lies in a word's
// top byte) reaches the low bits. The words after the text are zero, so all four can be taken:
// the four products do not wait for each other.
ULONG name_key_hash(const name_key* key) {
  unsigned long long h = key->length * 0x9E3779B97F4A7C15ull + key->words[0] * 0xFF51AFD7ED558CCDull +
                         key->words[1] * 0xC4CEB9FE1A85EC53ull + key->words[2] * 0xD6E8FEB86659FD93ull +
                         key->words[3] * 0xA0761D6478BD642Full;
  h ^= h >> 32;
  h *= 0x9E3779B97F4A7C15ull;
  return (ULONG)(h >> 32);
}
