// The charts and the report page as text: a long series thinned to what it may draw with its
// extremes kept, numbers written the one way, text escaped, every chart labelled for a screen
// reader, nothing in a page that reaches outside it, and the same page giving the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tevora/html_report.h"
#include "tevora/svg_chart.h"

namespace {

using tevora::DayPoint;

std::vector<double> values_of(const std::vector<DayPoint>& points) {
  std::vector<double> v;
  for (const DayPoint& p : points) v.push_back(p.value);
  return v;
}

std::vector<DayPoint> series(const std::vector<double>& values) {
  std::vector<DayPoint> points;
  for (std::size_t i = 0; i < values.size(); i++) points.push_back({20200101 + (int)i, values[i]});
  return points;
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
  return n;
}

TEST(ThinSeries, KeepsFirstLastLowestAndHighestOfEachStretch) {
  struct Case {
    std::vector<double> in;
    std::size_t most;
    std::vector<double> out;
  } cases[] = {
      {{5, 3, 9}, 4, {5, 3, 9}},                                // few enough: as they are
      {{5, 3, 9, 1, 7, 8, 2, 6}, 4, {5, 9, 1, 6}},              // one stretch: first, high, low, last
      {{4, 4, 4, 4, 4, 4}, 4, {4, 4}},                          // a flat stretch: its first and last
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 8, {1, 5, 6, 10}},      // two stretches, rising
      {{5, 9, 5, 5, 5, 5, 0, 5, 5, 5}, 8, {5, 9, 5, 5, 0, 5}},  // extremes inside the stretches
  };
  for (const Case& c : cases) EXPECT_EQ(values_of(tevora::thin_series(series(c.in), c.most)), c.out);
}

TEST(ThinSeries, ALongSeriesKeepsItsEndsAndExtremesInDayOrder) {
  std::vector<double> values(100000);
  for (std::size_t i = 0; i < values.size(); i++) values[i] = 80 + (double)(i * 7919 % 23);
  values[31337] = 61;   // the lowest
  values[77777] = 119;  // the highest
  std::vector<DayPoint> points = series(values), thinned = tevora::thin_series(points);
  ASSERT_LE(thinned.size(), tevora::kMostDrawnPoints);
  EXPECT_EQ(thinned.front().day, points.front().day);
  EXPECT_EQ(thinned.back().day, points.back().day);
  std::vector<double> kept = values_of(thinned);
  EXPECT_EQ(*std::min_element(kept.begin(), kept.end()), 61);
  EXPECT_EQ(*std::max_element(kept.begin(), kept.end()), 119);
  for (std::size_t i = 1; i < thinned.size(); i++) EXPECT_LT(thinned[i - 1].day, thinned[i].day);
}

TEST(ChartText, NumbersAndTextTheOneWay) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } numbers[] = {{72, 0, "72"},           {3.14159, 2, "3.14"}, {-1.5, 1, "-1.5"},  {-0.04, 1, "0.0"},
                 {1234567, 0, "1234567"}, {0.5, 0, "0"},        {99.95, 1, "100.0"}};
  for (const Case& c : numbers) EXPECT_EQ(tevora::fixed_number(c.value, c.decimals), c.text) << c.value;
  EXPECT_EQ(tevora::xml_escaped("<Bob & \"Al\"'s>"), "&lt;Bob &amp; &quot;Al&quot;&#39;s&gt;");
  EXPECT_EQ(tevora::day_text(20240305), "2024-03-05");
}

tevora::LineChart totals_chart(std::size_t rounds) {
  std::vector<DayPoint> totals, index;
  for (std::size_t i = 0; i < rounds; i++) {
    int day = (1999 + (int)(i / 336)) * 10000 + (1 + (int)(i / 28 % 12)) * 100 + 1 + (int)(i % 28);
    totals.push_back({day, 70.0 + (double)(i % 30)});
    index.push_back({totals.back().day, 20.0 - (double)(i % 10) / 10});
  }
  tevora::LineChart chart{"totals", "Totals & index", "18-hole totals of <Ann>.", "Total", "Index", {}};
  chart.series.push_back({"Total", "#1f5fa8", totals, false, 0});
  chart.series.push_back({"Index", "#c25400", index, true, 1});
  return chart;
}

