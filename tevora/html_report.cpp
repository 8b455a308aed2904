// The report page of html_report.h.
#include "tevora/html_report.h"

#include "tevora/svg_chart.h"

namespace tevora {

namespace {

// Narrow screens: the body fits the window, a wide table scrolls inside its own box, a word too
// long for its line breaks, and the charts shrink with their viewBox. Print: the margins leave
// about the same width on A4 (210 mm) and Letter (216 mm), a 640-pixel chart (170 mm) fits both,
// and no chart or row is cut across two sheets.
const char kStyle[] = R"(
:root { color-scheme: light; }
body { font-family: sans-serif; margin: 0 auto; padding: 0.5rem; max-width: 44rem; color: #222;
  background: #fff; line-height: 1.4; overflow-wrap: break-word; }
h1 { font-size: 1.5rem; margin: 0.5rem 0 0.2rem; }
h2 { font-size: 1.2rem; margin: 1.5rem 0 0.5rem; border-bottom: 1px solid #ccc; }
h3 { font-size: 1rem; margin: 1rem 0 0.3rem; }
p.sub, p.note, p.foot { color: #555; font-size: 0.9rem; margin: 0.2rem 0 0.8rem; }
dl.summary { display: grid; grid-template-columns: fit-content(50%) 1fr; gap: 0.2rem 1rem; margin: 0.5rem 0; }
dl.summary dt { font-weight: bold; }
dl.summary dd { margin: 0; }
.wide { overflow-x: auto; max-width: 100%; }
table { border-collapse: collapse; margin: 0.3rem 0; font-size: 0.9rem; }
caption { text-align: left; font-weight: bold; padding: 0.2rem 0; }
th, td { border: 1px solid #ccc; padding: 0.15rem 0.4rem; text-align: left; vertical-align: top; }
thead th { background: #f0f0f0; }
tbody th { font-weight: normal; }
td.n { text-align: right; font-variant-numeric: tabular-nums; }
figure { margin: 0.5rem 0 1.5rem; }
svg.chart { display: block; width: 100%; max-width: 640px; height: auto; }
@page { size: auto; margin: 15mm 12mm; }
@media print {
  body { max-width: none; padding: 0; font-size: 10pt; }
  .wide { overflow: visible; }
  svg.chart, tr, dl.summary { break-inside: avoid; }
  h2, h3 { break-after: avoid; }
}
)";

// A number, a per cent or a "-" (no figure): set right-aligned.
bool looks_numeric(const std::string& cell) {
  // A lone "-" holds no digit, so the count at the end would turn it down; it is let through here
  // first.
  if (cell == "-") return true;
  // An empty cell is fine here: cell[0] of an empty std::string is the null character, so no sign
  // is skipped, the loop does not run and the answer is false.
  std::size_t i = cell[0] == '-' || cell[0] == '+' ? 1 : 0, digits = 0;
  for (; i < cell.size(); i++) {
    // A per cent sign counts only as the last character. "+12.5%" skips the sign, counts three
    // digits and passes; "24/05/01" stops at the first slash and stays left-aligned.
    if (cell[i] >= '0' && cell[i] <= '9')
      digits++;
    else if (cell[i] != '.' && !(cell[i] == '%' && i + 1 == cell.size()))
      return false;
  }
  // Without a digit, a cell such as "+", "." or "%" would pass as a number.
  return digits > 0;
}

// Appends to the page under construction, so that html_page can use it both for the tables of the
// figures section and for the table inside a chart's figure. The class names written here are the
// ones kStyle selects on.
void append_table(const ReportTable& t, std::string* out) {
  out->append("<div class=\"wide\"><table>\n");
  if (!t.caption.empty()) out->append("<caption>" + xml_escaped(t.caption) + "</caption>\n");
  out->append("<thead><tr>");
  for (const std::string& h : t.head) out->append("<th scope=\"col\">" + xml_escaped(h) + "</th>");
  out->append("</tr></thead>\n<tbody>\n");
  // Rows are written at their own length, neither padded nor cut to the header's, so the caller
  // must keep the cells in step with t.head.
  for (const std::vector<std::string>& row : t.rows) {
    out->append("<tr>");
    for (std::size_t i = 0; i < row.size(); i++) {
      // The first cell names its row and is a row header even when it reads as a number, so it
      // stays left-aligned.
      if (i == 0)
        out->append("<th scope=\"row\">");
      else
        out->append(looks_numeric(row[i]) ? "<td class=\"n\">" : "<td>");
      out->append(xml_escaped(row[i]));
      out->append(i == 0 ? "</th>" : "</td>");
    }
    out->append("</tr>\n");
  }
  out->append("</tbody>\n</table></div>\n");
  // The note goes after the closing div, so it wraps to the window and does not scroll sideways
  // with a wide table.
  if (!t.note.empty()) out->append("<p class=\"note\">" + xml_escaped(t.note) + "</p>\n");
}

}  // namespace

std::string html_page(const ReportPage& page) {
  std::string out;
  out.append("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n");
  out.append("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
  // The style goes in unescaped, because HTML does not decode entities inside a style element;
  // kStyle must therefore never contain a closing style tag.
  out.append("<title>" + xml_escaped(page.title) + "</title>\n<style>" + kStyle +
             "</style>\n</head>\n<body>\n");
  out.append("<h1>" + xml_escaped(page.title) + "</h1>\n");
  if (!page.subtitle.empty()) out.append("<p class=\"sub\">" + xml_escaped(page.subtitle) + "</p>\n");
  out.append("<h2>Summary</h2>\n<dl class=\"summary\">\n");
  for (const auto& [name, value] : page.summary)
    out.append("<dt>" + xml_escaped(name) + "</dt><dd>" + xml_escaped(value) + "</dd>\n");
  out.append("</dl>\n");
  // The heading is left out with its section, so a page without tables shows no empty "Figures".
  if (!page.tables.empty()) out.append("<h2>Figures</h2>\n");
  for (const ReportTable& t : page.tables) append_table(t, &out);
  if (!page.charts.empty()) out.append("<h2>Charts</h2>\n");
  for (const ReportChart& c : page.charts) {
    out.append("<figure>\n<h3>" + xml_escaped(c.heading) + "</h3>\n");
    // The only text of the page put in without escaping: c.svg must be well-formed markup with its
    // own text already escaped, or it breaks the page after it.
    out.append(c.svg);
    append_table(c.table, &out);
    out.append("</figure>\n");
  }
  if (!page.footnote.empty()) out.append("<p class=\"foot\">" + xml_escaped(page.footnote) + "</p>\n");
  out.append("</body>\n</html>\n");
  return out;
}

}  // namespace tevora
