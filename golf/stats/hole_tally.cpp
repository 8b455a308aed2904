// The hole tally of one round (see hole_tally.h): a speed trick. Most holes are a one-digit score
// on a hole of par 3, 4 or 5 and a one-digit putt count; the vector path counts those sixteen
// holes at a time, and only the others one by one. The portable path counts every hole one by one
// and gives the same tally (the model comparison of the statistics runs both); fast_paths.h
// chooses between them.
#include "golf/stats/hole_tally.h"

#include <cstddef>
#include <cstring>

#include "golf/data/number_text.h"
#include "golf/data/fast_paths.h"

namespace {

// The vector path reads a round's 18 score fields (3 bytes apart) as two 16-byte vectors: the
// first folds the first 48 bytes into one, taking lanes 0, 3, ..., 15 from bytes 0 to 15 (holes 1
// to 6), lanes 2, 5, ..., 14 from bytes 16 to 31 (holes 7 to 11) and lanes 1, 4, ..., 13 from
// bytes 32 to 47 (holes 12 to 16); the second is bytes 48 to 63 as they stand, holes 17 and 18 at
// lanes 0 and 3. par_lane_hole gives the hole (counted from 0) at each of the 32 lanes, or -1. A
// course's tally form (course_pars) holds its pars of 3, 4 and 5 in these lanes, zero at every
// other lane and for any other par.
#define PAR_LANES_SIZE 32
static_assert(PAR_LANES_SIZE == COURSE_TALLY_SIZE);
constexpr int par_lane_hole(int lane) {
  return lane < 16        ? (lane % 3 == 0   ? lane / 3
                             : lane % 3 == 2 ? 6 + lane / 3
                                             : 11 + lane / 3)
         : lane == 16     ? 16
         : lane == 16 + 3 ? 17
                          : -1;
}

// The number in a hole's score or putt field.
inline LONG hole_number(const CHAR* field) { return number_from_field(field, HOLE_FIELD_SIZE); }

inline LONG size_of(LONG v) { return v < 0 ? -v : v; }

// The value hole `hole` gives a sum of `which`, or FALSE when it gives none.
BOOL hole_value(const roundstype* r, const course_pars* c, int which, int hole, LONG* value) {
  if (which == HOLES_PUTTS) {
    *value = hole_number(round_putts(r, hole));
    return *value != 0;
  }
  *value = hole_number(round_score(r, hole));
  return *value != 0 && (which == HOLES_PLAYED || c->par[hole] == which);
}

}  // namespace

namespace {

// A hole that is not a one-digit score on a hole of par 3, 4 or 5: counted on its own.
void tally_other_hole(hole_tally* n, LONG s, LONG p) {
  if (s == 0) {
    n->unplayed_par += p;
    return;
  }
  n->played++;
  n->strokes += s;
  n->strokes_size += size_of(s);
  if (p >= 3 && p <= 5) n->par_holes[p - 3]++, n->par_strokes[p - 3] += s, n->par_size[p - 3] += size_of(s);
  ULONG result = (ULONG)(s - p + 1);  // 0 birdie, 1 par, 2 bogey, 3 double bogey
  if (result < 4) n->results[result]++;
}

// A putt field that is not one digit from 1 to 9: counted on its own.
void tally_other_putts(hole_tally* n, const CHAR* field) {
  LONG putts = hole_number(field);
  if (putts != 0) n->putt_holes++, n->putts += putts, n->putts_size += size_of(putts);
}

// One bit per hole, hole 1 in bit 0.
typedef ULONG hole_bits;

// The holes left over in the lanes `lanes` (one bit per lane of the 32 of par_lane_hole).
inline hole_bits holes_of_lanes(ULONG lanes) {
  hole_bits holes = 0;
  for (; lanes != 0; lanes &= lanes - 1) holes |= 1u << par_lane_hole(__builtin_ctz(lanes));
  return holes;
}

// The holes of `holes`, one by one.
template <typename F>
void for_each_hole(hole_bits holes, F hole_step) {
  for (; holes != 0; holes &= holes - 1) hole_step(__builtin_ctz(holes));
}

// A round's score and putt fields are read as par_lane_hole lays them out: 48 bytes folded into
// one vector from the first field on, and a second vector at `tail` bytes on, whose lanes 48 - tail
// and 51 - tail hold holes 17 and 18. The putts' second vector starts early enough that it and
// the byte after it lie inside the record.
const ULONG kScores = offsetof(roundstype, scoreholeone);
const ULONG kPutts = offsetof(roundstype, putts_holeone);
const ULONG kScoreTail = 48;
const ULONG kPuttTail =
    kPutts + 48 + 16 + 1 <= sizeof(roundstype) ? 48 : sizeof(roundstype) - kPutts - 16 - 1;
static_assert(kScores + kScoreTail + 16 + 1 <= sizeof(roundstype) && kPutts + 48 + 1 <= sizeof(roundstype) &&
              kPuttTail + 16 > 48 + HOLE_FIELD_SIZE && par_lane_hole(16 + 48 - kScoreTail) == 16 &&
              par_lane_hole(16 + 51 - kScoreTail) == 17);

}  // namespace

