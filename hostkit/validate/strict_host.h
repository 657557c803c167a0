// The validator's own host objects. Each answers only the slots that the plug-in may call on it;
// every other slot of its table is a trap that ends the check with the interface and the slot
// it reached. The configuration is the shared in-memory store, with traps on its tables.
#pragma once

#include <stdint.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hostkit/fakes/memory_config.h"
#include "hostkit/fakes/recording_writer.h"
#include "hostkit/objects/host_point.h"
#include "vorn/host_interfaces.h"

namespace validate {

// The in-memory store of `fileCount` files (at least one), read as the reference host reads its
// store (hostkit/fakes/memory_config.h). Its files and itself answer only the slots that the
// plug-in may call; GetFile ends the check for an index outside the files.
class StrictStore final : public hostkit::fakes::MemoryConfig {
public:
    explicit StrictStore(size_t fileCount);
    ~StrictStore();
    StrictStore(const StrictStore&) = delete;
    StrictStore& operator=(const StrictStore&) = delete;
    IConfigFile* VORN_CALL GetFile(int32_t index) override;

private:
    std::vector<std::vector<void*>> fileTables_;
    // Each file's own table: the files belong to the base class and outlive fileTables_.
    std::vector<void**> fileOriginals_;
    std::vector<void*> table_;
};

// The recording writer, which also applies each call at once to `target` (a store's file) and
// answers only its four operations. A null text is recorded and written as "<null>".
class StrictWriter final : public hostkit::fakes::RecordingWriter {
public:
    explicit StrictWriter(hostkit::fakes::MemoryConfigFile* target);
    VBOOL VORN_CALL WriteString(const char* section, const char* key, const char* value) override;
    VBOOL VORN_CALL WriteInt(const char* section, const char* key, int32_t value) override;
    VBOOL VORN_CALL ClearSection(const char* section) override;
    VBOOL VORN_CALL Flush() override;
    // Each call so far as one line: "WriteString monitor title Harbour", "WriteInt monitor
    // layers 3", "ClearSection scenes", "Flush".
    std::vector<std::string> CallLines() const;

private:
    // Applies the call just recorded to the target.
    VBOOL ApplyLast();

    hostkit::fakes::MemoryConfigFile* target_;
    std::vector<void*> table_;
};

class StrictCanvas final : public ICanvas {
public:
    StrictCanvas();
    void VORN_CALL InvalidateRect(const RECT* rect) override;
    int redraws = 0;
    RECT last = {0, 0, 0, 0};
    // Every rectangle asked for, in order.
    std::vector<RECT> rects;
    // Runs inside each request, while the plug-in waits for it: a check reads the object back.
    std::function<void()> duringRedraw;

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
    void VORN_CALL OnPathFinished() override {
        last = "PathFinished";
        ++pathFinished;
    }
    void VORN_CALL DisposeObject() override { ++disposals; }
    VBOOL VORN_CALL OnEventG(int32_t a, int32_t b) override { return Note("G", a, b); }
    VBOOL VORN_CALL OnEventH(int32_t a, int32_t b) override { return Note("H", a, b); }
    VBOOL VORN_CALL OnEventI(int32_t a, int32_t b) override { return Note("I", a, b); }
    VBOOL VORN_CALL OnEventJ(int32_t a) override { return Note("J", a); }

    std::string last;
    int disposals = 0;
    int pathFinished = 0;
    VBOOL answer = 1;

private:
    VBOOL Note(const char* name, int32_t a);
    VBOOL Note(const char* name, int32_t a, int32_t b);
    std::vector<void*> table_;
};

// A path that stands at (70, 80) with the value 42 whatever the progress; with `followProgress`
// it puts progress p at (1000 + p, 2000 + p) with the value 3000 + p instead.
class StrictPath final : public IPathObject {
public:
    StrictPath();
    int32_t VORN_CALL GetDuration() override { return duration; }
    void VORN_CALL GetPositionAt(int32_t progress, POINT* position, int32_t* value, int32_t, int32_t) override;
    int32_t lastProgress = -2;
    int32_t duration = 1000;
    bool followProgress = false;
    // Every progress asked for, in order.
    std::vector<int32_t> progresses;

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

// Finds the path and the point that the links name ("quay" and "buoy"); the links "nowhere" and
// "reef" name nothing. Any other entry is not one the store filled (an index past the list) and
// ends the check.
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
