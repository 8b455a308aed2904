// A speed trick of import: a plain CSV line (no quote, no carriage return but the one before its
// line end) cut at its commas. A round's row is some 250 bytes of mostly one-digit fields, and
// looking at them a byte at a time, one look in a table and one branch each, was a quarter of an
// import's time. The fast path looks at eight bytes at once in plain C++ (no vector unit is
// needed, the same on a machine of either byte order): one word tells where its commas are, and
// a word of four one-byte fields (a card's holes) makes them at once; memchr has looked for a
// quote or a carriage return first. The portable path, byte by byte, gives the same fields;
// `use_fast_paths` (golf/data/fast_paths.h) chooses between them and the tests run both
// (tests/tevora/import_paths_test.cpp).
#pragma once

#include <cstddef>
#include <string_view>

namespace tevora {

// What split_plain_line returns for a line that is not plain.
constexpr std::size_t kNotPlain = (std::size_t)-1;

// Cuts the line [begin, end) (`end` at its '\n', or at the end of the text for a last line
// without one) at its commas into fields at `fields`, which has room for end - begin + 1 of them:
// a carriage return just before `end` is the line end's, not the last field's. Returns the
// number of fields (none for a line with nothing but its end), or kNotPlain when the line holds
// a quote or another carriage return (libcsv reads it then). The fields are views of the line.
std::size_t split_plain_line(const char* begin, const char* end, std::string_view* fields);

}  // namespace tevora
