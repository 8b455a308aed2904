// The hole tally of one round (see hole_tally.h).
#include "golf/stats/hole_tally.h"

#include <cstddef>
#include <cstring>

#include "golf/data/number_text.h"

namespace {

// The number in a hole's score or putt field.
inline LONG hole_number(const CHAR* field) { return number_from_field(field, HOLE_FIELD_SIZE); }

inline LONG size_of(LONG v) { return v < 0 ? -v : v; }

// The value hole `hole` gives a sum of `which`, or FALSE when it gives none.
BOOL hole_value(const roundstype* r, const course_entry* c, int which, int hole, LONG* value) {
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
void tally_other_hole(hole_tally* n, int hole, LONG s, LONG p) {
  if (s == 0) {
    n->unplayed_par += p;
    if (hole == 0 || hole == 9) n->nine_holer = TRUE;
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

// One bit per byte of the 64 that the tally reads of a round's scores or putts.
typedef unsigned long long lane_bits;

// Where the 64 bytes that the tally reads of a round start: the first score field, and three bytes
// before the first putt field (so that the putt fields and the byte after each lie inside the
// record). Hole h's field starts at lane 3h of the first, at lane 7 + 3h of the second.
const ULONG kScoreLanes = offsetof(roundstype, scoreholeone);
const ULONG kPuttLanes = offsetof(roundstype, putts_holeone) - 7;
const int kPuttLaneOfHoleOne = 7;
static_assert(kScoreLanes + PAR_LANES_SIZE + 1 <= sizeof(roundstype) &&
              kPuttLanes + PAR_LANES_SIZE + 1 <= sizeof(roundstype) &&
              kPuttLaneOfHoleOne + HOLE_FIELD_SIZE * (HOLE_COUNT - 1) < PAR_LANES_SIZE);

// The lanes of the 64 at which a hole's field starts, counted from `first`: one bit per lane.
constexpr lane_bits hole_lanes(int first) {
  lane_bits lanes = 0;
  for (int hole = 0; hole < HOLE_COUNT; hole++) lanes |= 1ull << (first + HOLE_FIELD_SIZE * hole);
  return lanes;
}

// The holes whose fields start at the lanes `lanes` (counted from `first`), one by one.
template <typename F>
void for_each_lane(lane_bits lanes, int first, F hole_step) {
  for (; lanes != 0; lanes &= lanes - 1) hole_step((__builtin_ctzll(lanes) - first) / HOLE_FIELD_SIZE);
}

}  // namespace

#if defined(__SSE2__)
#include <emmintrin.h>

namespace {

// The lanes of the putt fields, 0xFF where a field starts.
struct putt_lane_mask {
  alignas(16) UCHAR bytes[PAR_LANES_SIZE];
  constexpr putt_lane_mask() : bytes() {
    for (int hole = 0; hole < HOLE_COUNT; hole++) bytes[kPuttLaneOfHoleOne + HOLE_FIELD_SIZE * hole] = 0xFF;
  }
};
constexpr putt_lane_mask kPuttLaneMask;

inline __m128i load16(const void* at) { return _mm_loadu_si128((const __m128i*)at); }

// 0xFF in each lane that holds a digit from 1 to 9 followed (in `next`, the same bytes one on) by a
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

// The one-digit scores on holes of par 3, 4 or 5, sixteen lanes at a time: each figure is summed
// bytewise over the four vectors (at most 4 x 9 a byte) and across the bytes at the end. Returns
// the lanes of the holes left for tally_other_hole.
lane_bits tally_one_digit_scores(const CHAR* lanes, const UCHAR* pars, hole_tally* n) {
  const __m128i one = _mm_set1_epi8(1);
  __m128i played = _mm_setzero_si128(), strokes = played;
  __m128i of_par[3] = {played, played, played}, on_par[3] = {played, played, played};  // [1] unused
  __m128i results[4] = {played, played, played, played};
  lane_bits others = 0;
  for (int i = 0; i < PAR_LANES_SIZE / 16; i++) {
    __m128i text = load16(lanes + 16 * i), p = load16(pars + 16 * i);
    __m128i par_lane = _mm_andnot_si128(_mm_cmpeq_epi8(p, _mm_setzero_si128()), _mm_set1_epi8(-1));
    __m128i simple = _mm_and_si128(one_digit_lanes(text, load16(lanes + 16 * i + 1)), par_lane);
    __m128i s = _mm_and_si128(_mm_sub_epi8(text, _mm_set1_epi8('0')), simple);
    __m128i counted = _mm_and_si128(simple, one);
    played = _mm_add_epi8(played, counted);
    strokes = _mm_add_epi8(strokes, s);
    for (int type = 0; type < 3; type += 2) {  // par 4 is what par 3 and par 5 leave
      __m128i of_type = _mm_and_si128(_mm_cmpeq_epi8(p, _mm_set1_epi8((char)(3 + type))), simple);
      of_par[type] = _mm_add_epi8(of_par[type], _mm_and_si128(of_type, one));
      on_par[type] = _mm_add_epi8(on_par[type], _mm_and_si128(of_type, s));
    }
    __m128i result = _mm_add_epi8(_mm_sub_epi8(s, p), one);  // score - par + 1
    for (int r = 0; r < 4; r++)
      results[r] =
          _mm_add_epi8(results[r], _mm_and_si128(_mm_cmpeq_epi8(result, _mm_set1_epi8((char)r)), counted));
    others |= (lane_bits)(USHORT)_mm_movemask_epi8(_mm_andnot_si128(simple, _mm_set1_epi8(-1))) << (16 * i);
  }
  LONG holes = byte_sum(played), sum = byte_sum(strokes);
  n->played += holes, n->strokes += sum, n->strokes_size += sum;
  for (int type = 0; type < 3; type += 2) {
    LONG of_type = byte_sum(of_par[type]), on_type = byte_sum(on_par[type]);
    n->par_holes[type] += of_type, n->par_strokes[type] += on_type, n->par_size[type] += on_type;
    holes -= of_type, sum -= on_type;
  }
  n->par_holes[1] += holes, n->par_strokes[1] += sum, n->par_size[1] += sum;
  for (int r = 0; r < 4; r++) n->results[r] += byte_sum(results[r]);
  return others & hole_lanes(0);
}

// The one-digit putt counts; returns the lanes of the other putt fields that are not empty.
lane_bits tally_one_digit_putts(const CHAR* lanes, hole_tally* n) {
  __m128i holes = _mm_setzero_si128(), putts = holes;
  lane_bits others = 0;
  for (int i = 0; i < PAR_LANES_SIZE / 16; i++) {
    __m128i text = load16(lanes + 16 * i), field = load16(kPuttLaneMask.bytes + 16 * i);
    __m128i simple = _mm_and_si128(one_digit_lanes(text, load16(lanes + 16 * i + 1)), field);
    holes = _mm_add_epi8(holes, _mm_and_si128(simple, _mm_set1_epi8(1)));
    putts = _mm_add_epi8(putts, _mm_and_si128(_mm_sub_epi8(text, _mm_set1_epi8('0')), simple));
    __m128i filled = _mm_andnot_si128(_mm_cmpeq_epi8(text, _mm_setzero_si128()), field);
    others |= (lane_bits)(USHORT)_mm_movemask_epi8(_mm_andnot_si128(simple, filled)) << (16 * i);
  }
  LONG sum = byte_sum(putts);
  n->putt_holes += byte_sum(holes), n->putts += sum, n->putts_size += sum;
  return others;
}

}  // namespace

#else

namespace {

// Without the vector unit every hole is counted on its own.
lane_bits tally_one_digit_scores(const CHAR*, const UCHAR*, hole_tally*) { return hole_lanes(0); }
lane_bits tally_one_digit_putts(const CHAR*, hole_tally*) { return hole_lanes(kPuttLaneOfHoleOne); }

}  // namespace

#endif

VOID tally_holes(const roundstype* r, const course_entry* c, hole_tally* t) {
  // Most holes are a one-digit score on a hole of par 3, 4 or 5 and a one-digit putt count: they
  // are counted together, sixteen field bytes at a time. The others are counted one by one.
  // Counted straight into *t: a copy of a tally just written field by field would wait for the
  // stores.
  std::memset(t, 0, sizeof *t);
  const CHAR* bytes = (const CHAR*)r;
  lane_bits scores = tally_one_digit_scores(bytes + kScoreLanes, c->par_lanes, t);
  for_each_lane(scores, 0, [&](int hole) {
    tally_other_hole(t, hole, hole_number(round_score(r, hole)), c->par[hole]);
  });
  lane_bits putts = tally_one_digit_putts(bytes + kPuttLanes, t);
  for_each_lane(putts, kPuttLaneOfHoleOne, [&](int hole) { tally_other_putts(t, round_putts(r, hole)); });
}

VOID add_hole_values_one_by_one(float* figure, const roundstype* r, const course_entry* c, int which) {
  for (int hole = 0; hole < HOLE_COUNT; hole++) {
    LONG value;
    if (hole_value(r, c, which, hole, &value)) *figure = *figure + value;
  }
}
