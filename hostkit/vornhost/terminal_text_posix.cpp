// The terminal natively: the locale's character set, and stdout and stderr through streams
// that convert each line to UTF-8 on its way out.
#include <langinfo.h>
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "hostkit/cli/code_page.h"
#include "hostkit/vornhost/terminal_text.h"

namespace {

// What a converting stream holds before it writes: whole lines, a few at a time.
const size_t kWriteAtBytes = 65536;

// One converting stream: the bytes since the last line written, and the descriptor they go to.
struct LineConverter {
    int descriptor;
    std::string pending;
};

LineConverter gOut{STDOUT_FILENO, {}};
LineConverter gErr{STDERR_FILENO, {}};

void WriteAll(int descriptor, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(descriptor, text.data() + done, text.size() - done);
        if (wrote <= 0) return;
        done += static_cast<size_t>(wrote);
    }
}

// Writes the pending whole lines (all of it when `everything`), each converted.
void Drain(LineConverter* converter, bool everything) {
    const size_t lastLine = converter->pending.rfind('\n');
    const size_t end = everything ? converter->pending.size() : lastLine == std::string::npos ? 0 : lastLine + 1;
    if (end == 0) return;
    std::string converted;
    size_t start = 0;
    while (start < end) {
        size_t stop = converter->pending.find('\n', start);
        stop = stop == std::string::npos || stop >= end ? end : stop + 1;
        converted += hostkit::cli::Utf8FromConfigText(converter->pending.substr(start, stop - start));
        start = stop;
    }
    converter->pending.erase(0, end);
    WriteAll(converter->descriptor, converted);
}

ssize_t WriteConverted(void* cookie, const char* data, size_t size) {
    LineConverter* converter = static_cast<LineConverter*>(cookie);
    converter->pending.append(data, size);
    // stderr's lines go at once, stdout's in batches.
    if (converter->descriptor == STDERR_FILENO || converter->pending.size() >= kWriteAtBytes) Drain(converter, false);
    return static_cast<ssize_t>(size);
}

void DrainAtExit() {
    Drain(&gOut, true);
    Drain(&gErr, true);
}

FILE* ConvertingStream(LineConverter* converter) {
    cookie_io_functions_t functions = {};
    functions.write = WriteConverted;
    FILE* stream = fopencookie(converter, "w", functions);
    // Unbuffered: every byte reaches the converter, which the exit handler then drains.
    if (stream != nullptr) setvbuf(stream, nullptr, _IONBF, 0);
    return stream;
}

}  // namespace

bool TerminalIsUtf8() {
    static const bool utf8 = [] {
        setlocale(LC_CTYPE, "");
        const char* codeset = nl_langinfo(CODESET);
        const bool isUtf8 = codeset != nullptr && strcmp(codeset, "UTF-8") == 0;
        setlocale(LC_CTYPE, "C");
        return isUtf8;
    }();
    return utf8;
}

void PrintTextForTerminal() {
    if (!TerminalIsUtf8()) return;
    fflush(stdout);
    fflush(stderr);
    FILE* out = ConvertingStream(&gOut);
    FILE* err = ConvertingStream(&gErr);
    if (out == nullptr || err == nullptr) return;
    atexit(DrainAtExit);
    stdout = out;
    stderr = err;
}

bool StdoutIsTerminal() { return isatty(STDOUT_FILENO) != 0; }
