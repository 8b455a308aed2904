// Course names as the course index (course_index.h) looks them up: the name's text in whole
// 8-byte words, the bytes after it zero, with its length. A round's course field
// (30 bytes) fits a key, so every name a round can give does; a longer name in COURSE.DAT has no
// key, since no round can name it.
//
// A key is made from the first 32 bytes at a name field, read a word at a time: the field must
// have that many bytes of its record from its start on, as a round's and a course's name field do.
#pragma once

#include "os2def.h"

#define NAME_KEY_WORDS 4
#define NAME_KEY_BYTES (8 * NAME_KEY_WORDS)

typedef struct _name_key {
  unsigned long long words[NAME_KEY_WORDS];
  ULONG length;
} name_key;

// The key of the text of the `size`-byte name field at `field` (up to its first zero byte), or
// FALSE when the text is longer than a round's course field.
BOOL name_key_of(const CHAR* field, ULONG size, name_key* key);

// The hash of a key: a difference anywhere in a name reaches its low bits.
ULONG name_key_hash(const name_key* key);

inline BOOL name_keys_equal(const name_key* a, const name_key* b) {
  return a->length == b->length && a->words[0] == b->words[0] && a->words[1] == b->words[1] &&
         a->words[2] == b->words[2] && a->words[3] == b->words[3];
}
