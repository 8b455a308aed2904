// The insights figures (see insights.h): the golfer's rounds read in one pass over ROUNDS.DA2 and
// counted card by card as they are read (with --last: kept as cards, one allocation for them all,
// and the most recent counted), in whole numbers; each figure is one division at the end. A card
// adds its round's figures to the round list; its holes are counted in a table per course (how
// many holes of each hole, score and putts), worked into the figures of holes once at the end. The
// round list is put in date order last.
#include "tevora/insights.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "golf/data/data_file_names.h"
#include "golf/data/fast_paths.h"
#include "golf/data/number_text.h"
#include "golf/data/records.h"
#include "golf/stats/course_view.h"
#include "tevora/card_chunks.h"
#include "tevora/codepage.h"
#include "tevora/data_folder.h"
#include "tevora/found_courses.h"
#include "tevora/golfer_cards.h"
#include "tevora/known_names.h"
#include "tevora/net_stableford.h"
#include "tevora/plain_round_row.h"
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
  bool last_of_chunk;  // the last of the cards a note made (card_chunks.h)
};

// The day (YYYYMMDD) a date field names, or 0 when it names no real day.
int day_of(const CHAR* field) {
  int day = 0;
  return round_day(field, sizeof(roundstype::dateentered), &day) ? day : 0;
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

// The number of putts in a putt field, or -1 when it holds none (field_number's rule); most hold
// one digit, read at once.
inline int putts_of(const CHAR* field) {
  if (field[0] >= '0' && field[0] <= '9' && field[1] == 0 && field[2] == 0) return field[0] - '0';
  FieldNumber putts = field_number(field, HOLE_FIELD_SIZE);
  return putts.present && putts.value >= 0 ? (int)std::min(putts.value, 32767L) : -1;
}

// The card of round r (its course still to be found). Full cards, every score or putt one
// digit, are read a word at a time (plain_round_row.h): field by field, the 36 fields were a
// quarter of the insights' time.
void read_card(const roundstype* r, std::size_t record, int day, Card* card) {
  card->record = record;
  card->day = day;
  card->course = nullptr;
  int counted;
  if (!use_fast_paths || !full_card_digits(r->scoreholeone, card->score, &counted))
    for (int hole = 0; hole < HOLE_COUNT; hole++) {
      long score = number_from_field(round_score(r, hole), HOLE_FIELD_SIZE);
      card->score[hole] = (std::int16_t)(score > 0 ? std::min(score, 32767L) : 0);
    }
  if (!use_fast_paths || !full_card_digits(r->putts_holeone, card->putts, &counted))
    for (int hole = 0; hole < HOLE_COUNT; hole++)
      card->putts[hole] = (std::int16_t)putts_of(round_putts(r, hole));
  std::memcpy(card->date, r->dateentered, sizeof card->date);
  std::memcpy(card->course_name, r->coursename, sizeof card->course_name);
}

// The reading of the golfer's cards with the noted scan (data_folder.h scan_noted): the notes
// make the cards of a group of records on the thread that reads the file when it is ahead (each
// group's cards in a chunk of card_chunks.h), while this thread counts the cards of the groups
// before.
struct CardReading {
  CardReading(const std::string& golfer, const InsightsFilter& filter, const DayBounds& bounds)
      : golfer(golfer), filter(filter), bounds(bounds) {}
  GolferField golfer;
  const InsightsFilter& filter;
  const DayBounds& bounds;
  CardChunks<Card> chunks;
  std::size_t record = 0, *undated = nullptr;  // the step's
  std::function<void(const Card&)> take;
};

// A note's mark of a round that the date bounds leave out for want of a real day.
const char kUndated = 0;

// Whether round r is one of the golfer's of the filter's course.
bool of_filter(const CardReading& c, const roundstype* r) {
  return c.golfer.holds(r) &&
         (c.filter.course.empty() ||
          field_equals_text(r->coursename, sizeof r->coursename, c.filter.course.c_str()));
}

void note_cards(const void* records, ULONG count, ULONG size, void** notes, void* context) {
  CardReading* c = (CardReading*)context;
  const CHAR* at = (const CHAR*)records;
  std::vector<int> days;  // of the kept rounds, in their order
  for (ULONG i = 0; i < count; i++) {
    const roundstype* r = (const roundstype*)(at + i * size);
    notes[i] = nullptr;
    if (!of_filter(*c, r)) continue;
    int day = day_of(r->dateentered);
    if (day == 0 && c->bounds.dated_only) {
      notes[i] = (void*)&kUndated;
    } else if (day == 0 || (day >= c->bounds.from && day <= c->bounds.to)) {
      notes[i] = notes;  // marked: its card is made below
      days.push_back(day);
    }
  }
  if (days.empty()) return;
  Card* chunk = c->chunks.take(days.size());
  FoundCourses found;
  for (ULONG i = 0, n = 0; i < count; i++) {
    if (notes[i] != notes) continue;
    const roundstype* r = (const roundstype*)(at + i * size);
    read_card(r, 0, days[n], &chunk[n]);
    chunk[n].course = found.course(r->coursename);
    chunk[n].last_of_chunk = n + 1 == days.size();
    notes[i] = &chunk[n++];
  }
}

void take_card(void*, void* note, void* context) {
  CardReading* c = (CardReading*)context;
  std::size_t record = c->record++;
  if (note == &kUndated) ++*c->undated;
  if (note == nullptr || note == &kUndated) return;
  Card& card = *(Card*)note;
  card.record = record;
  c->take(card);
  if (card.last_of_chunk) c->chunks.give_back(&card);
}

// Gives take(card) the golfer's rounds that pass the course and the date bounds, in file order,
// after start(n) has been told that at most n will come. Counts in *undated the rounds of no real
// day the bounds left out.
void read_cards(const std::string& golfer, const InsightsFilter& filter, const DayBounds& bounds,
                std::size_t* undated, const std::function<void(std::size_t)>& start,
                const std::function<void(const Card&)>& take) {
  CardReading reading(golfer, filter, bounds);
  reading.undated = undated;
  reading.take = take;
  scan_noted(ROUNDS_FILE, sizeof(roundstype), note_cards, take_card, &reading, start);
}

// Of `cards` (in file order), the places of the `last` most recent (date order, ties in file
// order), in file order.
std::vector<std::uint32_t> most_recent(const std::vector<Card>& cards, std::size_t last) {
  std::vector<std::uint32_t> order(cards.size());
  for (std::uint32_t i = 0; i < order.size(); i++) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return cards[a].day < cards[b].day; });
  if (last < order.size()) order.erase(order.begin(), order.end() - (long)last);
  std::sort(order.begin(), order.end());
  return order;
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

  // Counts `n` scored holes of score `score`, `putts` putts (-1: none) and par `par` (0: unknown).
  void add_holes(int score, int putts, int par, long long n) {
    if (par > 0) {
      if (par >= 3 && par <= 5) par_scores[par - 3].total += score * n, par_scores[par - 3].count += n;
      int over = score - par;
      std::size_t& bin = over <= -2   ? mix.eagle_or_better
                         : over == -1 ? mix.birdie
                         : over == 0  ? mix.par
                         : over == 1  ? mix.bogey
                         : over == 2  ? mix.double_bogey
                                      : mix.triple_or_worse;
      bin += (std::size_t)n, mix_holes += (std::size_t)n;
    }
    if (putts < 0) return;
    hole_putts.total += putts * n, hole_putts.count += n;
    one_putts += putts == 1 ? n : 0, three_putts += putts >= 3 ? n : 0;
    if (par <= 0) return;
    greens_known += n;
    if (score - putts <= par - 2)
      gir_putts.total += putts * n, gir_putts.count += n;
    else
      scramble_chances += n, scrambles += score <= par ? n : 0;
  }
};

