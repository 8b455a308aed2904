// The index and the insights read full cards a word at a time, and the index reads the golfer's
// rounds with a second thread; their portable paths give the same figures. The days of stored
// dates are counted from tables.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "golf/data/fast_paths.h"
#include "golf/data/record_files.h"
#include "support/data_dir.h"
#include "tevora/course_details.h"
#include "tevora/data_folder.h"
#include "tevora/handicap_index.h"
#include "tevora/insights.h"
#include "tevora/record_kinds.h"

namespace {

const char* kPar72 = "444444444444444444";

class ReadingPathsTest : public DataDirTest {};

// The rounds are read with a second thread and full cards a word at a time; one thread and every
// field on its own give the same history, of cards of every shape: full ones, scores of two
// digits and of 0, holes not played, nine holes, dates out of order or of no day, courses with and without
// a stroke index, and one not stored.
TEST_F(ReadingPathsTest, TheSameHistoryByEveryPath) {
  put_file("COURSE.DAT", course_record("Even", "72", "113", "6400", kPar72) +
                             course_record("Hilly", "74", "131", "6900", "453445354435443545"));
  tevora::CourseDetails hilly;
  hilly.stroke_index = std::array<int, 18>{7, 15, 3, 11, 1, 17, 9, 5, 13, 8, 16, 2, 12, 4, 18, 10, 6, 14};
  tevora::write_course_details("Hilly", hilly);
  const char* const courses[] = {"Even", "Hilly", "Gone"};
  std::string rounds;
  for (int i = 0; i < 400; i++) {
    char scores[19] = {}, date[9];
    for (int h = 0; h < 18; h++) scores[h] = "3456789"[(i * 7 + h * 5) % 7];
    if (i % 11 == 0) scores[i % 18] = ' ';         // a hole not played
    if (i % 13 == 0) scores[9] = ' ';              // nine holes
    if (i % 17 == 0) scores[i % 2 ? 9 : 4] = '0';  // a score of 0: nine holes, a hole not played
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", (i * 37) % 30, 1 + i % 12, 1 + (i * 5) % 31);
    std::string round = round_record("Ann Lee", courses[i % 3], date, scores, "");
    if (i % 7 == 0) round.replace(75 + 3 * (i % 18), 2, "12");  // a hole of 12 strokes
    rounds += round + round_record("Bo Park", "Even", "24/05/01", kPar72, "");
  }
  put_file("ROUNDS.DA2", rounds);
  auto history = [] {
    tevora::IndexHistory h = tevora::index_history("Ann Lee");
    std::ostringstream text;
    text << h.left_out << ' ' << h.without_day << ' ' << h.index_tenths << '\n';
    for (const tevora::IndexStep& s : h.steps)
      text << s.record << ' ' << h.course_names[s.course] << ' ' << s.day << ' ' << s.adjusted_gross << ' '
           << s.differential_tenths << ' ' << s.reduction_tenths << ' ' << s.index_before_tenths << ' '
           << s.index_tenths << ' ' << s.estimate << s.has_index_before << s.has_index << ' '
           << (int)s.applied << '\n';
    return std::make_pair(h.steps.size(), text.str());
  };
  auto fast = history();
  use_fast_paths = FALSE;
  use_read_ahead = FALSE;
  auto portable = history();
  use_fast_paths = TRUE;
  use_read_ahead = TRUE;
  EXPECT_GT(fast.first, 200u);
  EXPECT_EQ(fast.second, portable.second);
}

// The insights, read with a second thread and full cards a word at a time, and on one thread field
// by field, of cards of every shape: full ones (every score and putt one digit), scores and
// putts of two digits, putts left out, holes not played.
TEST_F(ReadingPathsTest, TheSameInsightsByEveryPath) {
  put_file("GOLFER.DAT", golfer_record("Ann Lee"));
  put_file("COURSE.DAT", course_record("Even", "72", "113", "6400", kPar72) +
                             course_record("Hilly", "74", "131", "6900", "453445354435443545"));
  const char* const courses[] = {"Even", "Hilly", "Gone"};
  std::string rounds;
  for (int i = 0; i < 700; i++) {  // two blocks of the reading
    char scores[19] = {}, putts[19] = {}, date[9];
    for (int h = 0; h < 18; h++) {
      scores[h] = "3456789"[(i * 7 + h * 5) % 7];
      putts[h] = "0123"[(i * 3 + h) % 4];
    }
    if (i % 11 == 0) scores[i % 18] = ' ';  // a hole not played
    if (i % 13 == 0) putts[i % 18] = ' ';   // putts left out
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", (i * 37) % 30, 1 + i % 12, 1 + (i * 5) % 28);
    std::string round = round_record("Ann Lee", courses[i % 3], date, scores, putts);
    if (i % 7 == 0) round.replace(75 + 3 * (i % 18), 2, "12");   // a hole of 12 strokes
    if (i % 9 == 0) round.replace(133 + 3 * (i % 18), 2, "10");  // and one of 10 putts
    rounds += round;
  }
  put_file("ROUNDS.DA2", rounds);
  auto insights = [] {
    tevora::Insights in = tevora::compute_insights("Ann Lee", {});
    std::ostringstream list;
    for (const tevora::RoundFigures& f : in.round_list)
      list << f.record << ' ' << f.total.value_or(-1) << ' ' << f.putts.value_or(-1) << ' '
           << f.stableford_gross.value_or(-1) << '\n';
    return tevora::insights_json(in).dump() + list.str();
  };
  std::string fast = insights();
  use_fast_paths = FALSE;
  use_read_ahead = FALSE;
  std::string portable = insights();
  use_fast_paths = TRUE;
  use_read_ahead = TRUE;
  EXPECT_EQ(fast, portable);
}

// A note or a step that throws ends the looking at the records; the exception is thrown once the
// scan has ended (the reading thread is not left running), and the next scan runs whole. Each
// way, with the second thread and without, over a file of several blocks.
TEST_F(ReadingPathsTest, AnExceptionInANoteOrAStepIsThrownAfterTheScan) {
  std::string rounds;
  for (int i = 0; i < 3000; i++) rounds += round_record("Ann Lee", "Even", "24/05/01", kPar72, "");
  put_file("ROUNDS.DA2", rounds);
  struct Count {
    int notes = 0, steps = 0, throw_at_step = -1;
    bool throw_in_note = false;
  };
  auto note = [](const void*, ULONG count, ULONG, void**, void* context) {
    Count* c = (Count*)context;
    if (c->throw_in_note) throw std::runtime_error("note failed");
    __atomic_add_fetch(&c->notes, (int)count, __ATOMIC_RELAXED);
  };
  auto step = [](void*, void*, void* context) {
    Count* c = (Count*)context;
    if (c->steps++ == c->throw_at_step) throw std::runtime_error("step failed");
  };
  for (BOOL ahead : {TRUE, FALSE}) {
    SCOPED_TRACE(ahead ? "read ahead" : "one thread");
    use_read_ahead = ahead;
    Count in_step, in_note, whole;
    in_step.throw_at_step = 1000;
    in_note.throw_in_note = true;
    for (auto [count, says] : {std::pair{&in_step, "step failed"}, std::pair{&in_note, "note failed"}}) {
      try {
        tevora::scan_noted("ROUNDS.DA2", 191, note, step, count);
        ADD_FAILURE() << "no exception: " << says;
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), says);
      }
    }
    EXPECT_EQ(in_step.steps, 1001);
    EXPECT_EQ(in_note.steps, 0);
    tevora::scan_noted("ROUNDS.DA2", 191, note, step, &whole);
    EXPECT_EQ(whole.notes, 3000);
    EXPECT_EQ(whole.steps, 3000);
  }
  use_read_ahead = TRUE;
}

// The days of stored dates, as the index counts them, are the calendar's: every day the two-digit
// years name (1969 to 2068) is a real day, and no other date is.
TEST(StoredDatesTest, CountTheCalendarsDays) {
  int days = 0, wrong = 0;
  std::string first_wrong;
  for (int yy = 0; yy < 100; yy++)
    for (int month = 0; month <= 13; month++)
      for (int dd = 0; dd <= 32; dd++) {
        char field[10] = {};
        std::snprintf(field, sizeof field, "%02d/%02d/%02d", yy, month, dd);
        int day = 0, serial = 0;
        if (!tevora::round_day(field, sizeof field, &day, &serial)) continue;
        days++;
        if (serial != tevora::day_serial(day) && wrong++ == 0) first_wrong = field;
      }
  EXPECT_EQ(days, 36525);  // 100 years, 25 of them leap years
  EXPECT_EQ(wrong, 0) << "first: " << first_wrong;
}

}  // namespace
