// Unpacking the installer's packed form (.BM$, described in vantrel/packed/packed_form.h) and
// knowing a packed file by its name.
#include "vantrel/copy/copy.h"

#include "vantrel/packed/packed_form.h"

#include <algorithm>
#include <cctype>

bool is_packed_name(const std::string& name) {
  size_t n = name.size();
  return n >= 4 && name[n - 4] == '.' && toupper((unsigned char)name[n - 3]) == 'B' &&
         toupper((unsigned char)name[n - 2]) == 'M' && name[n - 1] == '$';
}

int unpack_bm(const BYTE* packed, ULONG size, std::vector<BYTE>* out) {
  out->clear();
  if (size > PACKED_MAX) return COPY_NO_MEMORY;
  if (size < 4) return COPY_READ_FAULT;
  ULONG h = packed[1], unpacked = (ULONG)packed[2] << 8 | packed[3];
  if (unpacked > PACKED_MAX) return COPY_NO_MEMORY;
  if (unpacked == 0) return 0;  // nothing to decode: the table and runs are never read
  if (h + 6 > size) return COPY_READ_FAULT;
  const BYTE* table = packed + h;
  out->reserve(unpacked);
  BYTE previous = 0;
  for (ULONG i = h + 6; i < size && out->size() < unpacked;) {
    BYTE b = packed[i++], value;
    ULONG length;
    if (b < 32) {
      if (i >= size) break;
      value = packed[i++];
      length = b;
    } else {
      value = b / 32 == 7 ? previous : table[b / 32 - 1];
      length = b % 32;
    }
    length = std::min<ULONG>(length, unpacked - (ULONG)out->size());
    out->insert(out->end(), length, value);
    previous = value;
  }
  // Run codes that end before the unpacked size: the file is not whole.
  return out->size() == unpacked ? 0 : COPY_READ_FAULT;
}
