// The insights figures (see insights.h): the golfer's rounds read in one pass over ROUNDS.DA2 and
// counted card by card as they are read (with --last: kept as cards, one allocation for them all,
// and the most recent counted), in whole numbers; each figure is one division at the end. The
// round list is put in date order last.
#include "tevora/insights.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "golf/data/data_file_names.h"
#include "golf/data/fast_paths.h"
#include "golf/data/number_text.h"
#include "golf/data/records.h"
#include "golf/stats/course_view.h"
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
// group's cards a chunk of their own, kept until the scan ends, as golfer_cards.cpp keeps them),
// while this thread counts the cards of the groups before.
struct CardReading {
  CardReading(const std::string& golfer, const InsightsFilter& filter, const DayBounds& bounds)
      : golfer(golfer), filter(filter), bounds(bounds) {}
  GolferField golfer;
  const InsightsFilter& filter;
  const DayBounds& bounds;
  std::mutex chunks_lock;
  std::vector<std::unique_ptr<Card[]>> chunks;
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
  ULONG kept = 0;
  for (ULONG i = 0; i < count; i++) {
    const roundstype* r = (const roundstype*)(at + i * size);
    notes[i] = nullptr;
    if (!of_filter(*c, r)) continue;
    int day = day_of(r->dateentered);
    if (day == 0 && c->bounds.dated_only)
      notes[i] = (void*)&kUndated;
    else if (day == 0 || (day >= c->bounds.from && day <= c->bounds.to))
      notes[i] = notes, kept++;  // marked: its card is made below
  }
  if (kept == 0) return;
  std::unique_ptr<Card[]> chunk(new Card[kept]);
  FoundCourses found;
  for (ULONG i = 0, n = 0; i < count; i++) {
    if (notes[i] != notes) continue;
    const roundstype* r = (const roundstype*)(at + i * size);
    read_card(r, 0, day_of(r->dateentered), &chunk[n]);
    chunk[n].course = found.course(r->coursename);
    notes[i] = &chunk[n++];
  }
  std::lock_guard<std::mutex> hold(c->chunks_lock);
  c->chunks.push_back(std::move(chunk));
}

void take_card(void*, void* note, void* context) {
  CardReading* c = (CardReading*)context;
  std::size_t record = c->record++;
  if (note == &kUndated) ++*c->undated;
  if (note == nullptr || note == &kUndated) return;
  Card& card = *(Card*)note;
  card.record = record;
  c->take(card);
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
  bool per_hole = false;  // count the holes one by one too (for the holes of one course)
  Sum holes[HOLE_COUNT];
};

// What the holes of one card add to the tally: counted without branches where that is as clear,
// in whole numbers that stay in registers, and added to the tally once.
struct CardHoles {
  int scored = 0, points = 0;
  int par_sum[3] = {}, par_count[3] = {};
  int eagles = 0, birdies = 0, pars = 0, bogeys = 0, doubles = 0, worse = 0;
  int putts = 0, putt_holes = 0, one_putts = 0, three_putts = 0;
  int greens_known = 0, greens = 0, green_putts = 0, scramble_chances = 0, scrambles = 0;
  int bounce_chances = 0, bounces = 0;
  int nine_scored[2] = {}, nine_strokes[2] = {}, nine_putt_holes[2] = {}, nine_putts[2] = {};  // front, back

  // The holes of nine `nine` (0 the front, 1 the back) of card c on the pars `pars`; `*after_over`:
  // the hole before was scored, of a known par, and over it.
  void add_nine(const Card& c, const SHORT* pars, int nine, bool* after_over) {
    int nine_holes = 0, strokes = 0, putt_count = 0, putt_sum = 0;
    for (int hole = 9 * nine; hole < 9 * nine + 9; hole++) {
      int score = c.score[hole], par = pars[hole], putts_taken = c.putts[hole];
      if (score == 0) {
        *after_over = false;
        continue;
      }
      nine_holes++, strokes += score;
      putt_count += putts_taken >= 0, putt_sum += putts_taken >= 0 ? putts_taken : 0;
      add(score, putts_taken, par, *after_over);
      *after_over = par > 0 && score > par;
    }
    nine_scored[nine] = nine_holes, nine_strokes[nine] = strokes;
    nine_putt_holes[nine] = putt_count, nine_putts[nine] = putt_sum;
  }

