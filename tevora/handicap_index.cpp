// The handicap index by the rules (see handicap_index.h). The golfer's rounds are read once, put
// in date order, and taken one by one as the rules take posted scores. A history of 100,000
// rounds takes about as long again as reading the files (the "index history" benchmark), so each
// step keeps what the next one needs: the caps of a course for the handicap last played on it,
// and the most recent 20 differentials in order.
#include "tevora/handicap_index.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <unordered_map>

#include "golf/data/data_file_names.h"
#include "golf/data/number_text.h"
#include "golf/stats/course_view.h"
#include "golf/stats/hole_tally.h"
#include "tevora/codepage.h"
#include "tevora/course_details.h"
#include "tevora/data_folder.h"
#include "tevora/record_kinds.h"

namespace tevora {

namespace {

const std::size_t kMostRecent = 20;  // differentials the index is taken from

// numerator / denominator (denominator > 0) rounded to the nearest whole number, halves away
// from zero.
long rounded(long long numerator, long long denominator) {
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
  int par = 0;
  course_pars pars{};
  bool has_stroke_index = false;
  std::array<int, HOLE_COUNT> stroke_index{};
  std::uint32_t name = 0;  // in IndexHistory::course_names
  // The caps and the net pars (for holes not played) of `handicap`, with the most and the
  // fewest strokes a hole can receive (the same by a stroke index).
  bool caps_of_index = false;  // caps of a handicap, or par + 5 (no index yet)
  long handicap = 0;
  bool has_caps = false;
  bool spread = false;  // the caps of the most and of the fewest strokes differ
  long cap_most[HOLE_COUNT], cap_fewest[HOLE_COUNT], net_par_most[HOLE_COUNT], net_par_fewest[HOLE_COUNT];
};

// One of the golfer's rounds with a real day, as the index needs it.
struct Card {
  std::uint32_t record;
  std::uint32_t course;  // the course's number in the view, or COURSE_NOT_FOUND
  int day;
  int serial;  // the day as days since 1970-01-01
  bool nine_hole;
  short score[HOLE_COUNT];
};

// Sets the caps of course c for the index in effect (when they are not already so). The strokes
// of a hole go by the stroke index, or spread evenly: the most or the fewest strokes a hole can
// receive.
void set_caps(RatedCourse* c, bool has_index, long index_tenths) {
  long handicap = has_index ? course_handicap(index_tenths, c->slope, c->rating_tenths, c->par) : 0;
  if (c->has_caps && c->caps_of_index == has_index && c->handicap == handicap) return;
  long whole = handicap / HOLE_COUNT, odd = handicap % HOLE_COUNT;  // both toward zero
  long most = whole + (odd > 0 ? 1 : 0), fewest = whole - (odd < 0 ? 1 : 0);
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    long par = c->pars.par[hole];
    if (c->has_stroke_index) most = fewest = strokes_received(handicap, c->stroke_index[hole]);
    c->cap_most[hole] = has_index ? par + 2 + most : par + 5;
    c->cap_fewest[hole] = has_index ? par + 2 + fewest : par + 5;
    c->net_par_most[hole] = par + (has_index ? most : 0);
    c->net_par_fewest[hole] = par + (has_index ? fewest : 0);
  }
  c->has_caps = true;
  c->spread = most != fewest;
  c->caps_of_index = has_index;
  c->handicap = handicap;
}

// The sum of a card's hole scores, each capped at `cap` (the holes not played at `net_par`), and
// in *scored the number of holes scored.
long capped_total(const Card& card, const long* cap, const long* net_par, int* scored) {
  long total = 0;
  *scored = 0;
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    long score = card.score[hole];
    *scored += score > 0;
    total += score > 0 ? std::min(score, cap[hole]) : net_par[hole];
  }
  return total;
}

