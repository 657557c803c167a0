// vornhost on configurations past the store's limits (hostkit/ini/ini_file.h): a million scenes
// and a file past the size cap are refused early, with one error naming the limit, the file and
// the line, and status 1. Its CTest entries have a time limit (TIMEOUT), which a read of the
// whole million scenes (seconds natively, and the end of the address space under Wine) passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostkit/ini/ini_file.h"
#include "tests/support/hostkit/vornhost_fixture.h"

namespace {

const size_t kMillion = 1000000;
// The lines before the first scene key.
const char kHead[] = "[monitor]\ntitle = Many\ntable = table.png\nlayers = 1\nlayer1 = Track\n\n[scenes]\n";
const size_t kFirstSceneLine = 8;

class VornhostLimitsTest : public VornhostTest {
protected:
    // The command fails with exactly one line on stderr, which is `error`.
    void ExpectOnlyError(const std::string& config, const std::string& error) {
        ProgramResult result = Run({"--config", config, "show"});
        EXPECT_EQ(result.exitCode, 1) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(TextLines(result.err), std::vector<std::string>{"vornhost: error: " + error});
    }
};

TEST_F(VornhostLimitsTest, AMillionScenesAreRefusedAtTheFirstKeyPastTheLimit) {
    std::string text = kHead;
    // Short lines, about 14 MB in all: within the size limit, so that the key limit refuses it.
    for (size_t i = 0; i < kMillion; ++i) text += "s" + std::to_string(i) + "=Track\n";
    const std::string config = folder.File("million.ini");
    WriteTextFile(config, text);
    ExpectOnlyError(config, "'" + config + "' line " + std::to_string(kFirstSceneLine + hostkit::ini::kMaxSectionKeys) +
                                ": section [scenes] holds more than " + std::to_string(hostkit::ini::kMaxSectionKeys) +
                                " keys, the limit of keys in a section (all configuration files together)");
}

TEST_F(VornhostLimitsTest, AFilePastTheSizeLimitIsRefused) {
    std::string text = kHead;
    text.resize(hostkit::ini::kMaxConfigFileBytes + 1, '\n');
    const std::string config = folder.File("large.ini");
    WriteTextFile(config, text);
    ExpectOnlyError(config, "'" + config + "' is larger than " + std::to_string(hostkit::ini::kMaxConfigFileBytes) +
                                " bytes, the limit of a configuration file");
}

}  // namespace
