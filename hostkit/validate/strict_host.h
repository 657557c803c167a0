// The validator's own host objects. Each answers only the slots that the plug-in may call on it;
// every other slot of its table is a trap that ends the check with the interface and the slot
// it reached. The configuration lives in memory, in files of ordered sections.
#pragma once

#include <stdint.h>

#include <string>
#include <utility>
#include <vector>

#include "hostkit/objects/host_point.h"
#include "vorn/host_interfaces.h"

namespace validate {

// One configuration file: sections of key = value entries in the order written. Names match
// without regard to ASCII case; a key written twice in a section is kept twice.
struct ConfigFileData {
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    std::vector<Section> sections;

    Section* Find(const std::string& section);
    const std::string* Value(const std::string& section, const std::string& key) const;
    // Replaces the first entry of the key, or appends one.
    void Set(const std::string& section, const std::string& key, const std::string& value);
    void Append(const std::string& section, const std::string& key, const std::string& value);
};

class StrictFile final : public IConfigFile {
public:
    explicit StrictFile(ConfigFileData* data);
    VBOOL VORN_CALL ReadList(char** items, const char* section, const char* key, int32_t* count,
                             int32_t* itemSize) override;
    VBOOL VORN_CALL EnumKey(const char* section, int32_t index, char* buffer, int32_t size, void* reserved,
                            int32_t reservedValue) override;
    ConfigFileData* data;
    std::vector<void*> table;
};

// GetString and GetInt read the first file; LookupString, LookupInt, ReadList and GetRect take
// the first file that holds the key.
class StrictStore final : public IConfigStore {
public:
    explicit StrictStore(size_t fileCount);
    ~StrictStore();
    StrictStore(const StrictStore&) = delete;
    StrictStore& operator=(const StrictStore&) = delete;
    IConfigFile* VORN_CALL GetFile(int32_t index) override;
    VBOOL VORN_CALL GetString(const char* section, const char* key, char* buffer, int32_t size) override;
    int32_t VORN_CALL GetInt(const char* section, const char* key, int32_t defaultValue) override;
    VBOOL VORN_CALL ReadList(char** items, const char* section, const char* key, int32_t* count,
                             int32_t* itemSize) override;
    int32_t VORN_CALL LookupInt(const char* section, const char* key, int32_t defaultValue) override;
    VBOOL VORN_CALL LookupString(const char* section, const char* key, char* buffer, int32_t size) override;
    int32_t VORN_CALL GetFileCount() override;
    VBOOL VORN_CALL GetRect(const char* section, const char* key, RECT* rect) override;

    ConfigFileData& File(size_t index) { return *data_[index]; }

private:
    const std::string* Lookup(const char* section, const char* key) const;

    std::vector<ConfigFileData*> data_;
    std::vector<StrictFile*> files_;
    std::vector<void*> table_;
};

// Writes into the first file of a store and records each call as one line ("WriteString
// monitor title ...", "ClearSection scenes", "Flush").
class StrictWriter final : public IConfigWriter {
public:
    explicit StrictWriter(ConfigFileData* target);
    VBOOL VORN_CALL WriteString(const char* section, const char* key, const char* value) override;
    VBOOL VORN_CALL WriteInt(const char* section, const char* key, int32_t value) override;
    VBOOL VORN_CALL ClearSection(const char* section) override;
    VBOOL VORN_CALL Flush() override;
    std::vector<std::string> calls;

private:
    ConfigFileData* target_;
    std::vector<void*> table_;
};

class StrictCanvas final : public ICanvas {
public:
    StrictCanvas();
    void VORN_CALL InvalidateRect(const RECT* rect) override;
    int redraws = 0;
    RECT last = {0, 0, 0, 0};

private:
    std::vector<void*> table_;
};

// Records the last event it was given ("A 1 2 3") and answers `answer`.
class StrictHandler final : public IObjectHandler {
public:
    StrictHandler();
    VBOOL VORN_CALL OnEventD(int32_t a, int32_t b) override { return Note("D", a, b); }
    VBOOL VORN_CALL OnEventE(int32_t a, int32_t b) override { return Note("E", a, b); }
    VBOOL VORN_CALL OnEventF(int32_t a, int32_t b) override { return Note("F", a, b); }
    VBOOL VORN_CALL OnEventA(int32_t a, int32_t b, int32_t c) override;
    VBOOL VORN_CALL OnTick(int32_t elapsed) override { return Note("Tick", elapsed); }
    VBOOL VORN_CALL OnEventB(int32_t a, int32_t b) override { return Note("B", a, b); }
    VBOOL VORN_CALL OnEventC(int32_t a) override { return Note("C", a); }
    void VORN_CALL OnPathFinished() override { last = "PathFinished"; }
    void VORN_CALL DisposeObject() override { ++disposals; }
    VBOOL VORN_CALL OnEventG(int32_t a, int32_t b) override { return Note("G", a, b); }
    VBOOL VORN_CALL OnEventH(int32_t a, int32_t b) override { return Note("H", a, b); }
    VBOOL VORN_CALL OnEventI(int32_t a, int32_t b) override { return Note("I", a, b); }
    VBOOL VORN_CALL OnEventJ(int32_t a) override { return Note("J", a); }

    std::string last;
    int disposals = 0;
    VBOOL answer = 1;

private:
    VBOOL Note(const char* name, int32_t a);
    VBOOL Note(const char* name, int32_t a, int32_t b);
    std::vector<void*> table_;
};

// A path that stands at (70, 80) with the value 42 whatever the progress.
class StrictPath final : public IPathObject {
public:
    StrictPath();
    int32_t VORN_CALL GetDuration() override { return 1000; }
    void VORN_CALL GetPositionAt(int32_t progress, POINT* position, int32_t* value, int32_t, int32_t) override;
    int32_t lastProgress = -2;

private:
    std::vector<void*> table_;
};

// A host point object (type 6): the reference host's, of which the plug-in may read only GetX
// and GetY.
class StrictPoint {
public:
    StrictPoint(int32_t x, int32_t y);
    IDisplayObject* Object() { return &point_; }

private:
    // Declared first, so that it outlives the point, whose destruction still reads it.
    std::vector<void*> table_;
    hostkit::objects::HostPoint point_;
};

// Finds the path and the point that the links name ("quay" and "buoy").
class StrictOwner final : public IObjectOwner {
public:
    StrictOwner(StrictStore* store, StrictPath* path, StrictPoint* point);
    void VORN_CALL SetExtent(int32_t width, int32_t height) override;
    IConfigStore* VORN_CALL GetConfigStore() override { return store_; }
    IPathObject* VORN_CALL FindPath(const void* linkEntry) override;
    IDisplayObject* VORN_CALL FindObject(int32_t typeId, const void* linkEntry) override;
    int32_t extentWidth = -1;
    int32_t extentHeight = -1;

private:
    StrictStore* store_;
    StrictPath* path_;
    StrictPoint* point_;
    std::vector<void*> table_;
};

}  // namespace validate
