// tevora stats (see figures_command.h): the same run of the statistics the score keeper makes
// before its figures dialog, into a block of its own, then the dialog's rows.
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "golf/state/state.h"
#include "golf/stats/figure_rows.h"
#include "golf/stats/statistics.h"
#include "tevora/codepage.h"
#include "tevora/data_folder.h"
#include "tevora/figures_command.h"

namespace tevora {

std::string name_argument(const std::string& name, std::size_t size, const char* what) {
  std::string bytes;
  if (!CodePage::current().to_bytes(name, &bytes))
    throw Failure(1, std::string(what) + " \"" + name + "\": a name that code page " +
                         CodePage::current().name() + " cannot hold");
  if (bytes.size() >= size || bytes.find('\0') != std::string::npos)
    throw Failure(1, std::string(what) + " \"" + name + "\": too long (at most " + std::to_string(size - 1) +
                         " characters)");
  return bytes;
}

int run_stats(const std::string& golfer, const std::string& course, bool json) {
  std::string golfer_bytes = name_argument(golfer, sizeof choosengolfer, "golfer");
  std::string course_bytes =
      course.empty() ? NO_COURSE_TEXT : name_argument(course, sizeof choosencourse, "course");
  statisticstype block;
  run_statistics(golfer_bytes.c_str(), course_bytes.c_str(), &block);
  const char* not_enough = "Not enough rounds to compute";
  if (json) {
    nlohmann::ordered_json out;
    out["golfer"] = golfer;
    out["course"] = course.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(course);
    if (block.not_enough_rounds) out["message"] = not_enough;
    nlohmann::ordered_json& figures = out["figures"] = nlohmann::ordered_json::array();
    for (const figure_row& row : figure_rows) {
      CHAR value[FIGURE_TEXT_SIZE];
      figure_row_value(&row, &block, value);
      if (!block.not_enough_rounds)
        figures.push_back({{"label", row.label}, {"name", row.key}, {"value", value}});
    }
    std::printf("%s\n", out.dump(2).c_str());
  } else if (block.not_enough_rounds) {
    std::printf("%s\n", not_enough);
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
