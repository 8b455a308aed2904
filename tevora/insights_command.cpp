// tevora insights (see insights.h): the figures as JSON for scripts (numbers unrounded, null for
// no value) and as text for a person (rounded, "-" for no value).
#include <cstdio>
#include <utility>

#include "golf/data/records.h"
#include "tevora/figures_command.h"
#include "tevora/insights.h"

namespace tevora {

namespace {

using Json = nlohmann::ordered_json;

// Works for the whole-number and the fractional figures alike; a default-constructed Json is null,
// so a missing value stays distinct from a real 0.
template <typename T>
Json value_or_null(const std::optional<T>& value) {
  return value ? Json(*value) : Json();
}

// The mix's bins with their keys and their words, in order.
std::vector<std::pair<const char*, std::size_t>> mix_bins(const MixCounts& m) {
  // This order is the order of the JSON keys and must match the words table in scoring_text, which
  // is paired with the bins by position alone. A bin added or moved here needs the same change
  // there.
  return {{"eagle_or_better", m.eagle_or_better},
          {"birdie", m.birdie},
          {"par", m.par},
          {"bogey", m.bogey},
          {"double_bogey", m.double_bogey},
          {"triple_or_worse", m.triple_or_worse}};
}

std::optional<double> share(std::size_t part, std::size_t whole) {
  return whole == 0 ? std::nullopt : std::optional<double>(100.0 * (double)part / (double)whole);
}

Json holes_json(const Insights& in) {
  // Starts as an explicit array so that a course without hole figures gives [] and not null.
  Json list = Json::array();
  for (const HoleFigures& h : in.holes)
    list.push_back({{"hole", h.hole},
                    {"par", h.par},
                    {"average", value_or_null(h.average)},
                    {"average_over_par", value_or_null(h.average_over_par)},
                    {"scored", h.scored}});
  return list;
}

// A value rounded to `decimals` for the text, "-" for none; `sign`: a + before a value above 0.
std::string shown(const std::optional<double>& value, int decimals, bool sign = false) {
  if (!value) return "-";
  char text[64];
  // The * takes its precision from `decimals`. With `sign` and two decimals, 0.5 becomes +0.50,
  // -0.25 becomes -0.25 and an exact 0 becomes +0.00.
  std::snprintf(text, sizeof text, sign ? "%+.*f" : "%.*f", decimals, *value);
  return text;
}

// Expects a value already scaled to 0 to 100, not a fraction. The test here keeps the unit off a
// missing value, which would otherwise read "- %".
std::string shown_percent(const std::optional<double>& value) { return value ? shown(value, 1) + " %" : "-"; }

// Appends a line of the text: the label in a column of its own, then the value.
void line(std::string* text, const std::string& label, const std::string& value) {
  char row[160];
  // Labels are padded to 42 columns so the values line up; a longer label pushes its value to the
  // right. A row is cut at 159 characters, its newline included, so labels and values must stay
  // short.
  std::snprintf(row, sizeof row, "  %-42s %s\n", label.c_str(), value.c_str());
  *text += row;
}

// The average on holes of a par, and against the par.
std::string par_average(const std::optional<double>& average, const std::optional<double>& over_par) {
  // `average` alone decides whether there is a figure. An average of 3.5 on par 3s gives "3.50
  // (+0.50)".
  return average ? shown(average, 2) + " (" + shown(over_par, 2, true) + ")" : "-";
}

void scoring_text(const Insights& in, std::string* text) {
  *text += "Scoring\n";
  line(text, "Average 18-hole total", shown(in.average_total, 2));
  line(text, "Average front nine", shown(in.average_front, 2));
  line(text, "Average back nine", shown(in.average_back, 2));
  line(text, "Average nine-hole total", shown(in.nine_hole_average, 2));
  line(text, "Average on par 3s (against par)", par_average(in.par3_average, in.par3_over_par));
  line(text, "Average on par 4s (against par)", par_average(in.par4_average, in.par4_over_par));
  line(text, "Average on par 5s (against par)", par_average(in.par5_average, in.par5_over_par));
  line(text, "Standard deviation of 18-hole totals", shown(in.total_stddev, 2));
  *text += "Score mix (" + std::to_string(in.mix_holes) + " holes)\n";
  // One word per bin, in the order of mix_bins; the loop below steps through both together.
  static const char* const words[] = {"Eagle or better", "Birdie",       "Par",
                                      "Bogey",           "Double bogey", "Triple bogey or worse"};
  std::size_t i = 0;
  for (const auto& [key, count] : mix_bins(in.mix))
    line(text, words[i++], std::to_string(count) + " (" + shown_percent(share(count, in.mix_holes)) + ")");
}

void putting_text(const Insights& in, std::string* text) {
  *text += "Putting\n";
  line(text, "Putts per round", shown(in.putts_per_round, 2));
  line(text, "Putts per hole", shown(in.putts_per_hole, 2));
  line(text, "One-putts", shown_percent(in.one_putt_percent));
  line(text, "Three-putts or more", shown_percent(in.three_putt_percent));
  *text += "Greens (derived from putts: score - putts <= par - 2) and recoveries\n";
  line(text, "Greens in regulation (derived)", shown_percent(in.gir_percent));
  line(text, "Putts per green in regulation (derived)", shown(in.putts_per_gir, 2));
  line(text, "Scrambling (derived)", shown_percent(in.scrambling_percent));
  line(text, "Bounce-back", shown_percent(in.bounce_back_percent));
  *text += "Stableford points per round\n";
  line(text, "Gross", shown(in.stableford_gross_average, 2));
  line(text, "Net", shown(in.stableford_net_average, 2));
}

void holes_text(const Insights& in, std::string* text) {
  *text += "Holes of " + in.holes_course + "\n  Hole  Par  Average  Against par  Scores\n";
  for (const HoleFigures& h : in.holes) {
    char row[100];
    // The widths repeat those of the heading above, so a change to one needs the other. The
    // strings made by shown live until the call ends, so their c_str pointers hold while the row
    // is written.
    std::snprintf(row, sizeof row, "  %4d  %3d  %7s  %11s  %6zu\n", h.hole, h.par,
                  shown(h.average, 2).c_str(), shown(h.average_over_par, 2, true).c_str(), h.scored);
    *text += row;
  }
  auto hole = [](const std::optional<int>& h) { return h ? std::to_string(*h) : std::string("-"); };
  *text +=
      "Best hole " + hole(in.best_hole) + ", worst hole " + hole(in.worst_hole) + " (average against par)\n";
}

}  // namespace

std::string insights_text(const Insights& in) {
  std::string text =
      "Insights of " + in.golfer + (in.holes_course.empty() ? "" : " at " + in.holes_course) + "\n";
  text += "Rounds: " + std::to_string(in.rounds) + " of 18 holes, " + std::to_string(in.nine_hole_rounds) +
          " of nine holes\n";
  scoring_text(in, &text);
  putting_text(in, &text);
  // An empty holes_course means there is no course to show holes for, and the whole table is
  // dropped, as is the " at ..." of the title.
  if (!in.holes_course.empty()) holes_text(in, &text);
  // This note and the next appear only when rounds were affected; the JSON gives both counts even
  // when they are 0.
  if (in.undated_left_out > 0)
    text +=
        "Left out by the date filter: " + std::to_string(in.undated_left_out) + " rounds of no real day\n";
  if (in.rounds_without_course > 0)
    text += "Rounds on a course COURSE.DAT does not hold (no figure of par counts them): " +
            std::to_string(in.rounds_without_course) + "\n";
  return text;
}

int run_insights(const std::string& golfer, InsightsFilter filter, bool json) {
  std::string golfer_field = name_argument(golfer, sizeof(roundstype::name), "golfer");
  // An empty course stands for every course, so only a given name is converted to its field text.
  if (!filter.course.empty())
    filter.course = name_argument(filter.course, sizeof(roundstype::coursename), "course");
  // With most_played_holes left at false, figures per hole come only with a course in the filter.
  // All is computed before anything is printed, so a Failure thrown here leaves standard output
  // empty.
  Insights in = compute_insights(golfer_field, filter);
  // dump(2) indents by two spaces and throws on text that is not valid UTF-8, so the names in the
  // result must already be converted.
  if (json)
    std::printf("%s\n", insights_json(in).dump(2).c_str());
  else
    std::fputs(insights_text(in).c_str(), stdout);
  return 0;
}

Json insights_json(const Insights& in) {
  // An ordered_json keeps its keys in the order they are first assigned, so the statements below
  // set the order of the output.
  Json out;
  out["golfer"] = in.golfer;
  // The key is present even without a course, as null; "holes", "best_hole" and "worst_hole" are
  // then left out altogether.
  out["course"] = in.holes_course.empty() ? Json() : Json(in.holes_course);
  out["rounds"] = in.rounds;
  out["nine_hole_rounds"] = in.nine_hole_rounds;
  out["average_total"] = value_or_null(in.average_total);
  out["average_front"] = value_or_null(in.average_front);
  out["average_back"] = value_or_null(in.average_back);
  out["par3_average"] = value_or_null(in.par3_average);
  out["par4_average"] = value_or_null(in.par4_average);
  out["par5_average"] = value_or_null(in.par5_average);
  out["total_stddev"] = value_or_null(in.total_stddev);
  // The reference points into the storage of `out`, which may move when another key is added. Fill
  // the mix before the next assignment to `out`.
  Json& mix = out["mix"] = Json::object();
  for (const auto& [key, count] : mix_bins(in.mix)) mix[key] = count;
  out["putts_per_round"] = value_or_null(in.putts_per_round);
  out["putts_per_hole"] = value_or_null(in.putts_per_hole);
  out["one_putt_percent"] = value_or_null(in.one_putt_percent);
  out["three_putt_percent"] = value_or_null(in.three_putt_percent);
  out["gir_percent"] = value_or_null(in.gir_percent);
  out["putts_per_gir"] = value_or_null(in.putts_per_gir);
  out["scrambling_percent"] = value_or_null(in.scrambling_percent);
  out["bounce_back_percent"] = value_or_null(in.bounce_back_percent);
  out["stableford_gross_average"] = value_or_null(in.stableford_gross_average);
  out["stableford_net_average"] = value_or_null(in.stableford_net_average);
  if (!in.holes_course.empty()) out["holes"] = holes_json(in);
  // More than the figures scripts rely on.
  out["gir_derived"] = "greens in regulation derived from putts: score - putts <= par - 2";
  out["nine_hole_average"] = value_or_null(in.nine_hole_average);
  out["par3_over_par"] = value_or_null(in.par3_over_par);
  out["par4_over_par"] = value_or_null(in.par4_over_par);
  out["par5_over_par"] = value_or_null(in.par5_over_par);
  out["mix_holes"] = in.mix_holes;
  // As with the counts above, this reference must not be used once `out` gets another key. Each
  // bin is null when no hole was counted.
  Json& mix_percent = out["mix_percent"] = Json::object();
  for (const auto& [key, count] : mix_bins(in.mix))
    mix_percent[key] = value_or_null(share(count, in.mix_holes));
  if (!in.holes_course.empty()) {
    // Within a chosen course these may still be null, when no hole has a best or worst.
    out["best_hole"] = value_or_null(in.best_hole);
    out["worst_hole"] = value_or_null(in.worst_hole);
  }
  out["undated_left_out"] = in.undated_left_out;
  out["rounds_without_course"] = in.rounds_without_course;
  return out;
}

}  // namespace tevora
