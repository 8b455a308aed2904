// The insights figures (see insights.h): the golfer's rounds read in one pass over ROUNDS.DA2
// into a list of cards (one allocation for them all), put in date order and cut by the filter,
// then counted card by card in whole numbers; each figure is one division at the end.
#include "tevora/insights.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "golf/data/data_file_names.h"
#include "golf/data/number_text.h"
#include "golf/data/records.h"
#include "golf/stats/course_view.h"
#include "tevora/codepage.h"
#include "tevora/data_folder.h"
#include "tevora/record_kinds.h"

namespace tevora {

namespace {

// One of the golfer's rounds, as the figures need it.
struct Card {
  std::size_t record;
  int day;
  const course_entry* course;      // nullptr when COURSE.DAT does not hold it
  std::int16_t score[HOLE_COUNT];  // 0: no score
  std::int16_t putts[HOLE_COUNT];  // -1: no putts
  CHAR date[sizeof(roundstype::dateentered)];
  CHAR course_name[sizeof(roundstype::coursename)];
};

// The day (YYYYMMDD) a date field names, or 0 when it names no real day.
int day_of(const CHAR* field) {
  char iso[10];
  if (write_iso_date(field, sizeof(roundstype::dateentered), iso) != sizeof iso) return 0;
  int day = 0;
  for (char c : iso)
    if (c != '-') day = day * 10 + (c - '0');
  return day;
}

// The day of a date bound given as text; throws Failure (exit code 2) when it names none.
int bound_day(const std::string& text, const char* option) {
  CHAR field[sizeof(roundstype::dateentered)] = {};
  int day = text.size() < sizeof field ? (std::memcpy(field, text.data(), text.size()), day_of(field)) : 0;
  if (day == 0)
    throw Failure(2, std::string(option) + " \"" + text + "\": not a real day in the form YY/MM/DD");
  return day;
}

// The filter's bounds as days.
struct DayBounds {
  int from = 0, to = 99999999;
  bool dated_only = false;  // a round of no real day is left out
};

DayBounds day_bounds(const InsightsFilter& filter) {
  DayBounds b;
  if (!filter.from.empty()) b.from = bound_day(filter.from, "--from");
  if (!filter.to.empty()) b.to = bound_day(filter.to, "--to");
  if (b.from > b.to) throw Failure(2, "--from " + filter.from + " is after --to " + filter.to);
  b.dated_only = !filter.from.empty() || !filter.to.empty() || filter.last > 0;
  return b;
}

// A name field's UTF-8 text, as export writes it.
std::string field_text(const CHAR* field, std::size_t size) {
  std::string text;
  append_field(field, size, false, &text);
  return text;
}

// Throws Failure (exit code 1) unless GOLFER.DAT holds a golfer of name field text `golfer`.
void require_golfer(const std::string& golfer) {
  DataFileScan golfers(GOLFER_FILE, sizeof(golfertype));
  bool found = false;
  golfers.scan([&](const char* records, std::size_t count) {
    for (std::size_t i = 0; i < count && !found; i++)
      found = field_equals_text(records + i * sizeof(golfertype), sizeof(golfertype::name), golfer.c_str());
  });
  if (!found)
    throw Failure(1, "golfer \"" + field_text(golfer.c_str(), golfer.size() + 1) + "\": not in " GOLFER_FILE);
}

// Loads the statistics' course view of COURSE.DAT (a missing file holds no courses). Throws
// Failure (exit code 2) when the file exists but cannot be opened or read.
void load_courses() {
  { DataFileScan opened(COURSE_FILE, sizeof(coursetype)); }  // throws for a file it cannot open
  APIRET rc = stats_load_courses();
  if (rc != NO_ERROR) fail_on_file(COURSE_FILE, "cannot be read", rc, true);
}

// The course of a course name given as text, or nullptr.
const course_entry* course_named(const std::string& name) {
  CHAR field[sizeof(coursetype::coursename)] = {};  // the look-up reads 32 bytes
  std::memcpy(field, name.data(), std::min(name.size(), sizeof field - 1));
  const CHAR* names[] = {field};
  const course_entry* found = nullptr;
  stats_find_courses(names, 1, sizeof(roundstype::coursename), &found);
  return found;
}

// The card of round r (its course still to be found).
void read_card(const roundstype* r, std::size_t record, int day, Card* card) {
  card->record = record;
  card->day = day;
  card->course = nullptr;
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    long score = number_from_field(round_score(r, hole), HOLE_FIELD_SIZE);
    card->score[hole] = (std::int16_t)(score > 0 ? score : 0);
    FieldNumber putts = field_number(round_putts(r, hole), HOLE_FIELD_SIZE);
    card->putts[hole] = (std::int16_t)(putts.present && putts.value >= 0 ? putts.value : -1);
  }
  std::memcpy(card->date, r->dateentered, sizeof card->date);
  std::memcpy(card->course_name, r->coursename, sizeof card->course_name);
}

// The golfer's rounds that pass the course and the date bounds, in file order, their courses
// found a block at a time. Counts in *undated the rounds of no real day the bounds left out.
std::vector<Card> read_cards(const std::string& golfer, const InsightsFilter& filter, const DayBounds& bounds,
                             std::size_t* undated) {
  DataFileScan rounds(ROUNDS_FILE, sizeof(roundstype));
  std::vector<Card> cards;
  std::vector<const CHAR*> names;
  std::vector<const course_entry*> found;
  std::size_t record = 0;
  rounds.scan([&](const char* records, std::size_t count) {
    std::size_t first = cards.size();
    names.clear();
    for (std::size_t i = 0; i < count; i++, record++) {
      const roundstype* r = (const roundstype*)(records + i * sizeof(roundstype));
      if (!field_equals_text(r->name, sizeof r->name, golfer.c_str())) continue;
      if (!filter.course.empty() &&
          !field_equals_text(r->coursename, sizeof r->coursename, filter.course.c_str()))
        continue;
      int day = day_of(r->dateentered);
      if (day == 0 && bounds.dated_only) {
        ++*undated;
        continue;
      }
      if (day != 0 && (day < bounds.from || day > bounds.to)) continue;
      cards.emplace_back();
      read_card(r, record, day, &cards.back());
      names.push_back(r->coursename);
    }
    found.resize(names.size());
    stats_find_courses(names.data(), (ULONG)names.size(), sizeof(roundstype::coursename), found.data());
    for (std::size_t i = 0; i < names.size(); i++) cards[first + i].course = found[i];
  });
  return cards;
}

// Whole-number sums of the figures, a division each at the end.
struct Sum {
  long long total = 0, count = 0;
  void add(long long value) { total += value, count++; }
  std::optional<double> mean() const {
    return count == 0 ? std::nullopt : std::optional<double>((double)total / (double)count);
  }
  // The mean less `par`, worked out in whole numbers first so that 4.8 less 4 is 0.8.
  std::optional<double> mean_over(int par) const {
    return count == 0 ? std::nullopt : std::optional<double>((double)(total - par * count) / (double)count);
  }
};

// A share of a count in per cent.
std::optional<double> percent(long long part, long long whole) {
  return whole == 0 ? std::nullopt : std::optional<double>(100.0 * (double)part / (double)whole);
}

struct Tally {
  Sum totals, fronts, backs, nines, round_putts, stableford_gross, stableford_net;
  long long total_squares = 0;
  Sum par_scores[3];  // holes of par 3, 4, 5
  MixCounts mix;
  std::size_t mix_holes = 0;
  Sum hole_putts, gir_putts;
  long long one_putts = 0, three_putts = 0, greens_known = 0, scramble_chances = 0, scrambles = 0,
            bounce_chances = 0, bounces = 0;
  Sum holes[HOLE_COUNT];  // per hole, with a course filter
};

// Counts a scored hole of par `par` (0: unknown) into the mix, the par averages and the greens.
void tally_hole(int score, int putts, int par, Tally* t) {
  if (par >= 3 && par <= 5) t->par_scores[par - 3].add(score);
  if (par > 0) {
    int over = score - par;
    std::size_t* bin = over <= -2   ? &t->mix.eagle_or_better
                       : over == -1 ? &t->mix.birdie
                       : over == 0  ? &t->mix.par
                       : over == 1  ? &t->mix.bogey
                       : over == 2  ? &t->mix.double_bogey
                                    : &t->mix.triple_or_worse;
    ++*bin;
    t->mix_holes++;
  }
  if (putts < 0) return;
  t->hole_putts.add(putts);
  t->one_putts += putts == 1;
  t->three_putts += putts >= 3;
  if (par <= 0) return;
  t->greens_known++;
  if (score - putts <= par - 2) {
    t->gir_putts.add(putts);
  } else {
    t->scramble_chances++;
    t->scrambles += score <= par;
  }
}

// The sum of holes [from, to) of a card when every one has a value in `values` (above `none`).
std::optional<int> nine_sum(const std::int16_t* values, int from, int to, int none) {
  int sum = 0;
  for (int hole = from; hole < to; hole++) {
    if (values[hole] <= none) return std::nullopt;
    sum += values[hole];
  }
  return sum;
}

// The total and putts of a card (see insights.h).
void card_totals(const Card& c, bool nine_hole, int holes_scored, RoundFigures* f) {
  int first = 0, end = HOLE_COUNT;
  if (nine_hole) {
    if (holes_scored != 9) return;
    first = c.score[0] > 0 ? 0 : 9;
    end = first + 9;
  }
  f->total = nine_sum(c.score, first, end, 0);
  if (f->total) f->putts = nine_sum(c.putts, first, end, -1);
}

// Counts card c into *t and gives its figures.
RoundFigures tally_card(const Card& c, std::size_t course, Tally* t) {
  RoundFigures f{c.record, c.day, field_text(c.date, sizeof c.date), course, false, 0, {}, {}, {}, {}};
  int points = 0, previous_over = 0;  // the last hole's score against par; 0 when unknown or not over
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    int score = c.score[hole], par = c.course != nullptr ? c.course->pars.par[hole] : 0;
    if (score == 0) {
      previous_over = 0;
      continue;
    }
    f.holes_scored++;
    tally_hole(score, c.putts[hole], par, t);
    t->holes[hole].add(score);
    if (par <= 0) {
      previous_over = 0;
      continue;
    }
    points += std::max(0, 2 + par - score);
    if (previous_over > 0) t->bounce_chances++, t->bounces += score < par;
    previous_over = score - par;
  }
  f.nine_hole = c.score[0] == 0 || c.score[9] == 0;
  if (c.course != nullptr) f.stableford_gross = points;
  card_totals(c, f.nine_hole, f.holes_scored, &f);
  if (f.nine_hole) {
    if (f.total) t->nines.add(*f.total);
    return f;
  }
  if (auto front = nine_sum(c.score, 0, 9, 0)) t->fronts.add(*front);
  if (auto back = nine_sum(c.score, 9, 18, 0)) t->backs.add(*back);
  if (f.total) t->totals.add(*f.total), t->total_squares += (long long)*f.total * *f.total;
  if (f.putts) t->round_putts.add(*f.putts);
  if (f.stableford_gross) t->stableford_gross.add(*f.stableford_gross);
  return f;
}

