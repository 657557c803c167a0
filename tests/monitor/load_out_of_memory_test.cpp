// Load when memory runs out: this program replaces the global operator new (plain, array and
// nothrow), so that the Nth allocation of a Load fails, for every N the Load makes. Each time
// Load returns, keeps a prefix of what a full Load reads (no scene or name skipped), leaves the
// monitor usable (its getters answer, a Save writes what it holds, a Load again reads everything)
// and frees everything when it ends (the native-asan preset checks the leaks). The host's fakes
// do not count: their calls are the host's, whose allocations are not the monitor's to handle.
// The plug-in's classes are linked into this program, so the replacement reaches them in both
// builds (natively it would reach monitor.so too, which links libstdc++ dynamically; a DLL
// keeps its own runtime's).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/memory_config.h"
#include "hostkit/fakes/recording_writer.h"
#include "monitor/cmonitor_object.h"
#include "tests/support/plugin_library.h"

using hostkit::fakes::FakeOwner;

namespace {

// The allocations counted while a Load runs, outside the host's calls, and which of them fail.
struct AllocationFaults {
    bool armed = false;
    int hostCalls = 0;
    long counted = 0;
    // The 1-based allocation that fails first (0: none), and whether every later one fails too.
    long failAt = 0;
    bool failLater = false;
};
AllocationFaults faults;

bool FailNextAllocation() {
    if (!faults.armed || faults.hostCalls > 0) return false;
    ++faults.counted;
    if (faults.failAt == 0) return false;
    return faults.counted == faults.failAt || (faults.failLater && faults.counted > faults.failAt);
}

void* Allocate(size_t size) { return FailNextAllocation() ? nullptr : malloc(size > 0 ? size : 1); }

void* AllocateOrThrow(size_t size) {
    void* memory = Allocate(size);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

}  // namespace

void* operator new(size_t size) { return AllocateOrThrow(size); }
void* operator new[](size_t size) { return AllocateOrThrow(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { free(memory); }
void operator delete[](void* memory) noexcept { free(memory); }
void operator delete(void* memory, size_t) noexcept { free(memory); }
void operator delete[](void* memory, size_t) noexcept { free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { free(memory); }

namespace {

// Marks a call into the host: what it allocates is not counted.
class HostCall {
public:
    HostCall() { ++faults.hostCalls; }
    ~HostCall() { --faults.hostCalls; }
    HostCall(const HostCall&) = delete;
    HostCall& operator=(const HostCall&) = delete;
};

// The in-memory configuration file, each of its calls marked as the host's.
class HostFile final : public hostkit::fakes::MemoryConfigFile {
public:
    static std::unique_ptr<MemoryConfigFile> Make() { return std::make_unique<HostFile>(); }

    VBOOL VORN_CALL ReadList(char** items, const char* section, const char* key, int32_t* count,
                             int32_t* itemSize) override {
        HostCall call;
        return MemoryConfigFile::ReadList(items, section, key, count, itemSize);
    }
    VBOOL VORN_CALL EnumKey(const char* section, int32_t index, char* buffer, int32_t size, void* reserved,
                            int32_t reservedValue) override {
        HostCall call;
        return MemoryConfigFile::EnumKey(section, index, buffer, size, reserved, reservedValue);
    }
};

// The in-memory configuration of HostFile files, each of its calls marked as the host's.
class HostConfig final : public hostkit::fakes::MemoryConfig {
public:
    HostConfig() : MemoryConfig(&HostFile::Make) {}

    IConfigFile* VORN_CALL GetFile(int32_t index) override {
        HostCall call;
        return MemoryConfig::GetFile(index);
    }
    VBOOL VORN_CALL GetString(const char* section, const char* key, char* buffer, int32_t size) override {
        HostCall call;
        return MemoryConfig::GetString(section, key, buffer, size);
    }
    int32_t VORN_CALL GetInt(const char* section, const char* key, int32_t defaultValue) override {
        HostCall call;
        return MemoryConfig::GetInt(section, key, defaultValue);
    }
    VBOOL VORN_CALL ReadList(char** items, const char* section, const char* key, int32_t* count,
                             int32_t* itemSize) override {
        HostCall call;
        return MemoryConfig::ReadList(items, section, key, count, itemSize);
    }
    int32_t VORN_CALL LookupInt(const char* section, const char* key, int32_t defaultValue) override {
        HostCall call;
        return MemoryConfig::LookupInt(section, key, defaultValue);
    }
    VBOOL VORN_CALL LookupString(const char* section, const char* key, char* buffer, int32_t size) override {
        HostCall call;
        return MemoryConfig::LookupString(section, key, buffer, size);
    }
    int32_t VORN_CALL GetFileCount() override {
        HostCall call;
        return MemoryConfig::GetFileCount();
    }
    VBOOL VORN_CALL GetRect(const char* section, const char* key, RECT* rect) override {
        HostCall call;
        return MemoryConfig::GetRect(section, key, rect);
    }
};

class HostOwner final : public FakeOwner {
public:
    explicit HostOwner(IConfigStore* store) : FakeOwner(store) {}
    void VORN_CALL SetExtent(int32_t width, int32_t height) override {
        HostCall call;
        FakeOwner::SetExtent(width, height);
    }
    IConfigStore* VORN_CALL GetConfigStore() override {
        HostCall call;
        return FakeOwner::GetConfigStore();
    }
    IPathObject* VORN_CALL FindPath(const void* linkEntry) override {
        HostCall call;
        return FakeOwner::FindPath(linkEntry);
    }
    IDisplayObject* VORN_CALL FindObject(int32_t typeId, const void* linkEntry) override {
        HostCall call;
        return FakeOwner::FindObject(typeId, linkEntry);
    }
};

// What the monitor holds, as its getters and a Save give it.
struct Held {
    std::string title;
    std::vector<std::string> layers;
    std::vector<std::pair<std::string, std::string>> scenes;  // name, the names Save joins
};

Held HeldBy(CMonitorObject& monitor) {
    Held held;
    held.title = monitor.GetTitle();
    for (int32_t i = 0; i < monitor.GetLayerCount(); ++i) held.layers.push_back(monitor.GetLayerName(i));
    for (int32_t s = 0; s < monitor.GetSceneCount(); ++s) {
        EXPECT_NE(monitor.GetSceneName(s), nullptr);
        for (int32_t l = 0; l < monitor.GetLayerCount(); ++l) monitor.SceneHasLayer(s, l);
    }
    hostkit::fakes::RecordingWriter writer;
    monitor.Save(&writer);
    held.scenes = writer.Written("scenes");
    return held;
}

bool StartsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

// What a Load stopped by a failed allocation may hold: the full Load's layers and scenes up to
// some point, the last scene's names up to some point; once a layer is read, every scene.
void ExpectPrefixOf(const Held& full, const Held& partial, bool firstSceneIsAll) {
    ASSERT_LE(partial.layers.size(), full.layers.size());
    for (size_t i = 0; i < partial.layers.size(); ++i) EXPECT_EQ(partial.layers[i], full.layers[i]) << i;
    ASSERT_LE(partial.scenes.size(), full.scenes.size());
    if (!partial.layers.empty()) {
        EXPECT_EQ(partial.scenes.size(), full.scenes.size());
    }
    for (size_t s = 0; s < partial.scenes.size(); ++s) {
        EXPECT_EQ(partial.scenes[s].first, full.scenes[s].first) << s;
        const bool growing = s + 1 == partial.scenes.size() || (s == 0 && firstSceneIsAll);
        if (growing) {
            EXPECT_TRUE(StartsWith(full.scenes[s].second, partial.scenes[s].second))
                << "scene " << s << ": '" << partial.scenes[s].second << "' is not the start of '"
                << full.scenes[s].second << "'";
        } else {
            EXPECT_EQ(partial.scenes[s].second, full.scenes[s].second) << s;
        }
    }
}

// Forty names, past the first chunk of a scene's blocks, so that the scene's blocks and key
// table grow while it loads.
std::string ManyNames() {
    std::string names = "North";
    for (int i = 0; i < 40; ++i) names += ",Name " + std::to_string(i);
    return names;
}

struct OutOfMemoryCase {
    const char* name;
    // The [scenes] keys of the first file and of a second one ("" for none).
    std::vector<std::pair<std::string, std::string>> scenes;
    std::vector<std::pair<std::string, std::string>> laterScenes;
    bool firstSceneIsAll;
};

void Configure(HostConfig& config, const OutOfMemoryCase& c) {
    config.File().Set("constants", "CompanyName", "Acme Rail");
    config.File().Set("monitor", "title", "%casname% Control Room");
    config.File().Set("monitor", "table", "absent.png");
    config.File().Set("monitor", "layers", "3");
    config.File().Set("monitor", "layer1", "North,South");
    config.File().Set("monitor", "layer2", "East");
    config.File().Set("monitor", "layer3", "West,\"Up,Down\"");
    for (const auto& scene : c.scenes) config.File().Set("scenes", scene.first, scene.second);
    if (c.laterScenes.empty()) return;
    hostkit::fakes::MemoryConfigFile& later = config.AddFile();
    for (const auto& scene : c.laterScenes) later.Set("scenes", scene.first, scene.second);
}

// A Load with the allocations counted from the start, failing as `faults` says.
void CountedLoad(CMonitorObject& monitor, long failAt, bool failLater) {
    faults.counted = 0;
    faults.failAt = failAt;
    faults.failLater = failLater;
    faults.armed = true;
    VBOOL loaded = 0;
    EXPECT_NO_THROW(loaded = monitor.Load(0));
    faults.armed = false;
    EXPECT_EQ(loaded, 1);
}

class LoadOutOfMemory : public ::testing::TestWithParam<OutOfMemoryCase> {};

TEST_P(LoadOutOfMemory, StopsCleanlyAtEveryAllocation) {
    const OutOfMemoryCase& c = GetParam();
    ControllerProbe probe;
    HostConfig config;
    Configure(config, c);
    HostOwner owner(&config);

    Held full;
    long allocations = 0;
    {
        CMonitorObject monitor;
        monitor.SetOwner(&owner);
        CountedLoad(monitor, 0, false);
        allocations = faults.counted;
        full = HeldBy(monitor);
    }
    ASSERT_GT(allocations, 0) << "the replaced operator new saw no allocation of Load";
    ASSERT_FALSE(full.layers.empty());
    ASSERT_FALSE(full.scenes.empty());
    for (bool failLater : {false, true}) {
        for (long failAt = 1; failAt <= allocations; ++failAt) {
            SCOPED_TRACE((failLater ? "allocations failing from " : "allocation failing: ") + std::to_string(failAt) +
                         " of " + std::to_string(allocations));
            CMonitorObject monitor;
            monitor.SetOwner(&owner);
            CountedLoad(monitor, failAt, failLater);
            ExpectPrefixOf(full, HeldBy(monitor), c.firstSceneIsAll);
            CountedLoad(monitor, 0, false);
            const Held again = HeldBy(monitor);
            EXPECT_EQ(again.title, full.title);
            EXPECT_EQ(again.layers, full.layers);
            EXPECT_EQ(again.scenes, full.scenes);
            if (HasFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadOutOfMemory,
    ::testing::Values(
        OutOfMemoryCase{"ScenesOfTwoFiles",
                        {{"Day", "North,East"}, {"Long", ManyNames()}, {"Empty", ""}, {"Night", "South,West,Extra"}},
                        {{"Late", "North,\"Up,Down\""}},
                        false},
        OutOfMemoryCase{"ConfiguredAll", {{"All", "East"}, {"Day", "North"}}, {}, true},
        OutOfMemoryCase{"DefaultAll", {}, {}, true}),
    [](const ::testing::TestParamInfo<OutOfMemoryCase>& info) { return std::string(info.param.name); });

}  // namespace
