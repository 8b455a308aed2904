// The main pass of the statistics, compute_handicap (see statistics.h): one sequential read of
// ROUNDS.DA2; each round of the chosen golfer whose course is in COURSE.DAT is processed, the
// others count nowhere.
//
// A nine-hole round (hole 1 or hole 10 without a score) has its total and its par doubled, so
// that it stands for an 18-hole round in every round-level figure; the per-hole figures keep the
// holes actually played. The counts and the running total are 32 bits: no file that can be read
// record by record makes them wrap. A round's own total and par are 16 bits, as they always were.
// Floats are stored back after every sum and quotient.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "golf/data/datafiles.h"
#include "golf/state/round_filter.h"
#include "golf/state/state.h"
#include "golf/stats/course_table.h"
#include "golf/stats/hole_tally.h"
#include "golf/stats/statistics.h"

namespace {

// The running values of one run.
LONG round_count;             // processed rounds, the divisor of the all-round figures
LONG running_total;           // sum of what each total is over its par (under par adds nothing)
LONG qra_count;               // 18-hole rounds on courses rated 68 or more
SHORT low_round, high_round;  // the lowest and second-lowest of their totals
LONG avg_hole_score_count, avg_par_three_count, avg_par_four_count, avg_par_five_count;
LONG puttscount;  // holes with a putt count

roundstype round_buffer;  // the read-all loop's record buffer
LONG history_start;       // the oldest total of a full history, while the file is read
BOOL history_of_all;      // no course chosen: the history takes every processed round

// A round's 16-bit total or par: the low 16 bits of the result, as 16-bit arithmetic leaves them.
inline SHORT add16(SHORT a, LONG b) { return (SHORT)(a + b); }

void reset_block(VOID) {
  average_round = last5_rounds_average = average_round_course = last5_course_average = 0.0f;
  current_course_handicap = last5_course_handi = handicaptotal = handicaptotal2 = 0.0f;
  current_course_counter = 0.0f;
  birdie_count = par_count = bogey_count = double_bogey_count = 0.0f;
  avg_hole_score_total = avg_par_three_total = avg_par_four_total = avg_par_five_total = 0.0f;
  avg_putts_total = 0.0f;
  usga_qra = round_counter = eighteen_counter = 0;
  shot_count = 0;
  not_enough_rounds = 0;
  std::memset(rounds_array, 0, sizeof rounds_array);
  std::memset(rating_array, 0, sizeof rating_array);
  std::memset(last5_array, 0, sizeof last5_array);
  std::memset(last5_course, 0, sizeof last5_course);
  std::memset(last5_handi, 0, sizeof last5_handi);
  std::memset(last5_handi_rating, 0, sizeof last5_handi_rating);
  std::memset(last95_array, 0, sizeof last95_array);
  arraycount = arraycount2 = array95count = 0;
  round_count = running_total = qra_count = 0;
  avg_hole_score_count = avg_par_three_count = avg_par_four_count = avg_par_five_count = 0;
  puttscount = 0;
  low_round = high_round = 999;
  history_start = 0;
}

// The per-hole figures' sums held back while the file is read (see held_sum), in the order of
// held_figure, and the hole results' counts.
float* const held_figure[] = {&avg_putts_total, &avg_par_three_total, &avg_par_four_total,
                              &avg_par_five_total, &avg_hole_score_total};
held_sum held[5];
long long held_results[4];

// Starts holding from the figures as they are.
void start_holding(VOID) {
  for (int i = 0; i < 5; i++) {
    held[i].sum = 0;
    release_held(held_figure[i], &held[i]);
  }
  std::memset(held_results, 0, sizeof held_results);
}

// Gives the figures what is held.
void release_all_held(VOID) {
  for (int i = 0; i < 5; i++) release_held(held_figure[i], &held[i]);
  float* const counts[] = {&birdie_count, &par_count, &bogey_count, &double_bogey_count};
  for (int r = 0; r < 4; r++) add_ones(counts[r], held_results[r]);
  std::memset(held_results, 0, sizeof held_results);
}

// The per-hole figures of one round.
void count_holes(const roundstype* r, const course_entry* course, const hole_tally* t) {
  hold_hole_values(&avg_putts_total, &held[0], t->putts, t->putts_size, r, course, HOLES_PUTTS);
  puttscount += t->putt_holes;
  for (int type = 0; type < 3; type++) {
    LONG* count = type == 0 ? &avg_par_three_count : type == 1 ? &avg_par_four_count : &avg_par_five_count;
    *count += t->par_holes[type];
    hold_hole_values(held_figure[1 + type], &held[1 + type], t->par_strokes[type], t->par_size[type], r,
                     course, 3 + type);
  }
  avg_hole_score_count += t->played;
  hold_hole_values(&avg_hole_score_total, &held[4], t->strokes, t->strokes_size, r, course, HOLES_PLAYED);
  shot_count += (ULONG)t->played;
  for (int r = 0; r < 4; r++) held_results[r] += t->results[r];
}

// The two lowest totals of the 18-hole rounds on courses rated 68 or more.
void track_qualifying(SHORT roundtotal) {
  qra_count++;
  if (roundtotal <= low_round) {
    high_round = low_round;
    low_round = roundtotal;
  } else if (roundtotal <= high_round) {
    high_round = roundtotal;
  }
}

// Appends a total to the history. When it is full, the oldest total makes room: the history is
// kept as a ring from history_start while the file is read (no moving of 94 totals per round)
// and put in order, oldest first, when the reading is done.
void append_history(SHORT roundtotal) {
  if (array95count < HISTORY_SIZE) {
    last95_array[array95count++] = roundtotal;
    return;
  }
  last95_array[history_start] = roundtotal;
  history_start = (history_start + 1) % HISTORY_SIZE;
}

void history_in_order(VOID) {
  std::rotate(last95_array, last95_array + history_start, last95_array + HISTORY_SIZE);
  history_start = 0;
}

void count_chosen_course(SHORT roundtotal, SHORT current_rating) {
  current_course_counter = current_course_counter + 1;
  current_course_handicap = current_course_handicap + (roundtotal - current_rating);
  average_round_course = average_round_course + roundtotal;
  last5_course[arraycount2] = roundtotal;
  last5_handi[arraycount2] = roundtotal;
  last5_handi_rating[arraycount2] = current_rating;
  arraycount2 = (SHORT)((arraycount2 + 1) % RING_SIZE);
}

// The chosen golfer's rounds, and the rounds on the chosen course.
round_filter golfers_rounds, chosen_course_rounds;

// One round of the chosen golfer on a course that exists.
void process_round(const roundstype* r, const course_entry* course) {
  round_count++;
  hole_tally t;
  tally_holes(r, course, &t);
  count_holes(r, course, &t);
  SHORT roundtotal = (SHORT)t.strokes;
  SHORT current_rating = add16(course->par_total, -t.unplayed_par);
  if (t.nine_holer) {
    roundtotal = add16(roundtotal, roundtotal);
    current_rating = add16(current_rating, current_rating);
  } else {
    eighteen_counter++;
  }
  if (roundtotal > current_rating) running_total += roundtotal - current_rating;
  if (!t.nine_holer && course->rating > 67) track_qualifying(roundtotal);
  average_round = average_round + roundtotal;
  rounds_array[arraycount] = roundtotal;
  last5_array[arraycount] = roundtotal;
  rating_array[arraycount] = current_rating;
  BOOL at_chosen_course = round_passes(&chosen_course_rounds, r);
  if (history_of_all || at_chosen_course) append_history(roundtotal);
  if (at_chosen_course) count_chosen_course(roundtotal, current_rating);
  round_counter++;
  arraycount = (SHORT)((arraycount + 1) % RING_SIZE);
}

// What the reading thread notes of a round: NULL for a round of another golfer (it counts
// nowhere); else the round's course when the course table holds it, NULL when no course has its
// name, or kAskTheFile when only COURSE.DAT can tell. The courses of a block's rounds are looked up
// a group at a time.
const course_entry kAskTheFile = {};

void note_rounds(const void* records, ULONG count, ULONG size, void** notes, void*) {
  const ULONG kGroup = 64;
  const CHAR* names[kGroup];
  ULONG at[kGroup];  // the record of each name
  const course_entry* courses[kGroup];
  BOOL ask_file[kGroup];
  ULONG n = 0;
  for (ULONG i = 0; i < count; i++) {
    const roundstype* r = (const roundstype*)((const CHAR*)records + i * size);
    notes[i] = nullptr;
    if (round_passes(&golfers_rounds, r)) names[n] = r->coursename, at[n++] = i;
    if (n == kGroup || (i + 1 == count && n != 0)) {
      stats_find_courses_in_table(names, n, sizeof r->coursename, courses, ask_file);
      for (ULONG j = 0; j < n; j++) notes[at[j]] = (void*)(ask_file[j] ? &kAskTheFile : courses[j]);
      n = 0;
    }
  }
}

// Read-all step over ROUNDS.DA2, with the round's note.
void take_round(void* record, void* note, void*) {
  const roundstype* r = (const roundstype*)record;
  const course_entry* course = (const course_entry*)note;
  if (course == &kAskTheFile) course = stats_find_course(r->coursename, sizeof r->coursename);
  if (course != nullptr) process_round(r, course);
}

// count × 100 / shot_count: the product is exact, only the quotient is stored.
float percent_of_holes(float count) { return (float)((double)count * 100.0 / (double)shot_count); }

// A float sum over a count: a count of 0 divides as 1.
float mean_of(float sum, LONG count) { return (float)((double)sum / (double)(count == 0 ? 1 : count)); }

void finish_block(VOID) {
  if (shot_count == 0) shot_count = 1;
  par_count = percent_of_holes(par_count);
  write_figure_text(par_count_str, "%3.1f", par_count);
  bogey_count = percent_of_holes(bogey_count);
  write_figure_text(bogey_count_str, "%3.1f", bogey_count);
  double_bogey_count = percent_of_holes(double_bogey_count);
  write_figure_text(double_bogey_count_str, "%3.1f", double_bogey_count);
  birdie_count = percent_of_holes(birdie_count);
  write_figure_text(birdie_count_str, "%3.1f", birdie_count);
  // Nothing to compute from when no round was processed. As a divisor, a count of 0 is 1.
  if (round_count == 0) {
    not_enough_rounds = 1;
    round_count = 1;
  }
  if (qra_count >= 3) usga_qra = (SHORT)(high_round - 70);
  // A mean with one decimal: the quotient is a float, not a 16-bit integer's whole part.
  handicaptotal = (float)((double)running_total / (double)round_count);
  write_figure_text(handicaptotal_str, "%3.1f", handicaptotal);
  average_round = (float)((double)average_round / (double)round_count);
  write_figure_text(average_round_str, "%3.1f", average_round);
  if (current_course_counter == 0.0f) current_course_counter = 1.0f;
  current_course_handicap = current_course_handicap / current_course_counter;
  write_figure_text(current_course_handicap_str, "%3.1f", current_course_handicap);
  average_round_course = average_round_course / current_course_counter;
  write_figure_text(average_round_course_str, "%3.1f", average_round_course);
  avg_hole_score_total = mean_of(avg_hole_score_total, avg_hole_score_count);
  write_figure_text(avg_hole_score_str, "%2.1f", avg_hole_score_total);
  avg_par_three_total = mean_of(avg_par_three_total, avg_par_three_count);
  write_figure_text(avg_par_three_str, "%2.1f", avg_par_three_total);
  avg_par_four_total = mean_of(avg_par_four_total, avg_par_four_count);
  write_figure_text(avg_par_four_str, "%2.1f", avg_par_four_total);
  avg_par_five_total = mean_of(avg_par_five_total, avg_par_five_count);
  write_figure_text(avg_par_five_str, "%2.1f", avg_par_five_total);
  avg_putts_total = (float)((double)avg_putts_total / (double)(puttscount == 0 ? 1 : puttscount));
  write_figure_text(avg_putts_str, "%2.1f", avg_putts_total);
}

}  // namespace

VOID compute_handicap(VOID) {
  reset_block();
  make_round_filter(&golfers_rounds, ROUNDS_OF_GOLFER);
  make_round_filter(&chosen_course_rounds, ROUNDS_AT_COURSE);
  history_of_all = !course_is_chosen();
  stats_load_course_table();
  start_holding();
  APIRET rc = scan_all_records_ahead(ROUNDS_FILE, &round_buffer, sizeof round_buffer, note_rounds, take_round,
                                     nullptr);
  release_all_held();
  // A round file that cannot be read to its end is taken as holding no rounds: figures from
  // part of the file would look right and be wrong.
  if (rc != NO_ERROR) reset_block();
  history_in_order();
  finish_block();
}
