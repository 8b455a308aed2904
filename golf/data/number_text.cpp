// The number-text reader and the field-text helpers (see number_text.h).
#include "golf/data/number_text.h"

#include <cstring>

LONG number_from_text(PCSZ text) { return number_from_bytes(text, (ULONG)std::strlen(text)); }

ULONG field_length(const CHAR* field, ULONG size) {
  // A short field is searched in place: calling out to search a few bytes costs more than it saves.
  if (size <= 16) {
    ULONG n = 0;
    while (n < size && field[n] != 0) n++;
    return n;
  }
  const void* zero = std::memchr(field, 0, size);
  return zero ? (ULONG)((const CHAR*)zero - field) : size;
}

BOOL field_equals_text(const CHAR* field, ULONG size, PCSZ text) {
  ULONG length = field_length(field, size);
  return std::strlen(text) == length && std::memcmp(field, text, length) == 0;
}
