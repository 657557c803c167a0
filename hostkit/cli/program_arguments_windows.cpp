// The command line on Windows: the wide command line in UTF-8; configuration text converted to
// Windows-1252 without best-fit mapping, file names to the ANSI code page as the C runtime did.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "hostkit/cli/code_page.h"
#include "hostkit/cli/program_arguments.h"

namespace hostkit::cli {

namespace {

// The configurations' code page.
const UINT kConfigCodePage = 1252;
// A surrogate pair holds the 20 bits above U+10000, ten in each half.
const uint32_t kFirstSupplementary = 0x10000;
const uint32_t kHighSurrogateBase = 0xD800;
const uint32_t kLowSurrogateBase = 0xDC00;
const int kSurrogateBits = 10;

std::wstring WideFromUtf8(const std::string& text) {
    if (text.empty()) return std::wstring();
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], size);
    return wide;
}

// `wide` in `codePage`; /*out*/ *replaced (when given) tells whether a character had no byte there.
// UTF-8 takes no such flag.
std::string NarrowFromWide(const std::wstring& wide, UINT codePage, DWORD flags, bool* replaced) {
    BOOL usedDefault = FALSE;
    BOOL* used = replaced != nullptr ? &usedDefault : nullptr;
    if (replaced != nullptr) *replaced = false;
    if (wide.empty()) return std::string();
    const int length = static_cast<int>(wide.size());
    const int size = WideCharToMultiByte(codePage, flags, wide.data(), length, nullptr, 0, nullptr, used);
    std::string text(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), length, &text[0], size, nullptr, used);
    if (replaced != nullptr) *replaced = usedDefault != FALSE;
    return text;
}

std::string Cp1252FromWide(const std::wstring& wide, bool* replaced) {
    return NarrowFromWide(wide, kConfigCodePage, WC_NO_BEST_FIT_CHARS, replaced);
}

bool IsSurrogatePair(const std::wstring& wide, size_t i) {
    return i + 1 < wide.size() && IS_HIGH_SURROGATE(wide[i]) && IS_LOW_SURROGATE(wide[i + 1]);
}

uint32_t CodePointOfPair(wchar_t high, wchar_t low) {
    return kFirstSupplementary + ((static_cast<uint32_t>(high) - kHighSurrogateBase) << kSurrogateBits) +
           (static_cast<uint32_t>(low) - kLowSurrogateBase);
}

// The reason for the first character of `wide` that Windows-1252 cannot hold.
std::string FirstCharacterRefused(const std::string& argument, const std::wstring& wide) {
    for (size_t i = 0; i < wide.size();) {
        const size_t units = IsSurrogatePair(wide, i) ? 2 : 1;
        const std::wstring character = wide.substr(i, units);
        bool replaced = false;
        Cp1252FromWide(character, &replaced);
        if (replaced) {
            const uint32_t point = units == 1 ? character[0] : CodePointOfPair(character[0], character[1]);
            return Cp1252CannotHold(argument, NarrowFromWide(character, CP_UTF8, 0, nullptr), point);
        }
        i += units;
    }
    return Cp1252CannotHold(argument, argument, 0);
}

}  // namespace

std::vector<std::string> ArgumentsOfThisProgram(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return {argv, argv + argc};
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(NarrowFromWide(wide[i], CP_UTF8, 0, nullptr));
    LocalFree(wide);
    return arguments;
}

bool ConfigTextFromArgument(const std::string& argument, std::string* text, std::string* why) {
    // Text that is not UTF-8 (never an argument of this program) is refused as the native build
    // refuses it.
    if (!IsUtf8(argument)) return Cp1252FromUtf8(argument, text, why);
    const std::wstring wide = WideFromUtf8(argument);
    bool replaced = false;
    const std::string converted = Cp1252FromWide(wide, &replaced);
    if (replaced) {
        *why = FirstCharacterRefused(argument, wide);
        return false;
    }
    *text = converted;
    return true;
}

std::string FileNameFromArgument(const std::string& argument) {
    return NarrowFromWide(WideFromUtf8(argument), CP_ACP, 0, nullptr);
}

}  // namespace hostkit::cli
