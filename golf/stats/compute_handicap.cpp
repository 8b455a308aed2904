// The main pass of the statistics, compute_handicap (see statistics.h): one sequential read of
// ROUNDS.DA2; each round of the chosen golfer whose course is in COURSE.DAT is processed, the
// others count nowhere.
//
// A nine-hole round (hole 1 or hole 10 without a score) has its total and its par doubled, so
// that it stands for an 18-hole round in every round-level figure; the per-hole figures keep the
// holes actually played. Counters are 16 bits and wrap; floats are stored back after every sum
// and quotient.
#include <cstring>

#include "golf/data/datafiles.h"
#include "golf/state/state.h"
#include "golf/stats/course_table.h"
#include "golf/stats/statistics.h"
#include "pmwin_ext.h"

namespace {

// The running values of one run.
SHORT round_count;            // processed rounds, the divisor of the all-round figures
SHORT running_total;          // sum of what each total is over its par (under par adds nothing)
SHORT qra_count;              // 18-hole rounds on courses rated 68 or more
SHORT low_round, high_round;  // the lowest and second-lowest of their totals
SHORT avg_hole_score_count, avg_par_three_count, avg_par_four_count, avg_par_five_count;
LONG puttscount;     // holes with a putt count
BOOL any_processed;  // at least one round was processed

roundstype round_buffer;  // the read-all loop's record buffer
ULONG golfer_length;      // strlen(choosengolfer), taken once per run
BOOL history_of_all;      // no course chosen: the history takes every processed round

// A 16-bit sum or count: the low 16 bits of the result, as 16-bit arithmetic leaves them.
inline SHORT add16(SHORT a, LONG b) { return (SHORT)(a + b); }

// The number in a hole's score or putt field. Most fields hold one digit or nothing, read here
// at once; the rest go to the one number reader.
inline LONG hole_number(const CHAR* field) {
  UCHAR first = (UCHAR)field[0];
  if (first == 0) return 0;
  if ((UCHAR)(first - '0') < 10 && field[1] == 0) return first - '0';
  return number_from_field(field, HOLE_FIELD_SIZE);
}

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
  any_processed = FALSE;
}

void count_putts(const roundstype* r) {
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    LONG putts = hole_number(round_putts(r, hole));
    if (putts == 0) continue;
    avg_putts_total = avg_putts_total + putts;
    puttscount++;
  }
}

// One played hole: score s on a hole of par p, in the per-hole figures.
void count_played_hole(LONG s, LONG p) {
  if (p == 3) {
    avg_par_three_count = add16(avg_par_three_count, 1);
    avg_par_three_total = avg_par_three_total + s;
  } else if (p == 4) {
    avg_par_four_count = add16(avg_par_four_count, 1);
    avg_par_four_total = avg_par_four_total + s;
  } else if (p == 5) {
    avg_par_five_count = add16(avg_par_five_count, 1);
    avg_par_five_total = avg_par_five_total + s;
  }
  avg_hole_score_count = add16(avg_hole_score_count, 1);
  avg_hole_score_total = avg_hole_score_total + s;
  shot_count++;
  if (s == p)
    par_count = par_count + 1;
  else if (s == p + 1)
    bogey_count = bogey_count + 1;
  else if (s == p + 2)
    double_bogey_count = double_bogey_count + 1;
  else if (s == p - 1)
    birdie_count = birdie_count + 1;
}

// The holes of a round: adds the played ones to the per-hole figures and to *roundtotal, and
// takes the par of every unplayed one off *current_rating. TRUE for a nine-hole round.
BOOL count_holes(const roundstype* r, const course_entry* course, SHORT* roundtotal, SHORT* current_rating) {
  BOOL nine_holer = FALSE;
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    LONG s = hole_number(round_score(r, hole));
    LONG p = course->par[hole];
    if (s == 0) {
      *current_rating = add16(*current_rating, -p);
      if (hole == 0 || hole == 9) nine_holer = TRUE;
      continue;
    }
    count_played_hole(s, p);
    *roundtotal = add16(*roundtotal, s);
  }
  return nine_holer;
}

