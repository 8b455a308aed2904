// The charts of svg_chart.h. Every chart has the same frame: a 640 x 320 drawing with the title
// on top, the plot area in the middle, the axes' tick labels and names around it.
#include "tevora/svg_chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tevora {

namespace {

// Builds SVG text by appending elements to one string, where later elements are painted over
// earlier ones. line_chart_svg thins each series, takes the bounds of the points that remain and
// passes them to nice_scale; the resulting Scale places grid, labels and curve alike.
// bar_chart_svg takes the same path with bounds that include zero. open_svg leaves its element
// open, so each way out of a chart function must go through close_svg, the early return for an
// empty chart included. No state is kept between calls.
constexpr double kWidth = 640, kHeight = 320;
constexpr double kTop = 52, kBottom = 268;  // the plot area's top and bottom edges
constexpr double kLeft = 64;
constexpr const char* kAxisColour = "#444";
constexpr const char* kGridColour = "#ddd";
// Up to this many points a series is also drawn as dots, so a series of one point shows.
constexpr std::size_t kMostDots = 60;

std::string num(double v) { return fixed_number(v, 1); }

// A scale from data values to the plot area's height: ticks at round steps covering lo..hi.
struct Scale {
  double lo = 0, hi = 1, step = 1;
  int decimals = 0;
  // SVG y grows downwards, so lo lands on kBottom and hi on kTop: on a scale of 70 to 95, 82.5
  // gives 268 - 0.5 * 216 = 160. It divides by hi - lo, so the two must differ.
  double y(double v) const { return kBottom - (v - lo) / (hi - lo) * (kBottom - kTop); }
};

// Round ticks (1, 2 or 5 times a power of ten) about five apart, over lo..hi.
Scale nice_scale(double lo, double hi) {
  if (hi - lo < 1e-9 && lo == 0) {  // nothing but zeros (bars of nothing): 0 to 1, never below
    hi = 1;
  } else if (hi - lo < 1e-9) {  // one value: a step either side
    lo -= 1;
    hi += 1;
  }
  // For 71 to 94, raw is 4.6, magnitude 1 and norm 4.6, so the step is 5 and the scale runs from
  // 70 to 95 in five gaps.
  double raw = (hi - lo) / 5;
  double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  double norm = raw / magnitude;
  double step = (norm <= 1 ? 1 : norm <= 2 ? 2 : norm <= 5 ? 5 : 10) * magnitude;
  Scale s;
  s.step = step;
  // The 1e-9 absorbs division error for a bound already on a tick: 0.3 / 0.1 comes out just under
  // 3, and a bare floor would start the axis a whole step too low.
  s.lo = std::floor(lo / step + 1e-9) * step;
  s.hi = std::ceil(hi / step - 1e-9) * step;
  // Keeps the ends apart, because Scale::y divides by their distance.
  if (s.hi - s.lo < step / 2) s.hi = s.lo + step;
  s.decimals = step >= 1 ? 0 : step >= 0.1 ? 1 : 2;
  return s;
}

// Writes everything up to the drawing itself. The title goes in twice, as the title element that
// aria-labelledby points to and as visible text; both ids derive from id, so two charts sharing an
// id on one page would clash.
void open_svg(std::string* out, const std::string& id, const std::string& title, const std::string& desc,
              bool standalone) {
  if (standalone) out->append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  out->append("<svg ");
  if (standalone) out->append("xmlns=\"http://www.w3.org/2000/svg\" ");
  out->append("viewBox=\"0 0 640 320\" width=\"640\" height=\"320\" role=\"img\" aria-labelledby=\"")
      .append(id + "-title " + id + "-desc\" class=\"chart\" font-family=\"sans-serif\">\n");
  out->append("<title id=\"" + id + "-title\">" + xml_escaped(title) + "</title>\n");
  out->append("<desc id=\"" + id + "-desc\">" + xml_escaped(desc) + "</desc>\n");
  out->append("<rect width=\"640\" height=\"320\" fill=\"#fff\"/>\n");
  out->append("<text x=\"320\" y=\"22\" text-anchor=\"middle\" font-size=\"16\" font-weight=\"bold\">" +
              xml_escaped(title) + "</text>\n");
}

// Escapes text but puts extra into the tag unchanged, so extra must be well-formed attributes with
// a leading space.
void text_at(std::string* out, double x, double y, const char* anchor, const std::string& text,
             const std::string& extra = "") {
  out->append("<text x=\"" + num(x) + "\" y=\"" + num(y) + "\" text-anchor=\"" + anchor + "\"" + extra + ">" +
              xml_escaped(text) + "</text>\n");
}

void line(std::string* out, double x1, double y1, double x2, double y2, const char* colour) {
  out->append("<line x1=\"" + num(x1) + "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) + "\" y2=\"" + num(y2) +
              "\" stroke=\"" + colour + "\"/>\n");
}

// The value axis at `x` (left or right edge of the plot area): grid lines (left only), ticks
// and their labels, and the axis name written along it.
void value_axis(std::string* out, const Scale& s, double x, double right, bool left_side,
                const std::string& name) {
  // Rounded rather than cut, since a quotient such as 4.9999 would lose the top tick. Each tick is
  // then computed from lo, so errors do not add up along the axis.
  int count = (int)std::lround((s.hi - s.lo) / s.step);
  for (int i = 0; i <= count; i++) {
    double v = s.lo + i * s.step, y = s.y(v);
    if (left_side) line(out, x, y, right, y, kGridColour);
    text_at(out, left_side ? x - 6 : x + 6, y + 4, left_side ? "end" : "start", fixed_number(v, s.decimals));
  }
  line(out, x, kTop, x, kBottom, kAxisColour);
  // The rotation turns the name about its own anchor point, so label_x and mid must be the same in
  // the position and in the transform.
  double label_x = left_side ? 16 : kWidth - 10, mid = (kTop + kBottom) / 2;
  text_at(out, label_x, mid, "middle", name,
          " transform=\"rotate(-90 " + num(label_x) + " " + num(mid) + ")\"");
}

// The day ticks of first..last (days since the epoch): years, or months for spans of three
// years or less, at most about eight of them; the two ends when no such tick falls inside.
struct DayTick {
  long at;
  std::string label;
};

// Takes days as YYYYMMDD but returns tick positions as day serials, the unit the caller's x
// mapping works in.
std::vector<DayTick> day_ticks(int first_day, int last_day) {
  long first = day_serial(first_day), last = day_serial(last_day);
  int y0 = first_day / 10000, y1 = last_day / 10000;
  std::vector<DayTick> ticks;
  char label[16];
  if (last - first > 3 * 366) {
    // Rounds the year span up to eighths: 1990 to 2010 gives (20 + 7) / 8 = 3, and the years
    // divisible by 3 are labelled, from 1992 to 2010.
    int step = std::max(1, (y1 - y0 + 7) / 8);
    for (int y = y0; y <= y1; y++) {
      long at = day_serial(y * 10000 + 101);
      if (y % step != 0 || at < first || at > last) continue;
      std::snprintf(label, sizeof label, "%04d", y);
      ticks.push_back({at, label});
    }
  } else {
    // Months are numbered through from year 0, with January as remainder 0: 20230415 becomes 2023
    // * 12 + 3 = 24279. The loop can then cross a year's end by plain counting.
    int m0 = y0 * 12 + first_day / 100 % 100 - 1, m1 = y1 * 12 + last_day / 100 % 100 - 1;
    int step = 1;
    // Takes the first step that leaves at most eight gaps: ten months give step 2. Each step
    // divides 12, so the labelled months are the same in every year, such as January, April, July
    // and October for step 3.
    for (int s : {1, 2, 3, 6, 12}) {
      step = s;
      if ((m1 - m0) / s <= 8) break;
    }
    for (int m = m0; m <= m1; m++) {
      long at = day_serial((m / 12) * 10000 + (m % 12 + 1) * 100 + 1);
      if (m % step != 0 || at < first || at > last) continue;
      std::snprintf(label, sizeof label, "%04d-%02d", m / 12, m % 12 + 1);
      ticks.push_back({at, label});
    }
  }
  // A single tick would not show the time scale, so it is dropped for the two end days. A chart of
  // one day gets one label.
  if (ticks.size() < 2) {
    ticks.clear();
    ticks.push_back({first, day_text(first_day)});
    if (last != first) ticks.push_back({last, day_text(last_day)});
  }
  return ticks;
}

void legend(std::string* out, const std::vector<LineSeries>& series) {
  double x = kLeft;
  for (const LineSeries& s : series) {
    out->append("<line x1=\"" + num(x) + "\" y1=\"38\" x2=\"" + num(x + 18) + "\" y2=\"38\" stroke=\"" +
                s.colour + "\" stroke-width=\"3\"/>\n");
    text_at(out, x + 24, 42, "start", s.name);
    // Text width cannot be measured here, so 7 units per byte of the name are allowed for: a
    // six-letter name moves the next entry 82 units on.
    x += 40 + 7.0 * (double)s.name.size();
  }
}

void close_svg(std::string* out) { out->append("</svg>\n"); }

}  // namespace

