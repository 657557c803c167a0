// INI files as Windows editors and the profile API write them, made from a seed: comments in every
// place, blank and space-only lines, tabs and spaces around "=", quotes of both kinds, "=" inside
// values, keys without values, lines without "=", keys and sections repeated in other letter
// cases, a UTF-8 signature, CRLF, LF or both, Ctrl-Z at the end, lines near 255 and 65,535 bytes,
// bytes above 127. The same seed makes the same files on every platform (the generator draws
// from std::mt19937 alone). The differential test reads them through both readers; the INI
// fuzzer's seeds are some of them.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <random>
#include <string>
#include <vector>

namespace vorn_tests {

class IniGrammar {
public:
    explicit IniGrammar(uint32_t seed) : random_(seed) {}
    // The next file. With `small`, no line longer than 300 bytes and the file under 4 KiB (the
    // fuzzer's inputs).
    std::string File(bool small = false);

private:
    size_t Below(size_t count) { return static_cast<size_t>(random_() % count); }
    bool Chance(size_t percent) { return Below(100) < percent; }
    template <size_t N>
    const char* Pick(const char* const (&choices)[N]) {
        return choices[Below(N)];
    }

    std::string Newline();
    std::string InOtherCase(std::string name);
    std::string Comment();
    std::string Header(const std::string& name);
    std::string Key(std::vector<std::string>* keys);
    std::string Value(bool small);
    std::string Word();
    std::string Line(std::vector<std::string>* keys, bool small);

    std::mt19937 random_;
    int newlines_ = 0;  // 0 LF, 1 CRLF, 2 either, line by line
    bool signature_ = false;
    bool highBytes_ = true;
};

}  // namespace vorn_tests
