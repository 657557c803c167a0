/*
 * Checks text helpers that write into caller-supplied buffers, along with NewText,
 * EqualsIgnoringAsciiCase and Trace. The buffer tests give the helper a stated capacity over a
 * GuardedBuffer, then compare the text and look for changed bytes behind that capacity. Tables of
 * named cases feed the parameterised tests, and the name becomes part of the test's name, so it
 * must be unique in its table and hold only letters, digits and underscores.
 */
#include "text/text_utils.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#ifndef _WIN32
#include "platform/vorn_platform_test.h"
#endif

namespace {

// Leaves room for 255 characters and the NUL, which is why the long expected texts below are cut
// with substr(0, 255).
const size_t kTitleCapacity = 256;
const size_t kGuardBytes = 32;
// Not zero, so that even a lone terminator written one byte too far changes a guard.
const char kGuard = '\x5A';

// A buffer of `capacity` bytes followed by guard bytes that no function may touch.
class GuardedBuffer {
public:
    // The text and its NUL must fit in the capacity: the copy is not checked and would otherwise
    // run into the guards. With capacity 0 the text is ignored and the storage is guard bytes from
    // its first byte on.
    explicit GuardedBuffer(size_t capacity, const std::string& text = "")
        : capacity_(capacity), bytes_(capacity + kGuardBytes, kGuard) {
        if (capacity > 0) memcpy(bytes_.data(), text.c_str(), text.size() + 1);
    }
    char* data() { return bytes_.data(); }
    size_t capacity() const { return capacity_; }
    // Reads to the first NUL, so call it only when the buffer is known to hold one; a buffer of
    // capacity 0 starts without any.
    std::string text() const { return std::string(bytes_.data()); }
    // A copy that includes the guards, so comparing two of them covers the buffer and what lies
    // behind it at once.
    std::vector<char> bytes() const { return bytes_; }
    bool GuardsIntact() const {
        for (size_t i = capacity_; i < bytes_.size(); ++i) {
            if (bytes_[i] != kGuard) return false;
        }
        return true;
    }

private:
    size_t capacity_;
    std::vector<char> bytes_;
};

// Pattern and replacement are borrowed pointers and must stay valid until the tests run; text and
// expected are owned, because some rows build them.
struct ReplaceCase {
    const char* name;
    std::string text;
    size_t capacity;
    const char* pattern;
    const char* replacement;
    std::string expected;
};

// GoogleTest finds this overload by argument-dependent lookup; without it a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class ReplaceAllCases : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllCases, GivesTheReplacedTextCutToTheCapacity) {
    const ReplaceCase& c = GetParam();
    GuardedBuffer buffer(c.capacity, c.text);
    ReplaceAll(buffer.data(), buffer.capacity(), c.pattern, c.replacement);
    EXPECT_EQ(buffer.text(), c.expected);
    EXPECT_TRUE(buffer.GuardsIntact());
}

// At namespace scope because the table keeps only c_str() pointers into these strings.
const std::string kLongCompany(300, 'C');
// 250 letters and " - " make 253 characters, so just 2 letters of the second replacement fit
// before the cut at 255.
const std::string kCompany250(250, 'C');

