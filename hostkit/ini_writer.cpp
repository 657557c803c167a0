/*
 * Passes writes on to an IniFile in memory and saves the whole of it on Flush; nothing reaches the
 * disk before that. Null section or key names and exceptions are answered with 0.
 */
#include "hostkit/ini_writer.h"

#include "hostkit/atomic_file.h"

namespace hostkit {

// The file is held by reference and must outlive the writer. The destination is fixed here, so a
// later Load from another path does not change it.
IniWriter::IniWriter(IniFile& file, std::string destination)
    : file_(file), destination_(destination.empty() ? file.Path() : destination) {}

VBOOL VORN_CALL IniWriter::WriteString(const char* section, const char* key, const char* value) {
    if (section == nullptr || key == nullptr) return 0;
    try {
        // A null value is stored as an empty one.
        file_.Set(section, key, value != nullptr ? value : "");
        return 1;
    } catch (...) {
        return 0;
    }
}

VBOOL VORN_CALL IniWriter::WriteInt(const char* section, const char* key, int32_t value) {
    if (section == nullptr || key == nullptr) return 0;
    try {
        file_.Set(section, key, std::to_string(value));
        return 1;
    } catch (...) {
        return 0;
    }
}

VBOOL VORN_CALL IniWriter::ClearSection(const char* section) {
    if (section == nullptr) return 0;
    try {
        file_.ClearSection(section);
        return 1;
    } catch (...) {
        return 0;
    }
}

VBOOL VORN_CALL IniWriter::Flush() {
    // Set before anything can fail, so it records the attempt, not its success.
    flushed_ = true;
    try {
        error_.clear();
        return ReplaceFileAtomically(destination_, file_.Serialize(), &error_) ? 1 : 0;
    } catch (...) {
        error_ = "out of memory while saving '" + destination_ + "'";
        return 0;
    }
}

}  // namespace hostkit
