// Reads any bytes as the reference host's INI configuration files and saves them through its
// writer with the monitor's own Save. For every input the reader accepts:
//   - the file's layout gives its bytes back;
//   - a save of what the monitor loaded, with no change, writes exactly the first file's bytes;
//   - after an edit (a new title, a new scene, and with flag bit 1 a new layer), what the writer
//     would write (when it does not refuse) passes the proof every save makes before it writes
//     (model::ProveSave): the bytes the edit did not mean to change are the original's, and a
//     fresh monitor gives the state that the host's model of the original and the edits intends
//     (so the model must read as the monitor does). It also loads into a monitor with
//     the edited title and layers, as many scenes, and every scene whose list can be written as
//     the edited one has it;
//   - the reader's warnings and errors name the file, as do the lines a Windows host reads
//     otherwise (ProfileDifferences).
// Nothing is written to disk: the writer's pending text is what a save would write.
//
// Input: one byte of flags (bit 0: the text holds two files, split at the first 0xFE byte; bit 1:
// the edit adds a layer), then the text.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fuzz/monitor_harness.h"
#include "hostkit/fakes/fake_owner.h"
#include "hostkit/fakes/monitor_snapshot.h"
#include "hostkit/ini/config_values.h"
#include "hostkit/ini/ini_file.h"
#include "hostkit/ini/ini_store.h"
#include "hostkit/ini/profile_differences.h"
#include "hostkit/model/monitor_reading.h"
#include "hostkit/model/save_proof.h"
#include "hostkit/model/scene_model.h"
#include "hostkit/objects/ini_writer.h"
#include "vorn/vocabulary.h"

using hostkit::fakes::FakeOwner;

namespace {

const uint8_t kTwoFilesFlag = 1;
const char kFileSplit = '\xFE';
const char kFirstPath[] = "first.ini";
const char kSecondPath[] = "second.ini";
const char kFuzzedTitle[] = "Fuzzed title";
const char kFuzzedScene[] = "Fuzzed scene";
const char kFuzzedLayer[] = "Fuzzed layer";
const uint8_t kAddLayerFlag = 2;

// A monitor loaded from `store` with the table image defined under the name it asks for.
class StoreMonitor {
public:
    StoreMonitor(hostkit::ini::IniStore& store, TableImages& images) : owner_(&store) {
        std::string table;
        store.Lookup(VORN_SECTION_MONITOR, VORN_KEY_TABLE, &table);
        images.Define(table.substr(0, 255).c_str());
        monitor_.reset(new CMonitorObject);
        monitor_->SetOwner(&owner_);
        Check(monitor_->Load(0) == 1, "Load did not return true");
    }
    IMonitorObject& operator*() { return *monitor_; }
    IMonitorObject* operator->() { return monitor_.get(); }

private:
    FakeOwner owner_;
    std::unique_ptr<CMonitorObject> monitor_;
};

// The text the writer would save for the monitor's Save.
bool PendingSave(hostkit::ini::IniStore& store, IMonitorObject& monitor, std::string* text, std::string* error) {
    // A folder that does not exist: should Flush go further than the checks, nothing is written.
    hostkit::objects::IniWriter writer(store, "/nonexistent-ini-fuzzer-folder/first.ini");
    monitor.Save(&writer);
    Check(writer.Flushed(), "the monitor's Save did not flush");
    return writer.ComposeText(text, error);
}

// A store of `texts`, the first replaced by `first`.
bool StoreOf(const std::vector<std::string>& texts, const std::string& first, hostkit::ini::IniStore* store) {
    std::string error;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!store->AddText(i == 0 ? first : texts[i], i == 0 ? kFirstPath : kSecondPath, &error)) return false;
    }
    return true;
}

// A name no scene of the monitor has.
std::string NewSceneName(IMonitorObject& monitor) {
    for (int suffix = 0;; ++suffix) {
        const std::string name = std::string(kFuzzedScene) + " " + std::to_string(suffix);
        bool used = false;
        for (int32_t i = 0; i < monitor.GetSceneCount() && !used; ++i) {
            used = strcmp(monitor.GetSceneName(i), name.c_str()) == 0;
        }
        if (!used) return name;
    }
}

// Whether a scene's joined layer names read back as the same names: no double quote, no empty
// name. (The monitor joins names without quoting, so other lists change on every rewrite,
// whatever the writer does.)
bool ReadsBack(const SceneSnapshot& scene) {
    const std::string& joined = scene.layers;
    return !joined.empty() && joined.find('"') == std::string::npos && joined.find(",,") == std::string::npos &&
           joined.front() != ',' && joined.back() != ',';
}

std::string Described(const SceneSnapshot& scene) { return scene.name + "=" + scene.layers + "/" + scene.shows; }

// Loads a fresh monitor from the store for the save's proof and checks it.
bool LoadFresh(TableImages& images, hostkit::ini::IniStore& store, const hostkit::model::FreshCheck& check,
               std::string* why) {
    StoreMonitor fresh(store, images);
    *why = check(*fresh);
    return why->empty();
}

