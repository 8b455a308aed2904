// The charts and tables of tevora report and tevora plot (see report_charts.h). A table beside a
// line chart lists the rounds the line is drawn through, so a report of any number of rounds
// keeps a few hundred rows.
#include "tevora/report_charts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "tevora/handicap_index.h"
#include "tevora/svg_chart.h"

namespace tevora {

namespace {

// Turns the figures of a ReportData into the SVG charts and table rows of the report, without
// changing them. For totals and putts, round_series first filters the cards into dated points, and
// the same series feeds both the drawing and the table beside it. The functions ending in _svg
// build one chart with its description in words; those ending in _chart pair that drawing with a
// table. plot_svg hands out a single drawing, while report_page gathers the summary, the tables
// and four charts. The order of round_list and index is relied on throughout: first and last
// entries are taken as earliest and latest.
const char kTotalsColour[] = "#1f5fa8", kIndexColour[] = "#c25400", kPuttsColour[] = "#6a3d9a",
           kMixColour[] = "#2e7d32", kHolesColour[] = "#1f5fa8";

// An absent value becomes "-", so that nothing to count can be told from a real zero.
std::string figure(const std::optional<double>& v, int decimals) {
  return v ? fixed_number(*v, decimals) : std::string("-");
}

// The value is already in per cent, not a fraction: 40 is written 40.0%, with no scaling here.
std::string percent(const std::optional<double>& v) {
  return v ? fixed_number(*v, 1) + "%" : std::string("-");
}

// A value against par: "+" before a value above nothing.
std::string against(const std::optional<double>& v, int decimals) {
  if (!v) return "-";
  std::string text = fixed_number(*v, decimals);
  // The sign is chosen from the rounded text, not from the value: 0.25 at two decimals becomes
  // +0.25, while a value that rounds to 0.00 has no character other than zeros and the point, and
  // so gets no plus. A negative value brings its own minus.
  return text[0] != '-' && text.find_first_not_of("0.") != std::string::npos ? "+" + text : text;
}

// A value of one of the kept 18-hole rounds (its total, its putts) over the days.
struct RoundSeries {
  // Pointers into the round_list of the Insights the series was made from, which must therefore
  // outlive the series and stay unchanged. The entries match points index for index, so one
  // position serves both vectors.
  std::vector<const RoundFigures*> rounds;  // those of a real day with the value, in date order
  std::vector<DayPoint> points;             // their days and values
  std::size_t undated = 0;                  // rounds with the value but no real day: not drawn
};

// The member pointer picks the figure, total or putts, so both charts share one filter. Rounds
// keep the order of round_list; nothing is sorted here.
RoundSeries round_series(const Insights& f, std::optional<int> RoundFigures::*value) {
  RoundSeries s;
  s.rounds.reserve(f.round_list.size());
  s.points.reserve(f.round_list.size());
  for (const RoundFigures& r : f.round_list) {
    // Nine-hole cards and cards without the figure drop out before the day is looked at, so they
    // do not add to undated either.
    if (r.nine_hole || !(r.*value)) continue;
    // Day 0 marks a round whose date names no real day. It has no place on a time axis, so it is
    // counted for the description instead of drawn.
    if (r.day == 0) {
      s.undated++;
      continue;
    }
    s.rounds.push_back(&r);
    // The inner expression selects the optional and the star in front reads it, which is allowed
    // because the test above has passed over empty ones.
    s.points.push_back({r.day, (double)*(r.*value)});
  }
  return s;
}

// Points with day 0 are dropped without being counted, so the descriptions of the index give no
// number of undated entries.
std::vector<DayPoint> index_points(const ReportData& data) {
  std::vector<DayPoint> points;
  points.reserve(data.index.size());
  for (const IndexPoint& p : data.index)
    if (p.day != 0) points.push_back({p.day, p.index});
  return points;
}

// Has the signature span_words takes for its text argument, as index_words does, so each chart can
// choose how its lowest and highest are written.
std::string whole(double v) { return fixed_number(v, 0); }

// An index (a figure in tenths, as the history gives it) as golfers write it.
std::string index_words(double v) { return index_text(std::lround(v * 10)); }

// "from 2021-04-03 to 2024-09-30, lowest 71, highest 98." of a series with points, each value
// written by `text`.
std::string span_words(const std::vector<DayPoint>& points, std::string (*text)(double)) {
  // The points must not be empty: the iterators found here, and front and back below, are read
  // without a check. The callers test for an empty series first and write a plain full stop
  // instead.
  auto [low, high] = std::minmax_element(
      points.begin(), points.end(), [](const DayPoint& a, const DayPoint& b) { return a.value < b.value; });
  // The dates come from the two ends and the extremes from the search, so the points have to be in
  // date order for "from" and "to" to be true.
  return "from " + day_text(points.front().day) + " to " + day_text(points.back().day) + ", lowest " +
         text(low->value) + ", highest " + text(high->value) + ".";
}

// The leading space lets the sentence be appended straight after a full stop; with nothing undated
// the result is empty and the description stays as it was.
std::string undated_words(std::size_t undated) {
  return undated == 0 ? "" : " " + std::to_string(undated) + " rounds of no real date are not drawn.";
}

// The totals series comes from the caller, so that totals_chart can draw and tabulate the same one
// without filtering the rounds twice.
std::string totals_svg(const ReportData& data, const RoundSeries& totals, bool standalone) {
  std::vector<DayPoint> index = index_points(data);
  LineChart chart{"totals", "18-hole totals and handicap index", "", "Total strokes", "Handicap index", {}};
  chart.desc = "The totals of " + std::to_string(totals.points.size()) + " 18-hole rounds over time";
  // The sentence begun above is left open: it ends here with a bare full stop, or with the span,
  // which brings its own.
  chart.desc += totals.points.empty() ? "." : ", " + span_words(totals.points, whole);
  if (!index.empty())
    chart.desc += " The handicap index after each round (an unofficial estimate), on the right-hand scale, " +
                  span_words(index, index_words);
  chart.desc += undated_words(totals.undated);
  chart.series.push_back({"18-hole total", kTotalsColour, totals.points, false, 0});
  // The index points are moved away, so this has to stay after the description, which reads them.
  // Without any index the chart carries the totals alone.
  if (!index.empty()) chart.series.push_back({"Handicap index", kIndexColour, std::move(index), true, 1});
  return line_chart_svg(chart, standalone);
}

std::string putts_svg(const RoundSeries& putts, bool standalone) {
  LineChart chart{"putts", "Putts per round", "", "Putts", "", {}};
  chart.desc = "The putts of " + std::to_string(putts.points.size()) + " 18-hole rounds over time";
  chart.desc +=
      (putts.points.empty() ? "." : ", " + span_words(putts.points, whole)) + undated_words(putts.undated);
  chart.series.push_back({"Putts", kPuttsColour, putts.points, false, 0});
  return line_chart_svg(chart, standalone);
}

std::string index_svg(const ReportData& data, bool standalone) {
  std::vector<DayPoint> index = index_points(data);
  LineChart chart{"index", "Handicap index", "", "Handicap index", "", {}};
  chart.desc =
      "The handicap index (an unofficial estimate) after each of " + std::to_string(index.size()) + " rounds";
  // Both this line and the count above read the points before they are moved into the series
  // below.
  chart.desc += index.empty() ? "." : ", " + span_words(index, index_words);
  chart.series.push_back({"Handicap index", kIndexColour, std::move(index), false, 1});
  return line_chart_svg(chart, standalone);
}

// Ties the wording of a score class to its counter, so that the bars, the description and the
// table of the mix all run over one list and cannot disagree in order or content.
struct MixRow {
  const char* name;
  const char* label;  // under the bar
  std::size_t MixCounts::*count;
};
// The order here is the order of the bars and of the table rows, from best score to worst.
const MixRow kMix[] = {{"Eagle or better", "Eagle", &MixCounts::eagle_or_better},
                       {"Birdie", "Birdie", &MixCounts::birdie},
                       {"Par", "Par", &MixCounts::par},
                       {"Bogey", "Bogey", &MixCounts::bogey},
                       {"Double bogey", "Double", &MixCounts::double_bogey},
                       {"Triple bogey or worse", "Triple+", &MixCounts::triple_or_worse}};

std::string mix_svg(const ReportData& data, bool standalone) {
  const Insights& f = data.figures;
  BarChart chart{"mix", "Score mix", "", "Score against par", "Holes", kMixColour, {}, 0};
  chart.desc = "The " + std::to_string(f.mix_holes) + " scored holes of a known par by score against par:";
  for (const MixRow& m : kMix) {
    chart.bars.push_back({m.label, (double)(f.mix.*m.count)});
    // The address comparison is true for the first row alone, which gets a space after the colon
    // where the others get a comma. It works because the loop takes the rows by reference; a copy
    // would have another address.
    chart.desc += std::string(&m == kMix ? " " : ", ") + m.name + " " + std::to_string(f.mix.*m.count);
  }
  chart.desc += ".";
  return bar_chart_svg(chart, standalone);
}

std::string holes_svg(const ReportData& data, bool standalone) {
  const Insights& f = data.figures;
  BarChart chart{"holes", "Average against par per hole", "", "Hole", "Strokes over par", kHolesColour, {},
                 2};
  // With no holes the chart is still made, with its plain title, no bars and a description that
  // gives the reason.
  if (f.holes.empty()) {
    chart.desc = "No kept round is on a course that COURSE.DAT holds.";
  } else {
    chart.title += ": " + f.holes_course;
    chart.desc = "Each hole's average score against par on " + f.holes_course + ".";
    if (f.best_hole && f.worst_hole)
      chart.desc += " Best hole " + std::to_string(*f.best_hole) + ", worst hole " +
                    std::to_string(*f.worst_hole) + ".";
  }
  // A hole without an average gets no bar, since a bar of zero would read as a hole played exactly
  // to par.
  for (const HoleFigures& h : f.holes)
    if (h.average_over_par) chart.bars.push_back({std::to_string(h.hole), *h.average_over_par});
  return bar_chart_svg(chart, standalone);
}

// The rounds a line chart of `s` is drawn through (`kept`: their positions, thinned_positions of
// its points), one row each: the date, the course, the value and what `more` adds; and a note that
// says which rounds these are.
ReportTable series_table(const Insights& f, const RoundSeries& s, const std::vector<std::size_t>& kept,
                         std::vector<std::string> head,
                         const std::function<void(const RoundFigures&, std::vector<std::string>*)>& more,
                         std::optional<int> RoundFigures::*value) {
  ReportTable t{"", std::move(head), {}, ""};
  // Each position in kept indexes both rounds and points of the series, so kept must have been
  // worked out from the points of this same series.
  for (std::size_t i : kept) {
    const RoundFigures& r = *s.rounds[i];
    // The round's course is an index into the courses of the same Insights. The figure is read
    // without a check, so value must be the member pointer the series was built with; another one
    // could be empty for these rounds.
    std::vector<std::string> row{day_text(r.day), f.courses[r.course].name, std::to_string(*(r.*value))};
    // putts_chart passes nullptr, which makes an empty function, and calling that would throw.
    // When a function is given, it must add as many cells as head has titles beyond the first
    // three.
    if (more) more(r, &row);
    t.rows.push_back(std::move(row));
  }
  if (kept.size() < s.points.size())
    t.note =
        "The " + std::to_string(kept.size()) + " of " + std::to_string(s.points.size()) +
        " rounds the chart is drawn through: the first, last, lowest and highest of each stretch of rounds.";
  else
    t.note = "Every 18-hole round of a real date with the figure.";
  return t;
}

ReportChart totals_chart(const ReportData& data) {
  RoundSeries totals = round_series(data.figures, &RoundFigures::total);
  std::vector<std::size_t> kept = thinned_positions(totals.points);
  // The index after each round of the table: the table's few rounds (by record) looked up in one
  // pass over the index history, a record told at once by a mark.
  std::vector<std::size_t> records;
  for (std::size_t i : kept) records.push_back(totals.rounds[i]->record);
  // The rounds came in date order, but the binary search in place needs ascending record numbers,
  // and the size of the marks below is taken from the last, largest one.
  std::sort(records.begin(), records.end());
  // A round that the index history does not mention keeps this "-" in its cell.
  std::vector<std::string> index_after(records.size(), "-");  // by the place in `records`
  // One mark for each record number up to the largest: records 4 and 9 need ten marks, 0 to 9. An
  // empty list is handled apart because back() may not be called on it.
  std::vector<bool> in_table(records.empty() ? 0 : records.back() + 1);
  for (std::size_t record : records) in_table[record] = true;
  // Gives a true place only for a number that is in records: with 4, 9 and 12, record 9 gives 1.
  // For any other number it gives the place where that number would be inserted.
  auto place = [&](std::size_t record) {
    return (std::size_t)(std::lower_bound(records.begin(), records.end(), record) - records.begin());
  };
  // The size is tested first because the history can hold record numbers beyond the last mark. The
  // mark then spares a binary search for rounds outside the table.
  for (const IndexPoint& p : data.index)
    if (p.record < in_table.size() && in_table[p.record]) index_after[place(p.record)] = index_words(p.index);
  // Captures the local vectors by reference, which holds because series_table calls it before this
  // function returns. The rounds it is given come from kept, so their records are in the list.
  auto index_cell = [&](const RoundFigures& r, std::vector<std::string>* row) {
    row->push_back(index_after[place(r.record)]);
  };
  return {"18-hole totals and handicap index", totals_svg(data, totals, false),
          series_table(data.figures, totals, kept, {"Date", "Course", "Total", "Index after"}, index_cell,
                       &RoundFigures::total)};
}

ReportChart putts_chart(const ReportData& data) {
  RoundSeries putts = round_series(data.figures, &RoundFigures::putts);
  return {"Putts per round", putts_svg(putts, false),
          series_table(data.figures, putts, thinned_positions(putts.points), {"Date", "Course", "Putts"},
                       nullptr, &RoundFigures::putts)};
}

ReportChart mix_chart(const ReportData& data) {
  const Insights& f = data.figures;
  ReportTable t{"", {"Score", "Holes", "Per cent"}, {}, ""};
  for (const MixRow& m : kMix) {
    std::size_t n = f.mix.*m.count;
    // The count is made a double before dividing, so the fraction is kept: 9 of 72 holes give
    // 100.0 * 9 / 72 = 12.5, written 12.5%. With no holes the cell is "-" and the division is not
    // reached.
    t.rows.push_back(
        {m.name, std::to_string(n),
         f.mix_holes == 0 ? "-" : fixed_number(100.0 * (double)n / (double)f.mix_holes, 1) + "%"});
  }
  t.note = "Of the " + std::to_string(f.mix_holes) + " scored holes of a known par, on every card.";
  return {"Score mix", mix_svg(data, false), t};
}

// Lists each hole of the course, unlike the bar chart, which leaves out holes without an average;
// here those show "-" beside their par.
ReportChart holes_chart(const ReportData& data) {
  const Insights& f = data.figures;
  ReportTable t{"", {"Hole", "Par", "Average", "Against par", "Scores"}, {}, ""};
  for (const HoleFigures& h : f.holes)
    t.rows.push_back({std::to_string(h.hole), std::to_string(h.par), figure(h.average, 2),
                      against(h.average_over_par, 2), std::to_string(h.scored)});
  if (f.holes.empty())
    t.note = "No kept round is on a course that COURSE.DAT holds.";
  else
    t.note = (data.course_filter.empty() ? "The course of the most rounds: " : "The chosen course: ") +
             f.holes_course + ".";
  return {"Average against par per hole", holes_svg(data, false), t};
}

// Nine-hole cards count here too, unlike in the charts over time. A single dated round gives the
// same day twice.
std::string first_and_last_day(const Insights& f) {
  int first = 0, last = 0;
  for (const RoundFigures& r : f.round_list) {
    if (r.day == 0) continue;
    // Zero doubles as "none found yet", which works because rounds of day 0 have been passed over
    // above.
    if (first == 0) first = r.day;
    last = r.day;
  }
  return first == 0 ? "-" : day_text(first) + " to " + day_text(last);
}

std::vector<std::pair<std::string, std::string>> summary(const ReportData& data) {
  const Insights& f = data.figures;
  // The current index is the last entry of the history, so it depends on that history being in
  // date order.
  std::string index =
      data.index.empty() ? "-" : index_words(data.index.back().index) + " (unofficial estimate)";
  return {{"Golfer", f.golfer},
          {"Course", data.course_filter.empty() ? "every course" : data.course_filter},
          {"Handicap index", index},
          {"Rounds",
           std::to_string(f.rounds) + " of 18 holes, " + std::to_string(f.nine_hole_rounds) + " of nine"},
          {"Dates", first_and_last_day(f)},
          {"Average total", figure(f.average_total, 1)},
          {"Front / back nine", figure(f.average_front, 1) + " / " + figure(f.average_back, 1)},
          {"Putts per round", figure(f.putts_per_round, 1)},
          {"Greens in regulation (derived)", percent(f.gir_percent)},
          {"Stableford points (gross)", figure(f.stableford_gross_average, 1)}};
}

// Averages per round are written with one decimal and averages per hole with two, where
// differences are smaller. The order of the list returned at the end is the order in which the
// page receives the tables.
std::vector<ReportTable> figure_tables(const Insights& f) {
  ReportTable scoring{
      "Scoring",
      {"Figure", "Value"},
      {{"Average 18-hole total", figure(f.average_total, 1)},
       {"Average front nine", figure(f.average_front, 1)},
       {"Average back nine", figure(f.average_back, 1)},
       {"Average nine-hole card", figure(f.nine_hole_average, 1)},
       {"Spread of 18-hole totals (standard deviation)", figure(f.total_stddev, 1)},
       {"Par-3 holes: average", figure(f.par3_average, 2)},
       {"Par-3 holes: against par", against(f.par3_over_par, 2)},
       {"Par-4 holes: average", figure(f.par4_average, 2)},
       {"Par-4 holes: against par", against(f.par4_over_par, 2)},
       {"Par-5 holes: average", figure(f.par5_average, 2)},
       {"Par-5 holes: against par", against(f.par5_over_par, 2)}},
      "Totals and nines count 18-hole cards whose holes are all scored; the holes count every card."};
  // By the rule in the note below, a 5 with 3 putts on a par 4 counts as a green hit: 5 - 3 = 2,
  // which is not more than 4 - 2 = 2.
  ReportTable putting{
      "Putting and greens",
      {"Figure", "Value"},
      {{"Putts per round", figure(f.putts_per_round, 1)},
       {"Putts per hole", figure(f.putts_per_hole, 2)},
       {"One-putt holes", percent(f.one_putt_percent)},
       {"Three-putt-or-more holes", percent(f.three_putt_percent)},
       {"Greens in regulation (derived)", percent(f.gir_percent)},
       {"Putts per green in regulation (derived)", figure(f.putts_per_gir, 2)},
       {"Scrambling (derived)", percent(f.scrambling_percent)},
       {"Bounce-back", percent(f.bounce_back_percent)}},
      "Greens in regulation are derived from putts: a green is hit when score - putts <= par - 2. "
      "Scrambling: par "
      "or better on a hole without one. Bounce-back: a hole under par right after a hole over par."};
  ReportTable stableford{
      "Stableford points per 18-hole round",
      {"Figure", "Value"},
      {{"Gross", figure(f.stableford_gross_average, 1)}, {"Net", figure(f.stableford_net_average, 1)}},
      "Net where the course has a stroke index and the golfer had an index before the round."};
  ReportTable courses{"Courses", {"Course", "Rounds", "In COURSE.DAT"}, {}, ""};
  for (const CourseRounds& c : f.courses)
    courses.rows.push_back({c.name, std::to_string(c.rounds), c.stored ? "yes" : "no"});
  return {scoring, putting, stableford, courses};
}

}  // namespace

// The name must match exactly, case included. When it matches none, *plot keeps its old value, so
// the caller has to look at the result before using it.
bool plot_named(const std::string& name, Plot* plot) {
  static const std::pair<const char*, Plot> kNames[] = {{"totals", Plot::kTotals},
                                                        {"mix", Plot::kMix},
                                                        {"holes", Plot::kHoles},
                                                        {"putts", Plot::kPutts},
                                                        {"index", Plot::kIndex}};
  for (const auto& [n, p] : kNames)
    if (name == n) {
      *plot = p;
      return true;
    }
  return false;
}

std::string plot_svg(Plot plot, const ReportData& data, bool standalone) {
  switch (plot) {
    // The series is a temporary that lives until the call ends, and the drawing comes back as a
    // string of its own.
    case Plot::kTotals: return totals_svg(data, round_series(data.figures, &RoundFigures::total), standalone);
    case Plot::kMix: return mix_svg(data, standalone);
    case Plot::kHoles: return holes_svg(data, standalone);
    case Plot::kPutts: return putts_svg(round_series(data.figures, &RoundFigures::putts), standalone);
    case Plot::kIndex: return index_svg(data, standalone);
  }
  // Each enumerator returns from its own case, so this is reached only by a Plot value outside the
  // enumeration.
  return "";
}

ReportPage report_page(const ReportData& data) {
  ReportPage page;
  page.title = "Golf report: " + data.figures.golfer;
  page.subtitle = data.course_filter.empty() ? "Every round" : "Rounds on " + data.course_filter;
  page.summary = summary(data);
  page.tables = figure_tables(data.figures);
  // There is no separate index chart on the page, because the totals chart and its table already
  // carry the index. Each of these drawings is made with standalone false.
  page.charts = {totals_chart(data), mix_chart(data), holes_chart(data), putts_chart(data)};
  page.footnote =
      "Made by tevora from GOLFER.DAT, COURSE.DAT and ROUNDS.DA2. A figure with nothing to count shows -. "
      "The "
      "handicap index is an unofficial estimate, not a World Handicap System index.";
  return page;
}

}  // namespace tevora
