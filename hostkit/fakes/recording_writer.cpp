/*
 * Keeps host writes as an ordered log instead of carrying them out, so each writer method only
 * appends a Call and answers true. Written reads the log back for one section, while ApplyTo
 * replays the flushed part of it through Apply into a MemoryConfigFile.
 */
#include "hostkit/fakes/recording_writer.h"

namespace hostkit::fakes {

VBOOL VORN_CALL RecordingWriter::WriteString(const char* section, const char* key, const char* value) {
    calls_.push_back(Call{Kind::kWriteString, section, key, value});
    return 1;
}

VBOOL VORN_CALL RecordingWriter::WriteInt(const char* section, const char* key, int32_t value) {
    // Stored as decimal text, so that Apply can hand both kinds of write to the same Set.
    calls_.push_back(Call{Kind::kWriteInt, section, key, std::to_string(value)});
    return 1;
}

VBOOL VORN_CALL RecordingWriter::ClearSection(const char* section) {
    calls_.push_back(Call{Kind::kClearSection, section, "", ""});
    return 1;
}

VBOOL VORN_CALL RecordingWriter::Flush() {
    calls_.push_back(Call{Kind::kFlush, "", "", ""});
    return 1;
}

std::vector<std::pair<std::string, std::string>> RecordingWriter::Written(const std::string& section) const {
    std::vector<std::pair<std::string, std::string>> written;
    for (const Call& call : calls_) {
        const bool isWrite = call.kind == Kind::kWriteString || call.kind == Kind::kWriteInt;
        // The section is compared exactly, case included, and a key written twice gives two pairs;
        // later ClearSection calls take nothing out.
        if (isWrite && call.section == section) written.emplace_back(call.key, call.value);
    }
    return written;
}

void RecordingWriter::ApplyTo(MemoryConfigFile& file) const {
    // A count of calls, not an index: for write, Flush, write it becomes 2 and the last write is
    // left out; without a Flush it stays 0 and nothing is applied.
    size_t flushed = 0;
    for (size_t i = 0; i < calls_.size(); ++i) {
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
