// The course details: what a course has that COURSE.DAT cannot hold (a rating to a tenth, the
// stroke index of each hole, the ratings of each nine), kept per course name in the side file
// course-details.json beside COURSE.DAT. The score keeper never reads it, and COURSE.DAT never
// changes for it. The file, version 1 (JSON, UTF-8):
//
//   {
//     "format": "tevora course details",
//     "version": 1,
//     "courses": {
//       "Lakeside": {
//         "rating": 72.3,                                // course rating, to a tenth
//         "slope": 131,                                  // slope rating, 55 to 155
//         "stroke_index": [7, 15, 3, ...],               // of holes 1 to 18: 1 to 18, each once
//         "front": {"rating": 36.1, "slope": 128},       // the front nine's ratings
//         "back": {"rating": 36.2, "slope": 134}         // the back nine's
//       }
//     }
//   }
//
// A course's name is its text as export writes it. Every key of a course may be left out. Keys
// this program does not know are kept as they are when it rewrites the file, which it does as the
// data files are rewritten: whole or not at all, held against a second writer, the previous file
// kept as course-details.bak.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#define COURSE_DETAILS_FILE   "course-details.json"
#define COURSE_DETAILS_BACKUP "course-details.bak"

namespace tevora {

// A nine's ratings.
struct NineRatings {
  int rating_tenths = 0, slope = 0;
};

// The details of one course; what is not set is empty.
struct CourseDetails {
  std::optional<int> rating_tenths, slope;
  std::optional<std::array<int, 18>> stroke_index;
  std::optional<NineRatings> front, back;
};

// The details of the course named `name` (its text as export writes it) in the side file of the
// current folder; none when the file or the course is not there. Throws Failure (exit code 2)
// naming the file and the reason when it cannot be read or is not a side file of a version known.
CourseDetails read_course_details(const std::string& name);

// The details of every course the side file of the current folder names, in its order (none
// when it is not there). Throws Failure as read_course_details does.
std::vector<std::pair<std::string, CourseDetails>> all_course_details();

// The course names the side file of the current folder gives details of, in its order (none when
// it is not there), and in *twice each name it gives more than once (a file edited by hand; the
// last counts). Throws Failure as read_course_details does.
std::vector<std::string> course_details_names(std::vector<std::string>* twice);

// Sets what `change` sets for the course `name` in the side file (made when missing), keeping
// everything else. Throws Failure (exit code 2) when the file cannot be read (it is then left as it
// is) or written (it is then as it was).
void write_course_details(const std::string& name, const CourseDetails& change);
// The same for several courses, in one rewrite: all of them or none.
void write_course_details(const std::vector<std::pair<std::string, CourseDetails>>& changes);

// A rating in tenths as it is written: "72.3".
std::string tenths_text(int tenths);

// The values as the command line and the side file give them. Each throws Failure (exit code 2)
// naming `what` (the option) and saying why when the text is not such a value.
int rating_tenths_of(const std::string& text, const char* what, int low_tenths, int high_tenths);
int slope_of(const std::string& text, const char* what);
std::array<int, 18> stroke_index_of(const std::string& text, const char* what = "--stroke-index");

}  // namespace tevora
