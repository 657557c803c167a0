// The read rules of the host's configuration stores, written once for the INI store
// (ini_store.h) and the in-memory store (hostkit/fakes/memory_config.h): a store or file says
// where a key's value and a section's keys are, and these classes answer the interfaces' reads.
//
//   GetString, GetInt        read the first file only: the one a writer changes, so these give
//                            what a save would overwrite.
//   LookupString, LookupInt  search the files in order and read the first that holds the key.
//   ReadList, GetRect        search the files like the lookups; a file's ReadList and EnumKey
//                            read that file.
// Values are read as config_values.h spells them and cut to the caller's buffer by CopyToBuffer.
// A read that finds no key, is given a null section or key, or finds a value that is not an
// integer or a rectangle, leaves the caller's buffer or rectangle untouched and answers false
// (the integer reads: the default). No read throws: a failed allocation answers as a missing key.
//
// The classes reach the store's and the file's lookups at compile time (each is the base of the
// class it names), so that they add no slot to the interface's table: a table with traps on it
// (the validator's) covers the interface's slots only.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

#include "hostkit/ini/config_values.h"
#include "vorn/host_interfaces.h"

namespace hostkit::ini {

// The largest configuration file read, in bytes. It bounds what one file costs however its lines
// are shaped; a scene table of 4096 scenes of 256 layers (about 10 MB) fits.
const size_t kMaxConfigFileBytes = 16 * 1024 * 1024;
// The most keys a section may hold, its repeats and all files of a store counted together. A
// host's objects grow with the keys of their sections (the monitor keeps 256 name pointers and
// 256 blocks of 64 bytes for each scene key: at most 68 MiB for 4096 scenes on 32-bit Windows).
const size_t kMaxSectionKeys = 4096;

// Whether a section holding `held` keys (all files of a store together) may take one more.
inline bool SectionTakesAnotherKey(size_t held) { return held < kMaxSectionKeys; }
// Whether a file of `bytes` bytes may be held.
inline bool FileFitsLimit(size_t bytes) { return bytes <= kMaxConfigFileBytes; }

// What a read answers for what the lookup found (`found`, and the value or key name).
VBOOL TextRead(bool found, std::string_view value, char* buffer, int32_t size);
int32_t IntRead(bool found, std::string_view value, int32_t defaultValue);
VBOOL RectRead(bool found, std::string_view value, RECT* rect);

// The two-pass list read of one file. It keeps the list it split last, and where its items are:
// a reader asks for a list twice (its count and sizes, then its items), so the second pass takes
// the split of the first, and so does a list of the same text (scenes often list the same names).
class ListReader {
public:
    void Read(std::string_view value, char** items, int32_t* count, int32_t* itemSize);

private:
    std::string splitValue_;
    std::vector<ListItem> splitItems_;
    bool split_ = false;
};

// The two reads of a configuration file. `File` derives from it and has
//   bool FindValue(const std::string& section, const std::string& key, std::string_view* value) const;
//     the key's value, the first where it occurs more than once; false when the section lacks it
//   bool KeyNameAt(const std::string& section, size_t index, std::string_view* name) const;
//     the section's key at `index` in the order EnumKey gives them; false past the last
template <typename File>
class ConfigFileReads : public IConfigFile {
public:
    // The key's items by the two-pass read (ReadListInTwoPasses); false without the key.
    VBOOL VORN_CALL ReadList(char** items, const char* section, const char* key, int32_t* count,
                             int32_t* itemSize) override {
        try {
            std::string_view value;
            if (section == nullptr || key == nullptr || !Self().FindValue(section, key, &value)) return 0;
            lists_.Read(value, items, count, itemSize);
            return 1;
        } catch (...) {
            return 0;
        }
    }
    // The name of key `index` of the section; false past the last or for a negative index.
    VBOOL VORN_CALL EnumKey(const char* section, int32_t index, char* buffer, int32_t size, void* reserved,
                            int32_t reservedValue) override {
        (void)reserved;
        (void)reservedValue;
        try {
            std::string_view name;
            const bool found =
                section != nullptr && index >= 0 && Self().KeyNameAt(section, static_cast<size_t>(index), &name);
            return TextRead(found, name, buffer, size);
        } catch (...) {
            return 0;
        }
    }

private:
    const File& Self() const { return static_cast<const File&>(*this); }

