// The courses of a block of rounds as the course view finds them (golf/stats/course_view.h), each
// course field looked up once per block.
//
// A golfer plays few courses, so most rounds of a block name a course an earlier round of it
// named; the view's look-up (a key made of the name, hashed, compared) is made once per course
// and block instead of once per round. The view's answer depends on the field's bytes alone, so
// the fields are kept by their bytes. The look-ups only read the view: blocks may be looked at on
// two threads at once, each with its own FoundCourses.
#pragma once

#include <cstdint>
#include <cstring>

#include "golf/data/records.h"
#include "golf/stats/course_view.h"

namespace tevora {

// One block's look-ups. The course fields it is given must stay where they are while it lives.
class FoundCourses {
 public:
  // The number in the view of the course of a round's course field, or COURSE_NOT_FOUND.
  ULONG number(const CHAR* field) {
    std::uint64_t first, second;
    std::memcpy(&first, field, 8);
    std::memcpy(&second, field + 8, 8);
    std::uint64_t hash = (first ^ second * 0x9E3779B97F4A7C15u) * 0xC4CEB9FE1A85EC53u;
    for (std::size_t at = hash >> 58;; at = (at + 1) % kSlots) {
      Slot& slot = slots_[at];
      if (slot.field == nullptr) {
        if (used_ == kSlots / 2) return look_up(field);  // full enough: no more are kept
        used_++;
        slot.field = field;
        slot.number = look_up(field);
        return slot.number;
      }
      if (std::memcmp(slot.field, field, kFieldBytes) == 0) return slot.number;
    }
  }

  // The course itself, nullptr when the view holds none of that name.
  const course_entry* course(const CHAR* field) {
    ULONG n = number(field);
    return n == COURSE_NOT_FOUND ? nullptr : stats_course(n);
  }

 private:
  static const std::size_t kSlots = 64, kFieldBytes = sizeof(roundstype::coursename);
  struct Slot {
    const CHAR* field = nullptr;
    ULONG number = 0;
  };
  static ULONG look_up(const CHAR* field) {
    ULONG number;
    stats_find_course_numbers(&field, 1, kFieldBytes, &number);
    return number;
  }
  Slot slots_[kSlots];
  std::size_t used_ = 0;
};

}  // namespace tevora