// What the holes of one card add up to: the round's own figures and its bounce-backs.
struct CardSums {
  int scored[2] = {}, strokes[2] = {}, putt_holes[2] = {}, putts[2] = {};  // the front nine, the back
  int points = 0;                                                          // gross Stableford
  int bounce_chances = 0, bounces = 0;
};

// The holes counted on one course. Every card's holes add to the tally and to the figures of each
// hole; to do that work once per course, not once per card, the holes of small numbers (see
// count_by_table) are counted in a table of how many holes of each number there were, by hole,
// score (0 to 15) and putts (none or 0 to 14), worked into the figures at the end.
struct CourseHoles {
  static constexpr int kScores = 16, kPutts = 16, kPerHole = kScores * kPutts;
  std::vector<std::uint32_t> table = std::vector<std::uint32_t>(HOLE_COUNT * kPerHole);
  std::uint32_t cards = 0;  // the cards in the table: no count in it is higher
  Sum strokes[HOLE_COUNT];  // the scores of each hole, those of the table once it is worked in

  // A hole's place among those of its hole: score << 4 | putts + 1, below kPerHole.
  static unsigned small(int score, int putts) { return (unsigned)score << 4 | (unsigned)(putts + 1); }
  static int cell(int hole, int score, int putts) { return hole * kPerHole + (int)small(score, putts); }

