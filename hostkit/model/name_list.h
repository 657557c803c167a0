// The layer names one scene lists, in order, packed into one block: each name is its length (one
// byte, or 0xFF and four bytes for a name of 255 characters or more) followed by its bytes. The
// scene model of a large configuration holds hundreds of thousands of names, several times over
// while an edit is checked; a scene of 256 short names takes about 3 KB so, against 8 KB as a
// vector of strings.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace hostkit::model {

class NameList {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = ptrdiff_t;
        using pointer = const std::string_view*;
        using reference = std::string_view;

        explicit Iterator(const char* at) : at_(at) {}
        std::string_view operator*() const {
            size_t length = 0;
            const char* start = Start(&length);
            return std::string_view(start, length);
        }
        Iterator& operator++() {
            size_t length = 0;
            at_ = Start(&length) + length;
            return *this;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

    private:
        // Where the name's bytes begin; /*out*/ *length is how many there are.
        const char* Start(size_t* length) const {
            const unsigned char first = static_cast<unsigned char>(*at_);
            if (first != kLongName) {
                *length = first;
                return at_ + 1;
            }
            uint32_t longLength = 0;
            memcpy(&longLength, at_ + 1, sizeof longLength);
            *length = longLength;
            return at_ + 1 + sizeof longLength;
        }
        const char* at_;
    };

    NameList() = default;
    explicit NameList(const std::vector<std::string>& names) {
        for (const std::string& name : names) push_back(name);
    }

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear() {
        bytes_.clear();
        count_ = 0;
    }
    // Room for `names` names of `bytes` bytes together, so that a list read whole is not grown.
    void reserve(size_t names, size_t bytes) { bytes_.reserve(bytes + names); }
    void push_back(std::string_view name) {
        if (name.size() < kLongName) {
            bytes_ += static_cast<char>(name.size());
        } else {
            const uint32_t length = static_cast<uint32_t>(name.size());
            bytes_ += static_cast<char>(kLongName);
            bytes_.append(reinterpret_cast<const char*>(&length), sizeof length);
        }
        bytes_.append(name.data(), name.size());
        ++count_;
    }
    Iterator begin() const { return Iterator(bytes_.data()); }
    Iterator end() const { return Iterator(bytes_.data() + bytes_.size()); }
    std::vector<std::string> Names() const { return std::vector<std::string>(begin(), end()); }

    bool operator==(const NameList& other) const { return count_ == other.count_ && bytes_ == other.bytes_; }
    bool operator!=(const NameList& other) const { return !(*this == other); }

private:
    static const unsigned char kLongName = 0xFF;
    std::string bytes_;
    size_t count_ = 0;
};

}  // namespace hostkit::model
