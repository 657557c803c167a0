// The monitor's save rules, driven as IniWriter drives them: the rules plan the [monitor] writes
// and the rewrite of [scenes], and the generic editor puts them into the first file's text. Each
// case gives the files, the writes a monitor makes when it saves, and the exact text the first
// file gets or the exact refusal.
#include "hostkit/model/monitor_save_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostkit/ini/ini_editor.h"
#include "hostkit/ini/ini_store.h"

namespace {

using hostkit::ini::IniEditor;
using hostkit::ini::IniStore;
using hostkit::ini::Values;
using hostkit::model::MonitorSaveRules;

// The store's files are named by their place: "first.ini", "second.ini".
const char* const kFileNames[] = {"first.ini", "second.ini"};

// The monitor's writes for a save: title, table, the layer count and one key per layer.
Values MonitorWrites(const std::string& title, const std::vector<std::string>& layers) {
    // "title" and "table" are written even when empty, yet the expected texts gain no such line:
    // an empty value for a key the file lacks adds nothing. "layers" counts names here, so kLayers
    // gives 3 where the file's own "layers = 2" counts keys; the rules have to fold the names back
    // onto the file's keys.
    Values writes = {{"title", title}, {"table", ""}, {"layers", std::to_string(layers.size())}};
    for (size_t i = 0; i < layers.size(); ++i) writes.emplace_back("layer" + std::to_string(i + 1), layers[i]);
    return writes;
}

// Saves the writes into the store of `files` in IniWriter's order: [monitor] planned and set,
// [scenes] cleared, planned and rewritten. True with the first file's new /*out*/ *text, or false
// with the refusal in /*out*/ *error.
bool Save(const std::vector<std::string>& files, const Values& monitorWrites, const Values& sceneWrites,
          std::string* text, std::string* error) {
    // The store is declared before the rules and the editor that are made from it, so it is
    // destroyed after them. A case needs at least one file, because File(0) is the one being
    // saved.
    IniStore store;
    for (size_t i = 0; i < files.size(); ++i) {
        if (!store.AddText(files[i], kFileNames[i], error)) {
            // A text the store will not take is a mistake in the case itself. It is recorded as a
            // failure here, because a bare false would look like the refusal that
            // MonitorSaveRulesRefuses waits for.
            ADD_FAILURE() << *error;
            return false;
        }
    }
    // Rules and editor get the same error pointer, so the step that refuses leaves its message
    // there, and the returns below keep a later step from running after it.
    MonitorSaveRules rules(store, error);
    IniEditor editor(store.File(0), rules, error);
    Values monitor = monitorWrites;
    // SetAll gets the planned writes and leaves the keys they do not name. When Labels is dropped,
    // the expected text has "layers = 1" and still the line "layer2 = Labels", which the lower
    // count puts out of reach.
    if (!rules.PlanMonitorSection(&monitor) || !editor.SetAll("monitor", monitor)) return false;
    Values scenes = sceneWrites;
    // Rewrite, unlike SetAll, removes what its list lacks: without Day in the writes, Day's line
    // goes. The plan also has to take a later file's scenes out of the list first, or Evening and
    // Inspection would be copied into the first file.
    if (!rules.PlanRewrite("scenes", &scenes) || !editor.Rewrite("scenes", scenes)) return false;
    return editor.Text(text);
}

const std::vector<std::string> kLayers = {"Track", "Signals", "Labels"};
// Gives %casname% its value, so the title template loads as "Acme Control". It is a string of its
// own so that a case can put it into the second file or leave it out.
const std::string kConstants = "[constants]\nCompanyName = Acme\n\n";
const std::string kMonitor =
    "[monitor]\n"
    "title = %casname% Control\n"
    "layers = 2\n"
    "layer1 = Track,Signals\n"
    "layer2 = Labels\n"
    "\n";
// The two comments have different owners: "; Scenes" belongs to the section and stays when Day is
// dropped, while "; daytime" belongs to Day and goes with it.
const std::string kScenes =
    "; Scenes\n"
    "[scenes]\n"
    "; daytime\n"
    "Day = Track,Signals,Labels\n"
    "Night = Track\n";
const std::string kFile = kConstants + kMonitor + kScenes;
const Values kSceneWrites = {{"Day", "Track,Signals,Labels"}, {"Night", "Track"}};
const std::string kLater = "; more\n[scenes]\nEvening = Track\nInspection = Signals\n";
// A monitor that loaded both files holds one list, the first file's scenes and then the later
// ones. Its save writes all four, and the rules have to tell which two stay in second.ini.
const Values kAllSceneWrites = {
    {"Day", "Track,Signals,Labels"}, {"Night", "Track"}, {"Evening", "Track"}, {"Inspection", "Signals"}};

// `text` with its first `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // Just the first match is replaced, so `from` must be long enough to hit the intended line. A
    // `from` that is not found fails the test; otherwise the expected text would silently equal
    // the input.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE does not stop the function, and replace() throws std::out_of_range for npos, so
    // the position is checked again.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// `count` layers "L1"..., one key each under "layers = count".
std::string ManyLayerKeys(size_t count) {
    // For 2 the lines are "[monitor]", "layers = 2", "layer1 = L1" and "layer2 = L2". With one
    // name per key the number of keys equals the number of layers, so 256 and 257 lie on the two
    // sides of the limit.
    std::string text = "[monitor]\nlayers = " + std::to_string(count) + "\n";
    for (size_t i = 1; i <= count; ++i) text += "layer" + std::to_string(i) + " = L" + std::to_string(i) + "\n";
    return text;
}

// `first` replaces the name at the front alone: ManyNames(3, "First") is First, L2, L3. With the
// default the names match those of ManyLayerKeys(count), so a case can differ from its file in one
// layer.
std::vector<std::string> ManyNames(size_t count, const std::string& first = "L1") {
    std::vector<std::string> names;
    for (size_t i = 1; i <= count; ++i) names.push_back(i == 1 ? first : "L" + std::to_string(i));
    return names;
}

// Joins names the way a scene line lists them: {"A", "B"} gives "A,B", and no names give an empty
// string. It adds no quotes, so a name with a comma in it has to bring its own.
std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i) joined += (i > 0 ? "," : "") + names[i];
    return joined;
}

