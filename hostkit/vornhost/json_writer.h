// A small writer of indented JSON text for vornhost's --json output. Text is 8-bit: bytes above
// 127 are written as \u00XX escapes, read as Latin-1, so the output is always valid JSON.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    // The name of the next member of the current object.
    JsonWriter& Key(const std::string& name);
    JsonWriter& String(const std::string& value);
    JsonWriter& Int(int64_t value);
    JsonWriter& Null();
    JsonWriter& StringArray(const std::vector<std::string>& values);
    // An array of integers on one line.
    JsonWriter& IntArray(const std::vector<int64_t>& values);
    // The text written so far, with a final line end once the outermost value is closed.
    const std::string& Text() const { return text_; }

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);
    void NewLine();

    std::string text_;
    // One entry per open object or array: how many values it holds so far.
    std::vector<int> counts_;
    bool afterKey_ = false;
};

std::string JsonQuoted(const std::string& text);
