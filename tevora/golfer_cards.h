// A golfer's rounds of ROUNDS.DA2, read once, as the handicap index takes them: each card with its
// day, its course (found as the score keeper's statistics find it, golf/stats/course_view.h) and
// its hole scores.
//
// The rounds are read with the score keeper's noted scan (golf/data/record_files.h): the thread
// that reads the file ahead also looks at each block's records (whose they are, their day, their
// course, their scores) while this thread keeps the cards of the block before, so that the looking
// costs little beyond the reading. The cards are the same on one thread (use_read_ahead FALSE).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "golf/data/records.h"

namespace tevora {

// A golfer's name as the name field of the golfer's rounds holds it: the text and a zero byte, or
// the text alone when it fills the field. Its rounds are told by comparing that many bytes.
class GolferField {
 public:
  explicit GolferField(const std::string& golfer) : any_(golfer.size() <= sizeof field_) {
    if (!any_) return;  // longer than the field: no round's
    std::memcpy(field_, golfer.data(), golfer.size());
    compared_ = std::min(golfer.size() + 1, sizeof field_);
  }
  // Whether round r is the golfer's: its name field's text is the name, exactly, as
  // field_equals_text compares.
  bool holds(const roundstype* r) const { return any_ && std::memcmp(r->name, field_, compared_) == 0; }

 private:
  CHAR field_[sizeof(roundstype::name)] = {};
  std::size_t compared_ = 0;
  bool any_;
};

// One of the golfer's rounds with a real day.
struct GolferCard {
  std::uint32_t record;  // in ROUNDS.DA2, from 0
  std::uint32_t course;  // its course's number in the view, or COURSE_NOT_FOUND
  int day;               // YYYYMMDD
  int serial;            // the day as days since 1970-01-01
  bool nine_hole;        // the score keeper's nine_hole_round
  std::uint8_t scored;   // the holes with a score
  // Each hole's score as number_from_field reads it (a field of three bytes: -99 to 999), 0 for
  // none or one below 1.
  std::int16_t score[HOLE_COUNT];
};

struct GolferCards {
  std::vector<GolferCard> cards;  // in file order
  std::size_t without_day = 0;    // the golfer's rounds whose date names no real day
  // The courses of the cards, in the order of their first cards: the course's number in the view
  // and the course field of its first card (its 30 bytes as stored).
  struct FirstRound {
    std::uint32_t course;
    std::string field;
  };
  std::vector<FirstRound> courses;
};

// The rounds of the golfer whose name field text is `golfer` (code page bytes), the view of
// COURSE.DAT loaded (stats_load_courses). Throws Failure (exit code 2) when ROUNDS.DA2 exists but
// cannot be opened or read; says on standard error when it ends in a short record.
GolferCards read_golfer_cards(const std::string& golfer);

}  // namespace tevora