  // A scored hole of par `par` (0: unknown) and `putts` (-1: none); `after_over`: the hole before
  // it was scored, of a known par, and over it.
  void add(int score, int putts_taken, int par, bool after_over) {
    scored++;
    if (par > 0) {
      int over = score - par;
      for (int p = 3; p <= 5; p++) {  // unrolled: no stored count waits for the one before
        bool of_par = par == p;
        par_sum[p - 3] += of_par ? score : 0, par_count[p - 3] += of_par;
      }
      eagles += over <= -2, birdies += over == -1, pars += over == 0;
      bogeys += over == 1, doubles += over == 2, worse += over >= 3;
      points += std::max(0, 2 - over);
      bounce_chances += after_over, bounces += after_over & (over < 0);
    }
    if (putts_taken < 0) return;
    putts += putts_taken, putt_holes++;
    one_putts += putts_taken == 1, three_putts += putts_taken >= 3;
    if (par <= 0) return;
    greens_known++;
    bool green = score - putts_taken <= par - 2;
    greens += green, green_putts += green ? putts_taken : 0;
    scramble_chances += !green, scrambles += !green & (score <= par);
  }

  // Counts card c on the pars `hole_pars` by the table of small holes; false (nothing counted)
  // when a hole is not small.
  bool add_small(const Card& c, const SHORT* hole_pars);

  void add_to(Tally* t) const {
    for (int i = 0; i < 3; i++) t->par_scores[i].total += par_sum[i], t->par_scores[i].count += par_count[i];
    MixCounts& m = t->mix;
    m.eagle_or_better += eagles, m.birdie += birdies, m.par += pars;
    m.bogey += bogeys, m.double_bogey += doubles, m.triple_or_worse += worse;
    t->mix_holes += eagles + birdies + pars + bogeys + doubles + worse;
    t->hole_putts.total += putts, t->hole_putts.count += putt_holes;
    t->one_putts += one_putts, t->three_putts += three_putts;
    t->greens_known += greens_known;
    t->gir_putts.total += green_putts, t->gir_putts.count += greens;
    t->scramble_chances += scramble_chances, t->scrambles += scrambles;
    t->bounce_chances += bounce_chances, t->bounces += bounces;
  }
};

// The total and putts of a card (see insights.h) from its nines.
void card_totals(const CardHoles& h, bool nine_hole, RoundFigures* f) {
  auto whole = [&](int nine) { return h.nine_scored[nine] == 9; };
  auto putted = [&](int nine) { return h.nine_putt_holes[nine] == 9; };
  int played = nine_hole ? (h.nine_scored[0] > 0 ? 0 : 1) : -1;  // the nine of a nine-hole card
  if (played >= 0 ? whole(played) && h.nine_scored[1 - played] == 0 : whole(0) && whole(1))
    f->total = h.nine_strokes[0] + h.nine_strokes[1];
  if (f->total && (played >= 0 ? putted(played) : putted(0) && putted(1)))
    f->putts = h.nine_putts[0] + h.nine_putts[1];
}

// ---- the holes of small numbers, counted by a table ----------------------------------------------
// Nearly every hole has a par from 0 (unknown) to 7, a score from 0 (none) to 15 and no putts or 0
// to 14: what such a hole counts is looked up in a table made by CardHoles::add itself, each count
// in a 9-bit field of four words. A card's holes then add up in four sums: a field holds at most
// 18 x 15 = 270 (below 512), so no field carries into the next. A card with any other hole is
// counted hole by hole, as every card is when the fast paths are off (golf/data/fast_paths.h).

enum HoleField {
  kScored,
  kStrokes,
  kPuttHoles,
  kPutts,
  kEagles,
  kBirdies,
  kPars,
  kBogeys,
  kDoubles,
  kWorse,
  kPoints,
  kPar3Sum,
  kPar4Sum,
  kPar5Sum,
  kPar3Count,
  kPar4Count,
  kPar5Count,
  kOnePutts,
  kThreePutts,
  kGreensKnown,
  kGreens,
  kGreenPutts,
  kScrambleChances,
  kScrambles,
  kHoleFields
};
constexpr int kFieldBits = 9, kFieldsPerWord = 7, kPackedWords = 4;
static_assert(kHoleFields <= kFieldsPerWord * kPackedWords);

struct PackedHoles {
  std::uint64_t word[kPackedWords] = {};
  void add(const PackedHoles& p) {
    for (int i = 0; i < kPackedWords; i++) word[i] += p.word[i];
  }
  int operator[](HoleField f) const {
    return (int)(word[f / kFieldsPerWord] >> (f % kFieldsPerWord * kFieldBits)) & ((1 << kFieldBits) - 1);
  }
  void set(HoleField f, int value) {
    word[f / kFieldsPerWord] |= (std::uint64_t)value << (f % kFieldsPerWord * kFieldBits);
  }
};

// A small hole's place in the table, and what a hole is against its par for the bounce-back.
inline int small_hole(int par, int score, int putts) { return par << 9 | score << 5 | (putts + 1); }
enum HoleKind : unsigned char { kNotCounted, kUnder, kLevel, kOver };

struct SmallHoles {
  PackedHoles counts[8 << 9];
  HoleKind kind[8 << 9];
  SmallHoles();
};

