// The word that was probably meant: the programs name it for a mistyped option, command or key,
// and the editor for a layer or scene name that matches nothing.
#pragma once

#include <string>
#include <vector>

namespace hostkit::cli {

// The one of `known` nearest to `word` (at most two letters added, dropped, changed or swapped,
// and fewer than half of the word), or empty when none is near.
std::string NearestWord(const std::string& word, const std::vector<std::string>& known);

// "; did you mean 'X'?" for the nearest known word, or empty.
std::string DidYouMean(const std::string& word, const std::vector<std::string>& known);

}  // namespace hostkit::cli
