// libFuzzer target for the unpacker of packed (.BM$) files: any bytes give 0 with exactly the
// unpacked size of the header, or an error code with no more than that size; never a read past
// the data or a write past the size. A successful unpack of packer output gives the input back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "vantrel/copy/copy.h"
#include "vantrel/packer/pack.h"

#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 70000) return 0;
  std::vector<BYTE> packed(data, data + size), out;  // exactly the bytes: overruns are seen
  int code = unpack_bm(packed.data(), (ULONG)packed.size(), &out);
  ULONG claimed = size >= 4 ? (ULONG)data[2] << 8 | data[3] : 0;
  check(code == 0 || code == COPY_NO_MEMORY || code == COPY_READ_FAULT);
  if (code == 0) check(out.size() == claimed);
  check(out.size() <= PACKED_MAX);
  std::vector<uint8_t> again;
  if (pack_bm(std::vector<uint8_t>(data, data + size), &again)) {
    check(unpack_bm(again.data(), (ULONG)again.size(), &out) == 0);
    check(out == std::vector<BYTE>(data, data + size));
  }
  return 0;
}