// Every chart, alone in a file or inline in a page: labelled for a screen reader, its text
// escaped, scaled by its viewBox; the namespace's address only in a file of its own.
TEST(Charts, LabelledScaledAndSelfContained) {
  tevora::BarChart bars{"mix",
                        "Score mix",
                        "Holes by score against par.",
                        "Score",
                        "Holes",
                        "#2e7d32",
                        {{"Birdie", 3}, {"Par", 12}, {"Bogey", -2}},
                        0};
  struct Case {
    std::string svg;
    bool standalone;
  } cases[] = {{tevora::line_chart_svg(totals_chart(40), false), false},
               {tevora::line_chart_svg(totals_chart(40), true), true},
               {tevora::line_chart_svg(totals_chart(0), false), false},
               {tevora::bar_chart_svg(bars, false), false},
               {tevora::bar_chart_svg(bars, true), true}};
  for (const Case& c : cases) {
    const std::string& svg = c.svg;
    EXPECT_EQ(svg.rfind(c.standalone ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg " : "<svg ", 0), 0u)
        << svg;
    EXPECT_EQ(count_of(svg, "xmlns=\"http://www.w3.org/2000/svg\""), c.standalone ? 1u : 0u);
    EXPECT_EQ(count_of(svg, "http"), c.standalone ? 1u : 0u);
    EXPECT_EQ(count_of(svg, "role=\"img\""), 1u);
    EXPECT_EQ(count_of(svg, "viewBox=\"0 0 640 320\""), 1u);
    EXPECT_EQ(count_of(svg, "<title id="), 1u);
    EXPECT_EQ(count_of(svg, "<desc id="), 1u);
    EXPECT_EQ(count_of(svg, "<Ann>"), 0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  }
  EXPECT_NE(cases[0].svg.find("<desc id=\"totals-desc\">18-hole totals of &lt;Ann&gt;.</desc>"),
            std::string::npos);
  EXPECT_NE(cases[2].svg.find(">No rounds to draw<"), std::string::npos);
  EXPECT_EQ(count_of(cases[3].svg, "<rect x="), 3u);  // one bar each
  EXPECT_NE(cases[3].svg.find(">-2</text>"), std::string::npos);
  // Bars of nothing but zeros stand on a scale of 0 to 1, with no value below zero on it.
  tevora::BarChart zeros{"mix", "Score mix", "None.", "Score", "Holes", "#2e7d32", {{"Par", 0}, {"Bogey", 0}},
                         0};
  std::string none = tevora::bar_chart_svg(zeros, false);
  EXPECT_EQ(count_of(none, ">1.0</text>"), 1u) << none;
  EXPECT_EQ(count_of(none, ">-"), 0u) << none;
}

// A series of one point shows as a dot; a long one is drawn through at most the points thinning
// keeps, and the description says so.
TEST(Charts, LongSeriesDrawnThinnedAndSaidSo) {
  struct Case {
    std::size_t rounds;
    std::size_t dots;
    const char* said;
  } cases[] = {{1, 2, nullptr},
               {40, 80, nullptr},
               {5000, 0,
                "Drawn through 566 of the 10000 points: the first, last, lowest and highest of each "
                "stretch of rounds."}};
  for (const Case& c : cases) {
    std::string svg = tevora::line_chart_svg(totals_chart(c.rounds), false);
    EXPECT_EQ(count_of(svg, "<circle "), c.dots) << c.rounds;
    EXPECT_EQ(count_of(svg, "<polyline "), 2u);
    std::size_t line = svg.find("<polyline "), end = svg.find("/>", line);
    EXPECT_LE(count_of(svg.substr(line, end - line), ","), tevora::kMostDrawnPoints);
    if (c.said != nullptr) {
      EXPECT_NE(svg.find(c.said), std::string::npos) << svg.substr(0, 600);
    }
  }
}

tevora::ReportPage small_page() {
  tevora::ReportPage page;
  page.title = "Ann <Lee>";
  page.subtitle = "12 rounds";
  page.summary = {{"Rounds", "12"}, {"Handicap index", "-"}};
  page.tables.push_back(
      {"Scoring", {"Figure", "Value"}, {{"Average total", "88.5"}, {"Best", "Heron Lake"}}, ""});
  tevora::BarChart bars{"mix", "Score mix", "Holes by score.", "Score", "Holes", "#2e7d32", {{"Par", 12}}, 0};
  page.charts.push_back({"Score mix",
                         tevora::bar_chart_svg(bars, false),
                         {"", {"Score", "Holes"}, {{"Par", "12"}}, "Every hole with a score."}});
  page.charts.push_back(
      {"Totals", tevora::line_chart_svg(totals_chart(3), false), {"", {"Date", "Total"}, {}, ""}});
  page.footnote = "From the data files.";
  return page;
}

TEST(ReportPage, OneSelfContainedPageTheSameEachTime) {
  const std::string html = tevora::html_page(small_page());
  EXPECT_EQ(html, tevora::html_page(small_page()));
  EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n", 0), 0u);
  EXPECT_EQ(count_of(html, "http"), 0u);
  for (const char* outside : {"<script", "<link", "<img", "<iframe", "@import", "url(", "src="})
    EXPECT_EQ(count_of(html, outside), 0u) << outside;
  EXPECT_EQ(count_of(html, "<svg "), 2u);
  EXPECT_EQ(count_of(html, "<title id="), 2u);
  EXPECT_EQ(count_of(html, "<desc id="), 2u);
  EXPECT_EQ(count_of(html, "<style>"), 1u);
  EXPECT_EQ(count_of(html, "@page"), 1u);
  EXPECT_NE(html.find("<title>Ann &lt;Lee&gt;</title>"), std::string::npos);
  EXPECT_NE(html.find("<th scope=\"row\">Average total</th><td class=\"n\">88.5</td>"), std::string::npos);
  EXPECT_NE(html.find("<th scope=\"row\">Best</th><td>Heron Lake</td>"), std::string::npos);
  EXPECT_NE(html.find("<dt>Handicap index</dt><dd>-</dd>"), std::string::npos);
  EXPECT_EQ(html.substr(html.size() - 16), "</body>\n</html>\n");
}

}  // namespace
