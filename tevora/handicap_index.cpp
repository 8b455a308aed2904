// The handicap index by the rules (see handicap_index.h). The golfer's rounds are read once
// (golfer_cards.h), put in date order, and taken one by one as the rules take posted scores. Each
// round's index waits for the one before it, so the steps form one chain whose every link counts
// (the "index history" benchmark, 100,000 rounds): each step keeps what the next one needs, the
// caps of a course for the handicap last played on it and the most recent 20 differentials in
// order, and avoids a division or a branch that cannot be foreseen where it can.
#include "tevora/handicap_index.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

#include "golf/data/data_file_names.h"
#include "golf/stats/course_view.h"
#include "tevora/codepage.h"
#include "tevora/course_details.h"
#include "tevora/data_folder.h"
#include "tevora/golfer_cards.h"

namespace tevora {

namespace {

const std::size_t kMostRecent = 20;  // differentials the index is taken from

// numerator / denominator (denominator > 0) rounded to the nearest whole number, halves away
// from zero.
long rounded(long long numerator, long long denominator) {
  const long long kSmall = 1LL << 29;  // a division of 32 bits is several times quicker
  if (numerator > -kSmall && numerator < kSmall && denominator < kSmall) {
    int n = (int)numerator, d = (int)denominator, magnitude = (2 * (n < 0 ? -n : n) + d) / (2 * d);
    return n < 0 ? -magnitude : magnitude;
  }
  long long twice = 2 * (numerator < 0 ? -numerator : numerator) + denominator;
  long magnitude = (long)(twice / (2 * denominator));
  return numerator < 0 ? -magnitude : magnitude;
}

// A course as the index takes it, and the caps of the handicap last played on it.
struct RatedCourse {
  bool known = false;  // worked out from the course view and the details
  bool usable = false;
  long rating_tenths = 0;
  int slope = 0;
  double half_by_slope = 0;  // 1 / (2 x slope), for score_differential()
  int par = 0;
  course_pars pars{};
  bool has_stroke_index = false;
  std::array<int, HOLE_COUNT> stroke_index{};
  std::uint32_t name = 0;  // in IndexHistory::course_names
  // The caps of `handicap`: the strokes of each hole by the stroke index, or spread evenly, the
  // most (`most`) or the fewest (`fewest`) strokes a hole can receive.
  bool caps_of_index = false;  // caps of a handicap, or par + 5 (no index yet)
  long index_tenths = 0;       // the index of the caps
  long handicap = 0;
  bool has_caps = false;
  long most = 0, fewest = 0;
  bool spread = false;  // the caps of the most and of the fewest strokes differ
  // The caps in 16 bits, for full cards (short_caps: when they fit, as all but made-up pars and
  // ratings give).
  bool short_caps = false;
  std::int16_t short_most[HOLE_COUNT], short_fewest[HOLE_COUNT];
};

// The strokes hole `hole` of course c receives with its caps: the most or the fewest.
long hole_strokes(const RatedCourse& c, int hole, bool most) {
  if (!c.caps_of_index) return 0;
  if (c.has_stroke_index) return strokes_received(c.handicap, c.stroke_index[hole]);
  return most ? c.most : c.fewest;
}

// A hole's cap: net double bogey, or par + 5 before the golfer has an index.
long hole_cap(const RatedCourse& c, int hole, bool most) {
  return c.pars.par[hole] + (c.caps_of_index ? 2 + hole_strokes(c, hole, most) : 5);
}

// Sets the caps of course c for the index in effect (when they are not already so).
void set_caps(RatedCourse* c, bool has_index, long index_tenths) {
  if (c->has_caps && c->caps_of_index == has_index && (!has_index || c->index_tenths == index_tenths)) return;
  long handicap = has_index ? course_handicap(index_tenths, c->slope, c->rating_tenths, c->par) : 0;
  c->index_tenths = index_tenths;
  if (c->has_caps && c->caps_of_index == has_index && c->handicap == handicap) return;
  long whole = handicap / HOLE_COUNT, odd = handicap % HOLE_COUNT;  // both toward zero
  c->most = whole + (odd > 0 ? 1 : 0);
  c->fewest = whole - (odd < 0 ? 1 : 0);
  c->has_caps = true;
  c->caps_of_index = has_index;
  c->handicap = handicap;
  c->spread = has_index && !c->has_stroke_index && c->most != c->fewest;
  bool fits = true;
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    long most = hole_cap(*c, hole, true), fewest = hole_cap(*c, hole, false);
    c->short_most[hole] = (std::int16_t)most;
    c->short_fewest[hole] = (std::int16_t)fewest;
    fits &= most >= INT16_MIN && most <= INT16_MAX && fewest >= INT16_MIN && fewest <= INT16_MAX;
  }
  c->short_caps = fits;
}

// The sum of a card's hole scores, each capped at the hole's cap (the holes not played at their
// net par), with the most or the fewest strokes.
long capped_total(const GolferCard& card, const RatedCourse& c, bool most) {
  long total = 0;
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    long score = card.score[hole];
    total +=
        score > 0 ? std::min(score, hole_cap(c, hole, most)) : c.pars.par[hole] + hole_strokes(c, hole, most);
  }
  return total;
}

