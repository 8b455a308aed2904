// The course details (course_details.h) as rows of a table: the kind course-details of export and
// import. One row per course, in the columns of course_details_kind(): the course's name (its text
// as export writes it), rating, slope, front_rating, front_slope, back_rating, back_slope and
// si_1 to si_18. A value not set is an empty cell; ratings are written to the tenth ("72.3").
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "tevora/course_details.h"

namespace tevora {

// The cells of a row, name first, one per column of course_details_kind().
std::vector<std::string> details_cells(const std::string& name, const CourseDetails& d);

// The same row as a JSON object: the columns' names, null for a value not set, numbers as numbers.
nlohmann::ordered_json details_object(const std::string& name, const CourseDetails& d);

// The details a row sets: `cells` in the columns' order (the name first, not looked at). Each value
// is checked as `tevora course set` checks it. Throws Failure (exit code 2) with "column value:
// why" for the first bad one.
CourseDetails details_of_cells(const std::vector<std::string_view>& cells);

}  // namespace tevora
