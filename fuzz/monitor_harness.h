// What the monitor's two harnesses (load_fuzzer, call_sequence_fuzzer) share: a reader that
// turns the fuzzer's bytes into values, texts and configuration entries; the table images the
// reference controller answers with; the checks on a monitor's text fields; and the count of
// process resources (regions, image objects) that must come back to where an input started.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <utility>
#include <vector>

#include "hostkit/drive/monitor_operations.h"
#include "hostkit/fakes/fake_canvas.h"
#include "hostkit/fakes/memory_config.h"
#include "hostkit/ini/ini_store.h"
#include "monitor/cmonitor_object.h"
#include "tests/support/plugin_library.h"
#include "vorn/vocabulary.h"

// Aborts with `what` (so that libFuzzer reports the input) unless `condition` holds.
void Check(bool condition, const char* what);

// The fuzzer's bytes, read front to back. Once they run out every read gives zeros and empty
// texts, so a harness never reads past its input.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Empty() const { return offset_ >= size_; }
    // The next byte without reading it (0 at the end).
    uint8_t Peek() const { return Empty() ? 0 : data_[offset_]; }
    uint8_t Byte();
    // A little-endian 16-bit value, sign extended.
    int16_t Int16();
    // A little-endian 32-bit value.
    int32_t Int32();
    // An index: 0..239 from one byte, -1..-15 from the bytes 0xF0..0xFE, and after the byte
    // 0xFF any 32-bit value.
    int32_t Index();
    // A text of any bytes, NUL included: a length byte (0xFF: 255 plus 4 times the next byte),
    // then that many bytes, fewer when the input ends first.
    std::string Text();

private:
    const uint8_t* data_;
    size_t size_;
    size_t offset_ = 0;
};

// A text argument as a host passes it: an exact heap block of the text and its NUL, so that a
// read past the NUL is caught. Bytes after an embedded NUL are not part of the argument.
class TextArgument {
public:
    TextArgument() : TextArgument(std::string()) {}
    explicit TextArgument(const std::string& text);
    const char* Get() const { return text_.data(); }

private:
    std::vector<char> text_;
};

// The configuration entries a harness can write, with the sections and keys that the monitor
// reads offered by name so that the fuzzer finds them without guessing. `objectSection` is the
// section of the object's link lists (its full name).
struct ConfigEdit {
    enum Kind { kSetValue, kSetList, kAddFile };
    Kind kind;
    std::string section;
    std::string key;
    std::string value;
    std::vector<std::string> items;
};
ConfigEdit ReadConfigEdit(FuzzInput& input, const std::string& objectSection);
// Applies the edit to the last file of `config`; a store holds at most kMaxConfigFiles files.
void ApplyConfigEdit(hostkit::fakes::MemoryConfig& config, const ConfigEdit& edit);
// Whether one entry of an INI file holds the edit byte for byte: written as "[section]" and
// "key=value" (a list's items joined by commas, as the store joins them) and read back by
// hostkit's reader, it gives the same section, key and value. A new file always can.
bool IniFileHolds(const ConfigEdit& edit);
const int kMaxConfigFiles = 8;

// The table images the monitor loads: before every Load or ReloadGraphics the harness defines
// the image under the exact name that the monitor will ask for, so that the reference
// controller never turns a fuzzed name into a file to open.
class TableImages {
public:
    TableImages();
    bool Ready() const { return ready_; }
    // The size and region every image gets from now on.
    void SetShape(int32_t width, int32_t height, const RECT& region);
    // SetShape from the next bytes: two 16-bit sizes, then four signed bytes of region.
    void ReadShape(FuzzInput& input);
    void Define(const char* name);
    // The name that Load passes to the image: what the store gives for "monitor"/"table".
    void DefineForLoad(hostkit::fakes::MemoryConfig& config);
    void Clear();
    int32_t LiveImages() const { return probe_.LiveImages(); }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool RegionEmpty() const { return region_.left >= region_.right || region_.top >= region_.bottom; }

private:
    ControllerProbe probe_;
    bool ready_ = false;
    int32_t width_ = 0;
    int32_t height_ = 0;
    RECT region_ = {0, 0, 0, 0};
};

// Reads `text` to its NUL (a read the sanitizer watches, which the compiler keeps).
void ReadToEnd(const char* text);

// The sizes of the object's text fields as the interface documents them (the operation table's).
using hostkit::drive::kNameField;
using hostkit::drive::kTagTextField;
using hostkit::drive::kTextField;

// The monitor's text fields and names are NUL-terminated inside their fields; every layer
// name and every scene name is a text that can be read to its end.
void CheckTextFields(IMonitorObject& monitor);

// Regions and image objects alive in the process, taken when an input starts and compared
// when it ends: every one that the input's objects made must be gone again.
class ResourceBaseline {
public:
    explicit ResourceBaseline(const TableImages& images);
    void CheckReleased() const;

private:
    const TableImages& images_;
    int regions_;
    int32_t liveImages_;
};

// The fake canvas, which reads every rectangle it is asked to redraw, so that a bad pointer is
// caught; a request without a rectangle fails the input.
class ReadingCanvas : public hostkit::fakes::FakeCanvas {
public:
    void VORN_CALL InvalidateRect(const RECT* rect) override;
};

// A scene as the harnesses follow it: its name and the layer names it lists, in order.
struct SceneModel {
    std::string name;
    std::vector<std::string> layers;
};
// The names joined by ",", as Save writes a scene.
std::string Joined(const std::vector<std::string>& names);
// The (name, joined layer names) pairs that Save writes for these scenes.
std::vector<std::pair<std::string, std::string>> SavedForm(const std::vector<SceneModel>& scenes);

// The reference host's store of `config`'s files: each written out as INI text and read by
// hostkit's reader. True when the store reads exactly as `config` does: the same sections in the
// same order, each with the same keys and values. The in-memory store can hold what no INI file
// can (line ends, NULs, blanks around a value, an empty key, sections that differ only in case);
// for such a store it is false, and hostkit's model, which reads INI files, is not asked.
bool ModelStore(hostkit::fakes::MemoryConfig& config, hostkit::ini::IniStore* store);

// After a Load from `config`: the monitor's text fields end inside their fields, there is a scene
// and every scene has a name, and the size and region are the table image's. When ModelStore
// reads `config` exactly, the monitor also holds what hostkit's model of the configuration reads
// (the title, the table name, the layers, and the scenes with every name each lists, as Save
// writes them); those scenes go to /*out*/ *scenes and the answer is true. Otherwise false.
bool CheckMatchesLoad(IMonitorObject& monitor, hostkit::fakes::MemoryConfig& config, const TableImages& images,
                      std::vector<SceneModel>* scenes);
