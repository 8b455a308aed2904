// tevora course show and set (see course_command.h).
#include "tevora/course_command.h"

#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "golf/data/datafiles.h"
#include "tevora/codepage.h"
#include "tevora/course_details.h"
#include "tevora/data_folder.h"
#include "tevora/known_names.h"
#include "tevora/figures_command.h"

namespace tevora {

namespace {

// The first record of COURSE.DAT named `name` (UTF-8, from the command line). Throws Failure (exit
// code 1) when there is none, as the other commands refuse a course name.
coursetype find_course(const std::string& name) {
  std::string bytes = name_argument(name, sizeof(coursetype::coursename), "course");
  require_known_name(courses_kind(), "course", name, bytes);
  coursetype found = {};
  bool seen = false;
  DataFileScan courses(COURSE_FILE, sizeof(coursetype));
  courses.scan([&](const char* records, std::size_t count) {
    // The scan goes on to its end whatever is found, so `seen` turns the blocks after the match
    // into empty loops. It also makes the first of two records with the same name win.
    for (std::size_t i = 0; i < count && !seen; i++) {
      const coursetype* c = (const coursetype*)(records + i * sizeof(coursetype));
      if (field_equals_text(c->coursename, sizeof c->coursename, bytes.c_str())) {
        // The whole record is copied out, because the scan that hands over the blocks ends with
        // this function.
        found = *c;
        seen = true;
      }
    }
  });
  if (!seen) throw Failure(1, "course \"" + name + "\": not in " COURSE_FILE);  // gone meanwhile
  return found;
}

// Every key is written even when its value is unset: a default Json() is null, so a reader tells
// "not set" from a number without testing for the key.
nlohmann::ordered_json details_json(const CourseDetails& d) {
  using Json = nlohmann::ordered_json;
  Json out;
  // Ratings are kept as whole tenths and divided only here: 713 becomes 71.3.
  out["rating"] = d.rating_tenths ? Json(*d.rating_tenths / 10.0) : Json();
  out["slope"] = d.slope ? Json(*d.slope) : Json();
  out["stroke_index"] = d.stroke_index ? Json(*d.stroke_index) : Json();
  // `nine` points to an optional, so *nine asks whether the ratings are there and (*nine)->
  // reaches them.
  for (auto [key, nine] : {std::pair{"front", &d.front}, std::pair{"back", &d.back}})
    out[key] = *nine ? Json{{"rating", (*nine)->rating_tenths / 10.0}, {"slope", (*nine)->slope}} : Json();
  return out;
}

void print_details(const CourseDetails& d) {
  std::printf("details (%s):\n", COURSE_DETAILS_FILE);
  std::printf("  rating: %s\n", d.rating_tenths ? tenths_text(*d.rating_tenths).c_str() : "-");
  std::printf("  slope: %s\n", d.slope ? std::to_string(*d.slope).c_str() : "-");
  std::string si = "-";
  if (d.stroke_index) {
    si.clear();
    // The separator goes before every value but the first, as `si` is empty only then: 7, 11, 3
    // gives "7 11 3".
    for (int v : *d.stroke_index) si += (si.empty() ? "" : " ") + std::to_string(v);
  }
  std::printf("  stroke index: %s\n", si.c_str());
  for (auto [label, nine] : {std::pair{"front nine", &d.front}, std::pair{"back nine", &d.back}}) {
    if (*nine)
      std::printf("  %s: rating %s, slope %d\n", label, tenths_text((*nine)->rating_tenths).c_str(),
                  (*nine)->slope);
    else
      std::printf("  %s: -\n", label);
  }
}

// A nine's ratings from its two options, both or neither given.
std::optional<NineRatings> nine_of(const std::string& rating, const std::string& slope,
                                   const char* rating_option, const char* slope_option) {
  // An empty string counts as an option not given. With only a front slope the message reads
  // "--front-slope needs --front-rating", the given option first.
  if (rating.empty() && slope.empty()) return std::nullopt;
  if (rating.empty() || slope.empty())
    throw Failure(2, std::string(rating.empty() ? slope_option : rating_option) + " needs " +
                         (rating.empty() ? rating_option : slope_option) + ": a nine is rated by both");
  return NineRatings{rating_tenths_of(rating, rating_option, 200, 450), slope_of(slope, slope_option)};
}

}  // namespace

int run_course_show(const std::string& name, bool json) {
  coursetype c = find_course(name);
  // The details are looked up under the name as the record holds it, in the form field_text gives,
  // not under the words typed. run_course_set writes under the same form, so the two must change
  // together; a name field that is not clean text has its raw form as key.
  std::string key = field_text(c.coursename, sizeof c.coursename, false);
  CourseDetails d = read_course_details(key);
  std::string pars;
  nlohmann::ordered_json par_list = nlohmann::ordered_json::array();
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    // An empty par prints as "-" to keep the holes in their places, but goes into the JSON list as
    // an empty string.
    std::string par = field_text(course_par(&c, hole), PAR_FIELD_SIZE, true);
    pars += (hole ? " " : "") + (par.empty() ? std::string("-") : par);
    par_list.push_back(par);
  }
  // The stored figures stay texts, in the JSON too: a field that holds no whole number comes out
  // in its raw form instead of failing the command.
  std::string rating = field_text(c.courserating, sizeof c.courserating, true);
  std::string slope = field_text(c.courseslope, sizeof c.courseslope, true);
  std::string length = field_text(c.courselength, sizeof c.courselength, true);
  if (json) {
    nlohmann::ordered_json out;
    out["course"] = key;
    out["stored"] = {{"rating", rating}, {"slope", slope}, {"length", length}, {"pars", par_list}};
    out["details"] = details_json(d);
    // dump throws on a string that is not UTF-8; field_text returns UTF-8 whatever bytes the
    // record holds, so a damaged field can still be shown.
    std::printf("%s\n", out.dump(2).c_str());
    return 0;
  }
  std::printf("course: %s\n%s:\n  rating: %s\n  slope: %s\n  length: %s\n  pars: %s\n", key.c_str(),
              COURSE_FILE, rating.c_str(), slope.c_str(), length.c_str(), pars.c_str());
  print_details(d);
  return 0;
}

