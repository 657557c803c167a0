// Runs ReplaceAll, AppendPath and CopyText on any texts and buffer sizes. Every buffer is an
// exact heap block of its capacity plus guard bytes, which must come back untouched, and every
// result is compared with a plain std::string model of the function.
//
// Input: one operation byte, two bytes of capacity (little-endian, taken modulo
// kMaxCapacity + 1), then up to three NUL-separated texts: the buffer's text and the
// function's other arguments. A buffer text of capacity bytes or more is placed without its
// NUL, cut to the capacity.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "text/text_utils.h"

namespace {

const size_t kHeaderBytes = 3;
const size_t kMaxCapacity = 1024;
const size_t kGuardBytes = 16;
const char kGuard = '\xA5';
const size_t kTextCount = 3;

enum Operation { kReplaceAll, kAppendPath, kCopyText, kOperationCount };

void Check(bool condition, const char* what) {
    if (condition) return;
    fprintf(stderr, "text_utils_fuzzer: %s\n", what);
    abort();
}

// A heap block of `capacity` bytes and guard bytes after it, holding `text` (cut to the
// capacity, without its NUL when it does not fit).
class GuardedBuffer {
public:
    GuardedBuffer(size_t capacity, const std::string& text)
        : capacity_(capacity), bytes_(capacity + kGuardBytes, kGuard) {
        const size_t copied = text.size() + 1 < capacity ? text.size() + 1 : capacity;
        memcpy(bytes_.data(), text.c_str(), copied);
    }
    char* data() { return bytes_.data(); }
    const std::vector<char>& bytes() const { return bytes_; }
    std::string text() const {
        const void* end = memchr(bytes_.data(), '\0', capacity_);
        Check(end != nullptr, "result has no NUL inside the capacity");
        return std::string(bytes_.data());
    }
    void CheckGuards() const {
        for (size_t i = capacity_; i < bytes_.size(); ++i) Check(bytes_[i] == kGuard, "wrote past the capacity");
    }

private:
    size_t capacity_;
    std::vector<char> bytes_;
};

std::vector<std::string> SplitTexts(const char* data, size_t size) {
    std::vector<std::string> texts;
    size_t start = 0;
    for (size_t i = 0; i <= size && texts.size() < kTextCount; ++i) {
        if (i < size && data[i] != '\0') continue;
        texts.push_back(std::string(data + start, i - start));
        start = i + 1;
    }
    texts.resize(kTextCount);
    return texts;
}

// What the buffer holds as a text: its text cut to capacity - 1.
std::string Held(const std::string& text, size_t capacity) {
    return text.size() < capacity ? text : text.substr(0, capacity - 1);
}

std::string ModelReplaceAll(const std::string& text, const std::string& pattern, const std::string& replacement) {
    if (text.empty() || pattern.empty()) return text;
    std::string result;
    size_t scan = 0;
    for (size_t found = text.find(pattern); found != std::string::npos; found = text.find(pattern, scan)) {
        result += text.substr(scan, found - scan) + replacement;
        scan = found + pattern.size();
    }
    return result + text.substr(scan);
}

std::string ModelAppendPath(const std::string& path, const std::string& relative) {
    if (path.empty()) return relative;
    const bool pathEnds = path.back() == '\\';
    const bool relativeBegins = !relative.empty() && relative[0] == '\\';
    if (pathEnds && relativeBegins) return path + relative.substr(1);
    if (!pathEnds && !relativeBegins) return path + "\\" + relative;
    return path + relative;
}

void FuzzReplaceAll(size_t capacity, const std::vector<std::string>& texts) {
    GuardedBuffer buffer(capacity, texts[0]);
    ReplaceAll(buffer.data(), capacity, texts[1].c_str(), texts[2].c_str());
    buffer.CheckGuards();
    if (capacity == 0) return;
    const std::string expected = Held(ModelReplaceAll(Held(texts[0], capacity), texts[1], texts[2]), capacity);
    Check(buffer.text() == expected, "ReplaceAll result differs from the whole result cut to the capacity");
}

void FuzzAppendPath(size_t capacity, const std::vector<std::string>& texts) {
    GuardedBuffer buffer(capacity, texts[0]);
    const std::vector<char> before = buffer.bytes();
    const bool appended = AppendPath(buffer.data(), capacity, texts[1].c_str());
    buffer.CheckGuards();
    const bool pathFits = texts[0].size() < capacity;
    const std::string expected = ModelAppendPath(texts[0], texts[1]);
    const bool fits = pathFits && expected.size() < capacity;
    Check(appended == fits, "AppendPath answer differs from whether the joined path fits");
    if (!fits) {
        Check(buffer.bytes() == before, "AppendPath changed a path it could not extend");
        return;
    }
    Check(buffer.text() == expected, "AppendPath result differs from the joined path");
}

void FuzzCopyText(size_t capacity, const std::vector<std::string>& texts) {
    GuardedBuffer buffer(capacity, texts[1]);
    const std::vector<char> before = buffer.bytes();
    CopyText(buffer.data(), capacity, texts[0].c_str());
    buffer.CheckGuards();
    if (capacity == 0) {
        Check(buffer.bytes() == before, "CopyText wrote into a buffer of no capacity");
        return;
    }
    Check(buffer.text() == Held(texts[0], capacity), "CopyText result differs from the cut source");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeaderBytes) return 0;
    const unsigned operation = data[0] % kOperationCount;
    const size_t capacity = (static_cast<size_t>(data[1]) | static_cast<size_t>(data[2]) << 8) % (kMaxCapacity + 1);
    const std::vector<std::string> texts =
        SplitTexts(reinterpret_cast<const char*>(data + kHeaderBytes), size - kHeaderBytes);
    switch (operation) {
        case kReplaceAll:
            FuzzReplaceAll(capacity, texts);
            break;
        case kAppendPath:
            FuzzAppendPath(capacity, texts);
            break;
        default:
            FuzzCopyText(capacity, texts);
            break;
    }
    return 0;
}
