/*
 * Turns each call of the writer interface into a count of bytes and, when calls are kept, a Call
 * at the end of the list. The interface methods go through Record and answer true; Written and
 * ApplyTo read the kept list afterwards, so both find nothing in a writer that only counts.
 */
#include "hostkit/fakes/recording_writer.h"

#include <string.h>

namespace hostkit::fakes {

void RecordingWriter::Record(Kind kind, const char* section, const char* key, const char* value, size_t valueBytes) {
    bytes_ += static_cast<int64_t>(strlen(section) + strlen(key) + valueBytes);
    if (keep_ == Keep::kCalls) calls_.push_back(Call{kind, section, key, value});
}

VBOOL VORN_CALL RecordingWriter::WriteString(const char* section, const char* key, const char* value) {
    Record(Kind::kWriteString, section, key, value, strlen(value));
    return 1;
}

VBOOL VORN_CALL RecordingWriter::WriteInt(const char* section, const char* key, int32_t value) {
    // The decimal text is made only when it will be kept. The temporary string lives until the
    // statement ends, long enough for Record to copy it.
    Record(Kind::kWriteInt, section, key, keep_ == Keep::kCalls ? std::to_string(value).c_str() : "", sizeof value);
    return 1;
}

VBOOL VORN_CALL RecordingWriter::ClearSection(const char* section) {
    Record(Kind::kClearSection, section, "", "", 0);
    return 1;
}

VBOOL VORN_CALL RecordingWriter::Flush() {
    Record(Kind::kFlush, "", "", "", 0);
    return 1;
}

std::vector<std::pair<std::string, std::string>> RecordingWriter::Written(const std::string& section) const {
    std::vector<std::pair<std::string, std::string>> written;
    for (const Call& call : calls_) {
        const bool isWrite = call.kind == Kind::kWriteString || call.kind == Kind::kWriteInt;
        if (isWrite && call.section == section) written.emplace_back(call.key, call.value);
    }
    return written;
}

void RecordingWriter::ApplyTo(MemoryConfigFile& file) const {
    size_t flushed = 0;
    for (size_t i = 0; i < calls_.size(); ++i) {
        // Ends one past the last flush: for write, flush, write it is 2, so the second write is
        // dropped. Without a flush it stays 0 and nothing is applied.
        if (calls_[i].kind == Kind::kFlush) flushed = i + 1;
    }
    for (size_t i = 0; i < flushed; ++i) Apply(calls_[i], file);
}

void RecordingWriter::Apply(const Call& call, MemoryConfigFile& file) {
    switch (call.kind) {
        case Kind::kWriteString:
        case Kind::kWriteInt:
            file.Set(call.section, call.key, call.value);
            break;
        case Kind::kClearSection:
            file.ClearSection(call.section);
            break;
        case Kind::kFlush:
            break;
    }
}

}  // namespace hostkit::fakes
