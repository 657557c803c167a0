/*
 * Finds the known word closest to a mistyped one by edit distance and words the suggestion. The
 * comparison is by byte and respects case.
 */
#include "hostkit/cli/near_word.h"

#include <algorithm>

namespace hostkit::cli {

namespace {

const size_t kMostEdits = 2;

// The optimal string alignment distance: letters added, dropped, changed, or two swapped.
size_t EditDistance(const std::string& a, const std::string& b) {
    // d[i][j] is the distance between the first i letters of `a` and the first j of `b`; against
    // an empty prefix that is simply the other's length.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // Counts two swapped neighbours as one edit: "tilte" is 1 away from "title", not 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::string NearestWord(const std::string& word, const std::vector<std::string>& known) {
    std::string best;
    size_t bestDistance = kMostEdits + 1;
    for (const std::string& candidate : known) {
        const size_t distance = EditDistance(word, candidate);
        // The strict comparison keeps the earliest of equally near words. Short words need a
        // closer match: two edits pass only if the longer word has at least five letters, one edit
        // only from three.
        if (distance < bestDistance && distance * 2 < std::max(word.size(), candidate.size())) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

std::string DidYouMean(const std::string& word, const std::vector<std::string>& known) {
    const std::string nearest = NearestWord(word, known);
    return nearest.empty() ? std::string() : "; did you mean '" + nearest + "'?";
}

}  // namespace hostkit::cli
