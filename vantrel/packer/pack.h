// The packer of the installer's .BM$ form (the reader is vantrel/copy/unpack.cpp): runs of equal
// bytes, the six most frequent values in a table, and a short code for a run of the previous
// run's value.
#pragma once

#include <cstdint>
#include <vector>

#define PACK_MAX 61440  // the installer unpacks files of at most this size, packed and unpacked

// The packed form of data; false (out empty) when data or its packed form exceeds PACK_MAX.
bool pack_bm(const std::vector<uint8_t>& data, std::vector<uint8_t>* out);
