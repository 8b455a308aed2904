// Record builders (see records.h).
#include "support/records.h"

#include <cstring>
#include <stdexcept>

// Puts `text` into the `size`-byte field at `offset` of `record`.
static void set_field(std::string& record, size_t offset, size_t size, const char* text) {
  size_t length = std::strlen(text);
  // A text of exactly `size` characters is allowed and leaves no zero byte after it in the field.
  if (length > size) throw std::length_error(std::string("field text too long: ") + text);
  // Replacing as many bytes as are put in keeps the record's length, so the offsets of later
  // fields still hold.
  record.replace(offset, length, text, length);
}

// Puts one character per hole from `holes` into 18 fields of 3 bytes from `offset`.
static void set_holes(std::string& record, size_t offset, const char* holes) {
  // A text shorter than 18 leaves the remaining holes zero; with offset 75, the third character
  // goes to byte 81.
  for (size_t hole = 0; hole < 18 && holes[hole]; hole++)
    if (holes[hole] != ' ') record[offset + 3 * hole] = holes[hole];
}

std::string golfer_record(const char* name) {
  std::string record(35, '\0');
  set_field(record, 0, 35, name);
  return record;
}

std::string course_record(const char* name, const char* rating, const char* slope, const char* length,
                          const char* pars) {
  // 40 + 3 + 4 + 5 bytes of texts, then 18 pars of 2 bytes: 88.
  std::string record(88, '\0');
  set_field(record, 0, 40, name);
  set_field(record, 40, 3, rating);
  set_field(record, 43, 4, slope);
  set_field(record, 47, 5, length);
  for (size_t hole = 0; hole < 18 && pars[hole]; hole++)
    if (pars[hole] != ' ') record[52 + 2 * hole] = pars[hole];
  return record;
}

std::string round_record(const char* name, const char* course, const char* date, const char* scores,
                         const char* putts) {
  // Scores end at byte 129 and putts start at 133; the four bytes between stay zero here.
  std::string record(191, '\0');
  set_field(record, 0, 35, name);
  set_field(record, 35, 30, course);
  set_field(record, 65, 10, date);
  set_holes(record, 75, scores);
  set_holes(record, 133, putts);
  return record;
}

std::string old_round_record(const char* name, const char* course, const char* date, const char* scores,
                             const char* total) {
  // The old record is the first 133 bytes, and its total fills the four bytes that round_record
  // leaves zero.
  std::string record = round_record(name, course, date, scores, "").substr(0, 133);
  set_field(record, 129, 4, total);
  return record;
}

// The 58 zero bytes go behind the old record, whose total at 129 is kept.
std::string converted_round(const std::string& old_round) { return old_round + std::string(191 - 133, '\0'); }