// Inserted text is not searched again: "x%y%" with "%" replaced by "%%" gives "x%%y%%" and ends
// there. The cut leaves room for the NUL: "aXYZbXYZc" has 9 characters and needs capacity 10, so
// capacity 9 keeps 8 of them. In the row with capacity 6, the full result "XYZ.XYZ" is cut to its
// first 5 characters, "XYZ.X".
INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceAllCases,
    testing::Values(
        ReplaceCase{"EmptyText", "", kTitleCapacity, "%casname%", "Acme", ""},
        ReplaceCase{"EmptyPattern", "Acme %x", kTitleCapacity, "", "Z", "Acme %x"},
        ReplaceCase{"EmptyReplacementDeletes", "a-b--c-", kTitleCapacity, "-", "", "abc"},
        ReplaceCase{"ReplacementHoldsPatternOncePerOccurrence", "x%y%", kTitleCapacity, "%", "%%", "x%%y%%"},
        ReplaceCase{"ReplacementHoldsPatternAtStart", "ab", kTitleCapacity, "a", "aa", "aab"},
        ReplaceCase{"TextIsThePattern", "%casname%", kTitleCapacity, "%casname%", "Acme Ltd", "Acme Ltd"},
        ReplaceCase{"AdjacentOccurrences", "%casname%%casname%", kTitleCapacity, "%casname%", "Acme", "AcmeAcme"},
        ReplaceCase{"OverlappingOccurrencesLeftmostFirst", "aaa", kTitleCapacity, "aa", "X", "Xa"},
        ReplaceCase{"PatternDifferingInCaseNotFound", "Hello %CASNAME%", kTitleCapacity, "%casname%", "Acme",
                    "Hello %CASNAME%"},
        ReplaceCase{"TitleWithCompany", "Welcome to %casname%!", kTitleCapacity, "%casname%", "Acme",
                    "Welcome to Acme!"},
        ReplaceCase{"NoOccurrence", "Plain title", kTitleCapacity, "%casname%", "Acme", "Plain title"},
        ReplaceCase{"LongCompanyCutAt255", "%casname%", kTitleCapacity, "%casname%", kLongCompany.c_str(),
                    kLongCompany.substr(0, 255)},
        ReplaceCase{"LongCompanyAfterPrefixCut", "Title: %casname% end", kTitleCapacity, "%casname%",
                    kLongCompany.c_str(), ("Title: " + kLongCompany).substr(0, 255)},
        // The cut result is the start of the whole result: the second placeholder is replaced,
        // not left as a fragment of itself.
        ReplaceCase{"SecondOccurrenceCrossingTheCut", "%casname% - %casname%", kTitleCapacity, "%casname%",
                    kCompany250.c_str(), (kCompany250 + " - " + kCompany250).substr(0, 255)},
        ReplaceCase{"ShortPatternCrossingTheCut", "ab.ab", 6, "ab", "XYZ", "XYZ.X"},
        ReplaceCase{"ExactFit", "a%b%c", 10, "%", "XYZ", "aXYZbXYZc"},
        ReplaceCase{"OneShort", "a%b%c", 9, "%", "XYZ", "aXYZbXYZ"},
        ReplaceCase{"ReplacementCutInSmallBuffer", "ab", 8, "b", "0123456789", "a012345"},
        ReplaceCase{"ShrinkingKeepsTail", "%casname% and %casname%", 24, "%casname%", "A", "A and A"}),
    [](const testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

TEST(ReplaceAll, NullTextOrPatternChangesNothing) {
    // There is no buffer to inspect here; this call passes by returning.
    ReplaceAll(nullptr, kTitleCapacity, "a", "b");
    GuardedBuffer buffer(kTitleCapacity, "abc");
    ReplaceAll(buffer.data(), buffer.capacity(), nullptr, "b");
    EXPECT_EQ(buffer.text(), "abc");
}

TEST(ReplaceAll, ZeroCapacityWritesNothing) {
    GuardedBuffer buffer(0);
    ReplaceAll(buffer.data(), 0, "a", "b");
    EXPECT_TRUE(buffer.GuardsIntact());
}

// A text without a NUL inside its capacity is read no further than the capacity (the
// sanitizer build sees a read past the exact-size block) and comes back cut.
TEST(ReplaceAll, ReadsNoFurtherThanTheCapacity) {
    // No NUL anywhere in the block: eight replaced letters would fill it, so the last one gives
    // way to the terminator and seven remain.
    std::vector<char> exact(8, 'a');
    ReplaceAll(exact.data(), exact.size(), "a", "b");
    EXPECT_EQ(std::string(exact.data()), "bbbbbbb");
}

// An empty pattern replaces nothing, yet the result must still be terminated: of six letters five
// stay and the sixth byte becomes the NUL.
TEST(ReplaceAll, CutsATextWithoutNulEvenWithAnEmptyPattern) {
    std::vector<char> exact(6, 'a');
    ReplaceAll(exact.data(), exact.size(), "", "b");
    EXPECT_EQ(std::string(exact.data()), "aaaaa");
}

struct SeamCase {
    const char* name;
    const char* path;
    const char* relative;
    const char* expected;
};

void PrintTo(const SeamCase& c, std::ostream* os) { *os << c.name; }

// Both tests below run over the same table, so a new row is checked for its joined text and for
// its exact size limit.
class AppendPathSeams : public testing::TestWithParam<SeamCase> {};

TEST_P(AppendPathSeams, JoinsWithOneBackslash) {
    const SeamCase& c = GetParam();
    GuardedBuffer buffer(kPathCapacity, c.path);
    ASSERT_TRUE(AppendPath(buffer.data(), buffer.capacity(), c.relative));
    EXPECT_EQ(buffer.text(), c.expected);
}

// Exactly as long as it fits, the join succeeds; one byte less and it fails, changing nothing
// in the buffer and nothing after it.
TEST_P(AppendPathSeams, FailsUnchangedWhenOneByteShort) {
    const SeamCase& c = GetParam();
    // For "C:\Host" and "\control" the join has 15 characters, so 16 bytes are enough and 15 are
    // not.
    const size_t fits = strlen(c.expected) + 1;
    GuardedBuffer exact(fits, c.path);
    EXPECT_TRUE(AppendPath(exact.data(), exact.capacity(), c.relative));
    EXPECT_EQ(exact.text(), c.expected);
    EXPECT_TRUE(exact.GuardsIntact());

    // Building the smaller buffer from such a path would spill its NUL into the guards before
    // AppendPath is even called.
    if (fits - 1 < strlen(c.path) + 1) return;  // the path itself would not fit the smaller buffer
    GuardedBuffer shortBuffer(fits - 1, c.path);
    // Taken before the call, because a failed join must not leave a partial result, not even an
    // added backslash.
    const std::vector<char> before = shortBuffer.bytes();
    EXPECT_FALSE(AppendPath(shortBuffer.data(), shortBuffer.capacity(), c.relative));
    EXPECT_EQ(shortBuffer.bytes(), before);
}

// At the seam a backslash is added when neither side has one, and one is dropped when both have
// one. Further backslashes stay: "C:\Host\" and "\\control" keep two in the result. An empty path
// takes the relative part as it stands, while an empty relative part still gets the backslash
// added.
INSTANTIATE_TEST_SUITE_P(
    Table, AppendPathSeams,
    testing::Values(
        SeamCase{"NeitherHasBackslash", "C:\\Host", "control\\Kestrane.dll", "C:\\Host\\control\\Kestrane.dll"},
        SeamCase{"PathEndsWithOne", "C:\\Host\\", "control\\Kestrane.dll", "C:\\Host\\control\\Kestrane.dll"},
        SeamCase{"RelativeBeginsWithOne", "C:\\Host", "\\control", "C:\\Host\\control"},
        SeamCase{"BothHaveOne", "C:\\Host\\", "\\control", "C:\\Host\\control"},
        SeamCase{"RelativeBeginsWithTwoAfterBackslash", "C:\\Host\\", "\\\\control", "C:\\Host\\\\control"},
        SeamCase{"RelativeBeginsWithTwo", "C:\\Host", "\\\\control", "C:\\Host\\\\control"},
        SeamCase{"EmptyPathTakesRelative", "", "control\\Kestrane.dll", "control\\Kestrane.dll"},
        SeamCase{"EmptyPathKeepsRelativesBackslash", "", "\\control", "\\control"},
        SeamCase{"EmptyRelativeAddsSeam", "C:\\Host", "", "C:\\Host\\"},
        SeamCase{"DriveRoot", "C:\\", "control\\Kestrane.dll", "C:\\control\\Kestrane.dll"}),
    [](const testing::TestParamInfo<SeamCase>& info) { return std::string(info.param.name); });

TEST(AppendPath, LibraryPathThatDoesNotFitThe260ByteBufferFails) {
    // 249 characters, and the library path adds 20, which makes 269 before the NUL.
    const std::string directory = "C:\\" + std::string(245, 'd') + "\\";
    GuardedBuffer buffer(kPathCapacity, directory);
    EXPECT_FALSE(AppendPath(buffer.data(), buffer.capacity(), "control\\Kestrane.dll"));
    EXPECT_EQ(buffer.text(), directory);
    EXPECT_TRUE(buffer.GuardsIntact());
}

// Without a NUL there is no end to append at, so the call must fail and leave the eight bytes as
// they were.
TEST(AppendPath, PathWithoutNulInsideTheCapacityFails) {
    std::vector<char> exact(8, 'p');
    const std::vector<char> before = exact;
    EXPECT_FALSE(AppendPath(exact.data(), exact.size(), "x"));
    EXPECT_EQ(exact, before);
}

struct CopyCase {
    const char* name;
    const char* source;
    size_t capacity;
    const char* expected;
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class CopyTextCases : public testing::TestWithParam<CopyCase> {};

TEST_P(CopyTextCases, CopiesCutToCapacity) {
    const CopyCase& c = GetParam();
    GuardedBuffer buffer(c.capacity, "");
    CopyText(buffer.data(), buffer.capacity(), c.source);
    EXPECT_EQ(buffer.text(), c.expected);
    EXPECT_TRUE(buffer.GuardsIntact());
}

// "monitor" needs 8 bytes with its NUL: capacity 8 holds it whole, 7 gives "monito", and 1 has
// room for the NUL alone. A null source counts as an empty text.
INSTANTIATE_TEST_SUITE_P(Table, CopyTextCases,
                         testing::Values(CopyCase{"Fits", "monitor", 64, "monitor"},
                                         CopyCase{"ExactFit", "monitor", 8, "monitor"},
                                         CopyCase{"OneShort", "monitor", 7, "monito"},
                                         CopyCase{"CapacityOne", "monitor", 1, ""}, CopyCase{"Empty", "", 4, ""},
                                         CopyCase{"NullIsEmpty", nullptr, 4, ""}),
                         [](const testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

TEST(CopyText, ZeroCapacityWritesNothing) {
    GuardedBuffer buffer(0);
    CopyText(buffer.data(), 0, "monitor");
    EXPECT_TRUE(buffer.GuardsIntact());
}

TEST(GetModuleDirectory, OfTheProgramEndsWithABackslashAndPrefixesItsFileName) {
    char fileName[kPathCapacity * 4];
    const DWORD length = GetModuleFileNameA(nullptr, fileName, sizeof fileName);
    ASSERT_GT(length, 0u);
    // GetModuleFileNameA returns the buffer size when it had to cut the name, so a smaller length
    // means that the name is whole.
    ASSERT_LT(length, sizeof fileName);
    char directory[kPathCapacity * 4];
    GetModuleDirectory(nullptr, directory, sizeof directory);
    const size_t directoryLength = strlen(directory);
    // Must hold before the next line, which would otherwise index one below zero.
    ASSERT_GT(directoryLength, 0u);
    EXPECT_EQ(directory[directoryLength - 1], '\\');
    EXPECT_EQ(strncmp(directory, fileName, directoryLength), 0);
    // No backslash may follow the prefix, which proves that the directory was cut at the last one
    // and not at an earlier one.
    EXPECT_EQ(strchr(fileName + directoryLength, '\\'), nullptr) << "the rest is the file name alone";
}

TEST(GetModuleDirectory, CutFileNameGivesEmptyTextWithinItsSize) {
    // "C:\" and its NUL would fit in 4 bytes, yet the result must be empty: the start of a cut
    // name is not the module's directory. The old text "xyz" makes it visible that the buffer was
    // really emptied.
    const DWORD small = 4;
    GuardedBuffer buffer(small, "xyz");
    GetModuleDirectory(nullptr, buffer.data(), small);
    EXPECT_EQ(buffer.text(), "");
    EXPECT_TRUE(buffer.GuardsIntact());
}

TEST(GetModuleDirectory, ZeroSizeWritesNothing) {
    GuardedBuffer buffer(0);
    GetModuleDirectory(nullptr, buffer.data(), 0);
    EXPECT_TRUE(buffer.GuardsIntact());
}

struct DirectoryCase {
    const char* name;
    const char* fileName;
    const char* directory;
};

void PrintTo(const DirectoryCase& c, std::ostream* os) { *os << c.name; }

class CutToDirectoryTest : public testing::TestWithParam<DirectoryCase> {};

// The module's file name as Windows would give it, cut to the directory GetModuleDirectory returns.
TEST_P(CutToDirectoryTest, KeepsEverythingUpToTheLastBackslash) {
    const DirectoryCase& c = GetParam();
    std::string buffer = c.fileName;
    CutToDirectory(&buffer[0]);
    // The cut happens inside the string's own storage and leaves its size() as it was, so the text
    // is compared up to the NUL and not as a std::string.
    EXPECT_STREQ(buffer.c_str(), c.directory);
}

// Only a backslash separates: "C:vorn.exe" gives an empty text despite its colon, and in
// "C:\Vorn/bin/vorn.exe" everything after the first backslash counts as the file name.
INSTANTIATE_TEST_SUITE_P(
    Names, CutToDirectoryTest,
    testing::Values(DirectoryCase{"AtTheRootOfADrive", "C:\\vorn.exe", "C:\\"},
                    DirectoryCase{"InAFolder", "C:\\Vorn\\bin\\vorn.exe", "C:\\Vorn\\bin\\"},
                    DirectoryCase{"WithoutABackslash", "vorn.exe", ""},
                    DirectoryCase{"DriveWithoutABackslash", "C:vorn.exe", ""},
                    DirectoryCase{"OnANetworkShare", "\\\\host\\share\\vorn.exe", "\\\\host\\share\\"},
                    DirectoryCase{"AForwardSlashIsNoSeparator", "C:\\Vorn/bin/vorn.exe", "C:\\"}),
    [](const testing::TestParamInfo<DirectoryCase>& info) { return std::string(info.param.name); });

TEST(NewText, CopiesIntoABlockOfAtLeastTheMinimumSize) {
    // "Red" needs 4 bytes, so here the minimum of 64 decides the size. The block belongs to the
    // caller, who frees it with delete[].
    char* copy = NewText("Red", 64);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "Red");
    copy[63] = 'x';  // inside the block: the sanitizer build reports a smaller one
    delete[] copy;
    copy = NewText("Green");
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "Green");
    delete[] copy;
}

struct EqualsCase {
    const char* first;
    const char* second;
    bool equal;
};

TEST(EqualsIgnoringAsciiCase, FoldsOnlyAsciiLetters) {
    // "[" and "{" differ only in bit 0x20, as "A" and "a" do, and so do "@" and "`" and the bytes
    // C4 and E4. Folding by that bit without first checking for a letter would make these pairs
    // equal.
    const EqualsCase cases[] = {
        {"All", "all", true}, {"ALL", "alL", true},       {"", "", true},
        {"All", "Al", false}, {"Al", "All", false},       {"a", "", false},
        {"[", "{", false},    {"@", "`", false},          {"\xC4", "\xE4", false},
        {"Z", "z", true},     {"title1", "TITLE1", true},
    };
    for (const EqualsCase& c : cases) {
        EXPECT_EQ(EqualsIgnoringAsciiCase(c.first, c.second), c.equal) << c.first << " / " << c.second;
    }
}

TEST(Trace, PrintsNothing) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Trace("Could not find Morlith!\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Trace, SendsNothingToTheDebugger) {
#ifdef _WIN32
    GTEST_SKIP() << "debugger output is observable only through the native platform layer";
#else
    // Cleared first, so that output left by an earlier test is not taken for output of this call.
    VornClearDebugOutput();
    Trace("Could not find Morlith!\n");
    EXPECT_STREQ(VornDebugOutput(), "");
#endif
}

}  // namespace
