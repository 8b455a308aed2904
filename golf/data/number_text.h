// Number text and field text: how every reader of the data files takes a number or a text out of
// a record field.
//
// Every number in the data files and in the dialogs' entry fields is decimal text. The one rule
// for reading it, used everywhere: skip leading blanks, take an optional sign, then the decimal
// digits up to the first other character; a text without digits is 0.
#pragma once

#include "os2def.h"

// Reads the number at the start of the zero-terminated `text` by the rule above. Blanks are the
// blank character alone: tabs, line feeds and other white space are not skipped, so "\t72" reads
// as 0. Digit strings too long for 32 bits keep their low 32 bits, as a 32-bit
// `value * 10 + digit` loop with wrap-around would give them (a sign is applied last, modulo
// 2^32); the result is never undefined. Never fails.
LONG number_from_text(PCSZ text);

// Reads the number in the `length` bytes at `text` (which need no terminator) as number_from_text
// reads a text. The reader stops at the first byte that is no blank, sign or digit, so a zero byte
// ends the text by itself. Never reads beyond the `length` bytes.
//
// This reader and write_number below are defined here, inline, because the round lists and
// reports read and write some forty numbers per stored round: a call per number costs as much as
// the number's own work.
inline LONG number_from_bytes(const CHAR* text, ULONG length) {
  ULONG i = 0;
  while (i < length && text[i] == ' ') i++;
  BOOL negative = FALSE;
  if (i < length && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    i++;
  }
  ULONG value = 0;  // unsigned 32-bit arithmetic wraps with no undefined behaviour
  for (; i < length && text[i] >= '0' && text[i] <= '9'; i++) value = value * 10u + (ULONG)(text[i] - '0');
  if (negative) value = 0u - value;
  return (LONG)value;
}

// TRUE when the `length` bytes at `text` are a whole number as it is written: an optional sign,
// then one or more decimal digits and nothing else (no blanks, no terminator), which
// number_from_bytes reads as it stands. FALSE otherwise, and for an empty text. For the checks of
// texts that must be numbers (tevora's check and import), not for reading them.
inline BOOL is_whole_number_text(const CHAR* text, ULONG length) {
  ULONG i = (length > 0 && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  if (i == length) return FALSE;
  for (; i < length; i++)
    if (text[i] < '0' || text[i] > '9') return FALSE;
  return TRUE;
}

// Reads the number in a record field of `size` bytes: the field's text (see field_length) read
// as number_from_text reads a text. Never reads beyond the field. Most number fields (hole
// scores, putts, pars) hold one digit followed by a zero byte or a blank: that case is read at
// once, every other text by number_from_bytes.
inline LONG number_from_field(const CHAR* field, ULONG size) {
  if (size >= 2) {
    unsigned first = (UCHAR)field[0] - '0', second = (UCHAR)field[1] - '0';
    if (first < 10 && second >= 10) return (LONG)first;
  }
  return number_from_bytes(field, size);
}

// The length of a field's text: the bytes up to its first zero byte, or `size` when the field
// holds none (a full field has no terminator).
ULONG field_length(const CHAR* field, ULONG size);

// TRUE when the field's text equals the zero-terminated `text` as a whole, exactly and
// case-sensitively (how names are compared everywhere), FALSE otherwise.
BOOL field_equals_text(const CHAR* field, ULONG size, PCSZ text);

// Writes `value` at `at` as printf's "%<width>d" writes it (right-aligned, blanks before it; width
// 0: no filling), without a terminator. Returns the place after it. For the list lines and report
// lines that are written once per stored round, where a general formatter costs more than the
// rest of the work. At most 11 characters beyond any filling. The digits go straight into place
// from the right.
inline PSZ write_number(PSZ at, LONG value, int width) {
  if ((ULONG)value < 10) {  // one digit, as most hole scores: no loops
    for (int pad = width - 1; pad > 0; pad--) *at++ = ' ';
    *at++ = (CHAR)('0' + value);
    return at;
  }
  ULONG magnitude = value < 0 ? 0u - (ULONG)value : (ULONG)value;
  int length = value < 0 ? 2 : 1;
  for (ULONG rest = magnitude; rest >= 10; rest /= 10) length++;
  for (int pad = width - length; pad > 0; pad--) *at++ = ' ';
  PSZ end = at + length, digit = end;
  do {
    *--digit = (CHAR)('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--digit = '-';
  return end;
}
