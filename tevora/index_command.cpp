// tevora index (see figures_command.h and handicap_index.h): the estimate, said to be unofficial
// on every output.
#include <cstdio>
#include <nlohmann/json.hpp>

#include "golf/data/datafiles.h"
#include "tevora/codepage.h"
#include "tevora/data_folder.h"
#include "tevora/figures_command.h"
#include "tevora/handicap_index.h"
#include "tevora/record_kinds.h"

namespace tevora {

namespace {

double tenths(long value) { return (double)value / 10.0; }

std::string field_utf8(const char* field, std::size_t size) {
  std::string text;
  append_field(field, size, false, &text);
  return text;
}

nlohmann::ordered_json json_estimate(const std::string& golfer, const IndexEstimate& e) {
  nlohmann::ordered_json out;
  out["unofficial"] = true;
  out["note"] = "an unofficial estimate from the stored rounds, not a World Handicap System index";
  out["golfer"] = golfer;
  out["index"] = e.has_index ? nlohmann::ordered_json(tenths(e.index_tenths)) : nlohmann::ordered_json();
  out["lowest_used"] = e.used;
  out["adjustment"] = tenths(e.adjustment_tenths);
  out["rounds_left_out"] = e.left_out;
  nlohmann::ordered_json& list = out["differentials"] = nlohmann::ordered_json::array();
  for (const ScoreDifferential& d : e.differentials) {
    list.push_back({{"record", d.record + 1},
                    {"date", field_utf8(d.date, sizeof d.date)},
                    {"course", field_utf8(d.course, sizeof d.course)},
                    {"adjusted_gross", d.adjusted_gross},
                    {"differential", tenths(d.tenths)}});
  }
  return out;
}

}  // namespace

int run_index(const std::string& golfer, bool json) {
  std::string name = name_argument(golfer, sizeof(roundstype::name), "golfer");
  DataFileScan rounds(ROUNDS_FILE, sizeof(roundstype));
  IndexEstimator estimator(name);
  std::size_t record = 0;
  rounds.scan([&](const char* records, std::size_t count) {
    for (std::size_t i = 0; i < count; i++, record++)
      estimator.add_round((const roundstype*)(records + i * sizeof(roundstype)), record);
  });
  IndexEstimate e = estimator.finish();
  if (json) {
    std::printf("%s\n", json_estimate(golfer, e).dump(2).c_str());
  } else if (e.has_index) {
    std::printf("Handicap index %.1f (unofficial estimate, not a World Handicap System index)\n",
                tenths(e.index_tenths));
    std::printf("unofficial: the lowest %zu of the most recent %zu of %zu score differentials", e.used,
                std::min<std::size_t>(e.differentials.size(), 20), e.differentials.size());
    if (e.adjustment_tenths != 0) std::printf(", adjusted by %.1f", tenths(e.adjustment_tenths));
    std::printf("; %zu rounds left out\n", e.left_out);
  } else {
    std::printf(
        "No handicap index (unofficial estimate): %zu score differentials, at least 3 are needed; "
        "%zu rounds left out\n",
        e.differentials.size(), e.left_out);
  }
  return e.has_index ? 0 : 1;
}

}  // namespace tevora
