// The edit rules on a small configuration loaded into the plug-in's monitor: each case is a list
// of edits, every one but the last accepted; the last is either accepted, with the monitor and the
// scene model it leaves, or refused with its exact message, leaving both as they were. The second
// file holds a scene, which a save does not write, so every edit that would change it is refused.
#include "hostkit/model/editor.h"

#include <gtest/gtest.h>
#include <string.h>

#include <ostream>
#include <string>
#include <vector>

#include "hostkit/model/monitor_reading.h"
#include "hostkit/model/name_rules.h"
#include "hostkit/model/save_proof.h"
#include "hostkit/model/scene_model.h"
#include "hostkit/session/monitor_session.h"
#include "tests/support/hostkit/temp_folder.h"

namespace {

using hostkit::model::EditAction;
using hostkit::model::EditKind;
using hostkit::model::Editor;
using hostkit::model::SceneEntry;

// Two layer keys give three layers: the bare comma in layer1 separates Track from Signals, while
// the double quotes keep "Platforms,North" one name. All lists only Track here, yet the loaded
// state shows it with every layer.
const char kFirstFile[] =
    "[monitor]\n"
    "title = Yard\n"
    "layers = 2\n"
    "layer1 = Track,Signals\n"
    "layer2 = \"Platforms,North\"\n"
    "[scenes]\n"
    "All = Track\n"
    "Night = Track,Signals\n";
// Evening lists Track and nothing else. Edits that touch Track in every scene are therefore
// refused, while the same edits on Signals leave this file's scene alone and are accepted.
const char kLaterFile[] =
    "[scenes]\n"
    "Evening = Track\n";

// The state of the configuration as loaded, in the form Describe() gives.
const char kLoadedMonitor[] =
    "title 'Yard' table '' layers Track|Signals|\"Platforms,North\" "
    "scenes All[Track,Signals,\"Platforms,North\"] Night[Track,Signals] Evening[Track]";
// The number after @ is the position of the scene's file in the session's configs: 0 for the first
// file, 1 for the later one. Edits of an @1 scene are the refused ones.
const char kLoadedScenes[] = "All@0[Track,Signals,\"Platforms,North\"] Night@0[Track,Signals] Evening@1[Track]";

// The refusal of a change to the later file's scene; kLaterFileName stands for its path.
const char kLaterFileName[] = "LATER";
// The real path is known only once the test has its folder, so the table holds this placeholder
// and the test puts the path in before it compares. Like the two strings below, this has to be
// defined above kCases: objects of one source file are initialized in the order of their
// definitions, and kCases copies them.
const std::string kLaterScene =
    std::string("scene 'Evening' comes from ") + kLaterFileName + ", which a save does not write; change it there";

// One character past what a scene holds: 64 characters against the 63 that the refusal names.
const std::string kLongLayer(hostkit::model::kMaxLayerNameLength + 1, 'L');
// One character past the title limit: 256 against the 255 that are kept.
const std::string kLongTitle(256, 'T');

// The table fills the fields by position, so a new field belongs at the end with a default, as
// `first` has, or every row has to change. `edits` needs at least one entry, because the test
// takes the last one with back().
struct EditCase {
    const char* name;
    std::vector<EditAction> edits;
    // Empty when the last edit is accepted.
    std::string error;
    // The monitor and the scene model after an accepted last edit (Describe's form).
    std::string monitor;
    // A refused case leaves this and `monitor` empty. The test does not read them then, but
    // compares with the state just before the last edit.
    std::string scenes;
    // The first configuration file.
    std::string first = kFirstFile;
};

// A case prints as its name: GoogleTest would print its bytes, padding that no one wrote included.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

// A configuration whose second layer is longer than a scene holds.
std::string LongLayerFile() {
    // The monitor itself loads the long layer; only listing it in a scene is refused. That is why
    // the case adds it to Night instead of adding the layer.
    return "[monitor]\nlayers = 2\nlayer1 = Track\nlayer2 = " + kLongLayer + "\n[scenes]\nNight = Track\n";
}

// A configuration of as many layers as the monitor holds, L1 to L256, with a scene Night that lists
// all but the last and then `more`.
std::string FullFile(const std::string& more) {
    // The count comes from the limit's constant, but the refusals in kCases spell out 256, so a
    // changed limit means changing those texts too.
    std::string text = "[monitor]\nlayers = " + std::to_string(hostkit::model::kMonitorMaxLayers) + "\n";
    std::string night;
    for (size_t i = 1; i <= hostkit::model::kMonitorMaxLayers; ++i) {
        const std::string name = "L" + std::to_string(i);
        text += "layer" + std::to_string(i) + " = " + name + "\n";
        // Stops one short, so that L256 is a layer Night does not list. Night then has 255 names,
        // and ",Ghost" as `more` makes it 256 without naming a layer: adding L256 is refused for
        // the number of names, not as already listed.
        if (i < hostkit::model::kMonitorMaxLayers) night += (night.empty() ? "" : ",") + name;
    }
    return text + "[scenes]\nNight = " + night + more + "\n";
}

// A comma is written only once the text holds something, so the first name must not be empty or
// its place would vanish from the result.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
    return text;
}