// The population standard deviation of the totals summed in `totals`, from whole numbers.
std::optional<double> spread(const Sum& totals, long long squares) {
  if (totals.count == 0) return std::nullopt;
  long long n = totals.count;
  double variance = (double)(n * squares - totals.total * totals.total) / ((double)n * (double)n);
  return std::sqrt(variance);
}

// The per-hole figures of the filter's course from the tally.
void hole_figures(const course_entry* course, const Tally& t, Insights* out) {
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    int par = course != nullptr ? course->pars.par[hole] : 0;
    HoleFigures h{hole + 1, par, t.holes[hole].mean(), {}, (std::size_t)t.holes[hole].count};
    if (par > 0) h.average_over_par = t.holes[hole].mean_over(par);
    if (h.average_over_par) {
      const auto &best = out->best_hole, &worst = out->worst_hole;
      if (!best || *h.average_over_par < *out->holes[*best - 1].average_over_par) out->best_hole = hole + 1;
      if (!worst || *h.average_over_par > *out->holes[*worst - 1].average_over_par)
        out->worst_hole = hole + 1;
    }
    out->holes.push_back(h);
  }
}

// The figures of the tally into *out.
void figures_of(const Tally& t, Insights* out) {
  out->average_total = t.totals.mean();
  out->average_front = t.fronts.mean();
  out->average_back = t.backs.mean();
  out->nine_hole_average = t.nines.mean();
  out->par3_average = t.par_scores[0].mean();
  out->par4_average = t.par_scores[1].mean();
  out->par5_average = t.par_scores[2].mean();
  out->par3_over_par = t.par_scores[0].mean_over(3);
  out->par4_over_par = t.par_scores[1].mean_over(4);
  out->par5_over_par = t.par_scores[2].mean_over(5);
  out->total_stddev = spread(t.totals, t.total_squares);
  out->mix = t.mix;
  out->mix_holes = t.mix_holes;
  out->putts_per_round = t.round_putts.mean();
  out->putts_per_hole = t.hole_putts.mean();
  out->one_putt_percent = percent(t.one_putts, t.hole_putts.count);
  out->three_putt_percent = percent(t.three_putts, t.hole_putts.count);
  out->gir_percent = percent(t.gir_putts.count, t.greens_known);
  out->putts_per_gir = t.gir_putts.mean();
  out->scrambling_percent = percent(t.scrambles, t.scramble_chances);
  out->bounce_back_percent = percent(t.bounces, t.bounce_chances);
  out->stableford_gross_average = t.stableford_gross.mean();
  out->stableford_net_average = t.stableford_net.mean();
}