  // Works the table into *t and `strokes`, and empties it; `pars`: the course's.
  void work_in(const SHORT* pars, Tally* t) {
    for (int hole = 0; hole < HOLE_COUNT; hole++)
      for (int score = 1; score < kScores; score++)
        for (int putts = -1; putts < kPutts - 1; putts++) {
          long long n = table[cell(hole, score, putts)];
          if (n == 0) continue;
          t->add_holes(score, putts, pars[hole], n);
          strokes[hole].total += score * n, strokes[hole].count += n;
        }
    std::fill(table.begin(), table.end(), 0);
    cards = 0;
  }
};

// Counts the holes of card c on the pars `pars` one by one: the card's sums into *s, each scored
// hole into *t and into its course's holes *h. Takes any card.
void count_one_by_one(const Card& c, const SHORT* pars, Tally* t, CourseHoles* h, CardSums* s) {
  bool after_over = false;  // the hole before was scored, of a known par, and over it
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    int score = c.score[hole], putts = c.putts[hole], par = pars[hole], nine = hole / 9;
    if (score == 0) {
      after_over = false;
      continue;
    }
    s->scored[nine]++, s->strokes[nine] += score;
    if (putts >= 0) s->putt_holes[nine]++, s->putts[nine] += putts;
    if (par > 0) {
      s->points += std::max(0, 2 + par - score);
      s->bounce_chances += after_over, s->bounces += after_over && score < par;
    }
    after_over = par > 0 && score > par;
    t->add_holes(score, putts, par, 1);
    h->strokes[hole].add(score);
  }
}

// ---- the cards of small numbers, counted by tables -----------------------------------------------
// Nearly every card has pars from 0 (unknown) to 7, scores from 0 (none) to 15 and no putts or 0
// to 14. Such a hole adds one to its place in the course's table (CourseHoles), and what it adds to
// its card's sums is looked up in a table of its own, by those numbers and whether the hole before
// was over its par: each sum in a field of a word, a word for each nine (no field's sum over nine
// holes carries into the next), and in the top bit whether the hole itself is over its par, read
// from the entry alone. Any other card is counted one by one, as every card is when the fast paths
// are off (golf/data/fast_paths.h).

enum CardField {  // a field's lowest bit
  kScoredAt = 0,
  kStrokesAt = 8,
  kPuttHolesAt = 16,
  kPuttsAt = 24,
  kPointsAt = 32,
  kChancesAt = 40,  // bounce-back chances and bounces, at most 17 a card: 5 bits
  kBouncesAt = 45,
  kOverAt = 63  // no field between: the entry shifted right by 52 is the next hole's kAfterOver
};
constexpr unsigned kAfterOver = 1 << 11;

struct CardTable {
  std::uint64_t entry[2 << 11];  // by place()
  CardTable();
  // A hole's place: after_over (kAfterOver or 0) | par_row(par) | CourseHoles::small(score, putts).
  static unsigned place(unsigned after_over, unsigned par_row, unsigned small) {
    return after_over | par_row | small;
  }
  static unsigned par_row(int par) { return (unsigned)par << 8; }
  static int field(std::uint64_t word, CardField f) {
    return (int)(word >> f & (f >= kChancesAt ? 0x1F : 0xFF));
  }
};

CardTable::CardTable() {
  for (unsigned after = 0; after <= kAfterOver; after += kAfterOver)
    for (int par = 0; par < 8; par++)
      for (int score = 0; score < 16; score++)
        for (int putts = -1; putts < 15; putts++) {
          auto at = [](auto value, CardField f) { return (std::uint64_t)value << f; };
          std::uint64_t& e = entry[place(after, par_row(par), CourseHoles::small(score, putts))];
          e = 0;
          if (score == 0) continue;
          bool known = par > 0, chance = known && after != 0;
          e = at(1, kScoredAt) | at(score, kStrokesAt) | at(putts >= 0, kPuttHolesAt) |
              at(std::max(putts, 0), kPuttsAt) | at(known ? std::max(0, 2 + par - score) : 0, kPointsAt) |
              at(chance, kChancesAt) | at(chance && score < par, kBouncesAt) |
              at(known && score > par, kOverAt);
        }
}