// The same for a card of 18 scores and caps of 16 bits: a loop of no branch over 16-bit values,
// which the compiler does eight holes at a time (at -O3) where the loop above takes them one by
// one.
int full_card_total(const GolferCard& card, const std::int16_t* cap) {
  int total = 0;
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    int score = card.score[hole];
    total += score < cap[hole] ? score : cap[hole];
  }
  return total;
}

// The adjusted gross score of a card with the caps of its course (the most strokes), and in
// *fewest that with the fewest; -1 when the card gives none.
int adjusted_gross(const GolferCard& card, const RatedCourse& c, int* fewest) {
  if (card.nine_hole || card.scored < 14) return -1;
  if (card.scored == HOLE_COUNT && c.short_caps) {
    int most = full_card_total(card, c.short_most);
    *fewest = c.spread ? full_card_total(card, c.short_fewest) : most;
    return most;
  }
  long most = capped_total(card, c, true);
  // The fewest strokes differ from the most only where an uneven handicap is spread evenly.
  *fewest = c.spread ? (int)capped_total(card, c, false) : (int)most;
  return (int)most;
}

// The score differential of an adjusted gross score on course c: 113 / slope x (score - rating),
// to a tenth, as rounded() rounds it. Each round's index waits for the one before it, so the
// division is made by a product with the slope's inverse, which takes a fraction of a division's
// time: the product is within one of the quotient (the numbers are far below 2^53), and the
// quotient is then put right by whole-number products.
int score_differential(int adjusted_gross, const RatedCourse& c) {
  long long numerator = 113LL * (10LL * adjusted_gross - c.rating_tenths), twice = 2LL * c.slope;
  long long m = 2 * (numerator < 0 ? -numerator : numerator) + c.slope;  // the quotient: m / twice
  auto q = (long long)((double)m * c.half_by_slope);
  if ((q + 1) * twice <= m)
    q++;
  else if (q * twice > m)
    q--;
  return (int)(numerator < 0 ? -q : q);
}

// The courses of the rounds, with their details, each worked out once.
class Courses {
 public:
  explicit Courses(IndexHistory* h) : names_(h->course_names) {
    // The course view takes a file it cannot open or read as holding no courses; the index says
    // so instead, as of any data file it cannot read.
    { DataFileScan opened(COURSE_FILE, sizeof(coursetype)); }  // throws for a file it cannot open
    APIRET rc = stats_load_courses();
    if (rc != NO_ERROR) fail_on_file(COURSE_FILE, "cannot be read", rc, true);
    rated_.resize(stats_course_count());
    for (auto& [name, details] : all_course_details()) details_.emplace(name, details);
  }

