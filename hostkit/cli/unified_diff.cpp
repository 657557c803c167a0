#include "hostkit/cli/unified_diff.h"

#include <algorithm>
#include <vector>

namespace hostkit::cli {

namespace {

const size_t kContext = 3;
const char kNoNewline[] = "\\ No newline at end of file\n";

// The lines of `text`, each with its own line end as the file holds it ("\r\n", "\n", or none
// on a last line without one), so that a change of line end is a change, as diff and patch see it.
std::vector<std::string> LinesWithEnds(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

enum class Op { kSame, kRemoved, kAdded };

struct DiffLine {
    Op op;
    std::string text;
    // Line numbers from 1 in the old and the new text of this line or of the next one.
    size_t oldLine;
    size_t newLine;
};

// The edit script from the longest common subsequence of the lines between the common head and
// tail; configuration files are small enough for the quadratic table.
std::vector<DiffLine> Script(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
        ++tail;
    }
    const size_t n = a.size() - head - tail;
    const size_t m = b.size() - head - tail;
    std::vector<std::vector<size_t>> common(n + 1, std::vector<size_t>(m + 1, 0));
    for (size_t i = n; i-- > 0;) {
        for (size_t j = m; j-- > 0;) {
            common[i][j] =
                a[head + i] == b[head + j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    std::vector<DiffLine> script;
    for (size_t k = 0; k < head; ++k) script.push_back({Op::kSame, a[k], k + 1, k + 1});
    size_t i = 0;
    size_t j = 0;
    while (i < n || j < m) {
        const size_t oldLine = head + i + 1;
        const size_t newLine = head + j + 1;
        if (i < n && j < m && a[head + i] == b[head + j]) {
            script.push_back({Op::kSame, a[head + i], oldLine, newLine});
            ++i;
            ++j;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            script.push_back({Op::kRemoved, a[head + i], oldLine, newLine});
            ++i;
        } else {
            script.push_back({Op::kAdded, b[head + j], oldLine, newLine});
            ++j;
        }
    }
    for (size_t k = a.size() - tail; k < a.size(); ++k) {
        const size_t newLine = k - a.size() + b.size() + 1;
        script.push_back({Op::kSame, a[k], k + 1, newLine});
    }
    return script;
}

// "start,count" of a hunk; an empty range starts at the line before it, as diff prints it.
std::string Range(size_t start, size_t count) {
    if (count == 0) --start;
    return std::to_string(start) + (count == 1 ? std::string() : "," + std::to_string(count));
}

std::string Hunk(const std::vector<DiffLine>& script, size_t first, size_t last) {
    size_t oldCount = 0;
    size_t newCount = 0;
    std::string body;
    for (size_t k = first; k < last; ++k) {
        const DiffLine& line = script[k];
        if (line.op != Op::kAdded) ++oldCount;
        if (line.op != Op::kRemoved) ++newCount;
        const char mark = line.op == Op::kSame ? ' ' : (line.op == Op::kRemoved ? '-' : '+');
        body += mark + line.text;
        // A last line without a line end is marked as diff marks it, which patch reads back.
        if (line.text.empty() || line.text.back() != '\n') body += std::string("\n") + kNoNewline;
    }
    return "@@ -" + Range(script[first].oldLine, oldCount) + " +" + Range(script[first].newLine, newCount) + " @@\n" +
           body;
}

}  // namespace

std::string UnifiedDiff(const std::string& oldName, const std::string& newName, const std::string& oldText,
                        const std::string& newText) {
    const std::vector<DiffLine> script = Script(LinesWithEnds(oldText), LinesWithEnds(newText));
    std::string diff;
    size_t k = 0;
    while (k < script.size()) {
        while (k < script.size() && script[k].op == Op::kSame) ++k;
        if (k == script.size()) break;
        const size_t first = k > kContext ? k - kContext : 0;
        // The hunk runs on while the changes are at most twice the context apart.
        size_t last = k;
        size_t sameRun = 0;
        while (last < script.size() && sameRun <= 2 * kContext) {
            sameRun = script[last].op == Op::kSame ? sameRun + 1 : 0;
            ++last;
        }
        last -= sameRun > kContext ? sameRun - kContext : 0;
        diff += Hunk(script, first, last);
        k = last;
    }
    if (diff.empty()) return diff;
    return "--- " + oldName + "\n+++ " + newName + "\n" + diff;
}

}  // namespace hostkit::cli
