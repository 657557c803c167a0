// vornhost edit end to end: edits that keep layers and scenes consistent, refused clashes and
// names that would not read back, scenes of a later configuration file, each saved and loaded
// again on a temporary copy of the example.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/hostkit/vornhost_fixture.h"

namespace {

using Names = std::vector<std::string>;

// What `show --json` gives for a scene: its name and the layers it shows.
struct Scene {
    std::string name;
    Names layers;
    // Both vectors are compared element by element, so the order of the layers and the case of
    // every name count: a scene with the right layers in another order is not equal.
    bool operator==(const Scene& other) const { return name == other.name && layers == other.layers; }
};

// googletest prints a Scene with this when an expectation fails. The brackets keep a name that
// holds a comma or a blank apart from its neighbours, as in `Day: [Track] [Platforms South]`.
std::ostream& operator<<(std::ostream& out, const Scene& scene) {
    out << scene.name << ":";
    for (const std::string& layer : scene.layers) out << " [" << layer << "]";
    return out;
}

// Keeps the order in which `show` lists the scenes; the tests below rely on it when they pick a
// scene by its index.
std::vector<Scene> ScenesOf(const Json& shown) {
    std::vector<Scene> scenes;
    for (const Json& scene : shown.at("scenes")) scenes.push_back({scene.at("name"), Strings(scene.at("layers"))});
    return scenes;
}

class VornhostEditTest : public VornhostTest {
protected:
    // Runs `edit` with the changes and --save on the first file of the example, which must work
    // and print `warnings` (the changes the save makes unasked) and nothing else on stderr.
    void SaveEdit(const std::vector<std::string>& changes, const std::string& warnings = std::string()) {
        std::vector<std::string> arguments = {"edit"};
        arguments.insert(arguments.end(), changes.begin(), changes.end());
        arguments.push_back("--save");
        ProgramResult edited = Run(WithFirstConfig(arguments));
        // A failed ASSERT returns from this helper only; the calling test still goes on to its own
        // checks.
        ASSERT_EQ(edited.exitCode, 0) << edited.err;
        EXPECT_EQ(TextLines(edited.err), TextLines(warnings));
    }
    // A fresh `show` run reads the file back, so the tests judge what was written to disk and not
    // what the `edit` run held in memory.
    Json Reloaded() { return ShowJson(WithFirstConfig({})); }
    // Unlike SaveEdit this goes through WithConfigs, because the refusals about scenes of a later
    // file need that file loaded too. The trace tells which row of a table failed, since the loops
    // all call from one line.
    void ExpectRefused(const std::vector<std::string>& changes, const std::string& message) {
        std::vector<std::string> arguments = {"edit"};
        arguments.insert(arguments.end(), changes.begin(), changes.end());
        arguments.push_back("--save");
        SCOPED_TRACE(message);
        ExpectFailure(WithConfigs(arguments), message);
    }
};

TEST_F(VornhostEditTest, RenameLayerRenamesItInEveryScene) {
    // The layer is stored as 'Labels' and asked for as 'labels': the match ignores case, while the
    // new name is taken as typed.
    SaveEdit({"--rename-layer", "labels=Names"});
    const Json shown = Reloaded();
    EXPECT_EQ(Strings(shown.at("layers")),
              (Names{"Track", "Signals", "\"Platforms,North\"", "Platforms South", "Names"}));
    const std::vector<Scene> expected = {
        {"Day", {"Track", "Signals", "\"Platforms,North\"", "Platforms South", "Names"}},
        {"Night", {"Track", "Signals"}},
        {"Maintenance", {"Track"}},
    };
    EXPECT_EQ(ScenesOf(shown), expected);
}

TEST_F(VornhostEditTest, RenameLayerKeepsEachScenesOrder) {
    // The scenes list their layers in another order than the monitor does, which the example's
    // scenes do not, so a save that sorted them would show up here.
    WriteTextFile(Config("monitor.ini"),
                  "[monitor]\ntable = table.png\nlayers = 3\nlayer1 = A\nlayer2 = B\nlayer3 = C\n"
                  "[scenes]\nBack = C,A,B\nFront = B,C\n");
    SaveEdit({"--rename-layer", "A=Z", "--rename-layer", "C=Y"});
    const Json shown = Reloaded();
    EXPECT_EQ(Strings(shown.at("layers")), (Names{"Z", "B", "Y"}));
    // The raw text is searched because the stored order is the point. Back goes from C,A,B to
    // Y,Z,B; written in the monitor's order it would be Z,B,Y.
    const std::string saved = ReadTextFile(Config("monitor.ini"));
    EXPECT_NE(saved.find("Back = Y,Z,B"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Front = B,Y"), std::string::npos) << saved;
}

TEST_F(VornhostEditTest, RemoveLayerShiftsTheLaterLayersAndLeavesEveryScene) {
    // The expected warning quotes the line of 'layer1' in the example file, so adding or removing
    // lines above that key there means changing the number here.
    SaveEdit({"--remove-layer", "Signals"}, std::string(kWarningPrefix) +
                                                "the layers of 'layer1' (line 14) and of the keys after it are "
                                                "written one layer per key\n");
    const Json shown = Reloaded();
    EXPECT_EQ(Strings(shown.at("layers")), (Names{"Track", "\"Platforms,North\"", "Platforms South", "Labels"}));
    const std::vector<Scene> expected = {
        {"Day", {"Track", "\"Platforms,North\"", "Platforms South", "Labels"}},
        {"Night", {"Track"}},
        {"Maintenance", {"Track"}},
    };
    EXPECT_EQ(ScenesOf(shown), expected);
    // The saved layers are what the monitor holds: the report names only the title, whose
    // template the file keeps.
    ProgramResult reported = Run(WithFirstConfig({"report"}));
    ASSERT_EQ(reported.exitCode, 0) << reported.err;
    // The comparison is of the whole output, so one more reported difference, such as a layer that
    // did not survive the save, fails the test.
    EXPECT_EQ(TextLines(reported.out),
              (Names{"Changes from the stored [monitor] text to the monitor as loaded (stored -> loaded):",
                     "Title : %casname% Control Room -> Acme Rail Control Room"}));
}

TEST_F(VornhostEditTest, RemoveSceneLayerTakesOneNameOutOfOneScene) {
    // The value is scene=layer, and the scene is found whatever its case ('day' for 'Day'). Night
    // also lists Signals and must keep it.
    SaveEdit({"--remove-scene-layer", "day=Signals"});
    const std::vector<Scene> scenes = ScenesOf(Reloaded());
    // Stops the test before the indexing below, which would be undefined behaviour on a shorter
    // vector.
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(scenes[0], (Scene{"Day", {"Track", "\"Platforms,North\"", "Platforms South", "Labels"}}));
    EXPECT_EQ(scenes[1], (Scene{"Night", {"Track", "Signals"}}));
}

TEST_F(VornhostEditTest, RenameSceneKeepsItsLayers) {
    SaveEdit({"--rename-scene", "Day=Dawn"});
    const std::vector<Scene> scenes = ScenesOf(Reloaded());
    ASSERT_EQ(scenes.size(), 3u);
    // The renamed scene also keeps its place as the first one, not only its layers.
    EXPECT_EQ(scenes[0], (Scene{"Dawn", {"Track", "Signals", "\"Platforms,North\"", "Platforms South", "Labels"}}));
}

TEST_F(VornhostEditTest, AQuotedLayerMayBeNamedWithoutItsQuotes) {
    // The comma does not split the value into two layers: the unquoted text finds the stored
    // layer. Night then lists it at the end in its stored, quoted spelling.
    SaveEdit({"--add-scene-layer", "Night=Platforms,North", "--remove-scene-layer", "Day=Platforms,North"});
    const std::vector<Scene> scenes = ScenesOf(Reloaded());
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(scenes[0], (Scene{"Day", {"Track", "Signals", "Platforms South", "Labels"}}));
    EXPECT_EQ(scenes[1], (Scene{"Night", {"Track", "Signals", "\"Platforms,North\""}}));
}

TEST_F(VornhostEditTest, ClashesAreRefusedBeforeAnythingChanges) {
    struct Case {
        std::vector<std::string> changes;
        const char* message;
    };
    // For a clash of a new name the message repeats the spelling given on the command line
    // ('track', 'LABELS'); for a scene's layers it gives the stored one, so 'signals' is reported
    // as 'Signals'.
    const Case cases[] = {
        {{"--add-layer", "track"}, "--add-layer: a layer named 'track' exists"},
        {{"--add-scene", "day"}, "--add-scene: a scene named 'day' exists"},
        {{"--rename-layer", "Track=LABELS"}, "--rename-layer: a layer named 'LABELS' exists"},
        {{"--rename-scene", "Day=night"}, "--rename-scene: a scene named 'night' exists"},
        {{"--add-scene-layer", "Night=signals"}, "--add-scene-layer: scene 'Night' already lists 'Signals'"},
        {{"--remove-scene-layer", "Night=Labels"}, "--remove-scene-layer: scene 'Night' does not list 'Labels'"},
        {{"--remove-layer", "Tunnels"}, "--remove-layer: no layer named 'Tunnels'"},
        // An earlier change that would work is not saved either.
        {{"--add-layer", "Sidings", "--add-layer", "SIDINGS"}, "a layer named 'SIDINGS' exists"},
    };
    // The cases run one after another on the same files, so each starts from what the refusals
    // before it left: a change saved by mistake would carry over into the next case.
    for (const Case& c : cases) ExpectRefused(c.changes, c.message);
}

TEST_F(VornhostEditTest, NamesThatWouldNotReadBackAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> changes;
        const char* message;
    };
    // Both lengths are one past the limit: 63 + 1 and 255 + 1. The parentheses matter, as braces
    // would make a string of two characters.
    const std::string longName(64, 'n');
    const std::string longTitle(256, 't');
    // The refused characters have a meaning in the file. A scene's value is split at commas, so a
    // layer A,B would read back as A and B; a scene's name is a key, which ends at '='; and a line
    // that starts with ';' is a comment in INI files.
    const Case cases[] = {
        {{"--add-layer", "A,B"}, "holds a comma outside double quotes"},
        {{"--rename-layer", "Track=A,B"}, "holds a comma outside double quotes"},
        {{"--add-layer", " Sidings"}, "begins or ends with a blank"},
        {{"--add-scene", "Late "}, "begins or ends with a blank"},
        {{"--title", "Yard "}, "begins or ends with a blank"},
        {{"--add-layer", ""}, "a layer name cannot be empty"},
        {{"--add-scene", ""}, "a scene name cannot be empty"},
        {{"--add-layer", longName}, "is 64 characters long; at most 63 are kept"},
        {{"--title", longTitle}, "title is 256 characters long; at most 255 are kept"},
        {{"--table", longTitle}, "table name is 256 characters long; at most 255 are kept"},
        {{"--add-scene", "A=B"}, "holds '='"},
        {{"--add-scene", ";Late"}, "begins with ';'"},
        {{"--title", "Yard\tNorth"}, "title holds a line break or another control character"},
    };
    for (const Case& c : cases) ExpectRefused(c.changes, c.message);
}

// A configuration of `layers` layers L1, L2, ... and a scene Full that lists every one of them
// and, after them, the names of `more`.
std::string ManyLayers(int layers, const std::vector<std::string>& more) {
    // ManyLayers(2, {"L1"}) gives `layers = 2`, the keys layer1 = L1 and layer2 = L2, and the
    // scene `Full = L1,L2,L1`.
    std::string text = "[monitor]\ntable = table.png\nlayers = " + std::to_string(layers) + "\n";
    std::string full = "Full = ";
    for (int i = 1; i <= layers; ++i) {
        text += "layer" + std::to_string(i) + " = L" + std::to_string(i) + "\n";
        full += (i > 1 ? "," : "") + std::string("L") + std::to_string(i);
    }
    // Each extra name brings its own comma in front, so `layers` must be at least 1 or the list
    // would begin with a comma.
    for (const std::string& name : more) full += "," + name;
    return text + "[scenes]\n" + full + "\n";
}

TEST_F(VornhostEditTest, The257thLayerAndThe257thNameOfASceneAreRefused) {
    // The monitor is exactly full, so a single added layer is the 257th.
    WriteTextFile(Config("monitor.ini"), ManyLayers(256, {}));
    ExpectFailure(WithFirstConfig({"edit", "--add-layer", "Extra", "--save"}),
                  "--add-layer: the monitor holds at most 256 layers");
    // 255 layers leave room for one more, but Full already lists 256 names (L1 twice).
    WriteTextFile(Config("monitor.ini"), ManyLayers(255, {"L1"}));
    // Extra becomes the 256th layer, which is allowed, so the run gets as far as the scene's own
    // limit: 255 layers plus the second L1 make 256 names. Starting from 256 layers, the first
    // change would be refused and hide this message.
    ExpectFailure(WithFirstConfig({"edit", "--add-layer", "Extra", "--add-scene-layer", "Full=Extra", "--save"}),
                  "--add-scene-layer: scene 'Full' already lists 256 names");
}

TEST_F(VornhostEditTest, ScenesOfALaterFileAreNotEditedThroughTheFirst) {
    const std::string second = Config("more_scenes.ini");
    // The message is a std::string here, not a pointer as in the tables above, because it is put
    // together at run time from the path; a pointer into that temporary would dangle.
    struct Case {
        std::vector<std::string> changes;
        std::string message;
    };
    // The last two rows name a layer and not a scene. Day in the first file lists Labels as well,
    // yet the whole edit is refused, because Evening's list in the second file would have to
    // change with it.
    const Case cases[] = {
        {{"--rename-scene", "Evening=Late"}, "scene 'Evening' comes from " + second},
        {{"--remove-scene", "Inspection"}, "scene 'Inspection' comes from " + second},
        {{"--clear-scene", "Evening"}, "scene 'Evening' comes from " + second},
        {{"--add-scene-layer", "Evening=Signals"}, "scene 'Evening' comes from " + second},
        {{"--remove-scene-layer", "Evening=Labels"}, "scene 'Evening' comes from " + second},
        // Evening lists Labels: renaming or removing the layer would change it.
        {{"--rename-layer", "Labels=Names"}, "scene 'Evening' comes from " + second},
        {{"--remove-layer", "Labels"}, "scene 'Evening' comes from " + second},
    };
    for (const Case& c : cases) ExpectRefused(c.changes, c.message);
}

}  // namespace
