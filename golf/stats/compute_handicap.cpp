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
#include "golf/stats/course_view.h"
#include "golf/stats/hole_tally.h"
#include "golf/stats/statistics.h"

namespace {

// One run: the block it fills, and its running values.
typedef struct _statistics_run {
  statisticstype* s;
  LONG round_count;             // processed rounds, the divisor of the all-round figures
  LONG running_total;           // sum of what each total is over its par (under par adds nothing)
  LONG qra_count;               // 18-hole rounds on courses rated 68 or more
  SHORT low_round, high_round;  // the lowest and second-lowest of their totals
  LONG avg_hole_score_count, avg_par_three_count, avg_par_four_count, avg_par_five_count;
  LONG puttscount;      // holes with a putt count
  LONG history_start;   // the oldest total of a full history, while the file is read
  BOOL history_of_all;  // no course chosen: the history takes every processed round
  // The chosen golfer's rounds, and the rounds on the chosen course.
  round_filter golfers_rounds, chosen_course_rounds;
  // The per-hole figures' sums held back while the file is read (see held_sum), in the order of
  // held_figure, and the hole results' counts.
  float* held_figure[5];
  held_sum held[5];
  long long held_results[4];
} statistics_run;

roundstype round_buffer;  // the read-all loop's record buffer

// A round's 16-bit total or par: the low 16 bits of the result, as 16-bit arithmetic leaves them.
inline SHORT add16(SHORT a, LONG b) { return (SHORT)(a + b); }

// Clears the block and the running values.
void reset_run(statistics_run* run) {
  std::memset(run->s, 0, sizeof *run->s);
  run->round_count = run->running_total = run->qra_count = 0;
  run->avg_hole_score_count = run->avg_par_three_count = run->avg_par_four_count = run->avg_par_five_count =
      0;
  run->puttscount = 0;
  run->low_round = run->high_round = 999;
  run->history_start = 0;
}

// Starts holding from the figures as they are.
void start_holding(statistics_run* run) {
  statisticstype* s = run->s;
  float* const figures[] = {&s->avg_putts_total, &s->avg_par_three_total, &s->avg_par_four_total,
                            &s->avg_par_five_total, &s->avg_hole_score_total};
  for (int i = 0; i < 5; i++) {
    run->held_figure[i] = figures[i];
    run->held[i].sum = 0;
    release_held(run->held_figure[i], &run->held[i]);
  }
  std::memset(run->held_results, 0, sizeof run->held_results);
}

// Gives the figures what is held.
void release_all_held(statistics_run* run) {
  for (int i = 0; i < 5; i++) release_held(run->held_figure[i], &run->held[i]);
  statisticstype* s = run->s;
  float* const counts[] = {&s->birdie_count, &s->par_count, &s->bogey_count, &s->double_bogey_count};
  for (int r = 0; r < 4; r++) add_ones(counts[r], run->held_results[r]);
  std::memset(run->held_results, 0, sizeof run->held_results);
}

// The per-hole figures of one round.
void count_holes(statistics_run* run, const roundstype* r, const course_pars* course, const hole_tally* t) {
  statisticstype* s = run->s;
  hold_hole_values(&s->avg_putts_total, &run->held[0], t->putts, t->putts_size, r, course, HOLES_PUTTS);
  run->puttscount += t->putt_holes;
  for (int type = 0; type < 3; type++) {
    LONG* count = type == 0   ? &run->avg_par_three_count
                  : type == 1 ? &run->avg_par_four_count
                              : &run->avg_par_five_count;
    *count += t->par_holes[type];
    hold_hole_values(run->held_figure[1 + type], &run->held[1 + type], t->par_strokes[type],
                     t->par_size[type], r, course, 3 + type);
  }
  run->avg_hole_score_count += t->played;
  hold_hole_values(&s->avg_hole_score_total, &run->held[4], t->strokes, t->strokes_size, r, course,
                   HOLES_PLAYED);
  s->shot_count += (ULONG)t->played;
  for (int r = 0; r < 4; r++) run->held_results[r] += t->results[r];
}

// The two lowest totals of the 18-hole rounds on courses rated 68 or more.
void track_qualifying(statistics_run* run, SHORT roundtotal) {
  run->qra_count++;
  if (roundtotal <= run->low_round) {
    run->high_round = run->low_round;
    run->low_round = roundtotal;
  } else if (roundtotal <= run->high_round) {
    run->high_round = roundtotal;
  }
}

// Appends a total to the history. When it is full, the oldest total makes room: the history is
// kept as a ring from history_start while the file is read (no moving of 94 totals per round)
// and put in order, oldest first, when the reading is done.
void append_history(statistics_run* run, SHORT roundtotal) {
  statisticstype* s = run->s;
  if (s->array95count < HISTORY_SIZE) {
    s->last95_array[s->array95count++] = roundtotal;
    return;
  }
  s->last95_array[run->history_start] = roundtotal;
  run->history_start = (run->history_start + 1) % HISTORY_SIZE;
}

void history_in_order(statistics_run* run) {
  float* history = run->s->last95_array;
  std::rotate(history, history + run->history_start, history + HISTORY_SIZE);
  run->history_start = 0;
}

void count_chosen_course(statisticstype* s, SHORT roundtotal, SHORT current_rating) {
  s->current_course_counter = s->current_course_counter + 1;
  s->current_course_handicap = s->current_course_handicap + (roundtotal - current_rating);
  s->average_round_course = s->average_round_course + roundtotal;
  s->last5_course[s->arraycount2] = roundtotal;
  s->last5_handi[s->arraycount2] = roundtotal;
  s->last5_handi_rating[s->arraycount2] = current_rating;
  s->arraycount2 = (SHORT)((s->arraycount2 + 1) % RING_SIZE);
}

// One round of the chosen golfer on a course that exists.
void process_round(statistics_run* run, const roundstype* r, const course_entry* course) {
  statisticstype* s = run->s;
  run->round_count++;
  hole_tally t;
  tally_holes(r, &course->pars, &t);
  count_holes(run, r, &course->pars, &t);
  SHORT roundtotal = (SHORT)t.strokes;
  SHORT current_rating = add16(course->par_total, -t.unplayed_par);
  if (t.nine_holer) {
    roundtotal = add16(roundtotal, roundtotal);
    current_rating = add16(current_rating, current_rating);
  } else {
    s->eighteen_counter++;
  }
  if (roundtotal > current_rating) run->running_total += roundtotal - current_rating;
  if (!t.nine_holer && course->rating > 67) track_qualifying(run, roundtotal);
  s->average_round = s->average_round + roundtotal;
  s->rounds_array[s->arraycount] = roundtotal;
  s->last5_array[s->arraycount] = roundtotal;
  s->rating_array[s->arraycount] = current_rating;
  BOOL at_chosen_course = round_passes(&run->chosen_course_rounds, r);
  if (run->history_of_all || at_chosen_course) append_history(run, roundtotal);
  if (at_chosen_course) count_chosen_course(s, roundtotal, current_rating);
  s->round_counter++;
  s->arraycount = (SHORT)((s->arraycount + 1) % RING_SIZE);
}

// What the noted scan notes of a round: its course, or NULL for a round of another golfer or
// one whose course is not in COURSE.DAT (it counts nowhere). The courses of a block's rounds are
// looked up a group at a time. It reads only the run's filters, which stay unchanged while the
// file is read.
void note_rounds(const void* records, ULONG count, ULONG size, void** notes, void* context) {
  const statistics_run* run = (const statistics_run*)context;
  const ULONG kGroup = 64;  // look-ups at once
  const CHAR* names[kGroup];
  ULONG at[kGroup];  // the record of each name
  const course_entry* courses[kGroup];
  ULONG n = 0;
  for (ULONG i = 0; i < count; i++) {
    const roundstype* r = (const roundstype*)((const CHAR*)records + i * size);
    notes[i] = nullptr;
    if (round_passes(&run->golfers_rounds, r)) names[n] = r->coursename, at[n++] = i;
    if (n == kGroup || (i + 1 == count && n != 0)) {
      stats_find_courses(names, n, sizeof r->coursename, courses);
      for (ULONG j = 0; j < n; j++) notes[at[j]] = (void*)courses[j];
      n = 0;
    }
  }
}

// Read-all step over ROUNDS.DA2, with the round's note.
void take_round(void* record, void* note, void* context) {
  if (note != nullptr)
    process_round((statistics_run*)context, (const roundstype*)record, (const course_entry*)note);
}

// count × 100 / shot_count: the product is exact, only the quotient is stored.
float percent_of_holes(const statisticstype* s, float count) {
  return (float)((double)count * 100.0 / (double)s->shot_count);
}

// A float sum over a count: a count of 0 divides as 1.
float mean_of(float sum, LONG count) { return (float)((double)sum / (double)(count == 0 ? 1 : count)); }

// The hole results as per cents of the played holes.
void finish_percentages(statisticstype* s) {
  if (s->shot_count == 0) s->shot_count = 1;
  s->par_count = percent_of_holes(s, s->par_count);
  write_figure_text(s->par_count_str, "%3.1f", s->par_count);
  s->bogey_count = percent_of_holes(s, s->bogey_count);
  write_figure_text(s->bogey_count_str, "%3.1f", s->bogey_count);
  s->double_bogey_count = percent_of_holes(s, s->double_bogey_count);
  write_figure_text(s->double_bogey_count_str, "%3.1f", s->double_bogey_count);
  s->birdie_count = percent_of_holes(s, s->birdie_count);
  write_figure_text(s->birdie_count_str, "%3.1f", s->birdie_count);
}

// The means per hole.
void finish_hole_means(statistics_run* run) {
  statisticstype* s = run->s;
  s->avg_hole_score_total = mean_of(s->avg_hole_score_total, run->avg_hole_score_count);
  write_figure_text(s->avg_hole_score_str, "%2.1f", s->avg_hole_score_total);
  s->avg_par_three_total = mean_of(s->avg_par_three_total, run->avg_par_three_count);
  write_figure_text(s->avg_par_three_str, "%2.1f", s->avg_par_three_total);
  s->avg_par_four_total = mean_of(s->avg_par_four_total, run->avg_par_four_count);
  write_figure_text(s->avg_par_four_str, "%2.1f", s->avg_par_four_total);
  s->avg_par_five_total = mean_of(s->avg_par_five_total, run->avg_par_five_count);
  write_figure_text(s->avg_par_five_str, "%2.1f", s->avg_par_five_total);
  s->avg_putts_total =
      (float)((double)s->avg_putts_total / (double)(run->puttscount == 0 ? 1 : run->puttscount));
  write_figure_text(s->avg_putts_str, "%2.1f", s->avg_putts_total);
}

void finish_block(statistics_run* run) {
  statisticstype* s = run->s;
  finish_percentages(s);
  // Nothing to compute from when no round was processed. As a divisor, a count of 0 is 1.
  if (run->round_count == 0) {
    s->not_enough_rounds = 1;
    run->round_count = 1;
  }
  if (run->qra_count >= 3) s->usga_qra = (SHORT)(run->high_round - 70);
  // A mean with one decimal: the quotient is a float, not a 16-bit integer's whole part.
  s->handicaptotal = (float)((double)run->running_total / (double)run->round_count);
  write_figure_text(s->handicaptotal_str, "%3.1f", s->handicaptotal);
  s->average_round = (float)((double)s->average_round / (double)run->round_count);
  write_figure_text(s->average_round_str, "%3.1f", s->average_round);
  if (s->current_course_counter == 0.0f) s->current_course_counter = 1.0f;
  s->current_course_handicap = s->current_course_handicap / s->current_course_counter;
  write_figure_text(s->current_course_handicap_str, "%3.1f", s->current_course_handicap);
  s->average_round_course = s->average_round_course / s->current_course_counter;
  write_figure_text(s->average_round_course_str, "%3.1f", s->average_round_course);
  finish_hole_means(run);
}

}  // namespace

VOID compute_handicap(PCSZ golfer, PCSZ course, statisticstype* s) {
  statistics_run run;
  run.s = s;
  reset_run(&run);
  make_round_filter_of(&run.golfers_rounds, ROUNDS_OF_GOLFER, golfer, course);
  make_round_filter_of(&run.chosen_course_rounds, ROUNDS_AT_COURSE, golfer, course);
  run.history_of_all = std::strcmp(course, NO_COURSE_TEXT) == 0;
  stats_load_courses();
  start_holding(&run);
  APIRET rc =
      scan_all_records_noted(ROUNDS_FILE, &round_buffer, sizeof round_buffer, note_rounds, take_round, &run);
  release_all_held(&run);
  // A round file that cannot be read to its end is taken as holding no rounds: figures from
  // part of the file would look right and be wrong.
  if (rc != NO_ERROR) reset_run(&run);
  history_in_order(&run);
  finish_block(&run);
}
