// vantrel-pack INPUT OUTPUT: writes the .BM$ (packed) form of INPUT to OUTPUT, for installation
// disks. Exit code 0 on success; 1 with a message when INPUT cannot be read, is too large for the
// packed form (61,440 bytes packed and unpacked), or OUTPUT cannot be written.
#include "vantrel/packer/pack.h"

#include <cstdio>
#include <fstream>
#include <iterator>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    fprintf(stderr, "usage: vantrel-pack INPUT OUTPUT\n");
    return 1;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    fprintf(stderr, "vantrel-pack: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), packed;
  if (!pack_bm(data, &packed)) {
    fprintf(stderr, "vantrel-pack: %s is too large for the packed form (%d bytes at most)\n", argv[1],
            PACKED_MAX);
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write((const char*)packed.data(), (std::streamsize)packed.size());
  out.close();
  if (!out) {
    fprintf(stderr, "vantrel-pack: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
