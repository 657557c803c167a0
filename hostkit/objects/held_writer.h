// A configuration writer that passes the monitor's writes on to the host's writer but holds back
// the Flush, so that vornhost can show what a save would write before (or instead of) saving.
#pragma once

#include "hostkit/objects/ini_writer.h"

namespace hostkit::objects {

class HeldWriter final : public IConfigWriter {
public:
    explicit HeldWriter(IniWriter& writer) : writer_(writer) {}

    // Whether the monitor asked for the Flush.
    bool FlushAsked() const { return flushAsked_; }

    VBOOL VORN_CALL WriteString(const char* section, const char* key, const char* value) override;
    VBOOL VORN_CALL WriteInt(const char* section, const char* key, int32_t value) override;
    VBOOL VORN_CALL ClearSection(const char* section) override;
    // Records the request only; the host's writer is flushed by whoever holds it.
    VBOOL VORN_CALL Flush() override;

private:
    IniWriter& writer_;
    bool flushAsked_ = false;
};

}  // namespace hostkit::objects
