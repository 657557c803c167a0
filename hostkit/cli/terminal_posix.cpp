// The terminal natively: the locale's character set, and whether stdout is a tty.
#include <langinfo.h>
#include <locale.h>
#include <string.h>
#include <unistd.h>

#include "hostkit/cli/terminal.h"

namespace hostkit::cli {

TerminalEncoding ProcessTerminalEncoding() {
    static const TerminalEncoding encoding = [] {
        // The program itself runs in the C locale; the user's is read and put back.
        setlocale(LC_CTYPE, "");
        const char* codeset = nl_langinfo(CODESET);
        const bool isUtf8 = codeset != nullptr && strcmp(codeset, "UTF-8") == 0;
        setlocale(LC_CTYPE, "C");
        return isUtf8 ? TerminalEncoding::kUtf8 : TerminalEncoding::kBytes;
    }();
    return encoding;
}

bool StdoutIsTerminal() { return isatty(STDOUT_FILENO) != 0; }

}  // namespace hostkit::cli