// Rounding can leave a sign on zero: -0.04 with one decimal formats as "-0.0" and loses its sign
// below, while "-0.5" contains a 5 and keeps it.
std::string fixed_number(double value, int decimals) {
  char buffer[64];
  auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text = error == std::errc() ? std::string(buffer, end) : std::string("-");
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);  // no "-0.0"
  return text;
}

// Works in one pass over the input, so the & of a reference just written is not escaped again.
// Other bytes, UTF-8 sequences included, pass through unchanged.
std::string xml_escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::vector<std::size_t> thinned_positions(const std::vector<DayPoint>& points, std::size_t most) {
  most = std::max<std::size_t>(most, 4);
  const std::size_t n = points.size();
  std::vector<std::size_t> kept;
  if (n <= most) {
    for (std::size_t i = 0; i < n; i++) kept.push_back(i);
    return kept;
  }
  // Here n exceeds most, and most is at least 4, so there is at least one stretch and each holds
  // four points or more; points[begin] and end - 1 are valid below.
  const std::size_t stretches = most / 4;
  kept.reserve(most);
  for (std::size_t s = 0; s < stretches; s++) {
    // Multiplying before dividing spreads the remainder and makes each end the next begin. With
    // 1000 points in 75 stretches, the first are 0 to 13, 13 to 26 and 26 to 40, end excluded, and
    // the last ends at n.
    std::size_t begin = s * n / stretches, end = (s + 1) * n / stretches;
    std::size_t low = begin, high = begin;
    for (std::size_t i = begin; i < end; i++) {
      if (points[i].value < points[low].value) low = i;
      if (points[i].value > points[high].value) high = i;
    }
    // Sorting restores day order and brings equal positions together, so the loop can skip
    // repeats: begin 0, low 0, high 7 and last 12 give 0, 7, 12.
    std::size_t picks[4] = {begin, low, high, end - 1};
    std::sort(picks, picks + 4);
    for (std::size_t i = 0; i < 4; i++)
      if (i == 0 || picks[i] != picks[i - 1]) kept.push_back(picks[i]);
  }
  return kept;
}