// The monitor's title, table, layers and each scene with the layers it shows.
std::string DescribeMonitor(IMonitorObject& monitor) {
    // Reads the state anew from the monitor at each call, so calls before and after an edit can be
    // compared as plain strings.
    const hostkit::model::MonitorState state = hostkit::model::ReadMonitorState(monitor);
    std::string text = "title '" + state.title + "' table '" + state.table + "' layers ";
    for (size_t i = 0; i < state.layers.size(); ++i) text += (i ? "|" : "") + state.layers[i];
    text += " scenes";
    for (const hostkit::model::SceneState& scene : state.scenes) {
        std::vector<std::string> shown;
        for (size_t i = 0; i < scene.layers.size(); ++i) {
            // The flags run parallel to state.layers. With Track, Signals and "Platforms,North"
            // loaded, a scene that shows the first two gives Night[Track,Signals]. The names come
            // out in layer order, whatever order the scene lists them in.
            if (scene.layers[i]) shown.push_back(state.layers[i]);
        }
        text += " " + scene.name + "[" + Joined(shown) + "]";
    }
    return text;
}

// Each scene of the model with the file it came from and the names it lists.
std::string DescribeScenes(const std::vector<SceneEntry>& scenes) {
    std::string text;
    for (const SceneEntry& scene : scenes) {
        std::vector<std::string> names;
        // Names are copied into strings because Joined takes strings, and a string is made from a
        // string_view only explicitly, which emplace_back does.
        for (std::string_view name : scene.names) names.emplace_back(name);
        // Prints the model's own list in its own order, where DescribeMonitor prints what the
        // monitor shows. Checking both catches an edit that reached only one of them.
        text += (text.empty() ? "" : " ") + scene.name + "@" + std::to_string(scene.file) + "[" + Joined(names) + "]";
    }
    return text;
}

// EditAction takes the argument before the option, the reverse of the parameters here. Both are
// strings, so a swap would compile and show only in the messages, which begin with the option.
EditAction Edit(EditKind kind, const std::string& option, const std::string& argument) {
    return EditAction{kind, argument, option};
}
EditAction Title(const std::string& text) { return Edit(EditKind::kTitle, "--title", text); }
EditAction AddLayer(const std::string& name) { return Edit(EditKind::kAddLayer, "--add-layer", name); }
// The pair is old=new. The old name matches without regard to case, as "signals=Lights" shows in
// the cases.
EditAction RenameLayer(const std::string& pair) { return Edit(EditKind::kRenameLayer, "--rename-layer", pair); }
EditAction RemoveLayer(const std::string& name) { return Edit(EditKind::kRemoveLayer, "--remove-layer", name); }
EditAction AddScene(const std::string& name) { return Edit(EditKind::kAddScene, "--add-scene", name); }
EditAction RenameScene(const std::string& pair) { return Edit(EditKind::kRenameScene, "--rename-scene", pair); }
EditAction RemoveScene(const std::string& name) { return Edit(EditKind::kRemoveScene, "--remove-scene", name); }
EditAction ClearScene(const std::string& name) { return Edit(EditKind::kClearScene, "--clear-scene", name); }
// The pair is scene=layer. The layer may be given without its double quotes, so
// "Night=Platforms,North" finds "Platforms,North" as long as only one layer matches that way.
EditAction AddSceneLayer(const std::string& pair) { return Edit(EditKind::kAddSceneLayer, "--add-scene-layer", pair); }
EditAction RemoveSceneLayer(const std::string& pair) {
    return Edit(EditKind::kRemoveSceneLayer, "--remove-scene-layer", pair);
}