  // The course numbered `number` in the view, named by the course field `field` of a round.
  RatedCourse& of(std::uint32_t number, const std::string& field) {
    RatedCourse& c = rated_[number];
    if (c.known) return c;
    const course_entry& e = *stats_course(number);
    c.known = true;
    c.par = e.par_total;
    c.pars = e.pars;
    std::string name = field_text(field.data(), field.size());
    auto found = details_.find(name);
    const CourseDetails* details = found == details_.end() ? nullptr : &found->second;
    c.usable = index_rating(e, details, &c.rating_tenths, &c.slope);
    c.half_by_slope = 1.0 / (2.0 * c.slope);
    if (details != nullptr && details->stroke_index) {
      c.has_stroke_index = true;
      c.stroke_index = *details->stroke_index;
    }
    c.name = (std::uint32_t)names_.size();
    names_.push_back(name);
    return c;
  }

  RatedCourse& operator[](std::uint32_t number) { return rated_[number]; }

 private:
  std::vector<std::string>& names_;
  std::unordered_map<std::string, CourseDetails> details_;
  std::vector<RatedCourse> rated_;  // by the course's number in the view
};

// The places of the cards in date order, one day's in file order: a counting sort by the day,
// which takes the time of two passes where a comparison sort of 100,000 cards would take many.
// The places are sorted, not the cards: moving each card to its place in a new array missed the
// cache on almost every one of them.
std::vector<std::uint32_t> date_order(const std::vector<GolferCard>& cards) {
  std::vector<std::uint32_t> order(cards.size());
  for (std::uint32_t i = 0; i < order.size(); i++) order[i] = i;
  if (std::is_sorted(cards.begin(), cards.end(),
                     [](const GolferCard& a, const GolferCard& b) { return a.serial < b.serial; }))
    return order;  // as they were played
  int first = cards[0].serial, last = first;
  for (const GolferCard& card : cards) {
    first = std::min(first, card.serial);
    last = std::max(last, card.serial);
  }
  std::vector<std::uint32_t> place((std::size_t)(last - first) + 2, 0);
  for (const GolferCard& card : cards) place[(std::size_t)(card.serial - first) + 1]++;
  for (std::size_t i = 1; i < place.size(); i++) place[i] += place[i - 1];
  for (std::uint32_t i = 0; i < cards.size(); i++) order[place[(std::size_t)(cards[i].serial - first)]++] = i;
  return order;
}

// The most recent 20 differentials (less their reductions), kept in rising order as they come
// and go, so that the lowest are at hand.
class Recent {
 public:
  // Adds `value`; `leaving` is the value of the one that leaves when there are 20. The new value
  // takes the place of the leaving one (or the end) and moves to its rank.
  void add(int value, int leaving) {
    std::size_t at = count_;
    if (count_ == kMostRecent)
      at = below(leaving);  // the first of the leaving one's value
    else
      count_++;
    for (; at > 0 && sorted_[at - 1] > value; at--) sorted_[at] = sorted_[at - 1];
    for (; at + 1 < count_ && sorted_[at + 1] < value; at++) sorted_[at] = sorted_[at + 1];
    sorted_[at] = value;
  }

  // Takes `amount` off every one.
  void reduce(int amount) {
    for (std::size_t i = 0; i < count_; i++) sorted_[i] -= amount;
  }

  // The index by the rules' table; false with fewer than 3.
  bool index(long* index_tenths, std::size_t* used, long* adjustment) const {
    struct Row {
      std::size_t lowest;
      long adjustment;
    };
    static const Row table[] = {{1, -20}, {1, -10}, {1, 0}, {2, -10}, {2, 0}, {2, 0}, {3, 0}, {3, 0}, {3, 0},
                                {4, 0},   {4, 0},   {4, 0}, {5, 0},   {5, 0}, {6, 0}, {6, 0}, {7, 0}, {8, 0}};
    if (count_ < 3) return false;
    const Row& row = table[count_ - 3];
    long long sum = 0;
    long mean;
    if (row.lowest == 8) {  // from 20 on: a sum and a division the compiler knows the size of
      for (std::size_t i = 0; i < 8; i++) sum += sorted_[i];
      mean = rounded(sum, 8);
    } else {
      for (std::size_t i = 0; i < row.lowest; i++) sum += sorted_[i];
      mean = rounded(sum, (long long)row.lowest);
    }
    *index_tenths = std::min(mean + row.adjustment, 540L);
    *used = row.lowest;
    *adjustment = row.adjustment;
    return true;
  }

