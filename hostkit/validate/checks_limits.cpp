// Level 3: the limits of the monitor's data (256 layers, 256 names in a scene, names longer than
// their fields, a report past 10240 bytes) and the round trip through a fresh configuration.
#include <string.h>

#include "hostkit/validate/checks.h"
#include "hostkit/validate/harness.h"
#include "hostkit/validate/raw_call.h"
#include "vorn/vocabulary.h"

namespace validate {

namespace {

const int32_t kMaxLayers = VORN_MAX_LAYERS;
const int32_t kMaxSceneLayers = VORN_MAX_SCENE_LAYERS;
const size_t kTextField = VORN_TEXT_CAPACITY;           // title, table name: at most 255 characters
const size_t kSceneNameField = VORN_SCENE_LAYER_BLOCK;  // a layer name a scene holds: at most 63 characters
const size_t kReportBytes = 10240;                      // the change report's buffer
// Past both limits of 256, so each loop up to it makes 44 attempts more than the table has room
// for.
const int32_t kPastTheLimit = 300;

// A monitor attached to its own host and loaded from a small configuration, which has to be
// written before Load reads it. The destructor's body kills the monitor before the members go, so
// the host is still there while the monitor dies. Copying is forbidden because two copies would
// kill the same monitor twice.
struct Loaded {
    explicit Loaded(const CheckEnv& checkEnv) : env(checkEnv), monitor(checkEnv.plugin.Create()) {
        host.Attach(monitor);
        WriteSmallConfig(&host.store.File(0), WriteTableImage(env.scratchFolder));
        Slot<VBOOL>(monitor, MonitorSlot::Load, 0);
    }
    ~Loaded() { env.plugin.killInterface(VORN_TYPE_MONITOR, monitor); }
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;

