// The course details as rows of a table (see course_details_rows.h).
#include "tevora/course_details_rows.h"

#include "tevora/data_folder.h"
#include "tevora/record_kinds.h"

namespace tevora {

namespace {

// The columns after the name: the course's and each nine's rating and slope, then the holes.
enum Cell { kRating = 1, kSlope, kFrontRating, kFrontSlope, kBackRating, kBackSlope, kFirstHole };
constexpr int kHoles = 18;

// The ranges `tevora course set` takes, in tenths.
constexpr int kCourseLow = 400, kCourseHigh = 900, kNineLow = 200, kNineHigh = 450;

// Cell values index the stored columns directly, so the enum and course_details_kind() must keep
// the same order.
std::string column(int cell) { return course_details_kind().stored[(std::size_t)cell].name; }

// A nine's ratings from its two cells, both or neither given.
std::optional<NineRatings> nine_of(const std::vector<std::string_view>& cells, int rating_cell) {
  // Relies on the slope's column coming right after its rating's, for either nine.
  std::string rating(cells[(std::size_t)rating_cell]), slope(cells[(std::size_t)rating_cell + 1]);
  // Both empty means the nine is not set, which is no error. With only front_rating filled, the
  // message below names front_slope as the empty one.
  if (rating.empty() && slope.empty()) return std::nullopt;
  if (rating.empty() || slope.empty())
    throw Failure(2, column(rating.empty() ? rating_cell : rating_cell + 1) + ": empty, but " +
                         column(rating.empty() ? rating_cell + 1 : rating_cell) +
                         " is given: a nine is rated by both");
  return NineRatings{rating_tenths_of(rating, column(rating_cell).c_str(), kNineLow, kNineHigh),
                     slope_of(slope, column(rating_cell + 1).c_str())};
}

}  // namespace

std::vector<std::string> details_cells(const std::string& name, const CourseDetails& d) {
  // 7 + 18 = 25 cells, all empty to begin with, so whatever is not set below stays an empty cell.
  std::vector<std::string> cells(kFirstHole + kHoles);
  cells[0] = name;
  if (d.rating_tenths) cells[kRating] = tenths_text(*d.rating_tenths);
  if (d.slope) cells[kSlope] = std::to_string(*d.slope);
  // Only the rating's cell is paired with its nine; the slope goes into the cell after it.
  for (auto [cell, nine] : {std::pair{kFrontRating, &d.front}, std::pair{kBackRating, &d.back}}) {
    if (!*nine) continue;
    cells[(std::size_t)cell] = tenths_text((*nine)->rating_tenths);
    cells[(std::size_t)cell + 1] = std::to_string((*nine)->slope);
  }
  if (d.stroke_index)
    for (int hole = 0; hole < kHoles; hole++)
      cells[(std::size_t)(kFirstHole + hole)] = std::to_string((*d.stroke_index)[(std::size_t)hole]);
  return cells;
}

nlohmann::ordered_json details_object(const std::string& name, const CourseDetails& d) {
  using Json = nlohmann::ordered_json;
  // Built from the table's cells, so that the object and the row cannot differ in what is set or
  // how a rating is rounded.
  const std::vector<std::string> cells = details_cells(name, d);
  Json row;
  row["name"] = name;
  // Starts at 1 because the name, in cell 0, is already set as text and must not go through the
  // number conversion.
  for (std::size_t i = 1; i < cells.size(); i++) {
    const std::string& key = course_details_kind().stored[i].name;
    bool rating = i == kRating || i == kFrontRating || i == kBackRating;
    if (cells[i].empty())
      row[key] = nullptr;
    else if (rating)  // written from the tenths, so that 72.3 is not 72.29999
      row[key] = Json::parse(cells[i]);
    else
      row[key] = std::stoi(cells[i]);
  }
  return row;
}

// Needs a cell for every column, 25 in all, as they are indexed without a check of the size.
// Values are checked from left to right, so the first bad one is the one reported.
CourseDetails details_of_cells(const std::vector<std::string_view>& cells) {
  CourseDetails d;
  std::string rating(cells[kRating]), slope(cells[kSlope]);
  if (!rating.empty())
    d.rating_tenths = rating_tenths_of(rating, column(kRating).c_str(), kCourseLow, kCourseHigh);
  if (!slope.empty()) d.slope = slope_of(slope, column(kSlope).c_str());
  d.front = nine_of(cells, kFrontRating);
  d.back = nine_of(cells, kBackRating);
  std::string holes;
  int given = 0;
  for (int hole = 0; hole < kHoles; hole++) {
    std::string_view cell = cells[(std::size_t)(kFirstHole + hole)];
    given += !cell.empty();
    // Joins the cells into the comma-separated text that stroke_index_of takes, so that a row and
    // the command line pass the same checks.
    holes.append(hole ? "," : "").append(cell);
  }
  std::string what = column(kFirstHole) + ".." + column(kFirstHole + kHoles - 1);
  if (given > 0 && given < kHoles)
    throw Failure(
        2, what + ": " + std::to_string(given) +
               " of the 18 given: the stroke index gives each of the 18 holes one of 1 to 18, each once");
  // With no hole given the stroke index stays unset, and 1 to 17 were refused above, so only a
  // full set is parsed. Its errors name the whole range of columns, not the single cell.
  if (given == kHoles) d.stroke_index = stroke_index_of(holes, what.c_str());
  return d;
}

}  // namespace tevora