std::vector<DayPoint> thin_series(const std::vector<DayPoint>& points, std::size_t most) {
  std::vector<DayPoint> kept;
  for (std::size_t i : thinned_positions(points, most)) kept.push_back(points[i]);
  return kept;
}

std::string line_chart_svg(const LineChart& chart, bool standalone) {
  std::vector<std::vector<DayPoint>> drawn;
  std::size_t all = 0, shown = 0;
  // first_day 0 means that no point has been seen, which works because a real YYYYMMDD day is not
  // 0. In lo, hi and any, index 0 is the left axis and 1 the right.
  int first_day = 0, last_day = 0;
  double lo[2] = {0, 0}, hi[2] = {0, 0};
  bool any[2] = {false, false}, right_used = false;
  for (const LineSeries& s : chart.series) {
    drawn.push_back(thin_series(s.points));
    all += s.points.size();
    shown += drawn.back().size();
    int a = s.right_axis ? 1 : 0;
    right_used = right_used || s.right_axis;
    for (const DayPoint& p : drawn.back()) {
      if (first_day == 0 || p.day < first_day) first_day = p.day;
      if (p.day > last_day) last_day = p.day;
      // The first value replaces the initial 0, so the axis fits the data and is not stretched
      // down to zero. Thinning keeps the extremes, so these bounds hold for the full series too.
      lo[a] = any[a] ? std::min(lo[a], p.value) : p.value;
      hi[a] = any[a] ? std::max(hi[a], p.value) : p.value;
      any[a] = true;
    }
  }
  std::string desc = chart.desc;
  if (shown < all)
    desc += " Drawn through " + std::to_string(shown) + " of the " + std::to_string(all) +
            " points: the first, last, lowest and highest of each stretch of rounds.";
  std::string out;
  open_svg(&out, chart.id, chart.title, desc, standalone);
  // A right-hand axis needs room for its labels, so the plot ends at 576 instead of 616.
  const double right = right_used ? kWidth - 64 : kWidth - 24;
  out.append("<g font-size=\"11\" fill=\"#222\">\n");
  if (chart.series.size() > 1) legend(&out, chart.series);
  if (first_day == 0) {
    line(&out, kLeft, kBottom, right, kBottom, kAxisColour);
    line(&out, kLeft, kTop, kLeft, kBottom, kAxisColour);
    text_at(&out, (kLeft + right) / 2, (kTop + kBottom) / 2, "middle", "No rounds to draw");
    text_at(&out, (kLeft + right) / 2, kHeight - 8, "middle", "Date");
    out.append("</g>\n");
    close_svg(&out);
    return out;
  }
  // An axis without points still has bounds 0 and 0, which nice_scale turns into 0 to 1, so both
  // scales can be built unconditionally.
  Scale scale[2] = {nice_scale(lo[0], hi[0]), nice_scale(lo[1], hi[1])};
  value_axis(&out, scale[0], kLeft, right, true, chart.y_label);
  if (right_used) value_axis(&out, scale[1], right, right, false, chart.right_label);
  long d0 = day_serial(first_day), d1 = day_serial(last_day);
  // Widening by a day each side avoids a division by zero and puts the day at 64 + 1/2 * 552 = 340
  // on a chart without a right axis.
  if (d1 == d0) {  // one day: in the middle
    d0 -= 1;
    d1 += 1;
  }
  // Goes through day serials because YYYYMMDD numbers jump at month ends; distances along the axis
  // are then true numbers of days.
  auto x_of = [&](int day) {
    return kLeft + (double)(day_serial(day) - d0) / (double)(d1 - d0) * (right - kLeft);
  };
  for (const DayTick& t : day_ticks(first_day, last_day)) {
    double x = kLeft + (double)(t.at - d0) / (double)(d1 - d0) * (right - kLeft);
    line(&out, x, kBottom, x, kBottom + 5, kAxisColour);
    text_at(&out, x, kBottom + 18, "middle", t.label);
  }
  line(&out, kLeft, kBottom, right, kBottom, kAxisColour);
  text_at(&out, (kLeft + right) / 2, kHeight - 8, "middle", "Date");
  out.append("</g>\n");
  // drawn holds one entry per series in the same order, empty ones included, so i indexes both.
  for (std::size_t i = 0; i < chart.series.size(); i++) {
    const LineSeries& s = chart.series[i];
    const Scale& sc = scale[s.right_axis ? 1 : 0];
    if (drawn[i].empty()) continue;
    out.append("<polyline fill=\"none\" stroke=\"" + s.colour + "\" stroke-width=\"1.5\" points=\"");
    for (std::size_t k = 0; k < drawn[i].size(); k++) {
      if (k > 0) out.push_back(' ');
      out.append(num(x_of(drawn[i][k].day)) + "," + num(sc.y(drawn[i][k].value)));
    }
    out.append("\"/>\n");
    if (drawn[i].size() <= kMostDots) {
      out.append("<g fill=\"" + s.colour + "\">\n");
      for (const DayPoint& p : drawn[i])
        out.append("<circle cx=\"" + num(x_of(p.day)) + "\" cy=\"" + num(sc.y(p.value)) + "\" r=\"2.5\"/>\n");
      out.append("</g>\n");
    }
  }
  close_svg(&out);
  return out;
}

