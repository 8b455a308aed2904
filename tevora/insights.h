// tevora insights: where a golfer's strokes go. The figures of today's score trackers worked out
// from what the data files hold (18 scores, 18 putts, the course's 18 pars, the date), over the
// golfer's rounds that a filter keeps.
//
// What counts:
// - A round is a record of ROUNDS.DA2 whose name field is the golfer's. Its course is the first
//   record of COURSE.DAT of its course name, as the statistics find it (golf/stats/course_view.h);
//   the pars are that course's. A round whose course COURSE.DAT does not hold counts for the
//   figures that need no par (totals, putts) and for none that do.
// - A nine-hole card is a card whose hole 1 or hole 10 has no score, as the score keeper's
//   statistics take it. The figures of whole rounds (totals, the nines, the spread, putts and
//   Stableford points per round) are of 18-hole cards only; nine-hole cards are counted apart
//   (nine_hole_rounds, nine_hole_average). The figures of holes count the holes of every card.
// - A hole has a score when its score field reads as a number above 0; a hole without one counts
//   for nothing (and scores no Stableford points). A hole has putts when its putt field holds a
//   number (0 is a chip-in); a scored hole without putts counts for the scoring figures and not
//   for putting, greens, scrambling.
// - A round's total is the sum of its holes when every hole of the card is scored (18, or the 9
//   of the nine played); its putts when, besides, every hole has putts.
// - Greens in regulation are derived from putts: a green is hit when score - putts <= par - 2.
// - The date field is YY/MM/DD (69-99 are 19xx, 00-68 are 20xx). Rounds are in date order, ties
//   in file order; a round whose date names no real day has day 0 and comes first. The date
//   bounds (from, to) and `last` need a day: they leave such rounds out and count them.
// - Net Stableford points are those of net_stableford.h: of 18-hole cards only, where the course
//   has a stroke index and the golfer an index in effect on the day. To know that index the
//   index history reads ROUNDS.DA2 once more, only when some course has a stroke index.
// - Nothing to count gives no value (std::nullopt), never 0.
#pragma once

#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "golf/data/records.h"
#include "tevora/handicap_index.h"

namespace tevora {

// Which of the golfer's rounds count. Applied in this order: course, date bounds, last.
struct InsightsFilter {
  std::string course;    // a course name field's text (code page bytes); "" for every course
  std::string from, to;  // YY/MM/DD: the first and last day that count; "" for no bound
  std::size_t last = 0;  // only the `last` most recent rounds (date order); 0 for all
};

// One of the golfer's rounds that the filter kept.
struct RoundFigures {
  std::size_t record = 0;  // its record in ROUNDS.DA2, from 0
  int day = 0;             // YYYYMMDD; 0 when the date names no real day
  std::array<char, sizeof(roundstype::dateentered)> date_field{};  // as stored: see date_text
  std::size_t course = 0;  // its course: an index into Insights::courses
  bool nine_hole = false;
  int holes_scored = 0;
  std::optional<int> total, putts;  // see the file's comment
  // Stableford points: gross (2 + par - score a hole, at least 0) when COURSE.DAT holds the
  // course; net (net_stableford.h) when, besides, it is an 18-hole card, the course has a stroke
  // index and the golfer had an index in effect on the day.
  std::optional<int> stableford_gross, stableford_net;
};

// The date field of `round`, UTF-8 as export writes it.
std::string date_text(const RoundFigures& round);

// A course of the kept rounds, in the order of their first round.
struct CourseRounds {
  std::string name;        // UTF-8 as export writes it
  std::size_t rounds = 0;  // the kept rounds on it
  bool stored = false;     // COURSE.DAT holds it
};

// One hole of the chosen course, over the kept rounds.
struct HoleFigures {
  int hole;  // 1 to 18
  int par;   // as COURSE.DAT holds it
  std::optional<double> average, average_over_par;
  std::size_t scored;  // the scores counted
};

// Holes by their score against par.
struct MixCounts {
  std::size_t eagle_or_better = 0, birdie = 0, par = 0, bogey = 0, double_bogey = 0, triple_or_worse = 0;
};

struct Insights {
  std::string golfer;                     // UTF-8
  std::size_t rounds = 0;                 // 18-hole cards kept
  std::size_t nine_hole_rounds = 0;       // nine-hole cards kept
  std::size_t undated_left_out = 0;       // rounds of no real day a date filter left out
  std::size_t rounds_without_course = 0;  // kept rounds whose course COURSE.DAT does not hold

  // scoring (average_*: 18-hole cards whose holes, or that nine's, are all scored)
  std::optional<double> average_total, average_front, average_back, nine_hole_average;
  std::optional<double> par3_average, par4_average, par5_average;     // score a hole of that par
  std::optional<double> par3_over_par, par4_over_par, par5_over_par;  // and against its par
  std::optional<double> total_stddev;  // of 18-hole totals, over the rounds (divided by n)
  MixCounts mix;                       // the scored holes of a known par
  std::size_t mix_holes = 0;           // their number

  // putting (holes with a score and putts)
  std::optional<double> putts_per_round, putts_per_hole, one_putt_percent, three_putt_percent;
  // greens (derived from putts), scrambling, bounce-back; per cents from 0 to 100
  std::optional<double> gir_percent, putts_per_gir, scrambling_percent, bounce_back_percent;
  // Stableford points per 18-hole card
  std::optional<double> stableford_gross_average, stableford_net_average;

  // per hole of the filter's course, or of the course of the most rounds (see compute_insights);
  // empty without one
  std::string holes_course;  // UTF-8
  std::vector<HoleFigures> holes;
  std::optional<int> best_hole, worst_hole;  // lowest and highest average against par; ties: the first

  std::vector<CourseRounds> courses;
  std::vector<RoundFigures> round_list;  // in date order
};

// The insights of the golfer whose name field text is `golfer_field` (code page bytes), from the
// data files of the current folder, read once. Throws Failure: exit code 1 when GOLFER.DAT does
// not hold the golfer or COURSE.DAT the filter's course (naming it); exit code 2 for a date bound
// that is not a real day YY/MM/DD, a `from` after `to`, or a data file that cannot be read.
// `history`: the golfer's index history when the caller has read it (the net points need it),
// so that it is not read again. `most_played_holes`: when the filter names no course, the figures
// per hole are those of the course of the most kept rounds among those COURSE.DAT holds (ties: the
// first played), none when there is none.
Insights compute_insights(const std::string& golfer_field, const InsightsFilter& filter,
                          const IndexHistory* history = nullptr, bool most_played_holes = false);

// The object `tevora insights --json` writes: numbers unrounded, null for no value.
nlohmann::ordered_json insights_json(const Insights& insights);

// The text `tevora insights` writes: one figure a line, "-" for no value.
std::string insights_text(const Insights& insights);

// tevora insights: the figures of `golfer` (and of `filter.course`) given as UTF-8 names on the
// command line, as text or JSON on standard output. Returns 0; throws Failure as
// compute_insights does, and exit code 1 for a name the code page cannot hold.
int run_insights(const std::string& golfer, InsightsFilter filter, bool json);

}  // namespace tevora
