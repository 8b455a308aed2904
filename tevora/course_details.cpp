// The course details side file (see course_details.h).
#include "tevora/course_details.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "doscalls_ext.h"
#include "golf/data/whole_file_rewrite.h"
#include "tevora/data_folder.h"

namespace tevora {

namespace {

using Json = nlohmann::ordered_json;

const char* const kFormat = "tevora course details";
const int kVersion = 1;

// The side file's document from its bytes: an empty document for no bytes. Throws Failure (exit
// code 2) with the reason when they are not a side file of a known version.
Json document_of(const std::string& bytes, std::vector<std::string>* twice = nullptr) {
  // A missing side file reaches the readers as no bytes, because DataFileScan reads it as empty.
  // They then find no courses, and a first write starts from this header.
  if (bytes.empty()) return Json{{"format", kFormat}, {"version", kVersion}, {"courses", Json::object()}};
  // The parse keeps the last of a course named twice; the names are noted as they come.
  std::string parent;
  std::set<std::string> seen;
  // The keys of the outermost object come at depth 1 and the course names at depth 2. The last
  // depth 1 key is kept in parent, so that only names under "courses" count and not the keys of
  // some other object at the same depth. Returning true keeps every value in the document.
  Json::parser_callback_t note_names = [&](int depth, Json::parse_event_t event, Json& parsed) {
    if (event != Json::parse_event_t::key || twice == nullptr) return true;
    const std::string& key = parsed.get_ref<const std::string&>();
    if (depth == 1) parent = key;
    if (depth == 2 && parent == "courses" && !seen.insert(key).second) twice->push_back(key);
    return true;
  };
  // The false turns off the parser's exceptions: malformed text gives a discarded value, which the
  // first test below turns into a Failure.
  Json doc = Json::parse(bytes, note_names, false);
  const char* why = nullptr;
  // The order matters: value() may only be asked of an object, so is_object() is tested before it,
  // and the later tests rely on both.
  if (doc.is_discarded())
    why = "not JSON";
  else if (!doc.is_object() || doc.value("format", "") != kFormat)
    why = "not a file of course details";
  else if (!doc.contains("version") || !doc["version"].is_number_integer() || doc["version"] != kVersion)
    why = "a version of the file this tevora does not know";
  else if (doc.contains("courses") && !doc["courses"].is_object())
    why = "its \"courses\" are not an object";
  if (why)
    throw Failure(2, std::string(COURSE_DETAILS_FILE) + ": cannot be read: " + why + "; it is left as it is");
  // Callers index and iterate "courses" without looking for it first, so a file without the key
  // gets an empty object here.
  if (!doc.contains("courses")) doc["courses"] = Json::object();
  return doc;
}

std::string file_bytes_of_side_file() {
  DataFileScan file(COURSE_DETAILS_FILE, 1);  // records of one byte: the file's bytes
  std::string bytes;
  bytes.reserve(file.file_bytes());
  file.scan([&](const char* records, std::size_t count) { bytes.append(records, count); });
  return bytes;
}

double tenths_value(int tenths) { return tenths / 10.0; }
// The cast cuts towards zero, so half a tenth is added first, away from zero: 72.34 gives 723.4,
// then 723.9, and is cut to 723. Without it a product just under 723 would become 722.
int value_tenths(const Json& v) { return (int)(v.get<double>() * 10.0 + (v.get<double>() < 0 ? -0.5 : 0.5)); }

// Reads leniently: a key that is absent or of the wrong type leaves its field unset and the rest
// of the course is still read. Numbers are taken as they stand; the ranges are checked where
// values come in as text.
CourseDetails details_from(const Json& course) {
  CourseDetails d;
  if (course.contains("rating") && course["rating"].is_number())
    d.rating_tenths = value_tenths(course["rating"]);
  if (course.contains("slope") && course["slope"].is_number_integer()) d.slope = course["slope"].get<int>();
  if (course.contains("stroke_index") && course["stroke_index"].is_array() &&
      course["stroke_index"].size() == 18) {
    std::array<int, 18> si{};
    bool numbers = true;  // a value of another type (a file edited by hand) counts as not set
    for (int hole = 0; hole < 18; hole++) {
      const Json& v = course["stroke_index"][hole];
      numbers = numbers && v.is_number_integer();
      // Once one entry is not an integer, numbers stays false and get<int>() is not called again,
      // since it would throw on a string, for example.
      si[hole] = numbers ? v.get<int>() : 0;
    }
    if (numbers) d.stroke_index = si;
  }
  // The pairs hold pointers into d, so one body fills either nine. A nine needs both its rating
  // and its slope; with only one of them it stays unset.
  for (auto [key, nine] : {std::pair{"front", &d.front}, std::pair{"back", &d.back}}) {
    if (!course.contains(key) || !course[key].is_object()) continue;
    const Json& n = course[key];
    if (n.contains("rating") && n["rating"].is_number() && n.contains("slope") &&
        n["slope"].is_number_integer())
      *nine = NineRatings{value_tenths(n["rating"]), n["slope"].get<int>()};
  }
  return d;
}

// Merges into the course in place: a field the change leaves empty keeps its old value, and keys
// not named here are not touched.
void apply(const CourseDetails& change, Json* course) {
  // Indexing a new course name gives null, which becomes an object here before any key is set.
  if (!course->is_object()) *course = Json::object();
  if (change.rating_tenths) (*course)["rating"] = tenths_value(*change.rating_tenths);
  if (change.slope) (*course)["slope"] = *change.slope;
  if (change.stroke_index) (*course)["stroke_index"] = *change.stroke_index;
  for (auto [key, nine] : {std::pair{"front", &change.front}, std::pair{"back", &change.back}}) {
    if (!*nine) continue;
    Json& n = (*course)[key];
    if (!n.is_object()) n = Json::object();
    n["rating"] = tenths_value((*nine)->rating_tenths);
    n["slope"] = (*nine)->slope;
  }
}

// The rewrite's step: the new side file from the old one.
struct Rewrite {
  // Only a reference, so the caller's list must outlive the rewrite; write_course_details keeps
  // both within one call.
  const std::vector<std::pair<std::string, CourseDetails>>& changes;
  std::string made;
  std::string failure;  // why the old file could not be read, when it could not
};

// The step given to rewrite_whole_file. All changes go into one document before any bytes are
// handed back, so several courses are set together. The new bytes live in Rewrite::made and not in
// a local, because they are used after this returns.
APIRET make_side_file(const BYTE* old_bytes, ULONG old_size, BOOL, void* context, const BYTE** new_bytes,
                      ULONG* new_size) {
  Rewrite* r = (Rewrite*)context;
  try {
    Json doc = document_of(std::string((const char*)old_bytes, old_size));
    for (const auto& [name, change] : r->changes) apply(change, &doc["courses"][name]);
    r->made = doc.dump(2) + "\n";
  } catch (const Failure& f) {
    // The return code cannot carry the reason, so the text is kept for write_course_details to
    // throw once the rewrite has returned.
    r->failure = f.what();
    return ERROR_INVALID_DATA;
  }
  *new_bytes = (const BYTE*)r->made.data();
  *new_size = (ULONG)r->made.size();
  return NO_ERROR;
}

}  // namespace

// The name is looked up with contains() first, since indexing a const object by an absent key is
// not allowed.
CourseDetails read_course_details(const std::string& name) {
  Json doc = document_of(file_bytes_of_side_file());
  const Json& courses = doc["courses"];
  return courses.contains(name) ? details_from(courses[name]) : CourseDetails{};
}

std::vector<std::pair<std::string, CourseDetails>> all_course_details() {
  Json doc = document_of(file_bytes_of_side_file());
  std::vector<std::pair<std::string, CourseDetails>> all;
  for (const auto& [name, details] : doc["courses"].items()) all.emplace_back(name, details_from(details));
  return all;
}

std::vector<std::string> course_details_names(std::vector<std::string>* twice) {
  Json doc = document_of(file_bytes_of_side_file(), twice);
  std::vector<std::string> names;
  for (const auto& [name, details] : doc["courses"].items()) names.push_back(name);
  return names;
}

void write_course_details(const std::string& name, const CourseDetails& change) {
  write_course_details({{name, change}});
}

void write_course_details(const std::vector<std::pair<std::string, CourseDetails>>& changes) {
  Rewrite r{changes, {}, {}};
  APIRET rc = rewrite_whole_file(COURSE_DETAILS_FILE, COURSE_DETAILS_BACKUP, make_side_file, &r);
  // Looked at before rc: a refused old file has its exact reason here, while rc would only give
  // the general ERROR_INVALID_DATA.
  if (!r.failure.empty()) throw Failure(2, r.failure);
  if (rc != NO_ERROR) fail_on_file(COURSE_DETAILS_FILE, "not changed, it is as it was", rc, false);
}

std::string tenths_text(int tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Works on the text in whole tenths, without floating point: "72.3" gives 72 * 10 + 3 = 723 and
// "72" gives 720. "72." and "72.35" are refused, as exactly one digit must follow a point. Both
// limits are themselves allowed.
int rating_tenths_of(const std::string& text, const char* what, int low_tenths, int high_tenths) {
  // Whole digits, then at most one decimal after a point: "72", "72.3".
  std::size_t point = text.find('.');
  std::string whole = text.substr(0, point),
              tenth = point == std::string::npos ? "0" : text.substr(point + 1);
  // True for an empty text as well, so the emptiness of the whole part is tested on its own.
  auto digits = [](const std::string& t) { return t.find_first_not_of("0123456789") == std::string::npos; };
  bool number = !whole.empty() && whole.size() <= 3 && tenth.size() == 1 && digits(whole) && digits(tenth);
  int tenths = number ? std::stoi(whole) * 10 + (tenth[0] - '0') : 0;
  if (!number || tenths < low_tenths || tenths > high_tenths)
    throw Failure(2, std::string(what) + " " + text + ": a rating is a number from " +
                         tenths_text(low_tenths) + " to " + tenths_text(high_tenths) +
                         ", to a tenth at most");
  return tenths;
}

int slope_of(const std::string& text, const char* what) {
  // At most three digits pass, so std::stoi can neither throw nor overflow; a sign or a space is
  // refused too.
  bool digits =
      !text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos;
  int slope = digits ? std::stoi(text) : 0;
  if (!digits || slope < 55 || slope > 155)
    throw Failure(2, std::string(what) + " " + text + ": a slope rating is a whole number from 55 to 155");
  return slope;
}

std::array<int, 18> stroke_index_of(const std::string& text, const char* what) {
  std::array<int, 18> si{};
  // Indexed by the value itself, 1 to 18, so entry 0 is unused.
  bool seen[19] = {};
  std::size_t at = 0;
  int holes = 0;
  auto fail = [&](const std::string& why) {
    throw Failure(2, std::string(what) + " " + text + ": " + why +
                         " (the stroke index gives each of the 18 holes one of "
                         "1 to 18, each once)");
  };
  // The <= lets an empty part at the end be seen: "1,2," and an empty text both reach the digits
  // test and are refused.
  while (at <= text.size()) {
    std::size_t comma = text.find(',', at);
    std::string part = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    bool digits =
        !part.empty() && part.size() <= 2 && part.find_first_not_of("0123456789") == std::string::npos;
    int value = digits ? std::stoi(part) : 0;
    if (!digits || value < 1 || value > 18) fail("\"" + part + "\" is not a number from 1 to 18");
    // Tested before the write to si, which has 18 places, and before the test for a repeat: a
    // nineteenth number has to repeat one, and the count is the clearer reason.
    if (holes == 18) fail("more than 18 numbers");
    if (seen[value]) fail(std::to_string(value) + " is given twice");
    seen[value] = true;
    si[(std::size_t)holes++] = value;
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  // Eighteen different values from 1 to 18 use each exactly once, so the count is all that is left
  // to check.
  if (holes != 18) fail(std::to_string(holes) + " numbers, not 18");
  return si;
}

}  // namespace tevora