struct Kept {
    const char* name;
    std::vector<std::string> files;
    Values monitor;
    Values scenes;
    std::string text;  // the first file's text after the save
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const Kept& c, std::ostream* out) { *out << c.name; }

class MonitorSaveRulesKeeps : public ::testing::TestWithParam<Kept> {};

TEST_P(MonitorSaveRulesKeeps, WhatTheNextLoadReadsAsWritten) {
    std::string text;
    std::string error;
    ASSERT_TRUE(Save(GetParam().files, GetParam().monitor, GetParam().scenes, &text, &error)) << error;
    EXPECT_EQ(text, GetParam().text);
}

// 300 letters, past the 255 characters the monitor reads. The monitor therefore writes back 255 of
// them, which must count as unchanged and leave the line whole; a different title is refused,
// since the other 45 would be lost.
const std::string kLongTitle = "[monitor]\ntitle = " + std::string(300, 'T') + "\n";
const std::string kTwoLayers = "[monitor]\nlayers = 2\nlayer1 = A\nlayer2 = B\n";

// The first name that differs decides which keys are rewritten. Rails for Track changes layer1, so
// from there each name gets its own key and 2 keys become 3. A,C,B against A,B,C leaves layer1 and
// rewrites layer2 and layer3. An empty name cannot stand alone on a key, so A, "", C become
// "layer1 = A" and "layer2 = ,C" with a count of 2. A first scene called All holds every layer
// whatever its line lists, so "all = B" loads as B,A, and writing B,A leaves the line as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonitorSaveRulesKeeps,
    ::testing::Values(
        // The title.
        Kept{"UnchangedKeepsEveryByte", {kFile}, MonitorWrites("Acme Control", kLayers), kSceneWrites, kFile},
        Kept{"ATitleThatReadsTheSameKeepsItsTemplate",
             {kFile},
             MonitorWrites("Acme Control", {"Track", "Signals", "Names"}),
             kSceneWrites,
             Replaced(kFile, "layer2 = Labels", "layer2 = Names")},
        Kept{"AChangedTitleIsWritten",
             {kFile},
             MonitorWrites("Yard", kLayers),
             kSceneWrites,
             Replaced(kFile, "%casname% Control", "Yard")},
        // The stored template, not the replaced title, is what differs by one letter.
        Kept{"ATitleDifferingOnlyAfterReplacementIsWritten",
             {kFile},
             MonitorWrites("acme Control", kLayers),
             kSceneWrites,
             Replaced(kFile, "%casname% Control", "acme Control")},
        Kept{"TheCompanyOfALaterFileIsPutIn",
             {kMonitor + kScenes, kConstants},
             MonitorWrites("Acme Control", kLayers),
             kSceneWrites,
             kMonitor + kScenes},
        Kept{"WithoutACompanyTheTemplateReadsAsEmpty",
             {kMonitor + kScenes},
             MonitorWrites(" Control", kLayers),
             kSceneWrites,
             kMonitor + kScenes},
        Kept{"TheTitleOfALaterFileIsNotReadSoItIsWritten",
             {"[monitor]\nlayers = 2\nlayer1 = A\nlayer2 = B\n", "[monitor]\ntitle = Far\n"},
             MonitorWrites("Far", {"A", "B"}),
             {{"All", "A,B"}},
             "[monitor]\nlayers = 2\nlayer1 = A\nlayer2 = B\ntitle = Far\n"},
        Kept{"ATitleTheMonitorCutKeepsItsWholeText",
             {kLongTitle},
             MonitorWrites(std::string(255, 'T'), {"0", "1", "2", "3", "4", "5", "6", "7"}),
             {{"All", "0,1,2,3,4,5,6,7"}},
             kLongTitle},
        // The layer keys.
        Kept{"RenamingTheFirstLayerGivesEveryLayerAKey",
             {kFile},
             MonitorWrites("Acme Control", {"Rails", "Signals", "Labels"}),
             {{"Day", "Rails,Signals,Labels"}, {"Night", "Rails"}},
             Replaced(Replaced(Replaced(kFile, "layers = 2\nlayer1 = Track,Signals\nlayer2 = Labels\n",
                                        "layers = 3\nlayer1 = Rails\nlayer2 = Signals\nlayer3 = Labels\n"),
                               "Day = Track,Signals,Labels", "Day = Rails,Signals,Labels"),
                      "Night = Track", "Night = Rails")},
        Kept{"ReorderedLayersGetAKeyEach",
             {kFile},
             MonitorWrites("Acme Control", {"Signals", "Track", "Labels"}),
             {{"Day", "Signals,Track,Labels"}, {"Night", "Track"}},
             Replaced(Replaced(kFile, "layers = 2\nlayer1 = Track,Signals\nlayer2 = Labels\n",
                               "layers = 3\nlayer1 = Signals\nlayer2 = Track\nlayer3 = Labels\n"),
                      "Day = Track,Signals,Labels", "Day = Signals,Track,Labels")},
        Kept{"ReorderedLastLayersKeepTheKeysBeforeThem",
             {"[monitor]\nlayers = 3\nlayer1 = A\nlayer2 = B\nlayer3 = C\n"},
             MonitorWrites("", {"A", "C", "B"}),
             {{"All", "A,C,B"}},
             "[monitor]\nlayers = 3\nlayer1 = A\nlayer2 = C\nlayer3 = B\n"},
        Kept{"ANewLayerGetsAKeyAfterTheKeptOnes",
             {kFile},
             MonitorWrites("Acme Control", {"Track", "Signals", "Labels", "Sidings"}),
             kSceneWrites,
             Replaced(Replaced(kFile, "layers = 2", "layers = 3"), "layer2 = Labels\n",
                      "layer2 = Labels\nlayer3 = Sidings\n")},
        Kept{
            "ADroppedLastLayerLowersTheCount",
            {kFile},
            MonitorWrites("Acme Control", {"Track", "Signals"}),
            {{"Day", "Track,Signals"}, {"Night", "Track"}},
            Replaced(Replaced(kFile, "layers = 2", "layers = 1"), "Day = Track,Signals,Labels", "Day = Track,Signals")},
        // Without "layers" the monitor reads eight keys, a missing one as its index.
        Kept{"WithoutACountTheEightDefaultKeysAreWritten",
             {"[monitor]\nlayer1 = A\n"},
             MonitorWrites("", {"B", "1", "2", "3", "4", "5", "6", "7"}),
             {{"All", "B,1,2,3,4,5,6,7"}},
             "[monitor]\nlayer1 = B\nlayer2 = 1\nlayer3 = 2\nlayer4 = 3\nlayer5 = 4\nlayer6 = 5\nlayer7 = "
             "6\nlayer8 = 7\n"},
        Kept{"EmptyLayersShareTheKeyOfTheNextName",
             {kTwoLayers},
             MonitorWrites("", {"A", "", "C"}),
             {{"All", "A,,C"}},
             "[monitor]\nlayers = 2\nlayer1 = A\nlayer2 = ,C\n"},
        Kept{"TwoHundredAndFiftySixLayersMayBeRenamed",
             {ManyLayerKeys(256)},
             MonitorWrites("", ManyNames(256, "First")),
             {{"All", Joined(ManyNames(256, "First"))}},
             Replaced(ManyLayerKeys(256), "layer1 = L1\n", "layer1 = First\n")},
        // The scenes.
        Kept{"ASceneChangedByOneNameKeepsItsCommentAndPlace",
             {kFile},
             MonitorWrites("Acme Control", kLayers),
             {{"Day", "Track,Labels"}, {"Night", "Track"}},
             Replaced(kFile, "Day = Track,Signals,Labels", "Day = Track,Labels")},
        Kept{"ADroppedSceneTakesItsComment",
             {kFile},
             MonitorWrites("Acme Control", kLayers),
             {{"Night", "Track"}},
             Replaced(kFile, "; daytime\nDay = Track,Signals,Labels\n", "")},
        Kept{"ANewSceneComesWhereItWasWritten",
             {kFile},
             MonitorWrites("Acme Control", kLayers),
             {{"Day", "Track,Signals,Labels"}, {"Late", "Labels"}, {"Night", "Track"}},
             Replaced(kFile, "Night = Track", "Late = Labels\nNight = Track")},
        Kept{"AFirstAllSceneKeepsTheShortLineItWasLoadedFrom",
             {"[monitor]\nlayers = 2\nlayer1 = A\nlayer2 = B\n[scenes]\nall = B\nX = A\n"},
             MonitorWrites("", {"A", "B"}),
             {{"all", "B,A"}, {"X", "A"}},
             "[monitor]\nlayers = 2\nlayer1 = A\nlayer2 = B\n[scenes]\nall = B\nX = A\n"},
        Kept{"AQuotedNameKeepsItsQuotes",
             {"[monitor]\nlayers = 1\nlayer1 = \"A,B\",C\n[scenes]\nS = \"A,B\"\n"},
             MonitorWrites("", {"\"A,B\"", "C"}),
             {{"S", "\"A,B\""}},
             "[monitor]\nlayers = 1\nlayer1 = \"A,B\",C\n[scenes]\nS = \"A,B\"\n"},
        Kept{"TheDefaultSceneIsNotWritten", {kTwoLayers}, MonitorWrites("", {"A", "B"}), {{"All", "A,B"}}, kTwoLayers},
        // The editor sets a new section apart from the one before it by a blank line.
        Kept{"ScenesGoIntoANewSectionWhenTheFileHasNone",
             {kTwoLayers},
             MonitorWrites("", {"A", "B"}),
             {{"S", "A"}},
             kTwoLayers + "\n[scenes]\nS = A\n"},
        Kept{"ALaterFilesAllSceneReadFirstIsLeftToIt",
             {kTwoLayers, "[scenes]\nAll = A\nX = B\n"},
             MonitorWrites("", {"A", "B"}),
             {{"All", "A,B"}, {"X", "B"}},
             kTwoLayers},
        Kept{"TheLaterFilesScenesAreLeftToThem",
             {kFile, kLater},
             MonitorWrites("Acme Control", kLayers),
             kAllSceneWrites,
             kFile},
        Kept{"ANewSceneAfterTheLaterOnesGoesIntoTheFirstFile",
             {kFile, kLater},
             MonitorWrites("Acme Control", kLayers),
             {{"Day", "Track,Signals,Labels"},
              {"Night", "Track"},
              {"Evening", "Track"},
              {"Inspection", "Signals"},
              {"Late", "Labels"}},
             kFile + "Late = Labels\n"},
        Kept{"TwoHundredAndFiftySixSceneNamesMayBeRenamed",
             {"[scenes]\nBig = " + Joined(ManyNames(256)) + "\n"},
             MonitorWrites("", {"0", "1", "2", "3", "4", "5", "6", "7"}),
             {{"Bigger", Joined(ManyNames(256))}},
             "[scenes]\nBigger = " + Joined(ManyNames(256)) + "\n"}),
    [](const ::testing::TestParamInfo<Kept>& info) { return std::string(info.param.name); });

