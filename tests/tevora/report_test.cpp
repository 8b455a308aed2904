// tevora report and tevora plot run as a user runs them: one page or chart that needs nothing
// outside it, the same bytes for the same data, a page of 100,000 rounds under 2 MB, and nothing
// written when a command fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tevora_fixture.h"

namespace {

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
  return n;
}

class ReportTest : public TevoraTest {};

// Ann Lee's rounds on two courses (one of them her most played), a nine-hole card, and a round
// of another golfer.
void put_two_courses() {
  put_file(GOLFER_FILE, golfer_record("Ann Lee") + golfer_record("Bob Ray"));
  put_file(COURSE_FILE, course_record("Lakeside", "70", "113", "6000", "444444444444444444") +
                            course_record("Hilltop", "71", "120", "6200", "345345345345345345"));
  put_file(ROUNDS_FILE,
           round_record("Ann Lee", "Lakeside", "24/05/01", "555555555555555555", "222222222222222222") +
               round_record("Bob Ray", "Lakeside", "24/05/02", "444444444444444444", "222222222222222222") +
               round_record("Ann Lee", "Lakeside", "24/05/08", "454545454545454545", "212121212121212121") +
               round_record("Ann Lee", "Hilltop", "24/06/01", "345345345345345345", "222222222222222222") +
               round_record("Ann Lee", "Lakeside", "24/06/15", "444444444         ", "222222222         "));
}

// Every file of the current folder with its bytes.
std::map<std::string, std::string> folder_files() {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    files[entry.path().filename().string()] = file_text(entry.path().filename().string().c_str());
  return files;
}

TEST_F(ReportTest, OnePageTheSameEachTimeWithNothingOutside) {
  put_two_courses();
  Outcome first = tevora({"report", "Ann Lee", "-o", "report.html"});
  ASSERT_EQ(first.code, 0) << first.err;
  EXPECT_EQ(first.out + first.err, "");
  const std::string html = file_text("report.html");
  EXPECT_EQ(tevora({"report", "Ann Lee"}).out, html);
  EXPECT_EQ(count_of(html, "http"), 0u);
  for (const char* outside : {"<script", "<link", "<img", "<iframe", "@import", "url(", "src="})
    EXPECT_EQ(count_of(html, outside), 0u) << outside;
  EXPECT_EQ(count_of(html, "<svg "), 4u);
  for (const std::string id : {"totals", "mix", "holes", "putts"}) {
    EXPECT_EQ(count_of(html, "<title id=\"" + id + "-title\">"), 1u) << id;
    EXPECT_EQ(count_of(html, "<desc id=\"" + id + "-desc\">"), 1u) << id;
  }
  for (const char* part :
       {"<dt>Golfer</dt><dd>Ann Lee</dd>", "<dt>Rounds</dt><dd>3 of 18 holes, 1 of nine</dd>",
        "<dt>Dates</dt><dd>2024-05-01 to 2024-06-15</dd>",
        "<p class=\"note\">The course of the most rounds: Lakeside.</p>",
        "<th scope=\"row\">Lakeside</th><td class=\"n\">3</td><td>yes</td>",
        // The index after a round: none before three differentials; then the lowest of three less
        // 2.0: (113 / 120) x (72 - 71) = 0.9, less 2.0, a plus handicap of 1.1.
        "<th scope=\"row\">2024-05-08</th><td>Lakeside</td><td class=\"n\">81</td><td class=\"n\">-</td>",
        "<th scope=\"row\">2024-06-01</th><td>Hilltop</td><td class=\"n\">72</td><td class=\"n\">+1.1</td>",
        "<dt>Handicap index</dt><dd>+1.1 (unofficial estimate)</dd>"})
    EXPECT_EQ(count_of(html, part), 1u) << part;
  std::map<std::string, std::string> files = folder_files();
  EXPECT_EQ(files.size(), 4u);  // the data files and the report: no scratch file left
}

// Names from the data files (code page 437) come out as UTF-8 text, escaped in the page and in
// its charts.
TEST_F(ReportTest, NamesInUtf8AndEscaped) {
  put_file(GOLFER_FILE, golfer_record("J\x81rg <Al> & Co"));
  put_file(COURSE_FILE, course_record("Caf\x82 \"Nord\"", "70", "113", "6000", "444444444444444444"));
  put_file(ROUNDS_FILE, round_record("J\x81rg <Al> & Co", "Caf\x82 \"Nord\"", "24/05/01",
                                     "555555555555555555", "222222222222222222"));
  Outcome run = tevora({"report", "J\u00fcrg <Al> & Co"});
  ASSERT_EQ(run.code, 0) << run.err;
  for (const char* part :
       {"<title>Golf report: J\u00fcrg &lt;Al&gt; &amp; Co</title>",
        "<dt>Golfer</dt><dd>J\u00fcrg &lt;Al&gt; &amp; Co</dd>",
        "<th scope=\"row\">Caf\u00e9 &quot;Nord&quot;</th><td class=\"n\">1</td><td>yes</td>",
        "<title id=\"holes-title\">Average against par per hole: Caf\u00e9 &quot;Nord&quot;</title>"})
    EXPECT_EQ(count_of(run.out, part), 1u) << part;
  EXPECT_EQ(count_of(run.out, "<Al>"), 0u);
}

