// The sink the programs print through: what reaches the stream for each terminal encoding, line
// by line, and that a stream that refuses bytes is reported, never passed over.
#include "hostkit/cli/terminal_sink.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/hostkit/temp_folder.h"

namespace {

using hostkit::cli::TerminalEncoding;
using hostkit::cli::TerminalSink;

// "Été" in Windows-1252 and in UTF-8.
const char kCp1252Ete[] = "\xc9t\xe9";
const char kUtf8Ete[] = "\xc3\x89t\xc3\xa9";

struct SinkCase {
    const char* name;
    TerminalEncoding encoding;
    bool convert;
    std::vector<std::string> writes;
    std::string written;
};

const SinkCase kSinkCases[] = {
    {"bytes_pass_as_they_are",
     TerminalEncoding::kBytes,
     false,
     {std::string(kCp1252Ete) + "\n"},
     std::string(kCp1252Ete) + "\n"},
    // A terminal that takes bytes has nothing to convert, even when asked.
    {"bytes_terminal_never_converts",
     TerminalEncoding::kBytes,
     true,
     {std::string(kCp1252Ete) + "\n"},
     std::string(kCp1252Ete) + "\n"},
    // Until ConvertLines a UTF-8 terminal gets the bytes as they are too.
    {"utf8_before_converting",
     TerminalEncoding::kUtf8,
     false,
     {std::string(kCp1252Ete) + "\n"},
     std::string(kCp1252Ete) + "\n"},
    {"utf8_converts_windows_1252",
     TerminalEncoding::kUtf8,
     true,
     {std::string(kCp1252Ete) + "\n"},
     std::string(kUtf8Ete) + "\n"},
    {"utf8_keeps_utf8_lines",
     TerminalEncoding::kUtf8,
     true,
     {"{\"title\": \"" + std::string(kUtf8Ete) + "\"}\n"},
     "{\"title\": \"" + std::string(kUtf8Ete) + "\"}\n"},
    // Each line is judged on its own: the Windows-1252 line does not make the UTF-8 one before it
    // read as Windows-1252.
    {"utf8_judges_each_line",
     TerminalEncoding::kUtf8,
     true,
     {std::string(kUtf8Ete) + "\n" + kCp1252Ete + "\r\n"},
     std::string(kUtf8Ete) + "\n" + kUtf8Ete + "\r\n"},
    // A line written in pieces is judged whole: its UTF-8 character split between two writes
    // stays one character.
    {"utf8_joins_the_pieces_of_a_line",
     TerminalEncoding::kUtf8,
     true,
     {"\xc3", "\x89t\xc3", "\xa9\n"},
     std::string(kUtf8Ete) + "\n"},
    {"utf8_last_line_without_line_end",
     TerminalEncoding::kUtf8,
     true,
     {"a\n", kCp1252Ete},
     std::string("a\n") + kUtf8Ete},
    {"nothing_written", TerminalEncoding::kUtf8, true, {}, ""},
};

// A case prints as its name: the bytes of the struct hold padding that no one wrote.
void PrintTo(const SinkCase& c, std::ostream* os) { *os << c.name; }

class TerminalSinkTest : public ::testing::TestWithParam<SinkCase> {
protected:
    TempFolder folder;
};

TEST_P(TerminalSinkTest, WritesEachLineAsTheTerminalWantsIt) {
    const std::string path = folder.File("out.txt");
    FILE* stream = fopen(path.c_str(), "wb");
    ASSERT_NE(stream, nullptr);
    {
        TerminalSink sink(stream, GetParam().encoding);
        if (GetParam().convert) sink.ConvertLines();
        for (const std::string& text : GetParam().writes) EXPECT_TRUE(sink.Write(text));
        EXPECT_TRUE(sink.Finish());
        EXPECT_FALSE(sink.Failed());
    }
    ASSERT_EQ(fclose(stream), 0);
    EXPECT_EQ(ReadTextFile(path), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Cases, TerminalSinkTest, ::testing::ValuesIn(kSinkCases),
                         [](const ::testing::TestParamInfo<SinkCase>& info) { return info.param.name; });

class TerminalSinkStreamTest : public ::testing::Test {
protected:
    TempFolder folder;
};

// A converting sink passes a line on once its line end arrives, and the rest only at Finish:
// converted in pieces, a line could change its bytes.
TEST_F(TerminalSinkStreamTest, AConvertingSinkHoldsTheLastLineUntilFinish) {
    const std::string path = folder.File("out.txt");
    FILE* stream = fopen(path.c_str(), "wb");
    ASSERT_NE(stream, nullptr);
    TerminalSink sink(stream, TerminalEncoding::kUtf8);
    sink.ConvertLines();
    EXPECT_TRUE(sink.Write(std::string("one\n") + kCp1252Ete));
    EXPECT_TRUE(sink.Flush());
    EXPECT_EQ(ReadTextFile(path), "one\n");
    EXPECT_TRUE(sink.WriteLine(""));
    EXPECT_TRUE(sink.Flush());
    EXPECT_EQ(ReadTextFile(path), std::string("one\n") + kUtf8Ete + "\n");
    EXPECT_TRUE(sink.Finish());
    ASSERT_EQ(fclose(stream), 0);
}

// A stream opened for reading takes no bytes: the write that fails says so, and every later
// answer too.
TEST_F(TerminalSinkStreamTest, AStreamThatRefusesBytesIsReported) {
    for (const bool convert : {false, true}) {
        const std::string path = folder.File("read-only.txt");
        WriteTextFile(path, "");
        FILE* stream = fopen(path.c_str(), "rb");
        ASSERT_NE(stream, nullptr);
        TerminalSink sink(stream, TerminalEncoding::kUtf8);
        if (convert) sink.ConvertLines();
        EXPECT_FALSE(sink.Failed());
        EXPECT_FALSE(sink.Write("line\n")) << "convert " << convert;
        EXPECT_TRUE(sink.Failed());
        EXPECT_FALSE(sink.Finish());
        // The C runtime on Windows reports the stream's error again when it closes.
        fclose(stream);
        EXPECT_EQ(ReadTextFile(path), "");
    }
}

// A buffered stream may take the bytes and fail only when it flushes them: Finish reports that,
// with the system's reason. A write that went around the sink (a library printing to the stream
// itself) and failed leaves the stream's error flag, which the sink's next flush reports too.
TEST_F(TerminalSinkStreamTest, AFlushThatFailsIsReported) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no device that accepts a buffered write and refuses its flush";
#else
    for (const bool aroundTheSink : {false, true}) {
        SCOPED_TRACE(aroundTheSink ? "around the sink" : "through the sink");
        FILE* stream = fopen("/dev/full", "wb");
        ASSERT_NE(stream, nullptr);
        TerminalSink sink(stream, TerminalEncoding::kBytes);
        if (aroundTheSink) {
            fputs("around\n", stream);
            EXPECT_NE(fflush(stream), 0);
        } else {
            EXPECT_TRUE(sink.Write("buffered\n"));
        }
        EXPECT_FALSE(sink.Failed());
        EXPECT_FALSE(sink.Finish());
        EXPECT_TRUE(sink.Failed());
        // Only a failure that the sink saw itself comes with its reason.
        EXPECT_EQ(sink.FailureReason(), aroundTheSink ? "" : "No space left on device");
        fclose(stream);
    }
#endif
}

TEST(TerminalSinkSafeTest, EscapesForTheEncodingItWasGiven) {
    TerminalSink bytes(stdout, TerminalEncoding::kBytes);
    TerminalSink utf8(stdout, TerminalEncoding::kUtf8);
    EXPECT_EQ(bytes.Safe("a\x1b\x81"), "a\\x1b\x81");
    EXPECT_EQ(utf8.Safe("a\x1b\x81"), "a\\x1b\\x81");
    EXPECT_EQ(utf8.SafeLines("\x81\n\x07\n"), "\\x81\n\\x07\n");
}

}  // namespace