#if defined(__SSE2__)
#include <emmintrin.h>

namespace {

inline __m128i load16(const void* at) { return _mm_loadu_si128((const __m128i*)at); }

// 0xFF in lane l of lanes `which`.
struct lane_mask {
  alignas(16) UCHAR bytes[16];
  template <typename P>
  constexpr lane_mask(P which) : bytes() {
    for (int lane = 0; lane < 16; lane++) bytes[lane] = which(lane) ? 0xFF : 0;
  }
  __m128i vector() const { return _mm_load_si128((const __m128i*)bytes); }
};
constexpr lane_mask kFromFirst([](int lane) { return lane % 3 == 0; });
constexpr lane_mask kFromSecond([](int lane) { return lane % 3 == 2; });
constexpr lane_mask kFromThird([](int lane) { return lane % 3 == 1; });
constexpr lane_mask kPuttTailLanes([](int lane) {
  return lane == 48 - (int)kPuttTail || lane == 51 - (int)kPuttTail;
});

// The 48 bytes from `at` folded into one vector: each lane from the 16 bytes that hold a field there.
inline __m128i fold48(const CHAR* at) {
  __m128i first = _mm_and_si128(load16(at), kFromFirst.vector());
  __m128i second = _mm_and_si128(load16(at + 16), kFromSecond.vector());
  return _mm_or_si128(_mm_or_si128(first, second), _mm_and_si128(load16(at + 32), kFromThird.vector()));
}

// 0xFF in each lane that holds a digit from 1 to 9 followed (in `next`, the byte after each) by a
// zero byte: a field of one digit.
inline __m128i one_digit_lanes(__m128i text, __m128i next) {
  __m128i d = _mm_sub_epi8(text, _mm_set1_epi8('1'));
  __m128i in_range = _mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(8)), d);
  return _mm_and_si128(in_range, _mm_cmpeq_epi8(next, _mm_setzero_si128()));
}

// The sum of the 16 bytes (each small enough that the sum fits 16 bits).
inline LONG byte_sum(__m128i v) {
  __m128i s = _mm_sad_epu8(v, _mm_setzero_si128());
  return _mm_cvtsi128_si32(s) + _mm_extract_epi16(s, 4);
}

// The byte sums of the figures of the one-digit scores, over the two vectors (at most 2 x 9 a byte).
struct score_sums {
  __m128i played, strokes;
  __m128i of_par[3], on_par[3];  // [1] unused: par 4 is what par 3 and par 5 leave
  __m128i results[4];
};