// Counts the cards from `first` on into *out: the round list, the courses and the figures, and the
// figures of each hole of `holes_course` (nullptr for none).
void count_cards(const std::vector<Card>& cards, std::size_t first, const course_entry* holes_course,
                 Insights* out) {
  Tally t;
  std::unordered_map<std::string_view, std::size_t> course_of;
  out->round_list.reserve(cards.size() - first);
  for (std::size_t i = first; i < cards.size(); i++) {
    const Card& c = cards[i];
    std::string_view name(c.course_name, field_length(c.course_name, sizeof c.course_name));
    auto [at, added] = course_of.try_emplace(name, out->courses.size());
    if (added)
      out->courses.push_back({field_text(c.course_name, sizeof c.course_name), 0, c.course != nullptr});
    out->courses[at->second].rounds++;
    out->round_list.push_back(tally_card(c, at->second, &t));
    const RoundFigures& f = out->round_list.back();
    (f.nine_hole ? out->nine_hole_rounds : out->rounds)++;
    out->rounds_without_course += c.course == nullptr;
  }
  figures_of(t, out);
  if (holes_course != nullptr) hole_figures(holes_course, t, out);
}

}  // namespace

Insights compute_insights(const std::string& golfer_field, const InsightsFilter& filter) {
  DayBounds bounds = day_bounds(filter);
  require_golfer(golfer_field);
  load_courses();
  Insights out;
  // The text and its terminator: a name field as it is stored.
  out.golfer = field_text(golfer_field.c_str(), golfer_field.size() + 1);
  const course_entry* course = nullptr;
  if (!filter.course.empty()) {
    out.holes_course = field_text(filter.course.c_str(), filter.course.size() + 1);
    course = course_named(filter.course);
    if (course == nullptr) throw Failure(1, "course \"" + out.holes_course + "\": not in " COURSE_FILE);
  }
  std::vector<Card> cards = read_cards(golfer_field, filter, bounds, &out.undated_left_out);
  std::stable_sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) { return a.day < b.day; });
  std::size_t first = filter.last > 0 && filter.last < cards.size() ? cards.size() - filter.last : 0;
  count_cards(cards, first, course, &out);
  return out;
}

}  // namespace tevora
