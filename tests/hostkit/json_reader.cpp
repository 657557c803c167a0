/*
 * Turns JSON text into a tree of JsonValue by recursive descent. Document reads one value, Value
 * picks a reader by the first character, and Array and Object call Value again for what they
 * contain. The readers share position_, and each leaves it just past what it consumed, so the next
 * one can start there. Bad input ends the parse with an exception that carries the offset; the
 * accessors of the finished tree throw std::out_of_range instead.
 */
#include "tests/hostkit/json_reader.h"

#include <stdlib.h>

#include <stdexcept>

namespace {

const int kHexDigits = 4;

class Parser {
public:
    explicit Parser(const std::string& text) : text_(text) {}

    // Skips space after the value so that trailing blanks pass and other text does not: "[1] x"
    // fails at offset 4.
    JsonValue Document() {
        JsonValue value = Value();
        SkipSpace();
        if (position_ != text_.size()) Fail("text after the value");
        return value;
    }

private:
    [[noreturn]] void Fail(const std::string& what) {
        throw std::runtime_error("not JSON at offset " + std::to_string(position_) + ": " + what);
    }

    void SkipSpace() {
        while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\n' ||
                                            text_[position_] == '\r' || text_[position_] == '\t')) {
            ++position_;
        }
    }

    // Returns the next character past any space without consuming it. It throws at the end of the
    // text, so callers may step over the returned character without a bounds check.
    char Peek() {
        SkipSpace();
        if (position_ >= text_.size()) Fail("unexpected end");
        return text_[position_];
    }

    void Expect(char c) {
        if (Peek() != c) Fail(std::string("expected ") + c);
        ++position_;
    }

    // Moves on only when the whole word matches. It skips no space itself and relies on the Peek
    // in Value for that.
    bool Word(const char* word) {
        const std::string w(word);
        if (text_.compare(position_, w.size(), w) != 0) return false;
        position_ += w.size();
        return true;
    }

    JsonValue Value() {
        const char c = Peek();
        JsonValue value;
        if (c == '{') return Object();
        if (c == '[') return Array();
        if (c == '"') {
            value.type = JsonValue::Type::kString;
            value.text = String();
            return value;
        }
        const bool isTrue = Word("true");
        // The short circuit keeps "false" from being tried after "true" has been consumed.
        if (isTrue || Word("false")) {
            value.type = JsonValue::Type::kBool;
            value.boolean = isTrue;
            return value;
        }
        // A new JsonValue already has the type kNull.
        if (Word("null")) return value;
        return Number();
    }

    JsonValue Number() {
        const char* start = text_.c_str() + position_;
        char* end = nullptr;
        // Stops at the first character that is no digit: "12," advances by 2, and "1.5" reads 1
        // and leaves ".5" for the caller to reject.
        long long number = strtoll(start, &end, 10);
        if (end == start) Fail("expected a value");
        position_ += static_cast<size_t>(end - start);
        JsonValue value;
        value.type = JsonValue::Type::kNumber;
        value.number = number;
        return value;
    }

    std::string String() {
        Expect('"');
        std::string text;
        while (position_ < text_.size() && text_[position_] != '"') {
            char c = text_[position_++];
            if (c != '\\') {
                text += c;
                continue;
            }
            if (position_ >= text_.size()) Fail("unfinished escape");
            char escaped = text_[position_++];
            switch (escaped) {
                case 'n':
                    text += '\n';
                    break;
                case 'r':
                    text += '\r';
                    break;
                case 't':
                    text += '\t';
                    break;
                case 'u':
                    text += static_cast<char>(strtol(text_.substr(position_, kHexDigits).c_str(), nullptr, 16));
                    position_ += kHexDigits;
                    break;
                // A quote, a backslash and a slash stand for themselves.
                default:
                    text += escaped;
            }
        }
        // The loop ended at the closing quote or at the end of the text; in the second case this
        // fails with "unexpected end".
        Expect('"');
        return text;
    }

    JsonValue Array() {
        Expect('[');
        JsonValue value;
        value.type = JsonValue::Type::kArray;
        if (Peek() == ']') {
            ++position_;
            return value;
        }
        for (;;) {
            // After a comma a value must follow, so "[1,]" fails here.
            value.items.push_back(Value());
            if (Peek() == ']') break;
            Expect(',');
        }
        ++position_;
        return value;
    }

    JsonValue Object() {
        Expect('{');
        JsonValue value;
        value.type = JsonValue::Type::kObject;
        if (Peek() == '}') {
            ++position_;
            return value;
        }
        for (;;) {
            if (Peek() != '"') Fail("expected a member name");
            std::string key = String();
            Expect(':');
            // When a name occurs twice, the later value replaces the earlier one.
            value.members[key] = Value();
            if (Peek() == '}') break;
            Expect(',');
        }
        ++position_;
        return value;
    }

    // Held by reference, so the text must outlive the parser.
    const std::string& text_;
    size_t position_ = 0;
};

}  // namespace

const JsonValue& JsonValue::operator[](const std::string& key) const {
    auto found = members.find(key);
    if (type != Type::kObject || found == members.end()) throw std::out_of_range("no member " + key);
    return found->second;
}

const JsonValue& JsonValue::operator[](size_t index) const {
    if (type != Type::kArray || index >= items.size()) throw std::out_of_range("no item " + std::to_string(index));
    return items[index];
}

// Item types are not checked: an item that is no string gives an empty string, and a value without
// items an empty list.
std::vector<std::string> JsonValue::Strings() const {
    std::vector<std::string> strings;
    for (const JsonValue& item : items) strings.push_back(item.text);
    return strings;
}

std::vector<int64_t> JsonValue::Numbers() const {
    std::vector<int64_t> numbers;
    for (const JsonValue& item : items) numbers.push_back(item.number);
    return numbers;
}

JsonValue ParseJson(const std::string& text) { return Parser(text).Document(); }