    ListReader lists_;
};

// The reads of a store of files. `Store` derives from it and has
//   int FileCount() const;  const File& File(int index) const;  File& File(int index);
// where `File` is an IConfigFile with FindValue as ConfigFileReads describes it.
template <typename Store, typename File>
class ConfigStoreReads : public IConfigStore {
public:
    // The value the lookups see, and whether any file holds the key.
    bool Lookup(const std::string& section, const std::string& key, std::string* value) const {
        std::string_view found;
        if (FileWith(section.c_str(), key.c_str(), true, &found) < 0) return false;
        value->assign(found.data(), found.size());
        return true;
    }

    // Null for an index outside 0 to the file count - 1.
    IConfigFile* VORN_CALL GetFile(int32_t index) override {
        if (index < 0 || index >= Self().FileCount()) return nullptr;
        return &Self().File(index);
    }
    VBOOL VORN_CALL GetString(const char* section, const char* key, char* buffer, int32_t size) override {
        return Text(section, key, false, buffer, size);
    }
    int32_t VORN_CALL GetInt(const char* section, const char* key, int32_t defaultValue) override {
        return Int(section, key, false, defaultValue);
    }
    VBOOL VORN_CALL ReadList(char** items, const char* section, const char* key, int32_t* count,
                             int32_t* itemSize) override {
        try {
            std::string_view value;
            const int file = FileWith(section, key, true, &value);
            return file >= 0 ? Self().File(file).ReadList(items, section, key, count, itemSize) : 0;
        } catch (...) {
            return 0;
        }
    }
    int32_t VORN_CALL LookupInt(const char* section, const char* key, int32_t defaultValue) override {
        return Int(section, key, true, defaultValue);
    }
    VBOOL VORN_CALL LookupString(const char* section, const char* key, char* buffer, int32_t size) override {
        return Text(section, key, true, buffer, size);
    }
    int32_t VORN_CALL GetFileCount() override { return Self().FileCount(); }
    VBOOL VORN_CALL GetRect(const char* section, const char* key, RECT* rect) override {
        try {
            std::string_view value;
            return rect != nullptr && RectRead(FileWith(section, key, true, &value) >= 0, value, rect);
        } catch (...) {
            return 0;
        }
    }

private:
    const Store& Self() const { return static_cast<const Store&>(*this); }
    Store& Self() { return static_cast<Store&>(*this); }

    // The index of the first file, or with `anyFile` the first in file order, that holds the
    // key, and its value; -1 when none does or a name is null.
    int FileWith(const char* section, const char* key, bool anyFile, std::string_view* value) const {
        if (section == nullptr || key == nullptr) return -1;
        const int searched = anyFile ? Self().FileCount() : 1;
        for (int i = 0; i < searched && i < Self().FileCount(); ++i) {
            if (Self().File(i).FindValue(section, key, value)) return i;
        }
        return -1;
    }
    VBOOL Text(const char* section, const char* key, bool anyFile, char* buffer, int32_t size) const {
        try {
            std::string_view value;
            return TextRead(FileWith(section, key, anyFile, &value) >= 0, value, buffer, size);
        } catch (...) {
            return 0;
        }
    }
    int32_t Int(const char* section, const char* key, bool anyFile, int32_t defaultValue) const {
        try {
            std::string_view value;
            return IntRead(FileWith(section, key, anyFile, &value) >= 0, value, defaultValue);
        } catch (...) {
            return defaultValue;
        }
    }
};

}  // namespace hostkit::ini
