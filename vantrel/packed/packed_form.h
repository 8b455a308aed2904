// The installer's packed form of a file (.BM$): written by vantrel-pack (vantrel/packer/pack.cpp)
// for an installation disk, read back by the copying (vantrel/copy/unpack.cpp).
//
// A header of four bytes: byte 0 'B' (not checked when read), byte 1 the offset h of a table of
// six byte values, bytes 2 and 3 the unpacked size, high byte first. Run codes follow from h + 6
// to the end of the file. A code b below 32 is followed by its value and runs b times; otherwise
// the value is table entry b / 32 (1 to 6) or, for 7, the previous run's value (0 before any
// run), and the run is b % 32 long.
#pragma once

#define PACKED_MAX 61440  // a packed file, and what it unpacks to, fit in this many bytes
