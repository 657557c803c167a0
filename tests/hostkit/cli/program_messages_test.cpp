// A program's warning and error lines: the prefix, the quoted text made safe, and the output
// written before an error reaching its stream first.
#include "hostkit/cli/program_messages.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <string>

#include "tests/support/hostkit/temp_folder.h"

namespace {

using hostkit::cli::ProgramMessages;
using hostkit::cli::TerminalEncoding;
using hostkit::cli::TerminalSink;

// A program's two sinks, of one encoding, and its message lines.
struct Program {
    Program(FILE* outStream, FILE* errStream, TerminalEncoding encoding, const char* name)
        : out(outStream, encoding), err(errStream, encoding), messages(name, out, err) {}
    TerminalSink out;
    TerminalSink err;
    ProgramMessages messages;
};

class ProgramMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        out_ = fopen(folder.File("out.txt").c_str(), "wb");
        err_ = fopen(folder.File("err.txt").c_str(), "wb");
        ASSERT_NE(out_, nullptr);
        ASSERT_NE(err_, nullptr);
        // Fully buffered, as a program's stdout: only a flush puts the bytes in the file.
        ASSERT_EQ(setvbuf(out_, nullptr, _IOFBF, 4096), 0);
    }
    void TearDown() override {
        if (out_ != nullptr) fclose(out_);
        if (err_ != nullptr) fclose(err_);
    }
    std::string Out() const { return ReadTextFile(folder.File("out.txt")); }
    std::string Err() const { return ReadTextFile(folder.File("err.txt")); }

    TempFolder folder;
    FILE* out_ = nullptr;
    FILE* err_ = nullptr;
};

TEST_F(ProgramMessagesTest, WarningsAndErrorsAreOneLineEachWithTheirTextEscaped) {
    Program vornhost(out_, err_, TerminalEncoding::kBytes, "vornhost");
    EXPECT_TRUE(vornhost.messages.Warning("scene 'S\x1b[2J' lists 'X'"));
    EXPECT_TRUE(vornhost.messages.Error("table image 't\x07\xe9.png' not found"));
    EXPECT_TRUE(vornhost.err.Finish());
    EXPECT_EQ(Err(),
              "vornhost: warning: scene 'S\\x1b[2J' lists 'X'\n"
              "vornhost: error: table image 't\\x07\xe9.png' not found\n");
}

TEST_F(ProgramMessagesTest, TheEscapesFollowTheTerminalsEncoding) {
    Program vornview(out_, err_, TerminalEncoding::kUtf8, "vornview");
    EXPECT_TRUE(vornview.messages.Error("layer '\x81'"));
    EXPECT_TRUE(vornview.err.Finish());
    EXPECT_EQ(Err(), "vornview: error: layer '\\x81'\n");
}

// An error line comes after the output written so far, where both reach one console; a warning
// does not flush.
TEST_F(ProgramMessagesTest, AnErrorFlushesTheOutputBeforeIt) {
    Program vornhost(out_, err_, TerminalEncoding::kBytes, "vornhost");
    EXPECT_TRUE(vornhost.out.Write("Title:     Yard\n"));
    EXPECT_TRUE(vornhost.messages.Warning("w"));
    EXPECT_EQ(Out(), "");
    EXPECT_TRUE(vornhost.messages.Error("e"));
    EXPECT_EQ(Out(), "Title:     Yard\n");
}

}  // namespace