std::string bar_chart_svg(const BarChart& chart, bool standalone) {
  std::string out;
  open_svg(&out, chart.id, chart.title, chart.desc, standalone);
  const double right = kWidth - 24;
  // Starting both bounds at 0 keeps the zero line inside the scale, whatever the signs of the
  // bars.
  double lo = 0, hi = 0;
  for (const Bar& b : chart.bars) {
    lo = std::min(lo, b.value);
    hi = std::max(hi, b.value);
  }
  Scale scale = nice_scale(lo, hi);
  out.append("<g font-size=\"11\" fill=\"#222\">\n");
  value_axis(&out, scale, kLeft, right, true, chart.y_label);
  const double zero = scale.y(0);
  line(&out, kLeft, zero, right, zero, kAxisColour);
  const double slot = chart.bars.empty() ? 0 : (right - kLeft) / (double)chart.bars.size();
  for (std::size_t i = 0; i < chart.bars.size(); i++)
    text_at(&out, kLeft + slot * ((double)i + 0.5), kBottom + 18, "middle", chart.bars[i].label);
  if (chart.bars.empty())
    text_at(&out, (kLeft + right) / 2, (kTop + kBottom) / 2, "middle", "Nothing to draw");
  text_at(&out, (kLeft + right) / 2, kHeight - 8, "middle", chart.x_label);
  out.append("</g>\n<g fill=\"" + chart.colour + "\">\n");
  for (std::size_t i = 0; i < chart.bars.size(); i++) {
    // An SVG rect cannot have a negative height, so a bar below zero starts at the zero line. For
    // values -2 and 3, zero lies at 181.6, and the -2 bar has top 181.6 and height 86.4.
    double y = scale.y(chart.bars[i].value), top = std::min(y, zero), height = std::fabs(y - zero);
    out.append("<rect x=\"" + num(kLeft + slot * ((double)i + 0.15)) + "\" y=\"" + num(top) + "\" width=\"" +
               num(slot * 0.7) + "\" height=\"" + num(height) + "\"/>\n");
  }
  out.append("</g>\n<g font-size=\"10\" fill=\"#222\" text-anchor=\"middle\">\n");
  for (std::size_t i = 0; i < chart.bars.size(); i++) {
    // The figure goes beyond the bar's far end: above it for zero and positive values, below it
    // for negative ones.
    double v = chart.bars[i].value, y = scale.y(v);
    out.append("<text x=\"" + num(kLeft + slot * ((double)i + 0.5)) + "\" y=\"" +
               num(v < 0 ? y + 12 : y - 4) + "\">" + fixed_number(v, chart.decimals) + "</text>\n");
  }
  out.append("</g>\n");
  close_svg(&out);
  return out;
}

}  // namespace tevora
