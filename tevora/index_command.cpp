// tevora index (see figures_command.h and handicap_index.h): the index now, or after each round,
// said to be unofficial on every output.
#include <cstdio>
#include <nlohmann/json.hpp>

#include "tevora/data_folder.h"
#include "tevora/figures_command.h"
#include "tevora/handicap_index.h"
#include "tevora/known_names.h"
#include "tevora/record_kinds.h"

namespace tevora {

namespace {

using Json = nlohmann::ordered_json;

const char kNote[] = "an unofficial estimate from the stored rounds, not a World Handicap System index";

// Figures are held as whole tenths and divided only when written: 123 becomes 12.3.
double tenths(long value) { return (double)value / 10.0; }

// Without a figure the JSON gets null and `value` is not looked at, so a missing index cannot be
// taken for an index of 0.0.
Json index_or_null(bool has, long value) { return has ? Json(tenths(value)) : Json(); }

// The ordered JSON type keeps keys as inserted, so the unofficial mark and the note come before
// any figure.
Json head(const std::string& golfer) {
  return Json{{"unofficial", true}, {"note", kNote}, {"golfer", golfer}};
}

// One step as the JSON of both outputs gives it.
Json step_json(const IndexHistory& h, const IndexStep& s) {
  // Records are numbered from 0 in the step and from 1 in the output. `s.course` is a place in
  // `h.course_names`, so the step must come from this same history.
  return Json{{"record", s.record + 1},
              {"date", step_date(s)},
              {"day", day_text(s.day)},
              {"course", h.course_names[s.course]},
              {"adjusted_gross", s.adjusted_gross},
              {"differential", tenths(s.differential_tenths)},
              {"reduction", tenths(s.reduction_tenths)},
              {"estimate", s.estimate}};
}

Json json_index(const std::string& golfer, const IndexHistory& h) {
  Json out = head(golfer);
  out["index"] = index_or_null(h.has_index, h.index_tenths);
  // With no index, this count and the adjustment are written as zero, whatever the history holds
  // in them.
  out["lowest_used"] = h.has_index ? h.used : 0;
  out["adjustment"] = h.has_index ? tenths(h.adjustment_tenths) : 0.0;
  out["low_index"] = index_or_null(h.has_low, h.low_tenths);
  // The emptiness test must come first: back() of an empty vector is undefined.
  out["applied"] = h.steps.empty() ? "" : applied_text(h.steps.back().applied);
  out["rounds_left_out"] = h.left_out;
  out["rounds_without_day"] = h.without_day;
  // `list` refers into `out`, whose ordered keys lie in a vector. Adding another key to `out`
  // could move them and leave the reference dangling, so this key comes last.
  Json& list = out["differentials"] = Json::array();
  for (const IndexStep& s : h.steps) list.push_back(step_json(h, s));
  return out;
}

Json json_history(const std::string& golfer, const IndexHistory& h) {
  Json out = head(golfer);
  out["rounds_left_out"] = h.left_out;
  out["rounds_without_day"] = h.without_day;
  Json& list = out["history"] = Json::array();
  for (const IndexStep& s : h.steps) {
    Json step = step_json(h, s);
    // The index before and after the round stand side by side; either is null while there is none.
    step["index_before"] = index_or_null(s.has_index_before, s.index_before_tenths);
    step["index"] = index_or_null(s.has_index, s.index_tenths);
    step["applied"] = applied_text(s.applied);
    list.push_back(step);
  }
  return out;
}

std::string rounds_text(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " round" : " rounds");
}

std::string left_out_text(const IndexHistory& h) {
  return "left out: " + rounds_text(h.left_out) + " that gave no differential, " +
         rounds_text(h.without_day) + " without a real date";
}

void print_index(const IndexHistory& h) {
  if (!h.has_index) {
    std::printf(
        "No handicap index (unofficial estimate): %zu score differentials, at least 3 are needed; %s\n",
        h.steps.size(), left_out_text(h).c_str());
    return;
  }
  std::printf("Handicap index %s (unofficial estimate, not a World Handicap System index)\n",
              index_text(h.index_tenths).c_str());
  // At most 20 differentials are looked at: 25 steps give "most recent 20 of 25", 12 steps give
  // "most recent 12 of 12".
  std::printf("unofficial: the lowest %zu of the most recent %zu of %zu score differentials", h.used,
              std::min<std::size_t>(h.steps.size(), 20), h.steps.size());
  // The adjustment keeps its sign, so -10 tenths prints as "adjusted by -1.0"; zero is not
  // mentioned.
  if (h.adjustment_tenths != 0) std::printf(", adjusted by %.1f", tenths(h.adjustment_tenths));
  std::printf("; %s\n", left_out_text(h).c_str());
  if (h.has_low)
    std::printf("unofficial: Low Handicap Index %s%s%s\n", index_text(h.low_tenths).c_str(),
                h.steps.back().applied == 0 ? "" : "; the last round: ",
                applied_text(h.steps.back().applied).c_str());
}

void print_history(const std::string& golfer, const IndexHistory& h) {
  std::printf("Handicap index of %s after each round, in date order (unofficial estimate)\n", golfer.c_str());
  std::printf("%-10s  %-20s  %8s  %6s  %5s  %s\n", "Date", "Course", "Adjusted", "Diff.", "Index", "Applied");
  bool estimates = false;
  for (const IndexStep& s : h.steps) {
    // Rounds played before there is an index show a dash in that column.
    std::string index = s.has_index ? index_text(s.index_tenths) : "-";
    char row[256];
    // The differential's five places and its mark together fill the six of the "Diff." heading.
    // Widths are minimums counted in bytes, so a longer course name pushes the rest of its row
    // right; snprintf cuts a row at 255 bytes.
    std::snprintf(row, sizeof row, "%-10s  %-20s  %8d  %5.1f%c  %5s  %s", day_text(s.day).c_str(),
                  h.course_names[s.course].c_str(), s.adjusted_gross, tenths(s.differential_tenths),
                  s.estimate ? '*' : ' ', index.c_str(), applied_text(s.applied).c_str());
    std::string line = row;
    line.erase(line.find_last_not_of(' ') + 1);  // no spaces at the end when nothing applied
    std::printf("%s\n", line.c_str());
    // Remembers whether any row carries the star, so that its footnote is printed only when
    // needed.
    estimates = estimates || s.estimate;
  }
  if (estimates)
    std::printf(
        "* estimate: the course has no stroke index, and spreading the strokes evenly changed the "
        "score\n");
  std::printf("unofficial: %s\n", left_out_text(h).c_str());
}

}  // namespace

int run_index(const std::string& golfer, bool json, bool history) {
  // `name` is the form used for look-ups, while `golfer`, as given, is what the outputs show.
  std::string name = name_argument(golfer, sizeof(roundstype::name), "golfer");
  require_known_name(golfers_kind(), "golfer", golfer, name);
  warn_if_short(courses_kind().file, courses_kind().record_size);  // the rounds' scan says its own
  IndexHistory h = index_history(name);
  if (history) {
    if (json)
      std::printf("%s\n", json_history(golfer, h).dump(2).c_str());
    else
      print_history(golfer, h);
    // A history succeeds even when it has no rounds or never reaches an index.
    return 0;
  }
  if (json)
    std::printf("%s\n", json_index(golfer, h).dump(2).c_str());
  else
    print_index(h);
  // Without a history, exit code 1 tells a script that there is no index yet, in JSON as in text.
  return h.has_index ? 0 : 1;
}

}  // namespace tevora
