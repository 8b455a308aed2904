// tevora report and tevora plot: a golfer's report as one HTML page, and one of its charts alone as
// an SVG file (report_charts.h), written as export writes (output_file.h): whole or not at all.
#pragma once

#include <string>

namespace tevora {

// tevora report: the page of `golfer` (and of `course` only, "" for every course), names as UTF-8
// on the command line, written to `output` ("" or "-": standard output). Returns 0; throws
// Failure as compute_insights does (insights.h), exit code 1 for a name the code page cannot
// hold, exit code 2 for an output it may not or cannot write. Nothing is written on a failure.
int run_report(const std::string& golfer, const std::string& course, const std::string& output);

// tevora plot: the chart `kind` (totals, mix, holes, putts or index) of `golfer` as a complete
// SVG file; otherwise as run_report.
int run_plot(const std::string& kind, const std::string& golfer, const std::string& course,
             const std::string& output);

}  // namespace tevora
