// The validator's own host objects: the in-memory fakes of hostkit/fakes, each with traps on its
// table. Each answers only the slots that the plug-in may call on it; every other slot of its
// table is a trap that ends the check with the interface and the slot it reached.
#pragma once

#include <stdint.h>

#include <string>
#include <utility>
#include <vector>

#include "hostkit/fakes/fake_canvas.h"
#include "hostkit/fakes/fake_handler.h"
#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/fake_path.h"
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

// The fake canvas, answering only InvalidateRect.
class StrictCanvas final : public hostkit::fakes::FakeCanvas {
public:
    StrictCanvas();

private:
    std::vector<void*> table_;
};

// The fake handler, answering only the slots that the monitor passes events on through.
class StrictHandler final : public hostkit::fakes::FakeHandler {
public:
    StrictHandler();

private:
    std::vector<void*> table_;
};

// The fake path, of a duration of 1000, standing at (70, 80) with the value 42 whatever the
// progress; after FollowProgress it puts progress p at (1000 + p, 2000 + p) with the value
// 3000 + p instead. It answers only GetDuration and GetPositionAt.
class StrictPath final : public hostkit::fakes::FakePath {
public:
    StrictPath();
    void FollowProgress();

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

// The fake owner, answering only the slots the plug-in may call, which finds the path and the
// point that the links name ("quay" and "buoy"); the links "nowhere" and "reef" name nothing.
// Any other entry is not one the store filled (an index past the list) and ends the check.
class StrictOwner final : public hostkit::fakes::FakeOwner {
public:
    StrictOwner(StrictStore* store, StrictPath* path, StrictPoint* point);
    IPathObject* VORN_CALL FindPath(const void* linkEntry) override;
    IDisplayObject* VORN_CALL FindObject(int32_t typeId, const void* linkEntry) override;

private:
    std::vector<void*> table_;
};

}  // namespace validate