// Whether every hole of card c is of small numbers (its pars aside).
bool small_card(const Card& c) {
  std::uint16_t wide = 0;
  for (int hole = 0; hole < HOLE_COUNT; hole++)
    wide |= (std::uint16_t)((std::uint16_t)c.score[hole] | (std::uint16_t)(c.putts[hole] + 1));
  return wide < 16;
}

// The sum of the entries of nine small holes of `scores`, `putts` and pars of `par_rows`
// (CardTable::par_row), each counted in `table` (the first of the course's table for these holes);
// *after_over: whether the hole before the first, then the last, is over its par (kAfterOver or 0).
std::uint64_t nine_by_table(const std::int16_t* scores, const std::int16_t* putts,
                            const std::uint16_t* par_rows, std::uint32_t* table, unsigned* after_over) {
  static const CardTable sums;
  std::uint64_t word = 0;
  unsigned after = *after_over;
  for (int hole = 0; hole < 9; hole++) {
    unsigned small = CourseHoles::small(scores[hole], putts[hole]);
    table[hole * CourseHoles::kPerHole + small]++;
    std::uint64_t e = sums.entry[CardTable::place(after, par_rows[hole], small)];
    word += e, after = (unsigned)(e >> (kOverAt - 11));
  }
  *after_over = after;
  return word;
}

// Counts card c, a small card on pars of `par_rows` (CardTable::par_row of pars from 0 to 7), into
// its course's holes *h and its sums into *s.
void count_by_table(const Card& c, const std::uint16_t* par_rows, CourseHoles* h, CardSums* s) {
  unsigned after_over = 0;
  std::uint64_t both = 0;  // the fields from kPointsAt on, of both nines added (shifted down)
  for (int nine = 0; nine < 2; nine++) {
    int first = 9 * nine;
    std::uint64_t word = nine_by_table(c.score + first, c.putts + first, par_rows + first,
                                       &h->table[(std::size_t)(first * CourseHoles::kPerHole)], &after_over);
    s->scored[nine] = CardTable::field(word, kScoredAt);
    s->strokes[nine] = CardTable::field(word, kStrokesAt);
    s->putt_holes[nine] = CardTable::field(word, kPuttHolesAt);
    s->putts[nine] = CardTable::field(word, kPuttsAt);
    both += word >> kPointsAt;
  }
  both <<= kPointsAt;  // in place again: read as the fields of one word
  s->points = CardTable::field(both, kPointsAt);
  s->bounce_chances = CardTable::field(both, kChancesAt);
  s->bounces = CardTable::field(both, kBouncesAt);
  h->cards++;
}
// --------------------------------------------------------------------------------------------------

// The date field's UTF-8 text, as export writes it: at once when it is ASCII text (as dates
// are), which every code page writes as it stands.
std::string date_field_text(const char* field) {
  std::size_t length = field_length(field, sizeof(roundstype::dateentered));
  bool plain = true;
  for (std::size_t i = 0; i < sizeof(roundstype::dateentered); i++)
    plain &= i < length ? (UCHAR)field[i] >= 0x20 && (UCHAR)field[i] < 0x7F : field[i] == 0;
  return plain ? std::string(field, length) : field_text(field, sizeof(roundstype::dateentered));
}

// Card c's figures from its sums into *f, and what they add to the tally *t.
void count_card(const Card& c, const CardSums& s, Tally* t, RoundFigures* f) {
  f->record = c.record, f->day = c.day, f->date_field = std::to_array(c.date);
  f->holes_scored = s.scored[0] + s.scored[1];
  f->nine_hole = c.score[0] == 0 || c.score[9] == 0;
  if (c.course != nullptr) f->stableford_gross = s.points;
  t->bounce_chances += s.bounce_chances, t->bounces += s.bounces;
  auto whole = [&](int nine) { return s.scored[nine] == 9; };
  auto putted = [&](int nine) { return s.putt_holes[nine] == 9; };
  int played = f->nine_hole ? (s.scored[0] > 0 ? 0 : 1) : -1;  // the nine of a nine-hole card
  if (played >= 0 ? whole(played) && s.scored[1 - played] == 0 : whole(0) && whole(1))
    f->total = s.strokes[0] + s.strokes[1];
  if (f->total && (played >= 0 ? putted(played) : putted(0) && putted(1))) f->putts = s.putts[0] + s.putts[1];
  if (f->nine_hole) {
    f->stableford_net.reset();  // the course handicap is one of 18 holes
    if (f->total) t->nines.add(*f->total);
    return;
  }
  if (whole(0)) t->fronts.add(s.strokes[0]);
  if (whole(1)) t->backs.add(s.strokes[1]);
  if (f->total) t->totals.add(*f->total), t->total_squares += (long long)*f->total * *f->total;
  if (f->putts) t->round_putts.add(*f->putts);
  if (f->stableford_gross) t->stableford_gross.add(*f->stableford_gross);
  if (f->stableford_net) t->stableford_net.add(*f->stableford_net);
}