    // Held by reference and used again in the destructor, so the environment must outlive this
    // object.
    const CheckEnv& env;
    Host host;
    void* monitor;
};

// Gives "extra0", "extra1" and so on. Callers pass c_str() of the temporary, which is valid only
// until the call returns.
std::string Numbered(const char* stem, int32_t i) { return stem + std::to_string(i); }

// Save must survive whatever the monitor holds; its output is not compared here.
void SaveSomewhere(void* monitor) {
    // Declared before the writer, which keeps its address, so that it is destroyed after it.
    hostkit::fakes::MemoryConfigFile target;
    StrictWriter writer(&target);
    Slot<VBOOL>(monitor, MonitorSlot::Save, static_cast<IConfigWriter*>(&writer));
}

}  // namespace

void CheckLayerLimit(const CheckEnv& env) {
    Loaded l(env);
    Breadcrumb("FindOrAddLayer of 300 new names");
    // The answers are ignored, since what counts is the state afterwards: the layer count, the
    // names past the table, and a Save that survives.
    for (int32_t i = 0; i < kPastTheLimit; ++i)
        Slot<int32_t>(l.monitor, MonitorSlot::FindOrAddLayer, Numbered("extra", i).c_str());
    const int32_t count = Slot<int32_t>(l.monitor, MonitorSlot::GetLayerCount);
    Expect(count <= kMaxLayers, "layer count after 300 FindOrAddLayer " + Got("at most 256", std::to_string(count)));
    // Indexes 256 to 299 lie outside the table, and each must give an empty string rather than
    // null.
    for (int32_t i = kMaxLayers; i < kPastTheLimit; ++i) {
        const char* name = Slot<const char*>(l.monitor, MonitorSlot::GetLayerName, i);
        Expect(name != nullptr && name[0] == '\0',
               "GetLayerName(" + std::to_string(i) + ") past the table " + Got("\"\"", Quote(name)));
    }
    Breadcrumb("Save with a full layer table");
    SaveSomewhere(l.monitor);
}

void CheckSceneLayerLimit(const CheckEnv& env) {
    Loaded l(env);
    Breadcrumb("AddSceneLayer of 300 names to one scene");
    for (int32_t i = 0; i < kPastTheLimit; ++i)
        Slot<void>(l.monitor, MonitorSlot::AddSceneLayer, 0, Numbered("listed", i).c_str());
    // The loaded configuration has two scenes, so this one gets index 2, and the count checked at
    // the end is 3.
    Slot<void>(l.monitor, MonitorSlot::AddScene, "Wide");
    // Twice the field, so 128 characters where 63 fit. Scene 2 is thus tried with 256 names that
    // are each too long, while scene 0 was tried with too many short ones.
    const std::string longName(kSceneNameField * 2, 'w');
    for (int32_t i = 0; i < kMaxSceneLayers; ++i)
        Slot<void>(l.monitor, MonitorSlot::AddSceneLayer, 2, longName.c_str());
    Breadcrumb("Save of scenes past their limits");
    SaveSomewhere(l.monitor);
    // Asked after Save, so that neither the overfull lists nor writing them out may have disturbed
    // the number of scenes.
    Expect(Slot<int32_t>(l.monitor, MonitorSlot::GetSceneCount) == 3,
           "expected the scenes to stay 3 after the scene layer limits");
}

void CheckLongTexts(const CheckEnv& env) {
    Loaded l(env);
    // Three times the field of 256, which gives the 768 characters named in the messages.
    const std::string longText(kTextField * 3, 't');
    Breadcrumb("SetTitle and SetTable of 768 characters");
    Slot<void>(l.monitor, MonitorSlot::SetTitle, longText.c_str());
    Slot<void>(l.monitor, MonitorSlot::SetTable, longText.c_str());
    const size_t title = strlen(Slot<const char*>(l.monitor, MonitorSlot::GetTitle));
    const size_t table = strlen(Slot<const char*>(l.monitor, MonitorSlot::GetTable));
    // Strictly below the capacity, because the terminating zero needs the last place: 255
    // characters is the longest text that fits.
    Expect(title < kTextField,
           "title length after SetTitle of 768 characters " + Got("below 256", std::to_string(title)));
    Expect(table < kTextField,
           "table length after SetTable of 768 characters " + Got("below 256", std::to_string(table)));
    Breadcrumb("Load of a title whose company name makes it longer than its field");
    // One company name of 200 characters would fit the title, but the title holds the placeholder
    // twice: 200 + 5 for " and " + 200 makes 405, well past 255. The text only outgrows its field
    // during substitution, a different path from SetTitle.
    l.host.store.File(0).Set(VORN_SECTION_CONSTANTS, VORN_KEY_COMPANY_NAME, std::string(200, 'c'));
    l.host.store.File(0).Set(VORN_SECTION_MONITOR, VORN_KEY_TITLE,
                             std::string(VORN_COMPANY_PLACEHOLDER) + " and " + VORN_COMPANY_PLACEHOLDER);
    // The second Load of the same monitor, needed because the title in the file was changed after
    // the first.
    Slot<VBOOL>(l.monitor, MonitorSlot::Load, 0);
    const size_t substituted = strlen(Slot<const char*>(l.monitor, MonitorSlot::GetTitle));
    Expect(substituted < kTextField,
           "title length after substitution " + Got("below 256", std::to_string(substituted)));
    SaveSomewhere(l.monitor);
}

void CheckLargeReport(const CheckEnv& env) {
    Loaded l(env);
    const std::string longName(200, 'n');
    // The names passed in add up to more than 50000 characters, about five times the report's
    // buffer.
    for (int32_t i = 0; i < kMaxLayers; ++i)
        Slot<int32_t>(l.monitor, MonitorSlot::FindOrAddLayer, (Numbered("L", i) + longName).c_str());
    // Changes the scenes too, so that a complete report ends with the line "Scenes Altered", which
    // is looked for below.
    Slot<void>(l.monitor, MonitorSlot::AddScene, "Late");
    Breadcrumb("GetChangeReport of 256 changed layers");
    const std::string report = TakeChangeReport(l.monitor);
    // Either every line is there, or the report stops at a whole line within its 10240 bytes.
    Expect(!report.empty(), "expected a change report for 256 changed layers, got null");
    // The size is tested first, since size() - 2 would wrap around on a shorter text.
    Expect(report.size() >= 2 && report.compare(report.size() - 2, 2, "\r\n") == 0,
           "expected the report to end with a whole line, got ..." +
               Quote(report.substr(report.size() > 40 ? report.size() - 40 : 0).c_str()));
    const bool complete = report.find("Scenes Altered\r\n") != std::string::npos;
    // A report with its last line may have any length. One that was cut short must stay at 10239
    // bytes or fewer, leaving room for the terminating zero.
    Expect(complete || report.size() < kReportBytes, "report of " + std::to_string(report.size()) +
                                                         " bytes without its last line " +
                                                         Got("at most 10239", std::to_string(report.size())));
}

void CheckRoundTrip(const CheckEnv& env) {
    Loaded l(env);
    Slot<void>(l.monitor, MonitorSlot::SetTitle, "Harbour at night");
    // The name contains quotes and a comma, and is used both as a layer name and in a scene's
    // list, so it must come back unchanged from both places.
    Slot<int32_t>(l.monitor, MonitorSlot::FindOrAddLayer, "\"Quays,East\"");
    Slot<void>(l.monitor, MonitorSlot::SetLayerName, 2, "Buoys");
    Slot<void>(l.monitor, MonitorSlot::AddScene, "Late");
    Slot<void>(l.monitor, MonitorSlot::AddSceneLayer, 2, "Buoys");
    Slot<void>(l.monitor, MonitorSlot::AddSceneLayer, 2, "\"Quays,East\"");
    // Removed last, because the calls above address the new scene as index 2, and removing an
    // earlier scene first would change that index.
    Slot<void>(l.monitor, MonitorSlot::RemoveScene, 0);
    Breadcrumb("Save into a fresh configuration and Load into a fresh monitor");
    // An empty text means that the two monitors agree; otherwise it describes the difference and
    // serves as the failure message.
    const std::string difference = RoundTripDifference(env.plugin, l.monitor);
    Expect(difference.empty(), difference);
}

}  // namespace validate
