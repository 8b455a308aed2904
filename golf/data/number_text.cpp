// The number-text reader and the field-text helpers (see number_text.h).
#include "golf/data/number_text.h"

#include <cstring>

// TRUE for the blanks that a number text may start with: the blank character alone. Tabs, line
// feeds and other white space are not skipped, so "\t72" reads as 0.
static BOOL is_blank(UCHAR c) { return c == ' '; }

// Reads a number from the `length` bytes at `text` (which need no terminator) by the rule of
// number_text.h. The digits are gathered in unsigned 32-bit arithmetic, which wraps with no
// undefined behaviour; the conversion to LONG at the end is modulo 2^32.
static LONG number_from_bytes(const CHAR* text, ULONG length) {
  ULONG i = 0;
  while (i < length && is_blank((UCHAR)text[i])) i++;
  BOOL negative = FALSE;
  if (i < length && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    i++;
  }
  ULONG value = 0;
  for (; i < length && text[i] >= '0' && text[i] <= '9'; i++) value = value * 10u + (ULONG)(text[i] - '0');
  if (negative) value = 0u - value;
  return (LONG)value;
}

LONG number_from_text(PCSZ text) { return number_from_bytes(text, (ULONG)std::strlen(text)); }

LONG number_from_field(const CHAR* field, ULONG size) {
  // Most number fields hold one digit: read at once.
  if (size >= 2 && (UCHAR)(field[0] - '0') < 10 && field[1] == 0) return field[0] - '0';
  return number_from_bytes(field, field_length(field, size));
}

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

PSZ write_number(PSZ at, LONG value, int width) {
  if (value >= 0 && value < 1000) {  // the usual score, par, count or total: up to three digits
    int n = value < 10 ? 1 : value < 100 ? 2 : 3;
    for (int pad = width - n; pad > 0; pad--) *at++ = ' ';
    if (n == 3) *at++ = (CHAR)('0' + value / 100);
    if (n >= 2) *at++ = (CHAR)('0' + value / 10 % 10);
    *at++ = (CHAR)('0' + value % 10);
    return at;
  }
  CHAR digits[12];
  int n = 0;
  ULONG magnitude = value < 0 ? 0u - (ULONG)value : (ULONG)value;
  do {
    digits[n++] = (CHAR)('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) digits[n++] = '-';
  for (int pad = width - n; pad > 0; pad--) *at++ = ' ';
  while (n > 0) *at++ = digits[--n];
  return at;
}
