// The model of the statistics (see statistics_model.h).
#include "statistics_model.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Works out a golfer's statistics straight from the bytes of a rounds file and a course file,
// giving named texts that can be compared one by one with another computation. The files are cut
// into fixed-size records whose text and number fields are read on demand. One pass over the
// rounds in file order then builds sums, five-slot rings and a history, and the sums become means
// and percentages only after the last round. Totals and pars are held in 16 bits and float sums
// are rounded at each step, so the order of the arithmetic is part of the result.
const std::string kNoCourse = "Course not choosen";

// The text of a field: its bytes up to the first zero byte.
std::string text_of(const std::string& record, size_t offset, size_t size) {
  std::string field = record.substr(offset, size);
  return field.substr(0, field.find('\0'));
}

// The number of a field: blanks skipped, a sign, the digits up to the first other character.
long number_of(const std::string& record, size_t offset, size_t size) {
  // Text without leading digits gives 0, so a blank field, "x" and "0" are the same to the
  // callers; " 4" gives 4, "+5" gives 5 and "-3" gives -3.
  std::string t = text_of(record, offset, size);
  size_t i = 0;
  while (i < t.size() && t[i] == ' ') i++;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  long value = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') value = value * 10 + (t[i++] - '0');
  return negative ? -value : value;
}

// The records of a file, the last one padded with zeros.
std::vector<std::string> records_of(const std::string& file, size_t size) {
  std::vector<std::string> records;
  for (size_t at = 0; at < file.size(); at += size) {
    std::string r = file.substr(at, size);
    // The fields are read at fixed offsets, and substr throws when an offset lies beyond the
    // string, so a short last record must be filled up first. Its missing fields then read as
    // empty text or 0.
    r.resize(size, '\0');
    records.push_back(r);
  }
  return records;
}

// Keeps the low 16 bits as a signed number. Seventeen scores of 999 doubled make 33966, which
// becomes -31570.
int16_t cut16(long v) { return (int16_t)(uint16_t)(v & 0xFFFF); }
// Each sum is worked out in double and narrowed to float at once; keeping a double across rounds
// would round differently and could change the last digits.
float store(double v) { return (float)v; }

std::string fmt(const char* format, float v) {
  char text[64];
  std::snprintf(text, sizeof text, format, (double)v);
  return text;
}
std::string exact(float v) { return exact_text(v); }
std::string joined(const float* v, int n) { return entries_text(v, n); }

// The mean over the slots whose first entry is not 0.0.
float ring_mean(const float* first, const float* second) {
  float sum = 0;
  int counted = 0;
  for (int i = 0; i < 5; i++) {
    // Unused slots and rounds without a score both hold 0.0 and are left out of the count as well
    // as the sum. Totals of 90, 0 and 80 give 85.0; with no counted slot the divisor is 1 and the
    // mean 0.0.
    if (first[i] == 0.0f) continue;
    sum = store((double)sum + ((double)first[i] - (second ? (double)second[i] : 0.0)));
    counted++;
  }
  return store((double)sum / (counted ? counted : 1));
}

}  // namespace