// The adjusted gross score of a card with the caps of its course (the most strokes), and in
// *fewest that with the fewest; -1 when the card gives none.
int adjusted_gross(const Card& card, const RatedCourse& c, int* fewest) {
  if (card.nine_hole) return -1;
  int scored;
  long most = capped_total(card, c.cap_most, c.net_par_most, &scored);
  // The fewest strokes differ from the most only where an uneven handicap is spread evenly.
  *fewest = c.spread ? (int)capped_total(card, c.cap_fewest, c.net_par_fewest, &scored) : (int)most;
  return scored >= 14 ? (int)most : -1;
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
  RatedCourse& of(std::uint32_t number, const CHAR* field, std::size_t size) {
    RatedCourse& c = rated_[number];
    if (c.known) return c;
    const course_entry& e = *stats_course(number);
    c.known = true;
    c.par = e.par_total;
    c.pars = e.pars;
    std::string name = field_text(field, size);
    auto found = details_.find(name);
    const CourseDetails* details = found == details_.end() ? nullptr : &found->second;
    c.usable = index_rating(e, details, &c.rating_tenths, &c.slope);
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

// Takes the golfer's rounds of a block of ROUNDS.DA2 into *cards. The courses are looked up a
// block at a time, as the statistics look them up.
void take_block(const std::string& golfer, const char* records, std::size_t count, std::size_t first,
                Courses* courses, std::vector<Card>* cards, IndexHistory* h) {
  std::vector<const CHAR*> names;
  std::size_t start = cards->size();
  for (std::size_t i = 0; i < count; i++) {
    const roundstype* r = (const roundstype*)(records + i * sizeof(roundstype));
    if (!field_equals_text(r->name, sizeof r->name, golfer.c_str())) continue;
    Card card;
    if (!round_day(r->dateentered, sizeof r->dateentered, &card.day)) {
      h->without_day++;
      continue;
    }
    card.record = (std::uint32_t)(first + i);
    card.serial = (int)day_serial(card.day);
    card.nine_hole = nine_hole_round(r);
    for (int hole = 0; hole < HOLE_COUNT; hole++)
      card.score[hole] = (short)number_from_field(round_score(r, hole), HOLE_FIELD_SIZE);
    cards->push_back(card);
    names.push_back(r->coursename);
  }
  std::vector<ULONG> numbers(names.size());
  stats_find_course_numbers(names.data(), (ULONG)names.size(), sizeof(roundstype::coursename),
                            numbers.data());
  for (std::size_t i = 0; i < names.size(); i++) {
    Card& card = (*cards)[start + i];
    card.course = numbers[i];
    if (numbers[i] != COURSE_NOT_FOUND) courses->of(numbers[i], names[i], sizeof(roundstype::coursename));
  }
}

// Puts the cards in date order, one day's in file order: a counting sort by the day, which takes
// the time of two passes where a comparison sort of 100,000 cards would take many. Cards typed in
// as they were played are in order already and are left where they are.
void put_in_date_order(std::vector<Card>* all) {
  const std::vector<Card>& cards = *all;
  if (std::is_sorted(cards.begin(), cards.end(),
                     [](const Card& a, const Card& b) { return a.serial < b.serial; }))
    return;
  int first = cards[0].serial, last = first;
  for (const Card& card : cards) {
    first = std::min(first, card.serial);
    last = std::max(last, card.serial);
  }
  std::vector<std::size_t> place((std::size_t)(last - first) + 2, 0);
  for (const Card& card : cards) place[(std::size_t)(card.serial - first) + 1]++;
  for (std::size_t i = 1; i < place.size(); i++) place[i] += place[i - 1];
  std::vector<Card> sorted(cards.size());
  for (const Card& card : cards) sorted[place[(std::size_t)(card.serial - first)]++] = card;
  *all = std::move(sorted);
}

// The most recent 20 differentials (less their reductions), kept in rising order as they come
// and go, so that the lowest are at hand.
class Recent {
 public:
  // Adds `value`; `leaving` is the value of the one that leaves when there are 20. The new value
  // takes the place of the leaving one (or the end) and moves to its rank.
  void add(long value, long leaving) {
    std::size_t at = count_;
    if (count_ == kMostRecent)
      at = (std::size_t)(std::find(sorted_.begin(), sorted_.begin() + count_, leaving) - sorted_.begin());
    else
      count_++;
    for (; at > 0 && sorted_[at - 1] > value; at--) sorted_[at] = sorted_[at - 1];
    for (; at + 1 < count_ && sorted_[at + 1] < value; at++) sorted_[at] = sorted_[at + 1];
    sorted_[at] = value;
  }

  // Takes `amount` off every one.
  void reduce(long amount) {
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
    for (std::size_t i = 0; i < row.lowest; i++) sum += sorted_[i];
    *index_tenths = std::min(rounded(sum, (long long)row.lowest) + row.adjustment, 540L);
    *used = row.lowest;
    *adjustment = row.adjustment;
    return true;
  }

 private:
  std::array<long, kMostRecent> sorted_{};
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
      while (!rising_.empty() && steps_[rising_.back()].index_tenths >= steps_[entered_].index_tenths)
        rising_.pop_back();
      rising_.push_back(entered_);
    }
    while (first_ < entered_ && serials_[first_] < start) first_++;
    while (!rising_.empty() && rising_.front() < first_) rising_.pop_front();
    bool found = false;
    if (!rising_.empty()) *low = steps_[rising_.front()].index_tenths, found = true;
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
  std::deque<std::size_t> rising_;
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
    long leaving = 0;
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
  std::vector<Card> cards;
  {
    DataFileScan rounds(ROUNDS_FILE, sizeof(roundstype));
    std::size_t record = 0;
    rounds.scan([&](const char* records, std::size_t count) {
      take_block(golfer, records, count, record, &courses, &cards, &h);
      record += count;
    });
  }
  put_in_date_order(&cards);
  h.steps.reserve(cards.size());
  Revision revision(&h);
  bool day_has_index = false;
  long day_index = 0;
  int day = 0;
  for (const Card& card : cards) {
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
    int differential = (int)rounded(113LL * (10L * most - c->rating_tenths), c->slope);
    h.steps.push_back(IndexStep{card.record, c->name, card.day, most, differential, 0, (int)day_index, 0,
                                most != fewest, day_has_index, false, 0});
    revision.take(card.serial);
    h.has_index = h.steps.back().has_index;
    h.index_tenths = h.steps.back().index_tenths;
  }
  return h;
}

}  // namespace tevora
