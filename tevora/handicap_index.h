// A golfer's handicap index by the World Handicap System's Rules of Handicapping (2024), from the
// stored rounds, wherever the stored data allow; still an unofficial estimate.
//
// - Rating and slope: the course's details (course_details.h) where set, else COURSE.DAT's whole
//   numbers. A round's course is found as the score keeper's statistics find it
//   (golf/stats/course_view.h): the first record of its name in COURSE.DAT. Rounds without a
//   course, or whose course has no rating or a slope outside 55 to 155, are left out.
// - Course handicap = index x slope / 113 + (course rating - par), rounded to a whole number
//   (halves away from zero), from the index in effect on the day of the round: the index after
//   the rounds of the days before it.
// - Hole scores are capped at net double bogey: par + 2 + the strokes the hole receives. Strokes go
//   by the course's stroke index (a course handicap of 20 gives every hole one stroke and the
//   holes of stroke index 1 and 2 a second; a plus handicap of 2 gives one back on the holes of
//   stroke index 18 and 17). Without a stroke index, every hole receives as many strokes as the
//   hole that receives the most (no hole is capped lower than the rules could cap it), and a
//   differential that this spread changed is marked as an estimate. Before the golfer has an
//   index, every hole is capped at par + 5.
// - A card with 14 to 17 scored holes counts the others as net par; nine-hole cards (hole 1 or
//   hole 10 without a score: the score keeper's nine_hole_round) and cards of 10 to 13 holes are
//   left out (the rules' expected score for holes not played is not built).
// - Score differential = 113 / slope x (adjusted gross score - course rating), to a tenth (no
//   playing conditions calculation).
// - "Most recent" is the order of the days played; rounds of one day in the order they were
//   entered. A round whose date names no real day (record_kinds.h round_day) is left out and
//   counted.
// - The index is the mean of the lowest 8 of the most recent 20 differentials, or by the rules'
//   table for 3 to 19 (3: lowest 1 less 2.0; 4: lowest 1 less 1.0; 5: lowest 1; 6: lowest 2 less
//   1.0; 7 or 8: lowest 2; 9 to 11: 3; 12 to 14: 4; 15 or 16: 5; 17 or 18: 6; 19: 7), to a
//   tenth, at most 54.0.
// - Exceptional score reduction: a differential 7.0 to 9.9 below the index in effect on the day
//   takes 1.0 off each of the most recent 20 differentials (itself included), 10.0 or more takes
//   2.0; the reductions add up, and stay with the differentials they were taken off.
// - From 20 differentials on, the Low Handicap Index is the lowest index the golfer had in the 365
//   days before the day of the most recent round (the one in effect when they began included). An
//   index more than 3.0 above it keeps half of the rise above 3.0 (the soft cap), and at most
//   5.0 above it (the hard cap). The caps take the index worked out after the reduction.
//
// The history names each course by the text of the first of its rounds. Every figure is kept in
// whole tenths or strokes and rounded from exact fractions, so that no floating-point step moves a
// result across a rounding boundary.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "golf/data/records.h"
#include "golf/stats/course_view.h"
#include "tevora/course_details.h"

namespace tevora {

// What the rules applied to an index, as a set of these.
enum IndexApplied : unsigned char {
  kReducedBy1 = 1,  // an exceptional score reduction of 1.0
  kReducedBy2 = 2,  // and of 2.0
  kSoftCap = 4,
  kHardCap = 8,
};

// One round that gave a score differential, in date order.
struct IndexStep {
  std::uint32_t record;  // the round's record in ROUNDS.DA2, from 0
  std::uint32_t course;  // its course, in IndexHistory::course_names
  int day;               // YYYYMMDD
  int adjusted_gross;
  int differential_tenths;  // as worked out, before any exceptional score reduction
  int reduction_tenths;     // the exceptional score reductions taken off it, all told
  int index_before_tenths;  // the index in effect on the day of the round
  int index_tenths;         // the index after the round
  bool estimate;            // the even spread of strokes changed the adjusted gross score
  bool has_index_before;
  bool has_index;
  unsigned char applied;  // IndexApplied
};

struct IndexHistory {
  std::vector<IndexStep> steps;
  std::vector<std::string> course_names;  // the courses' names as export writes them (UTF-8)
  std::size_t left_out = 0;               // the golfer's rounds with a real day that gave no differential
  std::size_t without_day = 0;            // the golfer's rounds whose date names no real day
  // The index now: after the last step.
  bool has_index = false;
  long index_tenths = 0;
  std::size_t used = 0;        // how many of the lowest differentials were averaged
  long adjustment_tenths = 0;  // the table's adjustment
  bool has_low = false;        // the Low Handicap Index of the last step, from 20 differentials on
  long low_tenths = 0;
};

// What the rules applied, in words: "", "exceptional score -1.0", "soft cap", "exceptional score
// -2.0, hard cap", ...
std::string applied_text(unsigned char applied);

// An index in tenths as golfers write it: a plus handicap (below zero) with its plus sign, "+1.0".
std::string index_text(long tenths);

// A step's date as it is stored: YY/MM/DD.
std::string step_date(const IndexStep& step);

// The history of the golfer whose name field text is `golfer` (code page bytes), from the data
// files and the course details of the current folder. Throws Failure (exit code 2) when ROUNDS.DA2
// or COURSE.DAT exists but cannot be read, or the course details cannot be read.
IndexHistory index_history(const std::string& golfer);

// The rating (in tenths) and slope the index takes for the stored course `entry` with `details`
// (none: nullptr): the details' where set and within the ranges tevora course set allows (a side
// file edited by hand may hold others), else COURSE.DAT's. False when they give no differential:
// no rating, or a slope outside 55 to 155.
bool index_rating(const course_entry& entry, const CourseDetails* details, long* rating_tenths, int* slope);

// The course handicap of an index on a course (see above); negative for a plus handicap.
long course_handicap(long index_tenths, int slope, long rating_tenths, int par);

// The strokes a hole of `stroke_index` (1 to 18) receives for a course handicap; negative: strokes
// given back.
int strokes_received(long course_handicap, int stroke_index);

}  // namespace tevora
