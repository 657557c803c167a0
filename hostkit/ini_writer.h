// The reference host's configuration writer. It changes one INI file of the store (the store's
// first file: see IniStore) in memory, so that the store reads the new values at once, and Flush
// writes the whole file, comments and every other section included, to its destination
// atomically (atomic_file.h). A failed Flush leaves the file on disk as it was, answers false and
// keeps the reason in Error().
#pragma once

#include <stdint.h>

#include <string>

#include "hostkit/ini_file.h"

namespace hostkit {

class IniWriter final : public IConfigWriter {
public:
    // Writes into `file`; Flush saves it to `destination`, by default the file's own path.
    explicit IniWriter(IniFile& file, std::string destination = std::string());

    const std::string& Destination() const { return destination_; }
    // Why the last Flush failed; empty after a successful one.
    const std::string& Error() const { return error_; }
    // Whether Flush was called at all.
    bool Flushed() const { return flushed_; }

    VBOOL VORN_CALL WriteString(const char* section, const char* key, const char* value) override;
    VBOOL VORN_CALL WriteInt(const char* section, const char* key, int32_t value) override;
    VBOOL VORN_CALL ClearSection(const char* section) override;
    VBOOL VORN_CALL Flush() override;

private:
    IniFile& file_;
    std::string destination_;
    std::string error_;
    bool flushed_ = false;
};

}  // namespace hostkit
