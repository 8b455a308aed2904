// Record builders for tests and benchmarks: the bytes of golfer, course and round records as the
// data files hold them, built from their texts. They build the bytes themselves, from the file
// formats' offsets, so that a test compares the program's records with an independent account.
#pragma once

#include <string>

// Each field gets the given text, then zero bytes to the end of the field.
// `scores` and `putts` hold one character per hole (a blank stands for an empty field).
// A text longer than its field throws std::length_error.
std::string golfer_record(const char* name);
std::string course_record(const char* name, const char* rating, const char* slope, const char* length,
                          const char* pars);
std::string round_record(const char* name, const char* course, const char* date, const char* scores,
                         const char* putts);
std::string old_round_record(const char* name, const char* course, const char* date, const char* scores,
                             const char* total);
// The record of `round_record` for an old round converted: same fields, putts all zero.
std::string converted_round(const std::string& old_round);