// Where a case has several edits, the earlier ones set up the last.
// SeveralLayersWithoutDoubleQuotes first adds a layer quoted in another place, so that two layers
// read Platforms,North once the quotes are gone. AddRenameAndClearAScene shows that a new scene
// goes to the end, after Evening, yet counts as the first file's: Noon@0.
const EditCase kCases[] = {
    // Accepted edits.
    {"SetTitle",
     {Title("Depot")},
     "",
     "title 'Depot' table '' layers Track|Signals|\"Platforms,North\" "
     "scenes All[Track,Signals,\"Platforms,North\"] Night[Track,Signals] Evening[Track]",
     kLoadedScenes},
    {"AddLayerGoesIntoAll",
     {AddLayer("Cables")},
     "",
     "title 'Yard' table '' layers Track|Signals|\"Platforms,North\"|Cables "
     "scenes All[Track,Signals,\"Platforms,North\",Cables] Night[Track,Signals] Evening[Track]",
     "All@0[Track,Signals,\"Platforms,North\",Cables] Night@0[Track,Signals] Evening@1[Track]"},
    {"RenameLayerInEveryScene",
     {RenameLayer("signals=Lights")},
     "",
     "title 'Yard' table '' layers Track|Lights|\"Platforms,North\" "
     "scenes All[Track,Lights,\"Platforms,North\"] Night[Track,Lights] Evening[Track]",
     "All@0[Track,Lights,\"Platforms,North\"] Night@0[Track,Lights] Evening@1[Track]"},
    {"RemoveLayerFromEveryScene",
     {RemoveLayer("Signals")},
     "",
     "title 'Yard' table '' layers Track|\"Platforms,North\" "
     "scenes All[Track,\"Platforms,North\"] Night[Track] Evening[Track]",
     "All@0[Track,\"Platforms,North\"] Night@0[Track] Evening@1[Track]"},
    {"LayerNamedWithoutItsDoubleQuotes",
     {AddSceneLayer("Night=Platforms,North")},
     "",
     "title 'Yard' table '' layers Track|Signals|\"Platforms,North\" "
     "scenes All[Track,Signals,\"Platforms,North\"] Night[Track,Signals,\"Platforms,North\"] Evening[Track]",
     "All@0[Track,Signals,\"Platforms,North\"] Night@0[Track,Signals,\"Platforms,North\"] Evening@1[Track]"},
    {"AddRenameAndClearAScene",
     {AddScene("Day"), RenameScene("day=Noon"), AddSceneLayer("Noon=Track")},
     "",
     "title 'Yard' table '' layers Track|Signals|\"Platforms,North\" "
     "scenes All[Track,Signals,\"Platforms,North\"] Night[Track,Signals] Evening[Track] Noon[Track]",
     "All@0[Track,Signals,\"Platforms,North\"] Night@0[Track,Signals] Evening@1[Track] Noon@0[Track]"},
    {"ClearScene",
     {ClearScene("NIGHT")},
     "",
     "title 'Yard' table '' layers Track|Signals|\"Platforms,North\" "
     "scenes All[Track,Signals,\"Platforms,North\"] Night[] Evening[Track]",
     "All@0[Track,Signals,\"Platforms,North\"] Night@0[] Evening@1[Track]"},
    {"RemoveSceneLayer",
     {RemoveSceneLayer("Night=Track")},
     "",
     "title 'Yard' table '' layers Track|Signals|\"Platforms,North\" "
     "scenes All[Track,Signals,\"Platforms,North\"] Night[Signals] Evening[Track]",
     "All@0[Track,Signals,\"Platforms,North\"] Night@0[Signals] Evening@1[Track]"},
    {"RemoveScene",
     {RemoveScene("Night")},
     "",
     "title 'Yard' table '' layers Track|Signals|\"Platforms,North\" "
     "scenes All[Track,Signals,\"Platforms,North\"] Evening[Track]",
     "All@0[Track,Signals,\"Platforms,North\"] Evening@1[Track]"},
    // A name that matches nothing.
    {"NoSuchLayer", {RemoveLayer("Cables")}, "--remove-layer: no layer named 'Cables'", "", ""},
    {"NoSuchScene", {ClearScene("Day")}, "--clear-scene: no scene named 'Day'", "", ""},
    {"NoSuchLayerForAScene", {AddSceneLayer("Night=Cables")}, "--add-scene-layer: no layer named 'Cables'", "", ""},
    // A name near one that exists names it as the one probably meant.
    {"NearLayer", {RemoveLayer("Trak")}, "--remove-layer: no layer named 'Trak'; did you mean 'Track'?", "", ""},
    {"NearScene", {RemoveScene("Evenng")}, "--remove-scene: no scene named 'Evenng'; did you mean 'Evening'?", "", ""},
    {"NearSceneRenamed",
     {RenameScene("Nigth=Late")},
     "--rename-scene: no scene named 'Nigth'; did you mean 'Night'?",
     "",
     ""},
    {"NearLayerForAScene",
     {AddSceneLayer("Night=signal")},
     "--add-scene-layer: no layer named 'signal'; did you mean 'Signals'?",
     "",
     ""},
    {"SeveralLayersWithoutDoubleQuotes",
     {AddLayer("\"Platforms,\"North"), AddSceneLayer("Night=Platforms,North")},
     "--add-scene-layer: 'Platforms,North' matches several layers once their double quotes are left out",
     "",
     ""},
    {"NotAPair", {RenameLayer("Track")}, "--rename-layer: wants A=B, not 'Track'", "", ""},
    // A clash.
    {"AddExistingLayer", {AddLayer("TRACK")}, "--add-layer: a layer named 'TRACK' exists", "", ""},
    {"AddExistingScene", {AddScene("night")}, "--add-scene: a scene named 'night' exists", "", ""},
    {"RenameLayerOntoAnother",
     {RenameLayer("Track=signals")},
     "--rename-layer: a layer named 'signals' exists",
     "",
     ""},
    {"RenameSceneOntoAnother", {RenameScene("Night=All")}, "--rename-scene: a scene named 'All' exists", "", ""},
    {"AddListedSceneLayer",
     {AddSceneLayer("Night=Track")},
     "--add-scene-layer: scene 'Night' already lists 'Track'",
     "",
     ""},
    {"RemoveUnlistedSceneLayer",
     {RemoveSceneLayer("Night=Platforms,North")},
     "--remove-scene-layer: scene 'Night' does not list '\"Platforms,North\"'",
     "",
     ""},
    // A name or text that would not read back as typed.
    {"EmptyLayerName", {AddLayer("")}, "--add-layer: a layer name cannot be empty", "", ""},
    {"LayerNameWithLineBreak",
     {AddLayer("Ca\nbles")},
     "--add-layer: layer name holds a line break or another control character",
     "",
     ""},
    {"LayerNameWithBlankAtEnd",
     {RenameLayer("Track=Track ")},
     "--rename-layer: layer name 'Track ' begins or ends with a blank, which the file does not keep",
     "",
     ""},
    {"LayerNameWithBareComma",
     {AddLayer("Cables,Wires")},
     "--add-layer: layer name 'Cables,Wires' holds a comma outside double quotes, so it would read back as several "
     "layers",
     "",
     ""},
    {"LayerNameWithUnpairedQuote",
     {AddLayer("\"Cables")},
     "--add-layer: layer name '\"Cables' has an unpaired double quote",
     "",
     ""},
    {"SceneNameWithEquals", {AddScene("Day=Night")}, "--add-scene: scene name 'Day=Night' holds '='", "", ""},
    {"SceneNameStartingASection",
     {RenameScene("Night=[Night]")},
     "--rename-scene: scene name '[Night]' begins with '[', which starts no key in a file",
     "",
     ""},
    {"EmptyTitle", {Title("")}, "--title: a title cannot be empty", "", ""},
    {"EmptyTable", {Edit(EditKind::kTable, "--table", "")}, "--table: a table name cannot be empty", "", ""},
    {"TitleTooLong", {Title(kLongTitle)}, "--title: title is 256 characters long; at most 255 are kept", "", ""},
    {"LayerTooLongForAScene",
     {AddSceneLayer("Night=" + kLongLayer)},
     "--add-scene-layer: layer name '" + kLongLayer + "' is longer than the 63 characters a scene holds",
     "",
     "",
     LongLayerFile()},
    {"LayerPastTheLimit",
     {AddLayer("Cables")},
     "--add-layer: the monitor holds at most 256 layers",
     "",
     "",
     FullFile("")},
    {"SceneNamePastTheLimit",
     {AddSceneLayer("Night=L256")},
     "--add-scene-layer: scene 'Night' already lists 256 names",
     "",
     "",
     FullFile(",Ghost")},
    // A scene that the later file holds.
    {"RenameLaterScene", {RenameScene("Evening=Dusk")}, "--rename-scene: " + kLaterScene, "", ""},
    {"RemoveLaterScene", {RemoveScene("Evening")}, "--remove-scene: " + kLaterScene, "", ""},
    {"ClearLaterScene", {ClearScene("Evening")}, "--clear-scene: " + kLaterScene, "", ""},
    {"AddToLaterScene", {AddSceneLayer("Evening=Signals")}, "--add-scene-layer: " + kLaterScene, "", ""},
    {"RemoveFromLaterScene", {RemoveSceneLayer("Evening=Track")}, "--remove-scene-layer: " + kLaterScene, "", ""},
    {"RenameLayerOfLaterScene", {RenameLayer("Track=Rails")}, "--rename-layer: " + kLaterScene, "", ""},
    {"RemoveLayerOfLaterScene", {RemoveLayer("Track")}, "--remove-layer: " + kLaterScene, "", ""},
};

