// Packing into the .BM$ form (vantrel/packed/packed_form.h): the header, the table of six values
// right after it, then one run code per run of at most 31 bytes.
#include "vantrel/packer/pack.h"

#include <algorithm>
#include <array>

namespace {

const uint8_t kTableOffset = 4;

// The six most frequent byte values, most frequent first.
std::array<uint8_t, 6> pack_table(const std::vector<uint8_t>& data) {
  std::array<size_t, 256> count = {};
  for (uint8_t b : data) count[b]++;
  std::array<int, 256> order;
  for (int i = 0; i < 256; i++) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return count[a] > count[b]; });
  std::array<uint8_t, 6> table;
  for (int i = 0; i < 6; i++) table[i] = (uint8_t)order[i];
  return table;
}

// One run of `length` (1 to 31) bytes of `value`.
void pack_run(uint8_t value, int length, const std::array<uint8_t, 6>& table, int previous,
              std::vector<uint8_t>* out) {
  if (value == previous) {
    out->push_back((uint8_t)(7 << 5 | length));
    return;
  }
  auto it = std::find(table.begin(), table.end(), value);
  if (it != table.end()) {
    out->push_back((uint8_t)((it - table.begin() + 1) << 5 | length));
    return;
  }
  out->push_back((uint8_t)length);
  out->push_back(value);
}

}  // namespace

bool pack_bm(const std::vector<uint8_t>& data, std::vector<uint8_t>* out) {
  out->clear();
  if (data.size() > PACKED_MAX) return false;
  std::array<uint8_t, 6> table = pack_table(data);
  *out = {'B', kTableOffset, (uint8_t)(data.size() >> 8), (uint8_t)data.size()};
  out->insert(out->end(), table.begin(), table.end());
  int previous = -1;  // no run yet: a code for the previous run's value is not used first
  for (size_t i = 0; i < data.size();) {
    size_t run = 1;
    while (i + run < data.size() && run < 31 && data[i + run] == data[i]) run++;
    pack_run(data[i], (int)run, table, previous, out);
    previous = data[i];
    i += run;
  }
  if (out->size() > PACKED_MAX) {
    out->clear();
    return false;
  }
  return true;
}
