/*
 * Prints prefixed lines to stderr; only the error path flushes stdout first, so a warning can
 * overtake buffered output.
 */
#include "hostkit/vornhost/messages.h"

#include <stdio.h>

#include "hostkit/vornhost/terminal_text.h"

void PrintWarning(const std::string& warning) {
    fprintf(stderr, "vornhost: warning: %s\n", ForTerminal(warning).c_str());
}

void PrintError(const std::string& message) {
    fflush(stdout);
    fprintf(stderr, "vornhost: error: %s\n", ForTerminal(message).c_str());
}
