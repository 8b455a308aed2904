// What tevora report and tevora plot show of a golfer: the charts (svg_chart.h) and the page's
// tables (html_report.h), made from the insights figures (insights.h) and the index after each
// round. The data files are read by the command (report_command.h); this works on figures alone.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tevora/html_report.h"
#include "tevora/insights.h"

namespace tevora {

// The golfer's handicap index after a round that gave a score differential.
struct IndexPoint {
  std::size_t record;  // the round's record in ROUNDS.DA2, from 0
  int day;             // YYYYMMDD
  double index;
};

struct ReportData {
  // The golfer's figures. Its holes are those of the chosen course, else of the course of the most
  // kept rounds (the command fills them in), none when no kept round has a course COURSE.DAT holds.
  Insights figures;
  std::vector<IndexPoint> index;  // in date order, as the rounds
  std::string course_filter;      // the --course, UTF-8; "" for every course
};

enum class Plot { kTotals, kMix, kHoles, kPutts, kIndex };

// The plot named `name` (totals, mix, holes, putts, index); false for another name.
bool plot_named(const std::string& name, Plot* plot);

// One chart of the golfer as an <svg> element (see svg_chart.h for `standalone`):
//   totals: 18-hole totals over time, the index after each round on a second scale;
//   mix:    the scored holes by score against par;
//   holes:  each hole's average against par on the course of the holes;
//   putts:  putts per 18-hole round over time;
//   index:  the index after each round over time.
std::string plot_svg(Plot plot, const ReportData& data, bool standalone);

// The report page: the summary, the figures as tables, and the totals (with the index), mix,
// holes and putts charts, each with its figures as a table.
ReportPage report_page(const ReportData& data);

}  // namespace tevora
