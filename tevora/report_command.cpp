// tevora report and tevora plot (see report_command.h): the data files read through the insights
// (insights.h) and the index history (handicap_index.h), the page or chart made whole in memory,
// then written.
#include "tevora/report_command.h"

#include <cstdio>

#include "golf/data/records.h"
#include "tevora/data_folder.h"
#include "tevora/figures_command.h"
#include "tevora/handicap_index.h"
#include "tevora/output_file.h"
#include "tevora/report_charts.h"

namespace tevora {

namespace {

// The golfer's index after each round that gave one (handicap_index.h), in date order.
std::vector<IndexPoint> index_after_rounds(const IndexHistory& history) {
  std::vector<IndexPoint> points;
  points.reserve(history.steps.size());
  for (const IndexStep& step : history.steps)
    if (step.has_index) points.push_back({step.record, step.day, (double)step.index_tenths / 10.0});
  return points;
}

// What the report or a plot shows of the golfer. `holes`: the per-hole figures are wanted (of the
// course of the most rounds when no course is chosen); `index`: the index history is wanted (read
// once, for the net points too).
ReportData report_data(const std::string& golfer, const std::string& course, bool holes, bool index) {
  const std::string golfer_field = name_argument(golfer, sizeof(roundstype::name), "golfer");
  InsightsFilter filter;
  if (!course.empty()) filter.course = name_argument(course, sizeof(roundstype::coursename), "course");
  IndexHistory history;
  if (index) history = index_history(golfer_field);
  ReportData data{compute_insights(golfer_field, filter, index ? &history : nullptr, holes), {}, course};
  if (index) data.index = index_after_rounds(history);
  return data;
}

void write_whole(OutputFile& out, const std::string& text) {
  bool ok = std::fwrite(text.data(), 1, text.size(), out.stream()) == text.size();
  if (!ok || !out.commit()) throw Failure(2, out.name() + ": writing failed");
}

}  // namespace

int run_report(const std::string& golfer, const std::string& course, const std::string& output) {
  OutputFile out(output);
  write_whole(out, html_page(report_page(report_data(golfer, course, true, true))));
  return 0;
}

int run_plot(const std::string& kind, const std::string& golfer, const std::string& course,
             const std::string& output) {
  Plot plot;
  if (!plot_named(kind, &plot)) throw Failure(2, "no plot named " + kind);
  OutputFile out(output);
  ReportData data =
      report_data(golfer, course, plot == Plot::kHoles, plot == Plot::kTotals || plot == Plot::kIndex);
  write_whole(out, plot_svg(plot, data, true));
  return 0;
}

}  // namespace tevora
