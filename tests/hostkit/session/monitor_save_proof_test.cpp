// The proof every save makes before it writes: a new text is accepted only when it keeps every
// line the edit did not mean to change and a fresh monitor of the plug-in, loaded from it, gives
// the state that the host's model of the original and the edits intends. Each case below is a
// text that a faulty writer (or a plug-in whose Save writes something else) could produce after
// one edit of the example, the title set to "Yard"; the proof must refuse each, naming what differs.
#include "hostkit/session/monitor_save_proof.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hostkit/model/editor.h"
#include "hostkit/model/save_proof.h"
#include "hostkit/model/scene_model.h"
#include "hostkit/objects/controller_probe.h"
#include "hostkit/objects/module_paths.h"
#include "hostkit/session/monitor_session.h"
#include "tests/support/hostkit/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using hostkit::model::EditAction;
using hostkit::model::EditKind;
using hostkit::model::Editor;
using hostkit::model::SceneEntry;

const char* const kExampleFiles[] = {"monitor.ini", "more_scenes.ini", "table.png"};
const char kStoredTitle[] = "title = %casname% Control Room";

// The text with its one occurrence of `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The line of `text` (counted from 1) on which `part` starts.
int LineOf(const std::string& text, const std::string& part) {
    const size_t at = text.find(part);
    int line = 1;
    for (size_t i = 0; i < at && i < text.size(); ++i) line += text[i] == '\n';
    return line;
}

class MonitorSaveProofTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* file : kExampleFiles)
            CopyFileTo((fs::path(hostkit::objects::ExampleFolder()) / file).string(),
                       (fs::path(folder.Path()) / file).string());
        hostkit::session::SessionOptions options;
        options.configs = {(fs::path(folder.Path()) / "monitor.ini").string(),
                           (fs::path(folder.Path()) / "more_scenes.ini").string()};
        std::string error;
        ASSERT_TRUE(session.Open(options, &error)) << error;
        ASSERT_TRUE(hostkit::model::ReadSceneModel(session.Store(), session.Monitor(), hostkit::model::NameLists::kKeep,
                                                   &scenes, &error))
            << error;
        original = session.Store().File(0).Text();
    }

    // Whether the proof of `edit` (the title set to "Yard" by default) accepts `text`, with its
    // reason. The proof destroys the session's monitor: once per case.
    bool Prove(const std::string& text, std::string* why,
               const EditAction& edit = {EditKind::kTitle, "Yard", "--title"}) {
        Editor editor(session.Monitor(), session.Store(), scenes, session.ConfigPaths());
        EXPECT_TRUE(editor.Apply(edit, why)) << *why;
        hostkit::session::MonitorSaveProof proof(session, editor.Intended());
        // Each monitor holds one image object of the controller: the session's is the one alive.
        const hostkit::objects::ControllerProbe probe;
        EXPECT_TRUE(probe.HasHooks()) << "the controller beside the test has no hooks to count image objects";
        EXPECT_EQ(probe.LiveImages(), 1);
        const bool proven = proof.Prove(session.Store().File(0), text, why);
        EXPECT_EQ(probe.LiveImages(), 0) << "the edited monitor outlived the proof";
        return proven;
    }

    TempFolder folder;
    hostkit::session::MonitorSession session;
    std::vector<SceneEntry> scenes;
    std::string original;
};

TEST_F(MonitorSaveProofTest, TheTextOfTheEditIsAccepted) {
    std::string why;
    EXPECT_TRUE(Prove(Replaced(original, kStoredTitle, "title = Yard"), &why)) << why;
}

struct FaultyText {
    const char* name;
    // Replaces the title's line as the edit means, then `from` by `to`.
    const char* from;
    const char* to;
    // What the refusal must name besides "nothing was saved"; "@" stands for the line of `from`.
    const char* names;
};

class MonitorSaveProofRefuses : public MonitorSaveProofTest, public ::testing::WithParamInterface<FaultyText> {};