 private:
  // How many of the 20 are below `value`: a count of no branch, where a binary search's branches
  // could not be foreseen.
  std::size_t below(int value) const {
    int n = 0;  // an int: the compiler counts four at a time
    for (std::size_t i = 0; i < kMostRecent; i++) n += sorted_[i] < value ? 1 : 0;
    return (std::size_t)n;
  }

  std::array<int, kMostRecent> sorted_{};
  std::size_t count_ = 0;
};

// The Low Handicap Index as the days go by: the lowest index in effect in the 365 days before a
// day. The days come in order, so the window slides; the lowest is kept at the front of a queue
// whose indexes rise.
class LowIndex {
 public:
  explicit LowIndex(const std::vector<IndexStep>& steps) : steps_(steps) {}

  // Notes the day of the step just added, as days since 1970-01-01.
  void add(int serial) { serials_.push_back(serial); }

  // The steps before `day` (YYYYMMDD, `serial` as days) enter the window; false when no index was
  // in effect in it.
  bool before(int day, int serial, long* low) {
    int start = serial - 365;
    for (; entered_ < steps_.size() && steps_[entered_].day < day; entered_++) {
      if (!steps_[entered_].has_index) continue;
      while (rising_.size() > front_ && steps_[rising_.back()].index_tenths >= steps_[entered_].index_tenths)
        rising_.pop_back();
      rising_.push_back(entered_);
    }
    while (first_ < entered_ && serials_[first_] < start) first_++;
    while (front_ < rising_.size() && rising_[front_] < first_) front_++;
    bool found = false;
    if (front_ < rising_.size()) *low = steps_[rising_[front_]].index_tenths, found = true;
    // The index in effect when the window began: that of the last step before it.
    if (first_ > 0 && steps_[first_ - 1].has_index) {
      long before = steps_[first_ - 1].index_tenths;
      *low = found ? std::min(*low, before) : before;
      found = true;
    }
    return found;
  }

 private:
  const std::vector<IndexStep>& steps_;
  std::vector<int> serials_;             // of the steps
  std::size_t entered_ = 0, first_ = 0;  // the steps before the day, and the first in the window
  // The queue: rising_[front_] on; a vector whose front moves on, cheaper than a deque.
  std::vector<std::size_t> rising_;
  std::size_t front_ = 0;
};

// The index after each step, by the table, the reductions and the caps.
class Revision {
 public:
  explicit Revision(IndexHistory* h) : h_(*h), low_(h->steps) {}

  // Gives the last step of the history, played on the day `serial` (days since 1970-01-01), its
  // index.
  void take(int serial) {
    low_.add(serial);
    std::vector<IndexStep>& steps = h_.steps;
    std::size_t n = steps.size();
    IndexStep& step = steps.back();
    int leaving = 0;
    if (n > kMostRecent)
      leaving = steps[n - 1 - kMostRecent].differential_tenths - steps[n - 1 - kMostRecent].reduction_tenths;
    recent_.add(step.differential_tenths, leaving);
    long below = (long)step.index_before_tenths - step.differential_tenths;
    if (step.has_index_before && below >= 70) {
      int reduction = below >= 100 ? 20 : 10;
      for (std::size_t i = n - std::min(n, kMostRecent); i < n; i++) steps[i].reduction_tenths += reduction;
      recent_.reduce(reduction);
      step.applied |= below >= 100 ? kReducedBy2 : kReducedBy1;
    }
    long index = 0, low = 0;
    step.has_index = recent_.index(&index, &h_.used, &h_.adjustment_tenths);
    h_.has_low = step.has_index && n >= kMostRecent && low_.before(step.day, serial, &low);
    h_.low_tenths = low;
    if (h_.has_low && index - low > 30) {
      long soft = low + 30 + rounded(index - low - 30, 2);
      index = std::min(soft, low + 50);
      step.applied |= soft > low + 50 ? kHardCap : kSoftCap;
    }
    step.index_tenths = (int)index;
  }

 private:
  IndexHistory& h_;
  LowIndex low_;
  Recent recent_;
};

}  // namespace

