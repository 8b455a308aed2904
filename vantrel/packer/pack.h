// The packer of the installer's .BM$ form (vantrel/packed/packed_form.h): runs of equal bytes,
// the six most frequent values in the table, and the short code for a run of the previous run's
// value.
#pragma once

#include "vantrel/packed/packed_form.h"

#include <cstdint>
#include <vector>

// The packed form of data; false (out empty) when data or its packed form exceeds PACKED_MAX.
bool pack_bm(const std::vector<uint8_t>& data, std::vector<uint8_t>* out);
