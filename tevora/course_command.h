// tevora course: the stored fields of a course and its details (course_details.h), shown and set.
#pragma once

#include <string>

namespace tevora {

// The options of `course set`, as given ("" when not given).
struct CourseSetOptions {
  std::string stroke_index, rating, slope, front_rating, front_slope, back_rating, back_slope;
};

// tevora course show NAME: the course's fields in COURSE.DAT (its first record of the name) and
// its details. Returns 0; throws Failure (exit code 1) for a course COURSE.DAT does not hold.
int run_course_show(const std::string& name, bool json);

// tevora course set NAME: checks every value first (Failure, exit code 2, saying which and why,
// nothing written), refuses a course COURSE.DAT does not hold (exit code 1), then sets the details
// given. Returns 0.
int run_course_set(const std::string& name, const CourseSetOptions& options);

}  // namespace tevora