// The date field's UTF-8 text, as export writes it: at once when it is ASCII text (as dates
// are), which every code page writes as it stands.
std::string date_field_text(const char* field) {
  std::size_t length = field_length(field, sizeof(roundstype::dateentered));
  bool plain = true;
  for (std::size_t i = 0; i < sizeof(roundstype::dateentered); i++)
    plain &= i < length ? (UCHAR)field[i] >= 0x20 && (UCHAR)field[i] < 0x7F : field[i] == 0;
  return plain ? std::string(field, length) : field_text(field, sizeof(roundstype::dateentered));
}

SmallHoles::SmallHoles() {
  for (int par = 0; par < 8; par++)
    for (int score = 0; score < 16; score++)
      for (int putts = -1; putts < 15; putts++) {
        CardHoles h;
        if (score > 0) h.add(score, putts, par, false);
        PackedHoles& p = counts[small_hole(par, score, putts)];
        const int values[kHoleFields] = {h.scored,
                                         score,
                                         putts >= 0 && score > 0,
                                         score > 0 ? std::max(putts, 0) : 0,
                                         h.eagles,
                                         h.birdies,
                                         h.pars,
                                         h.bogeys,
                                         h.doubles,
                                         h.worse,
                                         h.points,
                                         h.par_sum[0],
                                         h.par_sum[1],
                                         h.par_sum[2],
                                         h.par_count[0],
                                         h.par_count[1],
                                         h.par_count[2],
                                         h.one_putts,
                                         h.three_putts,
                                         h.greens_known,
                                         h.greens,
                                         h.green_putts,
                                         h.scramble_chances,
                                         h.scrambles};
        for (int f = 0; f < kHoleFields; f++) p.set((HoleField)f, values[f]);
        kind[small_hole(par, score, putts)] = score == 0 || par == 0 ? kNotCounted
                                              : score < par          ? kUnder
                                              : score == par         ? kLevel
                                                                     : kOver;
      }
}

bool CardHoles::add_small(const Card& c, const SHORT* hole_pars) {
  for (int hole = 0; hole < HOLE_COUNT; hole++)
    if ((unsigned)hole_pars[hole] > 7 || c.score[hole] > 15 || c.putts[hole] > 14) return false;
  static const SmallHoles table;
  PackedHoles nine[2];
  HoleKind before = kNotCounted;
  for (int n = 0; n < 2; n++) {
    PackedHoles sum;  // of this nine, in registers
    for (int hole = 9 * n; hole < 9 * n + 9; hole++) {
      int at = small_hole(hole_pars[hole], c.score[hole], c.putts[hole]);
      sum.add(table.counts[at]);
      HoleKind kind = table.kind[at];
      bounce_chances += before == kOver && kind != kNotCounted, bounces += before == kOver && kind == kUnder;
      before = kind;
    }
    nine[n] = sum;
  }
  for (int n = 0; n < 2; n++) {
    nine_scored[n] = nine[n][kScored], nine_strokes[n] = nine[n][kStrokes];
    nine_putt_holes[n] = nine[n][kPuttHoles], nine_putts[n] = nine[n][kPutts];
  }
  PackedHoles all = nine[0];
  all.add(nine[1]);
  scored = all[kScored], points = all[kPoints];
  eagles = all[kEagles], birdies = all[kBirdies], pars = all[kPars];
  bogeys = all[kBogeys], doubles = all[kDoubles], worse = all[kWorse];
  for (int i = 0; i < 3; i++)
    par_sum[i] = all[(HoleField)(kPar3Sum + i)], par_count[i] = all[(HoleField)(kPar3Count + i)];
  putts = all[kPutts], putt_holes = all[kPuttHoles], one_putts = all[kOnePutts],
  three_putts = all[kThreePutts];
  greens_known = all[kGreensKnown], greens = all[kGreens], green_putts = all[kGreenPutts];
  scramble_chances = all[kScrambleChances], scrambles = all[kScrambles];
  return true;
}