// The population standard deviation of the totals summed in `totals`, from whole numbers:
// (n x the sum of squares - the square of the sum) / n^2, exact while the products stay within 64
// bits of a long double's mantissa (every real card), never overflowing for the others.
std::optional<double> spread(const Sum& totals, long long squares) {
  if (totals.count == 0) return std::nullopt;
  long double n = (long double)totals.count, sum = (long double)totals.total;
  long double variance = (n * (long double)squares - sum * sum) / (n * n);
  return (double)std::sqrt(std::max(variance, 0.0L));
}

// The per-hole figures of `course` from the scores of its holes.
void hole_figures(const course_entry* course, const Sum* strokes, Insights* out) {
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    int par = course != nullptr ? course->pars.par[hole] : 0;
    HoleFigures h{hole + 1, par, strokes[hole].mean(), {}, (std::size_t)strokes[hole].count};
    if (par > 0) h.average_over_par = strokes[hole].mean_over(par);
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

// A hash of course names that finds a name given as a view of its field.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

// The kept rounds counted one by one into the insights: the tally, the round list, the courses.
class Counter {
 public:
  // `net` gives the net points.
  Counter(Insights* out, const NetStableford* net) : out_(out), net_(net) {}
  // No more than `rounds` rounds will be added: the round list's room is made once.
  void expect(std::size_t rounds) { out_->round_list.reserve(rounds); }

  void add(const Card& c) {
    std::size_t course = course_index(c);
    out_->courses[course].rounds++;
    Place& place = places_[course];
    RoundFigures& f = out_->round_list.emplace_back();
    f.course = course;
    if (place.net) {
      if (std::optional<long> handicap = net_->handicap(*place.net, c.day))
        f.stableford_net = NetStableford::points(c.score, c.course->pars.par, *place.net, *handicap);
    }
    CourseHoles& holes = place.holes ? *place.holes : not_stored_holes_;
    const SHORT* pars = c.course != nullptr ? c.course->pars.par : kNoPars;
    CardSums sums;
    if (use_fast_paths && place.small_pars && small_card(c)) {
      if (holes.cards == UINT32_MAX) holes.work_in(pars, &tally_);  // no count of the table overflows
      count_by_table(c, place.par_rows.data(), &holes, &sums);
    } else {
      count_one_by_one(c, pars, &tally_, &holes, &sums);
    }
    count_card(c, sums, &tally_, &f);
    (f.nine_hole ? out_->nine_hole_rounds : out_->rounds)++;
    out_->rounds_without_course += c.course == nullptr;
  }

  // The figures of the rounds added, and those of each hole of `holes_course` (nullptr: of the
  // stored course of the most rounds, ties the first played, when `most_played`; else none); the
  // round list put in date order, ties in file order.
  void finish(const course_entry* holes_course, bool most_played) {
    std::optional<std::size_t> holes_place;
    for (std::size_t i = 0; i < places_.size(); i++) {
      const course_entry* entry = places_[i].entry;
      if (!places_[i].holes) continue;
      places_[i].holes->work_in(entry->pars.par, &tally_);
      bool most = !holes_place || out_->courses[i].rounds > out_->courses[*holes_place].rounds;
      if (holes_course != nullptr ? entry == holes_course : most_played && most) holes_place = i;
    }
    not_stored_holes_.work_in(kNoPars, &tally_);
    figures_of(tally_, out_);
    if (holes_place) {
      if (holes_course == nullptr) out_->holes_course = out_->courses[*holes_place].name;
      hole_figures(places_[*holes_place].entry, places_[*holes_place].holes->strokes, out_);
    } else if (holes_course != nullptr) {
      const Sum none[HOLE_COUNT];  // no round on the course
      hole_figures(holes_course, none, out_);
    }
    auto by_day = [](const RoundFigures& a, const RoundFigures& b) { return a.day < b.day; };
    std::vector<RoundFigures>& list = out_->round_list;
    if (!std::is_sorted(list.begin(), list.end(), by_day)) std::stable_sort(list.begin(), list.end(), by_day);
  }

 private:
  static constexpr SHORT kNoPars[HOLE_COUNT] = {};

  // What the counter keeps of a course, by its place in out_->courses.
  struct Place {
    const course_entry* entry;                         // nullptr when COURSE.DAT does not hold it
    std::optional<NetCourse> net;                      // the numbers of its net points
    std::unique_ptr<CourseHoles> holes;                // its holes, when it is stored
    bool small_pars = true;                            // its pars are from 0 to 7 (see count_by_table)
    std::array<std::uint16_t, HOLE_COUNT> par_rows{};  // then CardTable::par_row of each
  };

  Insights* out_;
  const NetStableford* net_;
  std::vector<Place> places_;
  CourseHoles not_stored_holes_;  // the holes of every course COURSE.DAT does not hold
  Tally tally_;
  // The courses' places in out_->courses: of a stored course by its number in the view (kNoPlace
  // until its first round), else by its name.
  static constexpr std::size_t kNoPlace = SIZE_MAX;
  std::vector<std::size_t> stored_ = std::vector<std::size_t>(stats_course_count(), kNoPlace);
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> not_stored_;

  // The place of card c's course in out_->courses, added there at its first round.
  std::size_t course_index(const Card& c) {
    std::size_t* stored = c.course != nullptr ? &stored_[(std::size_t)(c.course - stats_course(0))] : nullptr;
    if (stored != nullptr && *stored != kNoPlace) return *stored;
    std::string_view name(c.course_name, field_length(c.course_name, sizeof c.course_name));
    auto at = not_stored_.find(name);
    if (at != not_stored_.end()) return at->second;
    std::size_t place = out_->courses.size();
    out_->courses.push_back({field_text(c.course_name, sizeof c.course_name), 0, c.course != nullptr});
    Place& p = places_.emplace_back();
    p.entry = c.course;
    if (c.course != nullptr) {
      p.net = net_->course(*c.course, out_->courses.back().name);
      p.holes = std::make_unique<CourseHoles>();
      for (int hole = 0; hole < HOLE_COUNT; hole++) {
        SHORT par = c.course->pars.par[hole];
        p.small_pars &= par >= 0 && par <= 7;
        p.par_rows[hole] = (std::uint16_t)CardTable::par_row(p.small_pars ? par : 0);
      }
      *stored = place;
    } else {
      not_stored_.emplace(std::string(name), place);
    }
    return place;
  }
};

}  // namespace

