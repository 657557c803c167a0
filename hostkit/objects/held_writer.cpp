/*
 * Forwards writes and section clears to the wrapped writer and returns its answers, while a flush
 * only sets a flag.
 */
#include "hostkit/objects/held_writer.h"

namespace hostkit::objects {

VBOOL VORN_CALL HeldWriter::WriteString(const char* section, const char* key, const char* value) {
    return writer_.WriteString(section, key, value);
}

VBOOL VORN_CALL HeldWriter::WriteInt(const char* section, const char* key, int32_t value) {
    return writer_.WriteInt(section, key, value);
}

VBOOL VORN_CALL HeldWriter::ClearSection(const char* section) { return writer_.ClearSection(section); }

VBOOL VORN_CALL HeldWriter::Flush() {
    // The caller is told 1 although writer_ is untouched; nothing resets the flag.
    flushAsked_ = true;
    return 1;
}

}  // namespace hostkit::objects