// A session on `first` and the later file, and the model of its scenes.
class EditorFixture : public testing::Test {
protected:
    // Returns void because the ASSERT macros need it. A failed one leaves only this function, but
    // GoogleTest skips the test body after a fatal failure in SetUp, so no test runs on a session
    // that did not open.
    void Open(const std::string& first) {
        WriteTextFile(folder.File("first.ini"), first);
        WriteTextFile(folder.File("later.ini"), kLaterFile);
        hostkit::session::SessionOptions options;
        // The order matters: it gives first.ini the index 0 and later.ini the index 1 that the
        // expected scene texts show.
        options.configs = {folder.File("first.ini"), folder.File("later.ini")};
        std::string error;
        ASSERT_TRUE(session.Open(options, &error)) << error;
        ASSERT_TRUE(hostkit::model::ReadSceneModel(session.Store(), session.Monitor(), hostkit::model::NameLists::kKeep,
                                                   &scenes, &error))
            << error;
    }

    // Members are destroyed in reverse order, so the session is gone before the folder that holds
    // the files it was opened on. Keep the folder first.
    TempFolder folder;
    hostkit::session::MonitorSession session;
    std::vector<SceneEntry> scenes;
};

class EditorTest : public EditorFixture, public testing::WithParamInterface<EditCase> {
protected:
    void SetUp() override { Open(GetParam().first); }
};