std::string date_text(const RoundFigures& round) { return date_field_text(round.date_field.data()); }

Insights compute_insights(const std::string& golfer_field, const InsightsFilter& filter,
                          const IndexHistory* history, bool most_played_holes) {
  DayBounds bounds = day_bounds(filter);
  Insights out;
  // The texts and their terminators: name fields as they are stored.
  out.golfer = field_text(golfer_field.c_str(), golfer_field.size() + 1);
  require_known_name(golfers_kind(), "golfer", out.golfer, golfer_field);
  if (!filter.course.empty()) {
    out.holes_course = field_text(filter.course.c_str(), filter.course.size() + 1);
    require_known_name(courses_kind(), "course", out.holes_course, filter.course);
  }
  NetStableford net(golfer_field, history);  // first: the index history loads the course view for itself
  load_courses();
  const course_entry* course = filter.course.empty() ? nullptr : course_named(filter.course);
  if (filter.last == 0) {  // every round read counts: counted as it is read
    Counter counter(&out, &net);
    read_cards(
        golfer_field, filter, bounds, &out.undated_left_out, [&](std::size_t n) { counter.expect(n); },
        [&](const Card& c) { counter.add(c); });
    counter.finish(course, most_played_holes);
    return out;
  }
  std::vector<Card> cards;
  read_cards(
      golfer_field, filter, bounds, &out.undated_left_out, [&](std::size_t n) { cards.reserve(n); },
      [&](const Card& c) { cards.push_back(c); });
  std::vector<std::uint32_t> kept = most_recent(cards, filter.last);
  Counter counter(&out, &net);
  counter.expect(kept.size());
  for (std::uint32_t i : kept) counter.add(cards[i]);
  counter.finish(course, most_played_holes);
  return out;
}

}  // namespace tevora
