// Net Stableford points (see net_stableford.h).
#include "tevora/net_stableford.h"

#include <algorithm>

#include "tevora/handicap_index.h"

namespace tevora {

NetStableford::NetStableford(const std::string& golfer, const IndexHistory* read) {
  bool stroke_index = false;
  for (auto& [name, details] : all_course_details()) {
    stroke_index |= details.stroke_index.has_value();
    details_[name] = details;  // the last of a name counts, as for the index
  }
  if (!stroke_index) return;
  IndexHistory own;
  if (read == nullptr) own = index_history(golfer);
  const IndexHistory& history = read != nullptr ? *read : own;
  for (const IndexStep& step : history.steps) {
    std::optional<long> after = step.has_index ? std::optional<long>(step.index_tenths) : std::nullopt;
    if (!index_after_.empty() && index_after_.back().first == step.day)
      index_after_.back().second = after;  // the last round of a day gives the index after it
    else
      index_after_.emplace_back(step.day, after);
  }
}

std::optional<NetCourse> NetStableford::course(const course_entry& entry, const std::string& name) const {
  auto details = details_.find(name);
  if (details == details_.end() || !details->second.stroke_index) return std::nullopt;
  NetCourse c{0, 0, entry.par_total, *details->second.stroke_index};
  if (!index_rating(entry, &details->second, &c.rating_tenths, &c.slope)) return std::nullopt;
  return c;
}

std::optional<long> NetStableford::handicap(const NetCourse& course, int day) const {
  // The index in effect on a day: the one after the last day with a differential before it.
  auto after = std::lower_bound(index_after_.begin(), index_after_.end(), day,
                                [](const auto& step, int d) { return step.first < d; });
  if (day == 0 || after == index_after_.begin() || !std::prev(after)->second) return std::nullopt;
  return course_handicap(*std::prev(after)->second, course.slope, course.rating_tenths, course.par);
}

int NetStableford::points(const std::int16_t* scores, const SHORT* pars, const NetCourse& course,
                          long handicap) {
  int points = 0;
  for (int hole = 0; hole < HOLE_COUNT; hole++)
    if (scores[hole] > 0 && pars[hole] > 0)
      points +=
          std::max(0, 2 + pars[hole] + strokes_received(handicap, course.stroke_index[hole]) - scores[hole]);
  return points;
}

}  // namespace tevora