namespace {

// The change the options ask for, every value checked before anything is read or written.
CourseDetails change_of(const CourseSetOptions& o) {
  // Members left unset stand for options that were not given, which the test for an empty change
  // below relies on.
  CourseDetails change;
  if (!o.stroke_index.empty()) change.stroke_index = stroke_index_of(o.stroke_index);
  if (!o.rating.empty()) change.rating_tenths = rating_tenths_of(o.rating, "--rating", 400, 900);
  if (!o.slope.empty()) change.slope = slope_of(o.slope, "--slope");
  change.front = nine_of(o.front_rating, o.front_slope, "--front-rating", "--front-slope");
  change.back = nine_of(o.back_rating, o.back_slope, "--back-rating", "--back-slope");
  if (!change.stroke_index && !change.rating_tenths && !change.slope && !change.front && !change.back)
    throw Failure(2,
                  "course set: nothing to set (--stroke-index, --rating, --slope, --front-rating and "
                  "--front-slope, --back-rating and --back-slope)");
  return change;
}

}  // namespace

int run_course_set(const std::string& name, const CourseSetOptions& o) {
  CourseDetails change;
  // Only the option values are checked inside the try. A course that is not found fails outside it
  // and keeps its own exit code and message, and a bad value is told before COURSE.DAT is opened.
  try {
    change = change_of(o);
  } catch (const Failure& f) {  // the values are the command line's: told with its usage hint
    throw Failure(f.exit_code, f.what(), true);
  }
  coursetype c = find_course(name);
  write_course_details(field_text(c.coursename, sizeof c.coursename, false), change);
  return 0;
}

}  // namespace tevora