class EditorOfTheFirstFile : public EditorFixture {
protected:
    // Always loads kFirstFile, since a plain TEST_F has no case to take the configuration from.
    void SetUp() override { Open(kFirstFile); }
};

TEST_P(EditorTest, AcceptsOrRefusesTheLastEdit) {
    const EditCase& c = GetParam();
    // The strings are compared by content. Cases on the common file first prove the loaded state,
    // so a loading error is not mistaken for a wrong edit; the cases with a file of their own skip
    // this.
    if (c.first == kFirstFile) {
        ASSERT_EQ(DescribeMonitor(session.Monitor()), kLoadedMonitor);
        ASSERT_EQ(DescribeScenes(scenes), kLoadedScenes);
    }
    Editor editor(session.Monitor(), session.Store(), scenes, session.ConfigPaths());
    std::string error;
    // Runs all edits but the last: none for a single edit, the first two of three. Each has to be
    // accepted, or the last one would be tried on a state the case does not mean.
    for (size_t i = 0; i + 1 < c.edits.size(); ++i) {
        ASSERT_TRUE(editor.Apply(c.edits[i], &error)) << error;
    }
    // Taken after the earlier edits, so a refusal is held against the state they left and not
    // against the loaded one.
    const std::string monitorBefore = DescribeMonitor(session.Monitor());
    const std::string scenesBefore = DescribeScenes(editor.Scenes());
    const bool accepted = editor.Apply(c.edits.back(), &error);
    std::string expected = c.error;
    const size_t later = expected.find(kLaterFileName);
    // Only the first placeholder is replaced, and kLaterScene holds just one. The check for npos
    // is needed because replace throws when the position is past the end.
    if (later != std::string::npos) expected.replace(later, strlen(kLaterFileName), folder.File("later.ini"));
    // Holds for accepted edits too: the case's error is then empty, so Apply must leave the text
    // empty on success.
    EXPECT_EQ(error, expected);
    if (accepted) {
        EXPECT_TRUE(c.error.empty());
        EXPECT_EQ(DescribeMonitor(session.Monitor()), c.monitor);
        EXPECT_EQ(DescribeScenes(editor.Scenes()), c.scenes);
    } else {
        // Fails when an edit that should have been accepted is refused, as its counterpart above
        // fails for the reverse.
        EXPECT_FALSE(c.error.empty());
        EXPECT_EQ(DescribeMonitor(session.Monitor()), monitorBefore);
        EXPECT_EQ(DescribeScenes(editor.Scenes()), scenesBefore);
    }
}

