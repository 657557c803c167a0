// A small JSON reader for checking vornhost's --json output: objects, arrays, strings (with the
// escapes vornhost writes), integers, true, false and null.
#pragma once

#include <stdint.h>

#include <map>
#include <string>
#include <vector>

struct JsonValue {
    enum class Type { kNull, kBool, kNumber, kString, kArray, kObject };

    Type type = Type::kNull;
    bool boolean = false;
    int64_t number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    bool Has(const std::string& key) const { return members.count(key) != 0; }
    // The member (an object's) or the item (an array's); throws when it is not there.
    const JsonValue& operator[](const std::string& key) const;
    const JsonValue& operator[](size_t index) const;
    // The items of an array of strings.
    std::vector<std::string> Strings() const;
    std::vector<int64_t> Numbers() const;
};

// Parses the whole text; throws std::runtime_error with the offset when it is not JSON.
JsonValue ParseJson(const std::string& text);