void CheckEditedSave(const std::vector<std::string>& texts, bool addLayer, TableImages& images) {
    hostkit::ini::IniStore store;
    Check(StoreOf(texts, texts[0], &store), "the texts no longer read");
    StoreMonitor monitor(store, images);
    std::vector<hostkit::model::SceneEntry> scenes;
    std::string error;
    Check(hostkit::model::ReadSceneModel(store, *monitor, hostkit::model::NameLists::kKeep, &scenes, &error),
          "the scene model disagrees with the loaded monitor");
    hostkit::model::IntendedEdit edit;
    edit.before = hostkit::model::ReadMonitorSettings(store);
    edit.after = edit.before;
    edit.scenes = &scenes;
    // The edits, and what they mean for the model: a new layer also goes into a first scene "All"
    // that has room for it.
    monitor->SetTitle(kFuzzedTitle);
    edit.after.title = hostkit::model::MonitorText(kFuzzedTitle);
    if (addLayer) {
        const int32_t count = monitor->GetLayerCount();
        if (monitor->FindOrAddLayer(kFuzzedLayer) == count) {
            edit.after.layers.push_back(kFuzzedLayer);
            if (hostkit::model::IsAllScene(scenes.front().name) &&
                scenes.front().names.size() < hostkit::model::kMonitorMaxSceneNames) {
                scenes.front().names.push_back(kFuzzedLayer);
                edit.touchedScenes.insert(hostkit::ini::IniName(scenes.front().name));
            }
        }
    }
    const std::string sceneName = NewSceneName(*monitor);
    monitor->AddScene(sceneName.c_str());
    scenes.push_back(hostkit::model::SceneEntry{sceneName, {}, 0, {}});
    edit.touchedScenes.insert(hostkit::ini::IniName(sceneName));
    const MonitorSnapshot edited = TakeSnapshot(*monitor);
    std::string saved;
    if (!PendingSave(store, *monitor, &saved, &error)) {
        Check(error.find("cannot save 'first.ini': ") == 0, "a refused save does not name the file");
        return;
    }
    // What the writer would save passes the proof every save makes: the untouched bytes are the
    // original's, and a fresh monitor gives the state the model intends.
    hostkit::ini::IniStore proven;
    Check(proven.AddText(saved, kFirstPath, &error), "what the writer would save does not parse");
    const std::string why =
        hostkit::model::ProveSave(store, proven, edit,
                                  [&images](hostkit::ini::IniStore& from, const hostkit::model::FreshCheck& check,
                                            std::string* failure) { return LoadFresh(images, from, check, failure); });
    // The one save that the proof may refuse: a scene whose list the monitor writes so that it
    // cannot read back (an empty name, a double quote), which no writer can keep.
    bool unwritable = false;
    for (const SceneSnapshot& scene : edited.scenes) unwritable = unwritable || !ReadsBack(scene);
    if (!why.empty() && !unwritable) fprintf(stderr, "ini_fuzzer: %s\n", why.c_str());
    Check(why.empty() || unwritable, "what the writer would save fails the save's check");
    if (!why.empty()) return;
    hostkit::ini::IniStore reread;
    Check(StoreOf(texts, saved, &reread), "what the writer would save does not read back");
    const MonitorSnapshot reloaded = TakeSnapshot(*StoreMonitor(reread, images));
    Check(reloaded.title == edited.title && reloaded.table == edited.table, "a save changed the title or table");
    Check(reloaded.layers == edited.layers, "a save changed the layers");
    Check(reloaded.scenes.size() == edited.scenes.size(), "a save changed the number of scenes");
    // With two files the new scene comes before the later file's scenes, which stay there.
    std::multiset<std::string> found;
    for (const SceneSnapshot& scene : reloaded.scenes) found.insert(Described(scene));
    for (size_t i = 0; i < edited.scenes.size(); ++i) {
        if (!ReadsBack(edited.scenes[i])) continue;
        if (texts.size() == 1) {
            Check(reloaded.scenes[i] == edited.scenes[i], "a save changed a scene");
            continue;
        }
        auto at = found.find(Described(edited.scenes[i]));
        Check(at != found.end(), "a save of two files changed a scene");
        found.erase(at);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TableImages* images = new TableImages();
    Check(images->Ready(), "the reference controller did not load");
    if (size == 0) return 0;
    const uint8_t flags = data[0];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string> texts = {text};
    const size_t split = text.find(kFileSplit);
    if ((flags & kTwoFilesFlag) && split != std::string::npos) texts = {text.substr(0, split), text.substr(split + 1)};

    for (size_t i = 0; i < texts.size(); ++i) {
        hostkit::ini::IniFile file;
        std::string error;
        const std::string path = i == 0 ? kFirstPath : kSecondPath;
        if (!file.Parse(texts[i], path, &error)) {
            Check(error.find("'" + path + "' is not an INI file") == 0, "a refusal does not name the file");
            return 0;
        }
        Check(hostkit::ini::IniText(file.Layout()) == texts[i], "the layout does not give the file's bytes back");
        for (const std::string& warning : file.Warnings()) {
            Check(warning.find("'" + path + "' line ") == 0, "a warning does not name the file and line");
        }
        for (const std::string& difference : hostkit::ini::ProfileDifferences(file)) {
            Check(difference.find("'" + path + "' line ") == 0, "a profile difference does not name the file and line");
        }
    }

    images->Clear();
    images->SetShape(8, 8, RECT{0, 0, 8, 8});
    {
        hostkit::ini::IniStore store;
        Check(StoreOf(texts, texts[0], &store), "the texts no longer read");
        store.Warnings();
        hostkit::model::MonitorWarnings(store);
        StoreMonitor monitor(store, *images);
        std::string saved;
        std::string error;
        const bool accepted = PendingSave(store, *monitor, &saved, &error);
        if (!accepted) fprintf(stderr, "ini_fuzzer: %s\n", error.c_str());
        Check(accepted, "a save with no change was refused");
        Check(saved == texts[0], "a save with no change does not give the file's bytes");
    }
    CheckEditedSave(texts, (flags & kAddLayerFlag) != 0, *images);
    return 0;
}