// A save that must be refused, with its whole message. The line numbers and counts in it follow
// from the case's files, so a change to a file means a change to the message.
struct Refused {
    const char* name;
    std::vector<std::string> files;
    Values monitor;
    Values scenes;
    std::string error;
};

void PrintTo(const Refused& c, std::ostream* out) { *out << c.name; }

class MonitorSaveRulesRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(MonitorSaveRulesRefuses, WhatTheNextLoadWouldNotRead) {
    std::string text;
    std::string error;
    // EXPECT rather than ASSERT, so that the message is compared as well; if the save went
    // through, the text it made is printed.
    EXPECT_FALSE(Save(GetParam().files, GetParam().monitor, GetParam().scenes, &text, &error)) << text;
    EXPECT_EQ(error, GetParam().error);
}

// One name more than a scene can hold, so the monitor keeps 256 and the message speaks of 1
// dropped. A scene of exactly 256 names is renamed without refusal in the cases above.
const std::string kTooManyScene = "[scenes]\nBig = " + Joined(ManyNames(257)) + "\n";

// Messages number layers from 0 and keys from 1: 'A,B' is the third name and is called layer 2.
// With 257 keys the monitor holds 256, so writing 256 names back would lose 257 - 256 = 1. Writing
// Inspection before Evening names Evening, the first of the later file's scenes that is not met in
// its place. In the last case All lists A alone but holds A and B as the first scene; New would be
// saved into first.ini and come before it, and All would shrink to A.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonitorSaveRulesRefuses,
    ::testing::Values(
        Refused{"DroppingLayersPastTheLimit",
                {ManyLayerKeys(257)},
                MonitorWrites("", ManyNames(256, "First")),
                {{"All", Joined(ManyNames(256, "First"))}},
                "cannot save 'first.ini': the configuration names 257 layers, more than the 256 the monitor "
                "holds; this save would drop 1 of them"},
        Refused{"NamingLayersPastTheLimit",
                {ManyLayerKeys(256)},
                MonitorWrites("", ManyNames(257)),
                {{"All", Joined(ManyNames(257))}},
                "cannot save 'first.ini': the save would name 257 layers, more than the 256 the monitor holds"},
        Refused{"ChangingATitlePastTheTextLimit",
                {kLongTitle},
                MonitorWrites("Yard", {"0", "1", "2", "3", "4", "5", "6", "7"}),
                {{"All", "0,1,2,3,4,5,6,7"}},
                "cannot save 'first.ini': 'title' (line 2) holds 300 characters, more than the 255 the monitor "
                "reads; this save would cut it; change it in the file itself"},
        Refused{"RenamingASceneWhoseNameIsPastTheTextLimit",
                {"[scenes]\n" + std::string(300, 'S') + " = A\n"},
                MonitorWrites("", {"0", "1", "2", "3", "4", "5", "6", "7"}),
                {{"Short", "A"}},
                "cannot save 'first.ini': scene '" + std::string(300, 'S') +
                    "' (line 2) has a name of 300 characters, more than the 255 the monitor reads; this save "
                    "would cut it; change it in the file itself"},
        Refused{"ALayerItsKeyWouldSplit",
                {kFile},
                MonitorWrites("Acme Control", {"Track", "Signals", "A,B"}),
                kSceneWrites,
                "cannot save 'first.ini': layer 2 ('A,B') would not read back as written: a comma outside "
                "double quotes separates layers, and a layer key without a name holds no layer"},
        Refused{"DroppingSceneNamesPastTheLimit",
                {kTooManyScene},
                MonitorWrites("", {"0", "1", "2", "3", "4", "5", "6", "7"}),
                {{"Bigger", Joined(ManyNames(256))}},
                "cannot save 'first.ini': scene 'Big' (line 2) lists 257 layers, more than the 256 the monitor "
                "holds; this save would drop 1 of them"},
        Refused{"ChangingASceneOfALaterFile",
                {kFile, kLater},
                MonitorWrites("Acme Control", kLayers),
                {{"Day", "Track,Signals,Labels"},
                 {"Night", "Track"},
                 {"Evening", "Track,Labels"},
                 {"Inspection", "Signals"}},
                "cannot save 'first.ini': scene 'Evening' of 'second.ini' (line 3) would be changed, moved or "
                "dropped, and only the first file is saved"},
        Refused{"DroppingASceneOfALaterFile",
                {kFile, kLater},
                MonitorWrites("Acme Control", kLayers),
                {{"Day", "Track,Signals,Labels"}, {"Night", "Track"}, {"Evening", "Track"}},
                "cannot save 'first.ini': scene 'Inspection' of 'second.ini' (line 4) would be changed, moved "
                "or dropped, and only the first file is saved"},
        Refused{"MovingTheScenesOfALaterFile",
                {kFile, kLater},
                MonitorWrites("Acme Control", kLayers),
                {{"Day", "Track,Signals,Labels"}, {"Night", "Track"}, {"Inspection", "Signals"}, {"Evening", "Track"}},
                "cannot save 'first.ini': scene 'Evening' of 'second.ini' (line 3) would be changed, moved or "
                "dropped, and only the first file is saved"},
        // A new scene after them is saved into the first file and so listed before them.
        Refused{"PuttingASceneBeforeTheLaterFilesAllScene",
                {kTwoLayers, "[scenes]\nAll = A\nX = B\n"},
                MonitorWrites("", {"A", "B"}),
                {{"All", "A,B"}, {"X", "B"}, {"New", ""}},
                "cannot save 'first.ini': scene 'All' of 'second.ini' (line 2) is the All scene only while it "
                "is the first scene, and the first file's scenes would come before it; only the first file is "
                "saved"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

}  // namespace
