/*
 * Builds indented JSON in one string, piece by piece. Values and keys first pass BeforeValue,
 * which uses the counter of the innermost open container to decide on a comma and a new line; Open
 * pushes such a counter and Close pops it. The caller keeps the order: one value after each key,
 * and each Begin matched by its own End.
 */
#include "hostkit/vornhost/json_writer.h"

#include <stdio.h>

namespace {

const int kIndent = 2;
const unsigned char kFirstNonAscii = 0x80;
const unsigned char kFirstPrintable = 0x20;
// Room for "\u00XX" and its NUL.
const size_t kEscapeCapacity = 8;

}  // namespace

std::string JsonQuoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (byte < kFirstPrintable || byte >= kFirstNonAscii) {
            char escape[kEscapeCapacity];
            snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(byte));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

void JsonWriter::NewLine() {
    text_ += '\n';
    text_.append(counts_.size() * kIndent, ' ');
}

void JsonWriter::BeforeValue() {
    // A key's value stays on the key's line and is not counted, since the key already was: a
    // member counts once.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (counts_.empty()) return;
    // The old count is tested, so the first item gets no comma and the second does.
    if (counts_.back()++ > 0) text_ += ',';
    NewLine();
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    text_ += bracket;
    counts_.push_back(0);
}

void JsonWriter::Close(char bracket) {
    const bool empty = counts_.back() == 0;
    // Popped before the new line is made, so the bracket is indented two spaces less than the
    // items. An empty container closes on its own line as {} or [].
    counts_.pop_back();
    if (!empty) NewLine();
    text_ += bracket;
    if (counts_.empty()) text_ += '\n';
}

JsonWriter& JsonWriter::BeginObject() {
    Open('{');
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    Close('}');
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    Open('[');
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    Close(']');
    return *this;
}

JsonWriter& JsonWriter::Key(const std::string& name) {
    BeforeValue();
    text_ += JsonQuoted(name) + ": ";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(const std::string& value) {
    BeforeValue();
    text_ += JsonQuoted(value);
    return *this;
}

JsonWriter& JsonWriter::Int(int64_t value) {
    BeforeValue();
    text_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    text_ += "null";
    return *this;
}

JsonWriter& JsonWriter::StringArray(const std::vector<std::string>& values) {
    BeginArray();
    for (const std::string& value : values) String(value);
    return EndArray();
}

JsonWriter& JsonWriter::IntArray(const std::vector<int64_t>& values) {
    // The whole array counts as one value; Open and Int would start a new line for each number.
    BeforeValue();
    text_ += '[';
    for (size_t i = 0; i < values.size(); ++i) text_ += (i > 0 ? ", " : "") + std::to_string(values[i]);
    text_ += ']';
    return *this;
}
