// Writes the JUnit results of a made-up run whose plug-in name and failure message hold every
// byte from 0x80 to 0xFF, control characters and XML's own special characters, to the file named
// by its one argument. check-junit-file reads what it writes with real XML parsers.
#include <stdio.h>

#include <string>

#include "hostkit/validate/result_files.h"

namespace {

const int kFirstHighByte = 0x80;
const int kLastByte = 0xFF;

std::string HighBytes() {
    std::string bytes;
    for (int byte = kFirstHighByte; byte <= kLastByte; ++byte) bytes += static_cast<char>(byte);
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: junit_sample FILE\n");
        return 2;
    }
    validate::RunSummary summary;
    summary.plugin = "plug-in " + HighBytes();
    summary.level = 5;
    summary.seed = 7;
    validate::CheckResult passed;
    passed.name = "passes\x01";
    passed.level = 1;
    passed.passed = true;
    validate::CheckResult failed;
    failed.name = "fails";
    failed.level = 2;
    failed.message = "got " + HighBytes() + " <&>\"\r\n\t";
    summary.results = {passed, failed};
    const std::string xml = validate::ResultsAsJunit(summary);
    FILE* file = fopen(argv[1], "wb");
    if (file == nullptr) return 1;
    const bool written = fwrite(xml.data(), 1, xml.size(), file) == xml.size();
    return fclose(file) == 0 && written ? 0 : 1;
}