// Adds the one-digit scores on holes of par 3, 4 or 5 among the lanes to the sums; returns the
// lanes left for tally_other_hole (one bit per lane, of the lanes that hold a hole).
__attribute__((always_inline)) inline ULONG add_one_digit_scores(__m128i text, __m128i next, __m128i p,
                                                                 score_sums* sums) {
  const __m128i one = _mm_set1_epi8(1);
  __m128i par_lane = _mm_andnot_si128(_mm_cmpeq_epi8(p, _mm_setzero_si128()), _mm_set1_epi8(-1));
  __m128i simple = _mm_and_si128(one_digit_lanes(text, next), par_lane);
  __m128i s = _mm_and_si128(_mm_sub_epi8(text, _mm_set1_epi8('0')), simple);
  __m128i counted = _mm_and_si128(simple, one);
  sums->played = _mm_add_epi8(sums->played, counted);
  sums->strokes = _mm_add_epi8(sums->strokes, s);
  for (int type = 0; type < 3; type += 2) {
    __m128i of_type = _mm_and_si128(_mm_cmpeq_epi8(p, _mm_set1_epi8((char)(3 + type))), simple);
    sums->of_par[type] = _mm_add_epi8(sums->of_par[type], _mm_and_si128(of_type, one));
    sums->on_par[type] = _mm_add_epi8(sums->on_par[type], _mm_and_si128(of_type, s));
  }
  __m128i result = _mm_add_epi8(_mm_sub_epi8(s, p), one);  // score - par + 1
  for (int r = 0; r < 4; r++)
    sums->results[r] = _mm_add_epi8(sums->results[r],
                                    _mm_and_si128(_mm_cmpeq_epi8(result, _mm_set1_epi8((char)r)), counted));
  return (ULONG)_mm_movemask_epi8(_mm_andnot_si128(simple, _mm_set1_epi8(-1)));
}

// The one-digit scores on holes of par 3, 4 or 5, sixteen holes at a time: sets the score figures
// of the tally to theirs. Returns the holes left for tally_other_hole.
hole_bits vector_one_digit_scores(const CHAR* round, const UCHAR* pars, hole_tally* n) {
  score_sums sums;
  sums.played = sums.strokes = _mm_setzero_si128();
  for (int i = 0; i < 3; i++) sums.of_par[i] = sums.on_par[i] = sums.played;
  for (int r = 0; r < 4; r++) sums.results[r] = sums.played;
  const CHAR* scores = round + kScores;
  ULONG others = add_one_digit_scores(fold48(scores), fold48(scores + 1), load16(pars), &sums);
  others |= add_one_digit_scores(load16(scores + kScoreTail), load16(scores + kScoreTail + 1),
                                 load16(pars + 16), &sums)
            << 16;
  LONG holes = byte_sum(sums.played), sum = byte_sum(sums.strokes);
  n->played = holes, n->strokes = sum, n->strokes_size = sum;
  for (int type = 0; type < 3; type += 2) {
    LONG of_type = byte_sum(sums.of_par[type]), on_type = byte_sum(sums.on_par[type]);
    n->par_holes[type] = of_type, n->par_strokes[type] = on_type, n->par_size[type] = on_type;
    holes -= of_type, sum -= on_type;
  }
  n->par_holes[1] = holes, n->par_strokes[1] = sum, n->par_size[1] = sum;
  for (int r = 0; r < 4; r++) n->results[r] = byte_sum(sums.results[r]);
  const ULONG hole_lanes = 0xFFFFu | 1u << (16 + 48 - kScoreTail) | 1u << (16 + 51 - kScoreTail);
  return holes_of_lanes(others & hole_lanes);
}

// Adds the one-digit putt counts among the lanes `field` to the sums; returns the lanes of the
// other putt fields that are not empty.
__attribute__((always_inline)) inline ULONG add_one_digit_putts(__m128i text, __m128i next, __m128i field,
                                                                __m128i* holes, __m128i* putts) {
  __m128i simple = _mm_and_si128(one_digit_lanes(text, next), field);
  *holes = _mm_add_epi8(*holes, _mm_and_si128(simple, _mm_set1_epi8(1)));
  *putts = _mm_add_epi8(*putts, _mm_and_si128(_mm_sub_epi8(text, _mm_set1_epi8('0')), simple));
  __m128i filled = _mm_andnot_si128(_mm_cmpeq_epi8(text, _mm_setzero_si128()), field);
  return (ULONG)_mm_movemask_epi8(_mm_andnot_si128(simple, filled));
}