TEST_P(MonitorSaveProofRefuses, AFaultyTextNamingWhatDiffers) {
    const FaultyText& fault = GetParam();
    const std::string edited = Replaced(original, kStoredTitle, "title = Yard");
    const std::string text = Replaced(edited, fault.from, fault.to);
    std::string names = fault.names;
    const size_t at = names.find('@');
    if (at != std::string::npos) names.replace(at, 1, std::to_string(LineOf(edited, fault.from)));
    std::string why;
    EXPECT_FALSE(Prove(text, &why));
    EXPECT_NE(why.find(names), std::string::npos) << why;
    EXPECT_NE(why.find("nothing was saved"), std::string::npos) << why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MonitorSaveProofRefuses,
    ::testing::Values(
        FaultyText{"AComment", "; Constants:", "; constants:", "line @ ('; Constants:"},
        FaultyText{"AnUntouchedKey", "bounds = 40,30,280,210", "bounds = 0,0,1,1",
                   "line @ ('bounds = 40,30,280,210') of [monitor] would change"},
        FaultyText{"ALineEnd", "layer3 = Labels\n", "layer3 = Labels\r\n",
                   "the line end of line @ ('layer3 = Labels')"},
        FaultyText{"AnotherSection", "x = 280", "x = 28", "line @ ('x = 280') of [point:Corner] would change"},
        FaultyText{"ADroppedLine", "Night = Track,Signals\n", "",
                   "line @ ('Night = Track,Signals') of [scenes] would be dropped"},
        FaultyText{"AnAddedLine", "[point:Corner]\n", "[point:Corner]\nz = 1\n",
                   "of [point:Corner] would be dropped or moved"},
        // The edit's own key, written so that a load reads another title.
        FaultyText{"ATitleThatReadsOtherwise", "title = Yard", "title = %casname% Yard",
                   "in a fresh monitor loaded from it, the title reads 'Acme Rail Yard' instead of 'Yard'"},
        FaultyText{"TheTitleNotWritten", "title = Yard", kStoredTitle,
                   "in a fresh monitor loaded from it, the title reads 'Acme Rail Control Room' instead of 'Yard'"}),
    [](const ::testing::TestParamInfo<FaultyText>& info) { return std::string(info.param.name); });

// An edited scene's key is the edit's to write, so only the fresh monitor can tell that it was
// written wrong: its scenes are compared in place with the model's packed lists.
TEST_F(MonitorSaveProofTest, AnEditedSceneThatReadsOtherwiseIsRefused) {
    const EditAction edit{EditKind::kAddSceneLayer, "Night=Labels", "--add-scene-layer"};
    std::string why;
    EXPECT_FALSE(Prove(original, &why, edit));
    EXPECT_NE(why.find("in a fresh monitor loaded from it, scene 'Night' does not show layer 'Labels'"),
              std::string::npos)
        << why;
}

TEST_F(MonitorSaveProofTest, TheTextOfASceneEditIsAccepted) {
    const EditAction edit{EditKind::kAddSceneLayer, "Night=Labels", "--add-scene-layer"};
    std::string why;
    EXPECT_TRUE(Prove(Replaced(original, "Night = Track,Signals", "Night = Track,Signals,Labels"), &why, edit)) << why;
}

// The fresh monitor is the reader that matters: a plug-in whose fresh monitor reads the text
// otherwise than the host's model intends is refused, and so is one that makes no monitor.
TEST_F(MonitorSaveProofTest, AFreshMonitorThatReadsAnotherStateIsRefused) {
    Editor editor(session.Monitor(), session.Store(), scenes, session.ConfigPaths());
    std::string why;
    ASSERT_TRUE(editor.Apply({EditKind::kTitle, "Yard", "--title"}, &why)) << why;
    const hostkit::model::IntendedEdit edit = editor.Intended();
    const std::string text = Replaced(original, kStoredTitle, "title = Yard");
    const auto prove = [&](const hostkit::model::FreshLoad& load) {
        hostkit::ini::IniStore saved;
        EXPECT_TRUE(saved.AddText(text, session.Store().File(0).Path(), &why)) << why;
        return hostkit::model::ProveSave(session.Store(), saved, edit, load);
    };
    const auto otherwise = [this](hostkit::ini::IniStore& store, const hostkit::model::FreshCheck& check,
                                  std::string* failure) {
        return session.LoadFresh(
            store,
            [&check](IMonitorObject& fresh) {
                fresh.SetLayerName(fresh.GetLayerCount() - 1, "Labels (as this plug-in reads it)");
                return check(fresh);
            },
            failure);
    };
    why = prove(otherwise);
    EXPECT_NE(why.find("in a fresh monitor loaded from it, the layer at index 4 reads 'Labels (as this plug-in reads "
                       "it)' instead of 'Labels'"),
              std::string::npos)
        << why;

    const auto noMonitor = [](hostkit::ini::IniStore&, const hostkit::model::FreshCheck&, std::string* failure) {
        *failure = "the plug-in made no monitor";
        return false;
    };
    EXPECT_EQ(prove(noMonitor), "the plug-in made no monitor");
    // The same text with the plug-in's own reading passes.
    const auto fresh = [this](hostkit::ini::IniStore& store, const hostkit::model::FreshCheck& check,
                              std::string* failure) { return session.LoadFresh(store, check, failure); };
    EXPECT_EQ(prove(fresh), "");
}

}  // namespace
