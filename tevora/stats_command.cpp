// tevora stats (see figures_command.h): the same run of the statistics the score keeper makes
// before its figures dialog, into a block of its own, then the dialog's rows: as the dialog shows
// them, or as JSON numbers under the keys the manual lists.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

#include "golf/state/state.h"
#include "golf/stats/figure_rows.h"
#include "golf/stats/statistics.h"
#include "tevora/codepage.h"
#include "tevora/data_folder.h"
#include "tevora/figures_command.h"
#include "tevora/known_names.h"
#include "tevora/record_kinds.h"

namespace tevora {

namespace {

// The key of each figure in the JSON, by the block's field that its row of figure_rows shows. The
// course figures are null when no course is given.
struct FigureKey {
  const char* field;
  const char* key;
  bool of_course;
};
const FigureKey kFigureKeys[] = {
    {"average_round_str", "average_score", false},
    {"last5_rounds_average_str", "last5_average_score", false},
    {"current_course_handicap_str", "course_handicap", true},
    {"last5_course_handi_str", "course_last5_handicap", true},
    {"average_round_course_str", "course_average_score", true},
    {"last5_course_average_str", "course_last5_average_score", true},
    {"handicaptotal_str", "all_rounds_handicap", false},
    {"handicaptotal2_str", "last5_handicap", false},
    {"usga_qra", "usga_qra_handicap", false},
    {"eighteen_counter", "eighteen_hole_rounds", false},
    {"birdie_count_str", "birdie_percent", false},
    {"par_count_str", "par_percent", false},
    {"bogey_count_str", "bogey_percent", false},
    {"double_bogey_count_str", "double_bogey_percent", false},
    {"avg_hole_score_str", "average_strokes_per_hole", false},
    {"avg_par_three_str", "average_strokes_par3", false},
    {"avg_par_four_str", "average_strokes_par4", false},
    {"avg_par_five_str", "average_strokes_par5", false},
    {"avg_putts_str", "average_putts_per_hole", false},
    {"round_counter", "rounds_played", false},
};
static_assert(sizeof kFigureKeys / sizeof kFigureKeys[0] == FIGURE_ROW_COUNT);

const FigureKey& key_of(const figure_row& row) {
  for (const FigureKey& k : kFigureKeys)
    if (std::strcmp(k.field, row.key) == 0) return k;
  throw std::logic_error(std::string("stats: no key for the figure ") + row.key);
}

// The number the dialog shows as `text`: a whole number for a count, null for no number.
nlohmann::ordered_json figure_number(const figure_row& row, const char* text) {
  char* end = nullptr;
  double value = std::strtod(text, &end);
  if (end == text || *end != '\0' || !std::isfinite(value)) return nullptr;
  if (row.kind != FIGURE_TEXT) return (long)value;
  return value;
}

nlohmann::ordered_json json_figures(const std::string& golfer, const std::string& course,
                                    const statisticstype& block) {
  nlohmann::ordered_json out;
  out["golfer"] = golfer;
  out["course"] = course.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(course);
  if (block.not_enough_rounds) {
    out["message"] = "Not enough rounds to compute";
    out["figures"] = nullptr;
    return out;
  }
  nlohmann::ordered_json& figures = out["figures"] = nlohmann::ordered_json::object();
  for (const figure_row& row : figure_rows) {
    const FigureKey& key = key_of(row);
    CHAR value[FIGURE_TEXT_SIZE];
    figure_row_value(&row, &block, value);
    figures[key.key] = key.of_course && course.empty() ? nullptr : figure_number(row, value);
  }
  return out;
}

}  // namespace

std::string name_argument(const std::string& name, std::size_t size, const char* what) {
  std::string bytes;
  if (!CodePage::current().to_bytes(name, &bytes))
    throw Failure(1,
                  std::string(what) + " \"" + name + "\": a name that code page " +
                      CodePage::current().name() + " cannot hold",
                  true);
  if (bytes.size() >= size || bytes.find('\0') != std::string::npos)
    throw Failure(1,
                  std::string(what) + " \"" + name + "\": too long (at most " + std::to_string(size - 1) +
                      " characters)",
                  true);
  return bytes;
}

int run_stats(const std::string& golfer, const std::string& course, bool json) {
  std::string golfer_bytes = name_argument(golfer, sizeof choosengolfer, "golfer");
  std::string course_bytes =
      course.empty() ? NO_COURSE_TEXT : name_argument(course, sizeof choosencourse, "course");
  require_known_name(golfers_kind(), "golfer", golfer, golfer_bytes);
  if (!course.empty()) require_known_name(courses_kind(), "course", course, course_bytes);
  for (const Kind* kind : {&courses_kind(), &rounds_kind()})  // the files the statistics read
    warn_if_short(kind->file, kind->record_size);
  statisticstype block;
  run_statistics(golfer_bytes.c_str(), course_bytes.c_str(), &block);
  if (json) {
    std::printf("%s\n", json_figures(golfer, course, block).dump(2).c_str());
  } else if (block.not_enough_rounds) {
    std::printf("Not enough rounds to compute\n");
  } else {
    for (const figure_row& row : figure_rows) {
      CHAR value[FIGURE_TEXT_SIZE];
      figure_row_value(&row, &block, value);
      std::size_t length = std::strlen(row.label);
      std::printf("%s%s%s\n", row.label, length > 0 && row.label[length - 1] == ' ' ? "" : " ", value);
    }
  }
  return block.not_enough_rounds ? 1 : 0;
}

}  // namespace tevora
