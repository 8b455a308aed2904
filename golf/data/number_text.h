// Number text and field text: how every reader of the data files takes a number or a text out of
// a record field.
//
// Every number in the data files and in the dialogs' entry fields is decimal text. The one rule
// for reading it, used everywhere: skip leading blanks, take an optional sign, then the decimal
// digits up to the first other character; a text without digits is 0.
#pragma once

#include "os2def.h"

// Reads the number at the start of the zero-terminated `text` by the rule above. Blanks are the
// space and the other C white-space characters (tab, line feed, vertical tab, form feed, carriage
// return), as the C library's reader skips them. Digit strings too long for 32 bits keep their
// low 32 bits, as a 32-bit `value * 10 + digit` loop with wrap-around would give them (a sign is
// applied last, modulo 2^32); the result is never undefined. Never fails.
LONG number_from_text(PCSZ text);

// Reads the number in a record field of `size` bytes: the field's text (see field_length) read
// as number_from_text reads a text. Never reads beyond the field.
LONG number_from_field(const CHAR* field, ULONG size);

// The length of a field's text: the bytes up to its first zero byte, or `size` when the field
// holds none (a full field has no terminator).
ULONG field_length(const CHAR* field, ULONG size);

// TRUE when the field's text equals the zero-terminated `text` as a whole, exactly and
// case-sensitively (how names are compared everywhere), FALSE otherwise.
BOOL field_equals_text(const CHAR* field, ULONG size, PCSZ text);

// Writes `value` at `at` as printf's "%<width>d" writes it (right-aligned, blanks before it; width
// 0: no filling), without a terminator. Returns the place after it. For the list lines and report
// lines that are written once per stored round, where a general formatter costs more than the
// rest of the work. At most 11 characters beyond any filling.
PSZ write_number(PSZ at, LONG value, int width);
