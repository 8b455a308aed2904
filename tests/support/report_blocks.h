// The bytes of the printed reports' file (PRINT.DAT), built here from its layout for the tests to
// compare with: a round's three blocks (heading of 256 bytes, par line and score line of 79 bytes
// each, every one its text and then zero bytes) and the page break.
#pragma once

#include <string>

// The course data a card shows: name, rating and length texts, and one par digit per hole.
struct report_course {
  const char *name, *rating, *length, *pars;
};

// The blocks of a round of `golfer` on `course` (the round's own names) with `date` and one score
// character per hole (a digit, or anything else for 0), printed with the data of `c`.
std::string report_card(const char* golfer, const char* course, const char* date, const char* scores,
                        const report_course& c);

// A form feed and a zero byte.
std::string report_page_break();

// The bytes without their zero bytes: what the print command hands to the spooler.
std::string without_nuls(std::string bytes);
