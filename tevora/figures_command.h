// tevora stats and tevora index: the score keeper's statistics of a golfer, and an unofficial
// estimate of the golfer's World Handicap System index.
#pragma once

#include <string>

namespace tevora {

// tevora stats: the figures of the score keeper's figures dialog for `golfer` (and `course`, ""
// for none), computed by the score keeper's own statistics and printed with the dialog's labels.
// Returns 0, or 1 with the dialog's "Not enough rounds to compute".
int run_stats(const std::string& golfer, const std::string& course, bool json);

// tevora index: see handicap_index.h. The index now (returns 0, or 1 when the golfer has none), or
// with `history` the index after each round (returns 0).
int run_index(const std::string& golfer, bool json, bool history);

// The code page bytes of a name given on the command line, for a field of `size` bytes. Throws
// Failure (exit code 1, of the arguments) when the code page cannot hold it or it is too long.
std::string name_argument(const std::string& name, std::size_t size, const char* what);

}  // namespace tevora