Figures model_figures(const std::string& roundsFile, const std::string& coursesFile,
                      const std::string& golfer, const std::string& chosen) {
  std::vector<std::string> courses = records_of(coursesFile, 88);
  float avg = 0, courseAvg = 0, courseHcp = 0, courseCounter = 0, birdie = 0, par = 0, bogey = 0, dbl = 0;
  float holeTotal = 0, p3Total = 0, p4Total = 0, p5Total = 0, puttsTotal = 0;
  float ring[5] = {}, ratingRing[5] = {}, courseRing[5] = {}, courseRating[5] = {}, history[95] = {};
  long roundCount = 0, running = 0, qra = 0, holes = 0, p3 = 0, p4 = 0, p5 = 0, counter = 0, eighteen = 0;
  int16_t low = 999, high = 999, slot = 0, courseSlot = 0, historyCount = 0;
  long puttsCount = 0;
  unsigned long shots = 0;
  bool any = false;
  for (const std::string& r : records_of(roundsFile, 191)) {
    if (text_of(r, 0, 35) != golfer) continue;
    std::string courseName = text_of(r, 35, 30);
    const std::string* c = nullptr;
    for (const std::string& k : courses) {
      // The first course record of a name wins, and an empty name matches none. A round whose
      // course isn't found is skipped before anything is counted, so it doesn't clear
      // not_enough_rounds either.
      if (!courseName.empty() && text_of(k, 0, 40) == courseName) {
        c = &k;
        break;
      }
    }
    if (!c) continue;
    any = true;
    roundCount++;
    long pars[18], rating = number_of(*c, 40, 3);
    int16_t parOfPlayed = 0, total = 0;
    // Starts from the par of all 18 holes and stores each hole's par on the way; the score loop
    // takes the par of unscored holes off again.
    for (int h = 0; h < 18; h++) parOfPlayed = cut16(parOfPlayed + (pars[h] = number_of(*c, 52 + 2 * h, 2)));
    for (int h = 0; h < 18; h++) {
      long putts = number_of(r, 133 + 3 * h, 3);
      // Putts count even on a hole without a score, and holes with 0 putts stay out of the mean.
      if (putts != 0) puttsTotal = store((double)puttsTotal + putts), puttsCount++;
    }
    bool nine = false;
    for (int h = 0; h < 18; h++) {
      long s = number_of(r, 75 + 3 * h, 3), p = pars[h];
      if (s == 0) {
        parOfPlayed = cut16(parOfPlayed - p);
        // Only a missing score on the first or tenth hole marks a nine-hole round; a gap elsewhere
        // just lowers the total and the par.
        nine = nine || h == 0 || h == 9;
        continue;
      }
      if (p == 3) p3++, p3Total = store((double)p3Total + s);
      if (p == 4) p4++, p4Total = store((double)p4Total + s);
      if (p == 5) p5++, p5Total = store((double)p5Total + s);
      holes++;
      holeTotal = store((double)holeTotal + s);
      total = cut16(total + s);
      shots++;
      // Only these four exact differences are counted. A score two under or three over par falls
      // in none of them but still raises shots, so the percentages need not add up to 100.
      if (s == p) par = store(par + 1.0);
      if (s == p + 1) bogey = store(bogey + 1.0);
      if (s == p + 2) dbl = store(dbl + 1.0);
      if (s == p - 1) birdie = store(birdie + 1.0);
    }
    // Scales to 18 holes once both sums are complete: 45 on a par of 36 becomes 90 on 72.
    // Everything below uses the doubled values.
    if (nine) total = cut16(2 * total), parOfPlayed = cut16(2 * parOfPlayed);
    if (!nine) eighteen++;
    // A round at or under par adds nothing but still counts in the divisor, whereas the course
    // handicap further down adds the signed difference.
    if (total > parOfPlayed) running += total - parOfPlayed;
    if (!nine && rating >= 68) {
      qra++;
      // Keeps the two lowest totals, ties included. Totals of 90, 85 and 88 leave low at 85 and
      // high at 88, so with three such rounds usga is 88 - 70 = 18.
      if (total <= low)
        high = low, low = total;
      else if (total <= high)
        high = total;
    }
    avg = store((double)avg + total);
    ring[slot] = total;
    ratingRing[slot] = parOfPlayed;
    if (chosen == kNoCourse || courseName == chosen) {
      if (historyCount < 95) {
        history[historyCount++] = total;
      } else {
        // Once 95 totals are held the oldest is dropped, so the history stays in file order with
        // the newest last.
        for (int i = 0; i < 94; i++) history[i] = history[i + 1];
        history[94] = total;
      }
    }
    // With no course chosen this is normally skipped and the course figures stay 0.0, unless a
    // course record really bears that text as its name.
    if (courseName == chosen) {
      courseCounter = store(courseCounter + 1.0);
      courseHcp = store((double)courseHcp + (total - parOfPlayed));
      courseAvg = store((double)courseAvg + total);
      courseRing[courseSlot] = total;
      courseRating[courseSlot] = parOfPlayed;
      courseSlot = (courseSlot + 1) % 5;
    }
    counter++;
    slot = (slot + 1) % 5;
  }
  // Avoids a division by zero, and the 1 is also what shot_count reports when no hole was scored;
  // current_course_counter is treated the same way below.
  if (shots == 0) shots = 1;
  auto percent = [&](float n) { return store((double)n * 100.0 / (double)shots); };
  par = percent(par), bogey = percent(bogey), dbl = percent(dbl), birdie = percent(birdie);
  long divisor = roundCount == 0 ? 1 : roundCount;
  int16_t usga = qra >= 3 ? cut16(high - 70) : 0;
  float handicap = store((double)running / divisor);
  avg = store((double)avg / divisor);
  if (courseCounter == 0.0f) courseCounter = 1.0f;
  courseHcp = store((double)courseHcp / courseCounter);
  courseAvg = store((double)courseAvg / courseCounter);
  auto mean = [](float sum, long n) { return store((double)sum / (double)(n == 0 ? 1 : n)); };
  holeTotal = mean(holeTotal, holes), p3Total = mean(p3Total, p3), p4Total = mean(p4Total, p4);
  p5Total = mean(p5Total, p5), puttsTotal = mean(puttsTotal, puttsCount);
  // Unlike handicaptotal, these means over the last five rounds let rounds under par pull the
  // result down.
  float hcp2 = ring_mean(ring, ratingRing), last5 = ring_mean(ring, nullptr);
  float courseLast5 = ring_mean(courseRing, nullptr), courseLast5Hcp = ring_mean(courseRing, courseRating);
  // The comparison goes by index, so names and order must match the other list exactly. Some
  // entries repeat one ring under two names, and history holds just the filled part of what
  // last95_array gives in full.
  return {
      {"average_round", exact(avg)},
      {"average_round_str", fmt("%3.1f", avg)},
      {"last5_rounds_average", exact(last5)},
      {"last5_rounds_average_str", fmt("%3.1f", last5)},
      {"average_round_course", exact(courseAvg)},
      {"average_round_course_str", fmt("%3.1f", courseAvg)},
      {"last5_course_average", exact(courseLast5)},
      {"last5_course_average_str", fmt("%3.1f", courseLast5)},
      {"current_course_handicap", exact(courseHcp)},
      {"current_course_handicap_str", fmt("%3.1f", courseHcp)},
      {"current_course_counter", exact(courseCounter)},
      {"last5_course_handi", exact(courseLast5Hcp)},
      {"last5_course_handi_str", fmt("%3.1f", courseLast5Hcp)},
      {"handicaptotal", exact(handicap)},
      {"handicaptotal_str", fmt("%3.1f", handicap)},
      {"handicaptotal2", exact(hcp2)},
      {"handicaptotal2_str", fmt("%3.1f", hcp2)},
      {"usga_qra", std::to_string(usga)},
      {"birdie_count", exact(birdie)},
      {"birdie_count_str", fmt("%3.1f", birdie)},
      {"par_count", exact(par)},
      {"par_count_str", fmt("%3.1f", par)},
      {"bogey_count", exact(bogey)},
      {"bogey_count_str", fmt("%3.1f", bogey)},
      {"double_bogey_count", exact(dbl)},
      {"double_bogey_count_str", fmt("%3.1f", dbl)},
      {"shot_count", std::to_string(shots)},
      {"avg_hole_score_total", exact(holeTotal)},
      {"avg_hole_score_str", fmt("%2.1f", holeTotal)},
      {"avg_par_three_total", exact(p3Total)},
      {"avg_par_three_str", fmt("%2.1f", p3Total)},
      {"avg_par_four_total", exact(p4Total)},
      {"avg_par_four_str", fmt("%2.1f", p4Total)},
      {"avg_par_five_total", exact(p5Total)},
      {"avg_par_five_str", fmt("%2.1f", p5Total)},
      {"avg_putts_total", exact(puttsTotal)},
      {"avg_putts_str", fmt("%2.1f", puttsTotal)},
      {"round_counter", std::to_string(counter)},
      {"eighteen_counter", std::to_string(eighteen)},
      {"not_enough_rounds", any ? "0" : "1"},
      {"rounds_array", joined(ring, 5)},
      {"rating_array", joined(ratingRing, 5)},
      {"last5_array", joined(ring, 5)},
      {"arraycount", std::to_string(slot)},
      {"last5_course", joined(courseRing, 5)},
      {"last5_handi", joined(courseRing, 5)},
      {"last5_handi_rating", joined(courseRating, 5)},
      {"arraycount2", std::to_string(courseSlot)},
      {"history", joined(history, historyCount)},
      {"last95_array", joined(history, 95)},
  };
}