// GoogleTest builds the test names from these, so each has to be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, EditorTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

// The command line refuses a pair edit without its "=" by TakesPair before anything loads, so
// TakesPair must name exactly the edits that Apply refuses for it.
TEST_F(EditorOfTheFirstFile, TakesPairNamesTheEditsThatWantTwoNames) {
    // The loop sees only the kinds listed here, so a kind added to EditKind has to be added by
    // hand to be checked.
    const EditKind kinds[] = {EditKind::kTitle,         EditKind::kTable,           EditKind::kAddLayer,
                              EditKind::kRenameLayer,   EditKind::kRemoveLayer,     EditKind::kAddScene,
                              EditKind::kRenameScene,   EditKind::kRemoveScene,     EditKind::kClearScene,
                              EditKind::kAddSceneLayer, EditKind::kRemoveSceneLayer};
    for (EditKind kind : kinds) {
        // Each kind gets a new Editor but the same session, so an accepted edit, such as the title
        // set to Track, stays in the monitor for the kinds that follow.
        Editor editor(session.Monitor(), session.Store(), scenes, session.ConfigPaths());
        std::string error;
        // The result is ignored because several kinds refuse "Track" for other reasons:
        // --add-layer, for one, because the layer exists. Only the text about A=B tells the pair
        // edits apart.
        editor.Apply(EditAction{kind, "Track", "--edit"}, &error);
        const bool refusedForPair = error.find("wants A=B") != std::string::npos;
        EXPECT_EQ(hostkit::model::TakesPair(kind), refusedForPair) << static_cast<int>(kind) << ": " << error;
    }
    // GivesPair judges the argument alone, where TakesPair judges the kind; the early refusal of a
    // pair edit without its "=" needs both answers.
    EXPECT_TRUE(hostkit::model::GivesPair("Track=Rails"));
    EXPECT_FALSE(hostkit::model::GivesPair("Track"));
    // A pair with a side left empty names nothing there.
    for (const char* emptySide : {"=X", "Track=", "="}) EXPECT_FALSE(hostkit::model::GivesPair(emptySide)) << emptySide;
}

}  // namespace