// A failed report or plot writes nothing: the file -o names keeps its bytes, and no other file
// appears or changes.
TEST_F(ReportTest, AFailureWritesNothing) {
  put_two_courses();
  put_text("report.html", "an older report\n");
  const std::map<std::string, std::string> before = folder_files();
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* err;
  } cases[] = {
      {{"report", "Nobody", "-o", "report.html"}, 1, "tevora: golfer \"Nobody\": not in GOLFER.DAT\n"},
      {{"report", "Ann Lee", "--course", "Nowhere", "-o", "report.html"},
       1,
       "tevora: course \"Nowhere\": not in COURSE.DAT\n"},
      {{"report", "Ann Lee", "-o", "ROUNDS.DA2"},
       2,
       "tevora: ROUNDS.DA2: is the data folder's ROUNDS.DA2, which tevora may not write\n"},
      {{"plot", "totals", "Nobody", "-o", "report.html"},
       1,
       "tevora: golfer \"Nobody\": not in GOLFER.DAT\n"},
      {{"plot", "holes", "Ann Lee", "-o", "course.dat"},
       2,
       "tevora: course.dat: is the data folder's course.dat, which tevora may not write\n"},
  };
  for (const Case& c : cases) {
    Outcome run = tevora(c.args);
    EXPECT_EQ(run.code, c.code) << c.args[1];
    EXPECT_EQ(run.out, "") << c.args[1];
    EXPECT_EQ(run.err, c.err) << c.args[1];
    EXPECT_EQ(folder_files(), before) << c.args[1];
  }
  Outcome unknown = tevora({"plot", "graph", "Ann Lee", "-o", "report.html"});
  EXPECT_EQ(unknown.code, 2);
  EXPECT_EQ(folder_files(), before);
}

// Each plot is one complete SVG file: the XML declaration, the namespace, its own labels.
TEST_F(ReportTest, EachPlotAFileOfItsOwn) {
  put_two_courses();
  for (const std::string kind : {"totals", "mix", "holes", "putts", "index"}) {
    Outcome run = tevora({"plot", kind, "Ann Lee", "-o", kind + ".svg"});
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string svg = file_text((kind + ".svg").c_str());
    EXPECT_EQ(
        svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" ",
                  0),
        0u)
        << kind;
    EXPECT_EQ(count_of(svg, "<svg "), 1u) << kind;
    EXPECT_EQ(count_of(svg, "aria-labelledby=\"" + kind + "-title " + kind + "-desc\""), 1u) << kind;
    EXPECT_EQ(tevora({"plot", kind, "Ann Lee"}).out, svg) << kind;
  }
  EXPECT_EQ(count_of(file_text("holes.svg"),
                     "<title id=\"holes-title\">Average against par per hole: Lakeside</title>"),
            1u);
  EXPECT_EQ(count_of(tevora({"plot", "holes", "Ann Lee", "--course", "Hilltop"}).out, ": Hilltop</title>"),
            1u);
}

// 100,000 rounds make a page of a few hundred drawn points and table rows a series.
TEST_F(ReportTest, AHundredThousandRoundsStayUnderTwoMegabytes) {
  put_file(GOLFER_FILE, golfer_record("Ann Lee"));
  put_file(COURSE_FILE, course_record("Lakeside", "70", "113", "6000", "444444444444444444"));
  std::string rounds;
  char scores[19] = {}, putts[19] = {}, date[16];
  for (int i = 0; i < 100000; i++) {
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", (70 + i / 3000) % 100, 1 + i / 250 % 12, 1 + i % 28);
    for (int h = 0; h < 18; h++) {
      scores[h] = (char)('3' + (i * 7 + h) % 5);
      putts[h] = (char)('1' + (i + h) % 3);
    }
    rounds += round_record("Ann Lee", "Lakeside", date, scores, putts);
  }
  put_file(ROUNDS_FILE, rounds);
  Outcome run = tevora({"report", "Ann Lee", "-o", "report.html"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string html = file_text("report.html");
  EXPECT_LT(html.size(), 2000000u);
  EXPECT_EQ(count_of(html, " points: the first, last, lowest and highest of each stretch of rounds."), 2u);
  EXPECT_EQ(count_of(html,
                     " rounds the chart is drawn through: the first, last, lowest and highest of each "
                     "stretch of rounds."),
            2u);
}

}  // namespace
