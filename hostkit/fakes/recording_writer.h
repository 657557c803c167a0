// A host writer that records every call in order, for the tests, the validator, the benchmarks and the fuzzers. The
// record can be read as it is (what Save wrote, and how) or applied to an in-memory configuration file as a host would
// keep it: the calls up to the last Flush take effect, later ones are lost. It also counts the bytes it was given; told
// to keep no record, it only counts, so that a benchmark measures Save without a store's cost.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <utility>
#include <vector>

#include "hostkit/fakes/memory_config.h"
#include "vorn/host_interfaces.h"

namespace hostkit::fakes {

class RecordingWriter : public IConfigWriter {
public:
    enum class Kind { kWriteString, kWriteInt, kClearSection, kFlush };

    struct Call {
        Kind kind;
        std::string section;
        std::string key;
        std::string value;  // the text written, or the integer in decimal
    };

    enum class Keep { kCalls, kCountOnly };

    explicit RecordingWriter(Keep keep = Keep::kCalls) : keep_(keep) {}

    VBOOL VORN_CALL WriteString(const char* section, const char* key, const char* value) override;
    VBOOL VORN_CALL WriteInt(const char* section, const char* key, int32_t value) override;
    VBOOL VORN_CALL ClearSection(const char* section) override;
    VBOOL VORN_CALL Flush() override;

    const std::vector<Call>& Calls() const { return calls_; }
    // The bytes of every section, key and text given, and four for each integer.
    int64_t BytesWritten() const { return bytes_; }
    // The (key, value) pairs written to `section`, in the order they were written.
    std::vector<std::pair<std::string, std::string>> Written(const std::string& section) const;
    // Applies the recorded calls up to the last Flush, in order, to `file`.
    void ApplyTo(MemoryConfigFile& file) const;
    // Applies one call to `file` as a host keeps it: a write sets the key, ClearSection empties
    // the section, Flush changes nothing.
    static void Apply(const Call& call, MemoryConfigFile& file);
    void Clear() { calls_.clear(); }

private:
    void Record(Kind kind, const char* section, const char* key, const char* value, size_t valueBytes);

    Keep keep_;
    std::vector<Call> calls_;
    int64_t bytes_ = 0;
};

}  // namespace hostkit::fakes