// The one-digit putt counts: sets the putt figures of the tally to theirs. Returns the holes of the
// other putt fields that are not empty.
hole_bits vector_one_digit_putts(const CHAR* round, hole_tally* n) {
  __m128i holes = _mm_setzero_si128(), putts = holes;
  const CHAR* at = round + kPutts;
  ULONG others = add_one_digit_putts(fold48(at), fold48(at + 1), _mm_set1_epi8(-1), &holes, &putts);
  ULONG tail = add_one_digit_putts(load16(at + kPuttTail), load16(at + kPuttTail + 1),
                                   kPuttTailLanes.vector(), &holes, &putts);
  LONG sum = byte_sum(putts);
  n->putt_holes = byte_sum(holes), n->putts = sum, n->putts_size = sum;
  hole_bits other_holes = holes_of_lanes(others);
  if (tail & 1u << (48 - kPuttTail)) other_holes |= 1u << 16;
  if (tail & 1u << (51 - kPuttTail)) other_holes |= 1u << 17;
  return other_holes;
}

}  // namespace

#endif

namespace {

// The portable path: every hole is counted on its own, from a tally cleared whole.
const hole_bits kAllHoles = (1u << HOLE_COUNT) - 1;

hole_bits tally_one_digit_scores(const CHAR* round, const UCHAR* pars, hole_tally* n) {
#if defined(__SSE2__)
  if (use_fast_paths) return vector_one_digit_scores(round, pars, n);
#endif
  (void)round, (void)pars;
  std::memset(n, 0, sizeof *n);
  return kAllHoles;
}

hole_bits tally_one_digit_putts(const CHAR* round, hole_tally* n) {
#if defined(__SSE2__)
  if (use_fast_paths) return vector_one_digit_putts(round, n);
#endif
  (void)round, (void)n;
  return kAllHoles;
}

}  // namespace

VOID read_course_pars(const coursetype* c, course_pars* p) {
  for (int hole = 0; hole < HOLE_COUNT; hole++)
    p->par[hole] = (SHORT)number_from_field(course_par(c, hole), PAR_FIELD_SIZE);
  std::memset(p->tally_form, 0, sizeof p->tally_form);
  for (int lane = 0; lane < PAR_LANES_SIZE; lane++) {
    int hole = par_lane_hole(lane);
    if (hole >= 0 && p->par[hole] >= 3 && p->par[hole] <= 5) p->tally_form[lane] = (UCHAR)p->par[hole];
  }
}

VOID tally_holes(const roundstype* r, const course_pars* c, hole_tally* t) {
  // Most holes are a one-digit score on a hole of par 3, 4 or 5 and a one-digit putt count: they
  // are counted together, sixteen holes at a time, and set their figures of the tally; the others
  // are then counted one by one. Counted straight into *t: a copy of a tally just written field by
  // field would wait for the stores; and set, not cleared first, which costs as much again.
  const CHAR* bytes = (const CHAR*)r;
  hole_bits other_scores = tally_one_digit_scores(bytes, c->tally_form, t);
  t->unplayed_par = 0;
  // A hole counted with the one-digit scores has a score: only when hole 1 or hole 10 is among
  // the others can the round be a nine-hole one.
  t->nine_holer = (other_scores & (1u << 0 | 1u << 9)) != 0 && nine_hole_round(r);
  for_each_hole(other_scores,
                [&](int hole) { tally_other_hole(t, hole_number(round_score(r, hole)), c->par[hole]); });
  for_each_hole(tally_one_digit_putts(bytes, t),
                [&](int hole) { tally_other_putts(t, round_putts(r, hole)); });
}

VOID add_hole_values_one_by_one(float* figure, const roundstype* r, const course_pars* c, int which) {
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    LONG value;
    if (hole_value(r, c, which, hole, &value)) *figure = *figure + value;
  }
}
