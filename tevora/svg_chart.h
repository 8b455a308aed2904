// Charts drawn as SVG on plain data: a line chart over days and a bar chart. Each is one <svg>
// element with role="img", a <title> and a <desc> for screen readers, a visible title, labelled
// axes and a viewBox (so it scales to its box), and it refers to nothing outside itself. The
// bytes depend on the data alone: numbers are formatted without the locale, and nothing is read
// from the clock.
#pragma once

#include "tevora/record_kinds.h"  // day_text

#include <cstddef>
#include <string>
#include <vector>

namespace tevora {

// One point of a series over time: a day (YYYYMMDD, a real day) and its value.
struct DayPoint {
  int day;
  double value;
};

struct LineSeries {
  std::string name;              // in the legend
  std::string colour;            // an SVG colour, "#1f5fa8"
  std::vector<DayPoint> points;  // in day order
  bool right_axis = false;       // read against the right-hand axis (a second scale)
  int decimals = 0;              // of the values in the description
};

struct LineChart {
  std::string id;                    // unique on a page: the ids of the title and description derive from it
  std::string title, desc;           // desc: what the chart shows, in words
  std::string y_label, right_label;  // right_label: the right-hand axis, when a series uses it
  std::vector<LineSeries> series;
};

struct Bar {
  std::string label;  // under the bar
  double value;
};

struct BarChart {
  std::string id, title, desc;
  std::string x_label, y_label;
  std::string colour;
  std::vector<Bar> bars;  // may be negative: the bars then hang from the zero line
  int decimals = 0;       // of the value written above each bar
};

// Most points a line series is drawn with.
constexpr std::size_t kMostDrawnPoints = 300;

// `points` thinned to at most `most` (at least 4) points for drawing: cut into most / 4
// stretches of equal count, each gives its first, last, lowest and highest point, in order and
// each once. So the first and last points, and the lowest and highest of all, are always kept.
// Fewer than `most` points are returned as they are.
std::vector<DayPoint> thin_series(const std::vector<DayPoint>& points, std::size_t most = kMostDrawnPoints);
// The positions in `points` that thin_series keeps, in order: a table beside a chart lists the
// rounds its line is drawn through.
std::vector<std::size_t> thinned_positions(const std::vector<DayPoint>& points,
                                           std::size_t most = kMostDrawnPoints);

// The chart as one <svg> element. `standalone`: a complete SVG file (XML declaration and the SVG
// namespace); else an element to put inline into an HTML page (which must not name the namespace:
// the page holds no address). Series are thinned by thin_series; a series without points draws
// nothing, and a chart without any point says so in its plot area.
std::string line_chart_svg(const LineChart& chart, bool standalone);
std::string bar_chart_svg(const BarChart& chart, bool standalone);

// `value` with `decimals` digits after the point, "-" before a negative one, never the locale's
// separators: the chart's and the page's one number format.
std::string fixed_number(double value, int decimals);

// `text` with &, <, >, " and ' written as references, for XML and HTML text and attributes.
std::string xml_escaped(const std::string& text);

}  // namespace tevora