// Counts card c, of `net` net Stableford points, into *t and gives its figures in *f.
void tally_card(const Card& c, std::size_t course, std::optional<int> net, Tally* t, RoundFigures* f) {
  f->record = c.record, f->day = c.day, f->date_field = std::to_array(c.date), f->course = course;
  f->stableford_net = net;
  static const SHORT kNoPars[HOLE_COUNT] = {};
  const SHORT* pars = c.course != nullptr ? c.course->pars.par : kNoPars;
  CardHoles holes;
  if (!use_fast_paths || !holes.add_small(c, pars)) {
    bool after_over = false;
    holes.add_nine(c, pars, 0, &after_over);
    holes.add_nine(c, pars, 1, &after_over);
  }
  holes.add_to(t);
  if (t->per_hole)
    for (int hole = 0; hole < HOLE_COUNT; hole++)
      if (c.score[hole] > 0) t->holes[hole].add(c.score[hole]);
  f->holes_scored = holes.scored;
  f->nine_hole = c.score[0] == 0 || c.score[9] == 0;
  if (c.course != nullptr) f->stableford_gross = holes.points;
  card_totals(holes, f->nine_hole, f);
  if (f->nine_hole) {
    f->stableford_net.reset();  // the course handicap is one of 18 holes
    if (f->total) t->nines.add(*f->total);
    return;
  }
  if (holes.nine_scored[0] == 9) t->fronts.add(holes.nine_strokes[0]);
  if (holes.nine_scored[1] == 9) t->backs.add(holes.nine_strokes[1]);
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

// A hash of course names that finds a name given as a view of its field.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

// The kept rounds counted one by one into the insights: the tally, the round list, the courses.
class Counter {
 public:
  // `per_hole`: the figures of each hole will be asked for; `net` gives the net points.
  Counter(Insights* out, bool per_hole, const NetStableford* net) : out_(out), net_(net) {
    tally_.per_hole = per_hole;
  }
  // No more than `rounds` rounds will be added: the round list's room is made once.
  void expect(std::size_t rounds) { out_->round_list.reserve(rounds); }

  void add(const Card& c) {
    std::size_t course = course_index(c);
    out_->courses[course].rounds++;
    std::optional<int> net;
    if (const std::optional<NetCourse>& numbers = net_courses_[course]) {
      if (std::optional<long> handicap = net_->handicap(*numbers, c.day))
        net = NetStableford::points(c.score, c.course->pars.par, *numbers, *handicap);
    }
    RoundFigures& f = out_->round_list.emplace_back();
    tally_card(c, course, net, &tally_, &f);
    (f.nine_hole ? out_->nine_hole_rounds : out_->rounds)++;
    out_->rounds_without_course += c.course == nullptr;
  }

  // The figures of the rounds added (and of each hole of `holes_course`, nullptr for none); the
  // round list put in date order, ties in file order.
  void finish(const course_entry* holes_course) {
    figures_of(tally_, out_);
    if (holes_course != nullptr) hole_figures(holes_course, tally_, out_);
    auto by_day = [](const RoundFigures& a, const RoundFigures& b) { return a.day < b.day; };
    std::vector<RoundFigures>& list = out_->round_list;
    if (!std::is_sorted(list.begin(), list.end(), by_day)) std::stable_sort(list.begin(), list.end(), by_day);
  }

 private:
  Insights* out_;
  const NetStableford* net_;
  std::vector<std::optional<NetCourse>> net_courses_;  // by the place in out_->courses
  Tally tally_;
  // The courses' places in out_->courses: of a stored course by its entry, else by its name.
  std::unordered_map<const course_entry*, std::size_t> stored_;
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> not_stored_;

  // The place of card c's course in out_->courses, added there at its first round.
  std::size_t course_index(const Card& c) {
    if (c.course != nullptr) {
      auto at = stored_.find(c.course);
      if (at != stored_.end()) return at->second;
    }
    std::string_view name(c.course_name, field_length(c.course_name, sizeof c.course_name));
    auto at = not_stored_.find(name);
    if (at != not_stored_.end()) return at->second;
    std::size_t place = out_->courses.size();
    out_->courses.push_back({field_text(c.course_name, sizeof c.course_name), 0, c.course != nullptr});
    net_courses_.push_back(c.course != nullptr ? net_->course(*c.course, out_->courses.back().name)
                                               : std::nullopt);
    if (c.course != nullptr)
      stored_.emplace(c.course, place);
    else
      not_stored_.emplace(std::string(name), place);
    return place;
  }
};

}  // namespace

std::string date_text(const RoundFigures& round) { return date_field_text(round.date_field.data()); }

Insights compute_insights(const std::string& golfer_field, const InsightsFilter& filter,
                          const IndexHistory* history) {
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
    Counter counter(&out, course != nullptr, &net);
    read_cards(
        golfer_field, filter, bounds, &out.undated_left_out, [&](std::size_t n) { counter.expect(n); },
        [&](const Card& c) { counter.add(c); });
    counter.finish(course);
    return out;
  }
  std::vector<Card> cards;
  read_cards(
      golfer_field, filter, bounds, &out.undated_left_out, [&](std::size_t n) { cards.reserve(n); },
      [&](const Card& c) { cards.push_back(c); });
  std::vector<std::uint32_t> kept = most_recent(cards, filter.last);
  Counter counter(&out, course != nullptr, &net);
  counter.expect(kept.size());
  for (std::uint32_t i : kept) counter.add(cards[i]);
  counter.finish(course);
  return out;
}

}  // namespace tevora
