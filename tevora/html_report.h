// The report page: one self-contained HTML file (UTF-8, its style inline, its charts inline SVG,
// no script and nothing it loads from elsewhere) that reads on a 400-pixel screen and prints on
// A4 and Letter. It lays out what it is given; what the tables and charts hold is the report
// command's (report_command.cpp).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tevora {

// A table: a caption, a header row and rows of cells (text, escaped on the way out), and a note
// under it (what the table leaves out, how a figure is made). Cells that read as numbers are
// set right-aligned.
struct ReportTable {
  std::string caption;
  std::vector<std::string> head;
  std::vector<std::vector<std::string>> rows;
  std::string note;
};

// A chart (an inline <svg> element of svg_chart.h, put in as it is) and its figures as a table.
struct ReportChart {
  std::string heading;
  std::string svg;
  ReportTable table;
};

struct ReportPage {
  std::string title;                                         // the page's title and heading
  std::string subtitle;                                      // under the heading
  std::vector<std::pair<std::string, std::string>> summary;  // name, value
  std::vector<ReportTable> tables;
  std::vector<ReportChart> charts;
  std::string footnote;  // at the end: where the figures come from
};

// The page as HTML. The same page gives the same bytes.
std::string html_page(const ReportPage& page);

}  // namespace tevora