bool index_rating(const course_entry& entry, const CourseDetails* details, long* rating_tenths, int* slope) {
  *rating_tenths = 10L * entry.rating;
  *slope = entry.slope;
  if (details != nullptr && details->rating_tenths && *details->rating_tenths >= 400 &&
      *details->rating_tenths <= 900)
    *rating_tenths = *details->rating_tenths;
  if (details != nullptr && details->slope && *details->slope >= 55 && *details->slope <= 155)
    *slope = *details->slope;
  return *rating_tenths > 0 && *slope >= 55 && *slope <= 155;
}

long course_handicap(long index_tenths, int slope, long rating_tenths, int par) {
  return rounded((long long)index_tenths * slope + 113LL * (rating_tenths - 10L * par), 1130);
}

int strokes_received(long course_handicap, int stroke_index) {
  if (course_handicap >= 0)
    return (int)(course_handicap / HOLE_COUNT + (stroke_index <= course_handicap % HOLE_COUNT ? 1 : 0));
  long back = -course_handicap;
  return -(int)(back / HOLE_COUNT + (stroke_index > HOLE_COUNT - back % HOLE_COUNT ? 1 : 0));
}

std::string applied_text(unsigned char applied) {
  std::string text;
  for (auto [flag, words] :
       {std::pair{kReducedBy1, "exceptional score -1.0"}, std::pair{kReducedBy2, "exceptional score -2.0"},
        std::pair{kSoftCap, "soft cap"}, std::pair{kHardCap, "hard cap"}}) {
    if (!(applied & flag)) continue;
    if (!text.empty()) text += ", ";
    text += words;
  }
  return text;
}

std::string index_text(long tenths) {
  char text[24];
  long magnitude = tenths < 0 ? -tenths : tenths;
  std::snprintf(text, sizeof text, "%s%ld.%ld", tenths < 0 ? "+" : "", magnitude / 10, magnitude % 10);
  return text;
}

std::string step_date(const IndexStep& step) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", step.day / 10000 % 100, step.day / 100 % 100,
                step.day % 100);
  return text;
}

IndexHistory index_history(const std::string& golfer) {
  IndexHistory h;
  Courses courses(&h);  // first: the rounds' courses are found in its view
  GolferCards read = read_golfer_cards(golfer);
  h.without_day = read.without_day;
  std::vector<GolferCard>& cards = read.cards;
  for (const GolferCards::FirstRound& first : read.courses) courses.of(first.course, first.field);
  std::vector<std::uint32_t> order = date_order(cards);
  h.steps.reserve(cards.size());
  Revision revision(&h);
  bool day_has_index = false;
  long day_index = 0;
  int day = 0;
  for (std::size_t i = 0; i < order.size(); i++) {
    // The cards are taken out of file order: asking for one a few steps ahead of its turn lets
    // the memory fetch it while the steps before it are worked out.
    const std::size_t kAhead = 8;
    if (i + kAhead < order.size()) {
      const char* ahead = (const char*)&cards[order[i + kAhead]];
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + sizeof(GolferCard) - 1);
    }
    const GolferCard& card = cards[order[i]];
    if (card.day != day) {  // the index in effect on a day is the one after the days before it
      day = card.day;
      day_has_index = h.has_index;
      day_index = h.index_tenths;
    }
    RatedCourse* c = card.course == COURSE_NOT_FOUND ? nullptr : &courses[card.course];
    int fewest = 0, most = -1;
    if (c != nullptr && c->usable) {
      set_caps(c, day_has_index, day_index);
      most = adjusted_gross(card, *c, &fewest);
    }
    if (most < 0) {
      h.left_out++;
      continue;
    }
    int differential = score_differential(most, *c);
    h.steps.push_back(IndexStep{card.record, c->name, card.day, most, differential, 0, (int)day_index, 0,
                                most != fewest, day_has_index, false, 0});
    revision.take(card.serial);
    h.has_index = h.steps.back().has_index;
    h.index_tenths = h.steps.back().index_tenths;
  }
  return h;
}

}  // namespace tevora
