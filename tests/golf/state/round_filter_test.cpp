// The round filter of the selection: a round belongs to the chosen golfer or course exactly when
// its name field holds the chosen name as a whole text (the comparison of names everywhere),
// whatever the length of the name and whatever stands behind the field's zero byte.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "golf/data/number_text.h"
#include "golf/state/round_filter.h"
#include "golf/state/state.h"

namespace {

// A round whose name field (`offset`, `size`) holds `field` (cut to the field, no terminator when
// it fills it) and then `behind` after its zero byte.
roundstype round_with(size_t offset, size_t size, const std::string& field, const std::string& behind) {
  roundstype round;
  std::memset(&round, 0, sizeof round);
  std::string bytes = field.substr(0, size);
  if (bytes.size() < size) bytes += '\0' + behind;
  std::memcpy((char*)&round + offset, bytes.data(), std::min(bytes.size(), size));
  return round;
}

struct Case {
  const char* what;
  std::string chosen, field, behind;
  bool holds;
};

const Case kCases[] = {
    {"the same name", "Tom Watson", "Tom Watson", "", true},
    {"another letter case", "Tom Watson", "tom watson", "", false},
    {"the chosen name is the field's beginning", "Tom Watso", "Tom Watson", "", false},
    {"the field's text is the chosen name's beginning", "Tom Watsons", "Tom Watson", "", false},
    {"bytes behind the zero byte", "Tom Watson", "Tom Watson", "xyz", true},
    {"an empty field, an empty name", "", "", "", true},
    {"an empty field, a name", "Tom Watson", "", "Tom Watson", false},
    {"a name of seven bytes", "Augusta", "Augusta", "", true},
    {"a name of eight bytes, a word", "Muirfiel", "Muirfield", "", false},
    {"a name of eight bytes", "Muirfiel", "Muirfiel", "d", true},
    {"a name of sixteen bytes", "Pebble Beach GL.", "Pebble Beach GL.", "", true},
    {"the name fills the course field", std::string(30, 'C'), std::string(30, 'C'), "", true},
    {"the name is one longer than the course field", std::string(31, 'C'), std::string(30, 'C'), "", false},
    {"the name is one shorter than the field's text", std::string(29, 'C'), std::string(30, 'C'), "", false},
    {"the no-selection text", NO_COURSE_TEXT, NO_COURSE_TEXT, "", true},
};

// Which field each owner tests, and the selection field it compares with.
struct Field {
  const char* what;
  ULONG owner;
  size_t offset, size;
  char* chosen;
  size_t chosenSize;
};

const Field kFields[] = {
    {"golfer", ROUNDS_OF_GOLFER, offsetof(roundstype, name), sizeof(roundstype::name), choosengolfer,
     sizeof choosengolfer},
    {"course", ROUNDS_AT_COURSE, offsetof(roundstype, coursename), sizeof(roundstype::coursename),
     choosencourse, sizeof choosencourse},
};

TEST(RoundFilterTest, AFieldHoldsTheChosenNameAsAWholeText) {
  for (const Field& f : kFields) {
    for (const Case& c : kCases) {
      if (c.chosen.size() >= f.chosenSize) continue;
      SCOPED_TRACE(std::string(f.what) + ": " + c.what);
      std::strcpy(choosengolfer, NO_GOLFER_TEXT);
      std::strcpy(choosencourse, NO_COURSE_TEXT);
      std::strcpy(f.chosen, c.chosen.c_str());
      roundstype round = round_with(f.offset, f.size, c.field, c.behind);
      round_filter filter;
      make_round_filter(&filter, f.owner);
      const CHAR* field = (const CHAR*)&round + f.offset;
      BOOL holds = round_passes(&filter, &round);
      EXPECT_EQ(holds != FALSE, c.holds);
      // The same answer as the comparison of names everywhere else.
      EXPECT_EQ(holds, field_equals_text(field, (ULONG)f.size, c.chosen.c_str()));
    }
  }
}

TEST(RoundFilterTest, EachOwnerTestsItsFieldsAndOnlyThose) {
  std::strcpy(choosengolfer, "Tom Watson");
  std::strcpy(choosencourse, "Augusta");
  struct Round {
    const char *golfer, *course;
  } rounds[] = {{"Tom Watson", "Augusta"},
                {"Tom Watson", "Muirfield"},
                {"Jack Nicklaus", "Augusta"},
                {"Jack Nicklaus", "Muirfield"}};
  struct Want {
    ULONG owner;
    bool passes[4];
  } wants[] = {
      {ROUNDS_OF_ANYONE, {true, true, true, true}},
      {ROUNDS_OF_GOLFER, {true, true, false, false}},
      {ROUNDS_AT_COURSE, {true, false, true, false}},
      {ROUNDS_OF_GOLFER_AT_COURSE, {true, false, false, false}},
  };
  for (const Want& w : wants) {
    round_filter filter;
    make_round_filter(&filter, w.owner);
    for (int i = 0; i < 4; i++) {
      SCOPED_TRACE(std::to_string(w.owner) + ": " + rounds[i].golfer + " @ " + rounds[i].course);
      roundstype round;
      std::memset(&round, 0, sizeof round);
      std::strcpy(round.name, rounds[i].golfer);
      std::strcpy(round.coursename, rounds[i].course);
      EXPECT_EQ(round_passes(&filter, &round) != FALSE, w.passes[i]);
    }
  }
}

TEST(RoundFilterTest, AFilterKeepsTheSelectionItWasMadeFrom) {
  std::strcpy(choosengolfer, "Tom Watson");
  round_filter filter;
  make_round_filter(&filter, ROUNDS_OF_GOLFER);
  std::strcpy(choosengolfer, "Jack Nicklaus");
  roundstype round;
  std::memset(&round, 0, sizeof round);
  std::strcpy(round.name, "Tom Watson");
  EXPECT_TRUE(round_passes(&filter, &round));
}

}  // namespace
