// Net Stableford points: 2 + par + the strokes the golfer receives on a hole - the score, at least
// 0. The strokes go by the course handicap of the index in effect on the day of the round (the
// index after the rounds of the days before it, from the index history of handicap_index.h) and by
// the course's stroke index from its details (course_details.h); the rating and slope are those
// the index takes: the details' where set, else COURSE.DAT's. A round without both (no index in
// effect, a course without a stroke index, a rating or a slope of 55 to 155) has no net points.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "golf/data/records.h"
#include "golf/stats/course_view.h"
#include "tevora/course_details.h"
#include "tevora/handicap_index.h"

namespace tevora {

// What a course's handicap and strokes need.
struct NetCourse {
  long rating_tenths = 0;
  int slope = 0, par = 0;
  std::array<int, HOLE_COUNT> stroke_index{};
};

class NetStableford {
 public:
  // For the golfer whose name field text is `golfer` (code page bytes), in the current folder:
  // reads the course details, and the index history when a course has a stroke index (without
  // one no round has net points), or takes `history` when the caller has read it already. Throws
  // Failure as index_history and all_course_details do.
  explicit NetStableford(const std::string& golfer, const IndexHistory* history = nullptr);

  // The numbers of the stored course `entry` named `name` (as export writes it); none when its
  // rounds have no net points.
  std::optional<NetCourse> course(const course_entry& entry, const std::string& name) const;

  // The course handicap on `course` of the index in effect on `day` (YYYYMMDD); none when the
  // golfer had no index then (or day is 0).
  std::optional<long> handicap(const NetCourse& course, int day) const;

  // The net points of the scores `scores` (0: no score) on holes of pars `pars` for `handicap`.
  static int points(const std::int16_t* scores, const SHORT* pars, const NetCourse& course, long handicap);

 private:
  std::unordered_map<std::string, CourseDetails> details_;
  std::vector<std::pair<int, std::optional<long>>> index_after_;  // by day: the index after it
};

}  // namespace tevora