// The two lowest totals of the 18-hole rounds on courses rated 68 or more.
void track_qualifying(SHORT roundtotal) {
  qra_count = add16(qra_count, 1);
  if (roundtotal <= low_round) {
    high_round = low_round;
    low_round = roundtotal;
  } else if (roundtotal <= high_round) {
    high_round = roundtotal;
  }
}

// Appends a total to the history; when it is full the oldest total makes room.
void append_history(SHORT roundtotal) {
  if (array95count < HISTORY_SIZE) {
    last95_array[array95count++] = roundtotal;
    return;
  }
  std::memmove(last95_array, last95_array + 1, (HISTORY_SIZE - 1) * sizeof last95_array[0]);
  last95_array[HISTORY_SIZE - 1] = roundtotal;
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

// One round of the chosen golfer on a course that exists.
void process_round(const roundstype* r, const course_entry* course) {
  SHORT current_rating = course->par_total;
  round_count = add16(round_count, 1);
  any_processed = TRUE;
  SHORT roundtotal = 0;
  count_putts(r);
  BOOL nine_holer = count_holes(r, course, &roundtotal, &current_rating);
  if (nine_holer) {
    roundtotal = add16(roundtotal, roundtotal);
    current_rating = add16(current_rating, current_rating);
  } else {
    eighteen_counter = add16(eighteen_counter, 1);
  }
  if (roundtotal > current_rating) running_total = add16(running_total, roundtotal - current_rating);
  if (!nine_holer && course->rating > 67) track_qualifying(roundtotal);
  average_round = average_round + roundtotal;
  rounds_array[arraycount] = roundtotal;
  last5_array[arraycount] = roundtotal;
  rating_array[arraycount] = current_rating;
  BOOL at_chosen_course = field_equals_text(r->coursename, sizeof r->coursename, choosencourse);
  if (history_of_all || at_chosen_course) append_history(roundtotal);
  if (at_chosen_course) count_chosen_course(roundtotal, current_rating);
  round_counter = add16(round_counter, 1);
  arraycount = (SHORT)((arraycount + 1) % RING_SIZE);
}

// Read-all step over ROUNDS.DA2.
void take_round(void* record, void*) {
  const roundstype* r = (const roundstype*)record;
  if (field_length(r->name, sizeof r->name) != golfer_length ||
      std::memcmp(r->name, choosengolfer, golfer_length) != 0)
    return;
  const course_entry* course = find_course(r->coursename, sizeof r->coursename);
  if (course != nullptr) process_round(r, course);
}

// count × 100 / shot_count: the product is exact, only the quotient is stored.
float percent_of_holes(float count) { return (float)((double)count * 100.0 / (double)shot_count); }

// A float sum over a 16-bit count: a count of 0 divides as 1.
float mean_of(float sum, SHORT count) { return sum / (count == 0 ? 1 : count); }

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
  if (!any_processed) not_enough_rounds = 1;
  if (round_count == 0) round_count = 1;
  if (qra_count >= 3) usga_qra = (SHORT)(high_round - 70);
  // A mean with one decimal: the quotient is a float, not a 16-bit integer's whole part.
  handicaptotal = (float)running_total / round_count;
  write_figure_text(handicaptotal_str, "%3.1f", handicaptotal);
  average_round = average_round / round_count;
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
  avg_putts_total = avg_putts_total / (float)(puttscount == 0 ? 1 : puttscount);
  write_figure_text(avg_putts_str, "%2.1f", avg_putts_total);
}

}  // namespace

VOID compute_handicap(VOID) {
  reset_block();
  TvxDlgWaitPointer();
  golfer_length = (ULONG)std::strlen(choosengolfer);
  history_of_all = !course_is_chosen();
  load_course_table();
  // A round file that cannot be read to its end is taken as holding no rounds: figures from
  // part of the file would look right and be wrong.
  if (read_all_records(ROUNDS_FILE, &round_buffer, sizeof round_buffer, take_round, nullptr) != NO_ERROR)
    reset_block();
  TvxDlgArrowPointer();
  finish_block();
}
