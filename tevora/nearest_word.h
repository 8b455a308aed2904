// The word a slip of the keys most likely meant: the nearest of a list by edit distance, for the
// subcommands and the golfer and course names that tevora offers when a word is none of them.
#pragma once

#include <string>
#include <vector>

namespace tevora {

// The one of `words` nearest to `word` by edit distance (a letter added, dropped, changed, or two
// neighbours swapped, each one step), when it is near enough to be a slip: at most one step for
// every three letters of `word`, at least one. "" when none is; the first of equals.
std::string nearest_word(const std::string& word, const std::vector<std::string>& words);

}  // namespace tevora
