/*
 * Saves configuration files in a temporary folder and checks what reaches the disk, first with
 * writes made by hand, then with the real monitor plug-in, which is loaded, edited and saved. An
 * IniWriter collects writes until Flush, which composes the new text of the store's first file and
 * puts it in place, after which the store reads the new values; the later files stay as they are.
 * MonitorSaveTest keeps the monitor's contents from before the save in expected_, to compare them
 * with a fresh load. Refusals are checked by the writer's message and by the files being as they
 * were.
 */
#include "hostkit/objects/ini_writer.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hostkit/ini/ini_store.h"
#include "tests/support/hostkit/loaded_monitor.h"
#include "tests/support/hostkit/temp_folder.h"

using hostkit::ini::IniStore;
using hostkit::objects::IniWriter;

namespace fs = std::filesystem;

namespace {

// Comments stand at the top, above a section, above a key, above a scene and at the end, so a save
// that loses or misplaces one of them shows. Day comes before Night here and after it in
// WriteLikeASave.
const char kConfig[] =
    "; Monitor configuration.\n"
    "[constants]\n"
    "CompanyName = Acme\n"
    "\n"
    "; The monitor itself.\n"
    "[monitor]\n"
    "title = Old title\n"
    "; How many layer keys there are.\n"
    "layers = 1\n"
    "layer1 = Track\n"
    "\n"
    "[scenes]\n"
    "; Daylight.\n"
    "Day = Track\n"
    "Night = Track\n"
    "\n"
    "[unrelated]\n"
    "keep = me\n"
    "; Closing remark.\n";
const char kSecond[] = "[scenes]\nEvening = Track\n";

// Drops the \r of each \r\n pair, so that expected strings with plain line feeds match either
// style of line end; a lone \r stays. After the erase, `at` is the place of the line feed, and the
// search goes on from there.
std::string Unix(std::string text) {
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    return text;
}

class IniWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteTextFile(folder.File("monitor.ini"), kConfig);
        WriteTextFile(folder.File("second.ini"), kSecond);
        std::string error;
        // The order of adding matters: the file added first is File(0), the one a save replaces. A
        // fatal failure here keeps GoogleTest from running the test body.
        ASSERT_TRUE(store.AddFile(folder.File("monitor.ini"), &error)) << error;
        ASSERT_TRUE(store.AddFile(folder.File("second.ini"), &error)) << error;
    }

    // The writes a monitor's save makes.
    void WriteLikeASave(IConfigWriter& writer) {
        writer.WriteString("monitor", "title", "New title");
        writer.WriteInt("monitor", "layers", 2);
        writer.WriteString("monitor", "layer1", "Track");
        // The quotes are part of the value. They keep the comma inside one layer name; without
        // them layer2 would hold two layers, Platforms and North.
        writer.WriteString("monitor", "layer2", "\"Platforms,North\"");
        // Clearing makes the writes that follow the whole list of scenes: one that is not written
        // again counts as dropped. That is why Evening has to be written too, or the save is
        // refused.
        writer.ClearSection("scenes");
        // Night goes before Day, the other way round from the file, so the tests can see that a
        // save follows the order of the writes.
        writer.WriteString("scenes", "Night", "Track,\"Platforms,North\"");
        writer.WriteString("scenes", "Day", "");
        // The later file's scene, which stays there.
        writer.WriteString("scenes", "Evening", "Track");
        writer.WriteString("brand new", "key", "value");
    }

    TempFolder folder;
    hostkit::ini::IniStore store;
};

TEST_F(IniWriterTest, WritesWaitForFlushThenTheStoreReadsTheSavedFile) {
    hostkit::objects::IniWriter writer(store);
    WriteLikeASave(writer);
    // One store is read before and after Flush through the same reference, so a changed value
    // shows that Flush refreshed this store and not just the file.
    IConfigStore& s = store;
    char value[256] = "";
    ASSERT_TRUE(s.GetString("monitor", "title", value, sizeof value));
    EXPECT_STREQ(value, "Old title");
    EXPECT_FALSE(writer.Flushed());
    // Nothing reaches the disk before Flush.
    EXPECT_EQ(ReadTextFile(folder.File("monitor.ini")), kConfig);
    ASSERT_TRUE(writer.Flush()) << writer.Error();
    ASSERT_TRUE(s.GetString("monitor", "title", value, sizeof value));
    EXPECT_STREQ(value, "New title");
    EXPECT_EQ(s.GetInt("monitor", "layers", 8), 2);
    // The keys come in the order of the writes, Night first, and Evening is missing although it
    // was written: it stayed in the second file.
    EXPECT_EQ(store.File(0).Keys("scenes"), (std::vector<std::string>{"Night", "Day"}));
    EXPECT_EQ(store.File(1).Keys("scenes"), std::vector<std::string>{"Evening"});
}

TEST_F(IniWriterTest, FlushReplacesTheFileKeepingCommentsAndOtherSections) {
    hostkit::objects::IniWriter writer(store);
    WriteLikeASave(writer);
    ASSERT_TRUE(writer.Flush()) << writer.Error();
    EXPECT_TRUE(writer.Flushed());
    EXPECT_EQ(writer.Error(), "");

    const std::string text = Unix(ReadTextFile(folder.File("monitor.ini")));
    // Strings of more than one line check neighbours as well as presence. "; Daylight.\nDay =\n"
    // shows that the comment moved along with Day when Night was put before it, and that an empty
    // scene is saved without a space after the equals sign.
    for (const char* kept :
         {"; Monitor configuration.", "[constants]\nCompanyName = Acme", "; The monitor itself.\n[monitor]",
          "title = New title", "; How many layer keys there are.\nlayers = 2", "layer2 = \"Platforms,North\"",
          "; Daylight.\nDay =\n", "Night = Track,\"Platforms,North\"", "[unrelated]\nkeep = me", "; Closing remark.",
          "[brand new]\nkey = value"}) {
        EXPECT_NE(text.find(kept), std::string::npos) << "'" << kept << "' missing from:\n" << text;
    }
    EXPECT_EQ(text.find("Old title"), std::string::npos) << text;
    EXPECT_EQ(ReadTextFile(folder.File("second.ini")), kSecond);
    // Only the two configuration files are there: no temporary file was left behind.
    EXPECT_EQ(FolderSnapshot(folder.Path()).size(), 2u);

    // What was written reads back the same.
    hostkit::ini::IniStore reread;
    std::string error;
    ASSERT_TRUE(reread.AddFile(folder.File("monitor.ini"), &error)) << error;
    EXPECT_EQ(reread.File(0).Keys("scenes"), (std::vector<std::string>{"Night", "Day"}));
    std::string value;
    ASSERT_TRUE(reread.Lookup("monitor", "layer2", &value));
    EXPECT_EQ(value, "\"Platforms,North\"");
}

TEST_F(IniWriterTest, FlushToAnotherDestinationLeavesTheOriginalAlone) {
    hostkit::objects::IniWriter writer(store, folder.File("copy.ini"));
    WriteLikeASave(writer);
    ASSERT_TRUE(writer.Flush()) << writer.Error();
    EXPECT_EQ(writer.Destination(), folder.File("copy.ini"));
    EXPECT_EQ(ReadTextFile(folder.File("monitor.ini")), kConfig);
    EXPECT_NE(ReadTextFile(folder.File("copy.ini")).find("title = New title"), std::string::npos);
}

TEST_F(IniWriterTest, AFolderThatCannotBeWrittenFailsTheFlushAndChangesNothing) {
    // A path below a regular file can be created by nobody, root included.
    WriteTextFile(folder.File("blocker"), "a file, not a folder");
    const std::string destination = (fs::path(folder.File("blocker")) / "monitor.ini").string();
    // Taken after the blocker is in place and before the flush, so a lock or temporary file left
    // by the failed save would make the snapshots differ.
    const auto before = FolderSnapshot(folder.Path());
    hostkit::objects::IniWriter writer(store, destination);
    WriteLikeASave(writer);
    EXPECT_FALSE(writer.Flush());
    // Flushed tells that a flush was tried, not that it worked; success is the result of Flush
    // itself.
    EXPECT_TRUE(writer.Flushed());
    EXPECT_NE(writer.Error().find("cannot save '" + destination + "'"), std::string::npos) << writer.Error();
    EXPECT_EQ(FolderSnapshot(folder.Path()), before);
}

// What is not a regular file with one name is refused before it is read again or locked, and
// nothing is left beside it.
TEST_F(IniWriterTest, OnlyARegularFileWithOneNameIsReplaced) {
    const std::string occupied = folder.File("occupied");
    fs::create_directory(occupied);
    WriteTextFile((fs::path(occupied) / "inside.txt").string(), "still here");
    struct Case {
        std::string destination;
        std::string message;
    };
    std::vector<Case> cases = {{occupied, "it is a folder, not a regular file"}};
#ifndef _WIN32
    // A FIFO would block the save's second read while it holds the lock.
    const std::string fifo = folder.File("fifo.ini");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    cases.push_back({fifo, "it is a FIFO, not a regular file"});
    cases.push_back({"/dev/null", "it is a character device, not a regular file"});
#endif
    // Gives monitor.ini a second name for the same file, hence the 2 in the message. Putting a new
    // file under one name would leave other-name.ini with the old text. The link is made before
    // the snapshot, so it belongs to the expected state.
    fs::create_hard_link(folder.File("monitor.ini"), folder.File("other-name.ini"));
    cases.push_back({folder.File("monitor.ini"), "it has 2 hard links, and a save would replace this name only"});
    const auto before = FolderSnapshot(folder.Path());
    for (const Case& test : cases) {
        hostkit::objects::IniWriter writer(store, test.destination);
        WriteLikeASave(writer);
        EXPECT_FALSE(writer.Flush()) << test.destination;
        EXPECT_NE(writer.Error().find(test.message), std::string::npos) << writer.Error();
        EXPECT_EQ(FolderSnapshot(folder.Path()), before) << test.destination;
        // The snapshot covers the temporary folder alone; /dev/null lies outside it and needs a
        // check of its own.
        EXPECT_TRUE(fs::exists(test.destination)) << test.destination;
    }
}

TEST_F(IniWriterTest, AReplacedFileKeepsItsPermissions) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no permission bits beyond read-only";
#endif
    // This is 0640, which differs from the 0644 a new file usually gets under a 022 umask, so a
    // save that did not carry the mode over would show.
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(folder.File("monitor.ini"), mode);
    hostkit::objects::IniWriter writer(store);
    WriteLikeASave(writer);
    ASSERT_TRUE(writer.Flush()) << writer.Error();
    EXPECT_EQ(fs::status(folder.File("monitor.ini")).permissions(), mode);
}

// Root's save gives the new text the owner and group of the file it replaces; a user who may
// not give a file away (here "nobody" saving root's world-writable file) is refused and nothing
// changes. Both need root to set up.
TEST_F(IniWriterTest, AReplacedFileKeepsItsOwnerAndGroupOrTheSaveIsRefused) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no POSIX owner and group";
#else
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give the file to another user; ran as uid " << geteuid();
    const std::string config = folder.File("monitor.ini");
    const uid_t user = 4321;
    const gid_t group = 4322;
    ASSERT_EQ(chown(config.c_str(), user, group), 0);
    {
        hostkit::objects::IniWriter writer(store);
        WriteLikeASave(writer);
        ASSERT_TRUE(writer.Flush()) << writer.Error();
    }
    struct stat saved;
    ASSERT_EQ(stat(config.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_uid, user);
    EXPECT_EQ(saved.st_gid, group);

    // Sets up the second half: the file is root's again, and file and folder are open to all, so
    // nothing but the ownership stands in the way of the other user's save.
    ASSERT_EQ(chown(config.c_str(), 0, 0), 0);
    ASSERT_EQ(chmod(config.c_str(), 0666), 0);
    ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
    const auto before = FolderSnapshot(folder.Path());
    // Giving up root cannot be undone, so it happens in a child, and the parent stays root for the
    // checks. The child's copy of the store already holds the text of the save above, so its own
    // save does not fail for a file that changed since it was read.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const uid_t nobody = 65534;
        // The group goes first, because setgid is no longer allowed once setuid has given up root.
        // Status 3 keeps a failed set-up apart from status 1, a save that was not refused as
        // expected.
        if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(3);
        hostkit::objects::IniWriter writer(store);
        writer.WriteString("monitor", "title", "By nobody");
        const bool refused =
            writer.Flush() == 0 && writer.Error().find("cannot keep the owner and group of") != std::string::npos;
        // _exit ends the child without running destructors, so it cannot tear down the fixture the
        // parent still uses, nor go on with the remaining tests a second time.
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save by nobody was not refused for the owner (3: could not drop root)";
    EXPECT_EQ(FolderSnapshot(folder.Path()), before);
    ASSERT_EQ(stat(config.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_uid, 0u);
#endif
}

TEST_F(IniWriterTest, AFlushAfterAFailedOneSucceedsAndClearsTheError) {
    const std::string destination = (fs::path(folder.File("later")) / "monitor.ini").string();
    hostkit::objects::IniWriter writer(store, destination);
    writer.WriteString("monitor", "title", "Again");
    EXPECT_FALSE(writer.Flush());
    EXPECT_NE(writer.Error(), "");
    fs::create_directory(folder.File("later"));
    // Nothing is written again in between, so a failed flush must keep the collected writes for
    // the next one.
    ASSERT_TRUE(writer.Flush()) << writer.Error();
    EXPECT_EQ(writer.Error(), "");
    EXPECT_NE(ReadTextFile(destination).find("title = Again"), std::string::npos);
}

// The monitor's own saves: the real plug-in loads the files, is edited, and saves into the
// first one.
const char kExample[] =
    "; The example.\n"
    "[constants]\n"
    "CompanyName = Acme Rail\n"
    "\n"
    "[monitor]\n"
    "title = %casname% Control Room\n"
    "table = table.png\n"
    "layers = 3\n"
    "layer1 = Track,Signals\n"
    "layer2 = \"Platforms,North\",Platforms South\n"
    "layer3 = Labels\n"
    "bounds = 40,30,280,210\n"
    "\n"
    "; Scenes: each names the layers it shows.\n"
    "[scenes]\n"
    "Day = Track,Signals,\"Platforms,North\",Platforms South,Labels\n"
    "; Only the tracks at night.\n"
    "Night = Track,Signals\n"
    "Maintenance = Track\n"
    "\n"
    "[other]\n"
    "kept = as it is\n";
const char kMoreScenes[] = "; More scenes.\n[scenes]\nEvening = Track,Labels\nInspection = Signals\n";

using Edit = std::function<void(LoadedMonitor&)>;

void NoEdit(LoadedMonitor&) {}

// Gives the index of the first scene with exactly this name, or -1 if there is none. The edits
// look a scene up at the moment they need it, since an index taken before a removal may no longer
// fit.
int SceneIndex(LoadedMonitor& monitor, const std::string& name) {
    for (int32_t i = 0; i < monitor->GetSceneCount(); ++i) {
        if (name == monitor->GetSceneName(i)) return i;
    }
    return -1;
}

// The layer names and the scenes with their names, as a monitor holds them.
std::vector<std::string> Contents(LoadedMonitor& monitor) {
    // The title comes first, then the layers, then the scenes, so a test can count scenes from the
    // end. For kExample the Night line is "scene Night: Track Signals".
    std::vector<std::string> contents = {std::string("title ") + monitor->GetTitle()};
    for (int32_t i = 0; i < monitor->GetLayerCount(); ++i)
        contents.push_back(std::string("layer ") + monitor->GetLayerName(i));
    for (int32_t s = 0; s < monitor->GetSceneCount(); ++s) {
        std::string scene = std::string("scene ") + monitor->GetSceneName(s) + ":";
        for (int32_t l = 0; l < monitor->GetLayerCount(); ++l) {
            if (monitor->SceneHasLayer(s, l)) scene += std::string(" ") + monitor->GetLayerName(l);
        }
        contents.push_back(scene);
    }
    return contents;
}

class MonitorSaveTest : public ::testing::Test {
protected:
    // Writes the files, loads a monitor from them, applies the edit and saves. True when the
    // save succeeded; *error is the writer's reason otherwise.
    bool LoadEditSave(const std::vector<std::string>& texts, const Edit& edit, std::string* error) {
        hostkit::ini::IniStore store;
        Add(store, texts);
        LoadedMonitor monitor(store);
        EXPECT_EQ(monitor.Problem(), "");
        if (!monitor.Problem().empty()) return false;
        edit(monitor);
        // Recorded after the edit and before the save, so a reload is compared with what the
        // monitor held and not with anything the save did to it.
        expected_ = Contents(monitor);
        return monitor.Save(error);
    }

    void Add(hostkit::ini::IniStore& store, const std::vector<std::string>& texts) {
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string path = folder.File("config" + std::to_string(i) + ".ini");
            // ReadTextFile gives "<missing>" when there is no file. A file that is already there
            // is kept and texts[i] is ignored, so a second LoadEditSave goes on from the saved
            // files and Reloaded can pass blank texts.
            if (ReadTextFile(path) == "<missing>") WriteTextFile(path, texts[i]);
            std::string error;
            ASSERT_TRUE(store.AddFile(path, &error)) << error;
        }
    }

    // What a fresh monitor loads from the files as they are now.
    std::vector<std::string> Reloaded(size_t files) {
        hostkit::ini::IniStore store;
        // The blank texts just give Add the number of files; `files` must not exceed the number
        // already written, or an empty file would be made.
        std::vector<std::string> texts(files);
        Add(store, texts);
        LoadedMonitor monitor(store);
        return Contents(monitor);
    }

    std::string First() { return ReadTextFile(folder.File("config0.ini")); }

    TempFolder folder;
    std::vector<std::string> expected_;
};

struct Unchanged {
    const char* name;
    std::vector<std::string> files;
};

void PrintTo(const Unchanged& c, std::ostream* out) { *out << c.name; }

class MonitorSaveKeepsBytes : public MonitorSaveTest, public ::testing::WithParamInterface<Unchanged> {};

// A save of what the monitor loaded writes the first file's bytes again, whatever its shape.
TEST_P(MonitorSaveKeepsBytes, WhenNothingChanged) {
    std::string error;
    ASSERT_TRUE(LoadEditSave(GetParam().files, NoEdit, &error)) << error;
    EXPECT_EQ(First(), GetParam().files[0]);
    EXPECT_EQ(Reloaded(GetParam().files.size()), expected_);
    for (size_t i = 1; i < GetParam().files.size(); ++i) {
        EXPECT_EQ(ReadTextFile(folder.File("config" + std::to_string(i) + ".ini")), GetParam().files[i]);
    }
}

std::string Crlf(std::string text) {
    // After the insert the line feed is at at + 1, so the search goes on from at + 2; from at + 1
    // it would find the same one for ever. "a\nb" becomes "a\r\nb". The text must not hold \r\n
    // already, or it would get a second \r.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.insert(at, "\r");
    return text;
}

// `count` layer keys of one name each, "L1" ..., under layers = count.
std::string ManyLayers(int count) {
    std::string text = "[monitor]\nlayers = " + std::to_string(count) + "\n";
    for (int i = 1; i <= count; ++i) text += "layer" + std::to_string(i) + " = L" + std::to_string(i) + "\n";
    return text;
}

std::string ManyNames(int count) {
    std::string list;
    for (int i = 1; i <= count; ++i) list += (i > 1 ? ",L" : "L") + std::to_string(i);
    return list;
}

// Several of these files cannot be edited freely: repeated keys and sections, 300 layers and a
// scene of 300 names lead to refusals in MonitorSaveRefuses. Saved as loaded they lose nothing, so
// they must pass. The signature case starts with the UTF-8 byte order mark and ends without a line
// end, and both must stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonitorSaveKeepsBytes,
    ::testing::Values(
        Unchanged{"Example", {kExample}}, Unchanged{"ExampleWithMoreScenes", {kExample, kMoreScenes}},
        Unchanged{"Crlf", {Crlf(kExample), Crlf(kMoreScenes)}},
        Unchanged{"SignatureAndNoLastLineEnd", {"\xEF\xBB\xBF[monitor]\r\ntitle = T\r\nlayers = 1\r\nlayer1 = A,B"}},
        Unchanged{"NothingConfigured", {"; nothing\n"}}, Unchanged{"Empty", {""}},
        Unchanged{"NoScenesGivesTheDefaultScene", {"[monitor]\nlayers = 2\nlayer1 = A,B\nlayer2 = C\n"}},
        Unchanged{"FirstSceneAllListsSomeLayers", {"[monitor]\nlayer1 = A,B\nlayers = 1\n[scenes]\nall = B\nX = A\n"}},
        Unchanged{"TitleWithoutCompany", {"[monitor]\ntitle = Welcome to %casname%\n"}},
        Unchanged{"LayersFromALaterFile", {"[scenes]\nS = A\n", "[monitor]\nlayers = 2\nlayer1=A\nlayer2=B\n"}},
        Unchanged{"RepeatedKeys", {"[scenes]\nS = A\nS = B\n[monitor]\ntitle = x\ntitle = y\n"}},
        Unchanged{"RepeatedSections", {"[scenes]\nS = A\n[monitor]\nlayers = 1\n[scenes]\nT = A\n"}},
        Unchanged{"SameSceneInTwoFiles", {"[scenes]\nDay = A\n", "[scenes]\nDay = B\n"}},
        Unchanged{"ThreeHundredLayers", {ManyLayers(300) + "[scenes]\nS = L1\n"}},
        Unchanged{"SceneOfThreeHundredNames", {"[scenes]\nBig = " + ManyNames(300) + "\n"}}),
    [](const ::testing::TestParamInfo<Unchanged>& info) { return std::string(info.param.name); });

TEST_F(MonitorSaveTest, ARenamedLayerChangesOnlyTheKeysThatNoLongerMatch) {
    std::string error;
    // Index 4 is Labels: layer1 holds 0 and 1, layer2 holds 2 and 3, layer3 holds 4. The first two
    // keys still match, so layer3 alone gets a new value.
    ASSERT_TRUE(LoadEditSave(
        {kExample}, [](LoadedMonitor& m) { m->SetLayerName(4, "Names"); }, &error))
        << error;
    std::string expected = kExample;
    expected.replace(expected.find("layers = 3\n"), 11, "layers = 3\n");
    expected.replace(expected.find("layer3 = Labels"), 15, "layer3 = Names");
    EXPECT_EQ(First(), expected);
    // Scenes keep names, not indexes: Day goes on listing Labels, which no layer is called any
    // more, and its line stays. Contents walks the layers, so that name is absent from both lists.
    EXPECT_EQ(Reloaded(1), expected_);
}

TEST_F(MonitorSaveTest, ANewLayerGetsAKeyAfterTheOthersAndTheCountFollows) {
    std::string error;
    ASSERT_TRUE(LoadEditSave(
        {kExample}, [](LoadedMonitor& m) { m->FindOrAddLayer("Sidings"); }, &error))
        << error;
    std::string expected = kExample;
    expected.replace(expected.find("layers = 3"), 10, "layers = 4");
    expected.replace(expected.find("layer3 = Labels\n"), 16, "layer3 = Labels\nlayer4 = Sidings\n");
    EXPECT_EQ(First(), expected);
    EXPECT_EQ(Reloaded(1), expected_);
}

TEST_F(MonitorSaveTest, FromTheFirstLayerThatDiffersEveryLayerGetsAKeyOfItsOwn) {
    std::string error;
    // Index 1 is Signals, the second name on layer1. That key no longer matches, so the splitting
    // starts there and the five layers need five keys. The quotes of "Platforms,North" stay, since
    // its comma is part of the name.
    ASSERT_TRUE(LoadEditSave(
        {kExample}, [](LoadedMonitor& m) { m->SetLayerName(1, "Points"); }, &error))
        << error;
    std::string expected = kExample;
    expected.replace(expected.find("layers = 3\n"),
                     std::string(kExample).find("bounds") - expected.find("layers = 3\n"),
                     "layers = 5\nlayer1 = Track\nlayer2 = Points\nlayer3 = \"Platforms,North\"\n"
                     "layer4 = Platforms South\nlayer5 = Labels\n");
    EXPECT_EQ(First(), expected);
    EXPECT_EQ(Reloaded(1), expected_);
}

class MonitorSaveEmptyLayers : public MonitorSaveTest,
                               public ::testing::WithParamInterface<std::pair<std::string, std::string>> {};

// Empty layer names read back only beside another name on the same key.
TEST_P(MonitorSaveEmptyLayers, ShareAKeyWithTheirNeighbours) {
    std::string error;
    // A scene of its own keeps the default scene "All", which lists the old names, out of the way.
    const std::string scenes = "[scenes]\nS = Blue\n";
    ASSERT_TRUE(LoadEditSave(
        {GetParam().first + scenes}, [](LoadedMonitor& m) { m->SetLayerName(0, "Green"); }, &error))
        << error;
    EXPECT_EQ(First(), "[monitor]\n" + GetParam().second + scenes);
    EXPECT_EQ(Reloaded(1), expected_);
}

// Red,,Blue is Red, an empty name and Blue. After the change Green gets layer1, and the empty name
// goes with the next one as ",Blue": 2 keys. In Red,, the two empty names have no name behind
// them, so they stay with Green as "Green,,". A key with nothing on it would hold no layer, and
// they would be lost.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonitorSaveEmptyLayers,
    ::testing::Values(std::make_pair("[monitor]\nlayers = 1\nlayer1 = Red,,Blue\n",
                                     "layers = 2\nlayer1 = Green\nlayer2 = ,Blue\n"),
                      std::make_pair("[monitor]\nlayers = 1\nlayer1 = Red,,\n", "layers = 1\nlayer1 = Green,,\n"),
                      std::make_pair("[monitor]\nlayers = 1\nlayer1 = Red,,,\n", "layers = 1\nlayer1 = Green,,,\n")));

TEST_F(MonitorSaveTest, AChangedTitleIsWrittenAndAnUnchangedOneKeepsItsTemplate) {
    std::string error;
    ASSERT_TRUE(LoadEditSave(
        {kExample}, [](LoadedMonitor& m) { m->SetTitle("Yard"); }, &error))
        << error;
    std::string expected = kExample;
    // 30 is the length of the title line. The template loads as "Acme Rail Control Room"; Yard
    // differs from that, so the template gives way.
    expected.replace(expected.find("title = %casname% Control Room"), 30, "title = Yard");
    EXPECT_EQ(First(), expected);
}

TEST_F(MonitorSaveTest, SceneChangesKeepTheLinesAndCommentsOfTheOtherScenes) {
    std::string error;
    ASSERT_TRUE(LoadEditSave(
        {kExample, kMoreScenes},
        [](LoadedMonitor& m) {
            m->RemoveScene(SceneIndex(m, "Day"));
            m->ClearSceneLayers(SceneIndex(m, "Maintenance"));
            m->AddScene("Late");
            m->AddSceneLayer(SceneIndex(m, "Late"), "Labels");
        },
        &error))
        << error;
    std::string expected = kExample;
    const std::string day = "Day = Track,Signals,\"Platforms,North\",Platforms South,Labels\n";
    expected.erase(expected.find(day), day.size());
    expected.replace(expected.find("Maintenance = Track"), 19, "Maintenance =\nLate = Labels");
    EXPECT_EQ(First(), expected);
    EXPECT_EQ(ReadTextFile(folder.File("config1.ini")), kMoreScenes);
    // The new scene now comes before the second file's scenes.
    std::vector<std::string> reloaded = Reloaded(2);
    EXPECT_EQ(reloaded.size(), expected_.size());
    // In the edited monitor Late came last. It is saved in the first file, so after a reload
    // Evening and Inspection follow it, and it is the third line from the end. The order thus
    // differs from expected_, and just the sizes of the two lists are compared.
    EXPECT_EQ(reloaded[reloaded.size() - 3], "scene Late: Labels");
}

TEST_F(MonitorSaveTest, SavesOfTwoFilesListEachSceneOnceAndInTheSameOrder) {
    std::string error;
    ASSERT_TRUE(LoadEditSave(
        {kExample, kMoreScenes}, [](LoadedMonitor& m) { m->AddSceneLayer(0, "Labels"); }, &error))
        << error;
    const std::string once = First();
    const std::vector<std::string> loaded = Reloaded(2);
    EXPECT_EQ(loaded, expected_);
    for (int save = 0; save < 2; ++save) {
        // The files are there already, so the empty texts are not used, and each round saves what
        // the one before left.
        ASSERT_TRUE(LoadEditSave({"", ""}, NoEdit, &error)) << error;
    }
    EXPECT_TRUE(LoadEditSave({kExample, kMoreScenes}, NoEdit, &error)) << error;
    EXPECT_EQ(First(), once);
    EXPECT_EQ(Reloaded(2), loaded);
    EXPECT_EQ(ReadTextFile(folder.File("config1.ini")), kMoreScenes);
}

struct Refused {
    const char* name;
    std::vector<std::string> files;
    Edit edit;
    std::string message;
};

void PrintTo(const Refused& c, std::ostream* out) { *out << c.name; }

class MonitorSaveRefuses : public MonitorSaveTest, public ::testing::WithParamInterface<Refused> {};

// A save that would lose what the file holds is refused, naming it, and writes nothing.
TEST_P(MonitorSaveRefuses, ASaveThatWouldLoseWhatTheFileHolds) {
    std::string error;
    EXPECT_FALSE(LoadEditSave(GetParam().files, GetParam().edit, &error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_NE(error.find("cannot save '" + folder.File("config0.ini") + "'"), std::string::npos) << error;
    EXPECT_EQ(First(), GetParam().files[0]);
    EXPECT_EQ(FolderSnapshot(folder.Path()).size(), GetParam().files.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MonitorSaveRefuses,
    ::testing::Values(
        Refused{"DroppingARepeatedKey",
                {"[scenes]\nS = A\nS = B\nT = A\n"},
                [](LoadedMonitor& m) { m->RemoveScene(1); },
                "the key 'S' of [scenes] (line 3) occurs more than once"},
        Refused{"ChangingARepeatedKey",
                {"[monitor]\ntitle = x\ntitle = y\n"},
                [](LoadedMonitor& m) { m->SetTitle("z"); },
                "the key 'title' of [monitor] (line 2) occurs more than once"},
        Refused{"ChangingARepeatedSection",
                {"[scenes]\nS = 0\n[monitor]\nlayers = 1\n[scenes]\nT = 0\n"},
                [](LoadedMonitor& m) { m->AddScene("U"); },
                "the section [scenes] occurs 2 times (line 1 and line 5)"},
        Refused{"DroppingLayersPastTheLimit",
                {ManyLayers(300)},
                [](LoadedMonitor& m) { m->SetLayerName(0, "First"); },
                "the configuration names 300 layers, more than the 256 the monitor holds; this save would drop 44"},
        Refused{"DroppingSceneNamesPastTheLimit",
                {"[scenes]\nBig = " + ManyNames(300) + "\n"},
                [](LoadedMonitor& m) { m->SetSceneName(0, "Bigger"); },
                "scene 'Big' (line 2) lists 300 layers, more than the 256 the monitor holds"},
        Refused{"ChangingASceneOfALaterFile",
                {kExample, kMoreScenes},
                [](LoadedMonitor& m) { m->ClearSceneLayers(SceneIndex(m, "Evening")); },
                "scene 'Evening' of '"},
        // "All" of the later file lists every layer only while it is the first scene of all.
        Refused{"PuttingASceneBeforeTheLaterFilesAllScene",
                {"[monitor]\nlayers = 2\nlayer1 = A\nlayer2 = B\n", "[scenes]\nAll = A\nX = B\n"},
                [](LoadedMonitor& m) { m->AddScene("New"); },
                "is the All scene only while it is the first scene"},
        Refused{"ALayerThatWouldNotReadBack",
                {kExample},
                [](LoadedMonitor& m) { m->SetLayerName(4, "A,B"); },
                "layer 4 ('A,B') would not read back as written"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST_F(IniWriterTest, ComposedTextIsWhatFlushWritesAndWritesNothing) {
    hostkit::objects::IniWriter writer(store);
    EXPECT_EQ(writer.OriginalText(), kConfig);
    std::string pending;
    std::string error;
    ASSERT_TRUE(writer.ComposeText(&pending, &error)) << error;
    EXPECT_EQ(pending, kConfig);
    WriteLikeASave(writer);
    ASSERT_TRUE(writer.ComposeText(&pending, &error)) << error;
    EXPECT_NE(pending, kConfig);
    EXPECT_EQ(ReadTextFile(folder.File("monitor.ini")), kConfig);
    EXPECT_EQ(FolderSnapshot(folder.Path()).size(), 2u);
    ASSERT_TRUE(writer.Flush()) << writer.Error();
    EXPECT_EQ(ReadTextFile(folder.File("monitor.ini")), pending);
    EXPECT_EQ(writer.OriginalText(), pending);
}

TEST_F(IniWriterTest, ARefusedSaveIsAlsoRefusedByComposeText) {
    hostkit::objects::IniWriter writer(store);
    // Evening is left out of the new list, which counts as dropping a scene that lives in
    // second.ini. Night is left out as well, but it belongs to the first file and may go.
    writer.ClearSection("scenes");
    writer.WriteString("scenes", "Day", "Track");
    std::string pending = "untouched";
    std::string error;
    EXPECT_FALSE(writer.ComposeText(&pending, &error));
    EXPECT_NE(error.find("scene 'Evening' of '" + folder.File("second.ini") + "' (line 2)"), std::string::npos)
        << error;
    EXPECT_FALSE(writer.Flush());
    EXPECT_EQ(writer.Error(), error);
}

TEST_F(IniWriterTest, WritesThatWouldNotReadBackAreRefused) {
    // Each row breaks the INI syntax in one way: a line end cuts the value, a space at its start
    // is not read, a key needs a name, '=' ends a key, ';' starts a comment and ']' closes a
    // section name. Such a write would load as something else, so it is refused.
    const struct {
        const char* section;
        const char* key;
        const char* value;
        const char* message;
    } cases[] = {
        {"monitor", "title", "two\nlines", "the value of the key 'title' of [monitor] would not read back"},
        {"monitor", "table", " padded", "the value of the key 'table' of [monitor] would not read back"},
        {"monitor", "", "x", "cannot save a key without a name in [monitor]"},
        {"monitor", "a=b", "x", "the key 'a=b' of [monitor] would not read back"},
        {"monitor", ";note", "x", "the key ';note' of [monitor] would not read back"},
        {"new]", "k", "x", "the section name [new]] would not read back"},
    };
    for (const auto& c : cases) {
        hostkit::objects::IniWriter writer(store);
        writer.WriteString(c.section, c.key, c.value);
        EXPECT_FALSE(writer.Flush()) << c.message;
        EXPECT_NE(writer.Error().find(c.message), std::string::npos) << writer.Error();
    }
    EXPECT_EQ(ReadTextFile(folder.File("monitor.ini")), kConfig);
}

TEST_F(IniWriterTest, ALockHeldByAnotherSaveFailsTheFlushAndStays) {
    WriteTextFile(folder.File("monitor.ini.lock"), "");
    hostkit::objects::IniWriter writer(store);
    writer.WriteString("monitor", "title", "Mine");
    EXPECT_FALSE(writer.Flush());
    EXPECT_NE(writer.Error().find("'" + folder.File("monitor.ini.lock") + "' exists: another save of it is running"),
              std::string::npos)
        << writer.Error();
    EXPECT_EQ(ReadTextFile(folder.File("monitor.ini")), kConfig);
    // The lock belongs to another save, so the failed flush must not remove it.
    EXPECT_EQ(ReadTextFile(folder.File("monitor.ini.lock")), "");
    fs::remove(folder.File("monitor.ini.lock"));
    ASSERT_TRUE(writer.Flush()) << writer.Error();
    EXPECT_EQ(FolderSnapshot(folder.Path()).size(), 2u);
}

TEST_F(IniWriterTest, AFileChangedSinceItWasReadIsNotOverwritten) {
    const std::string theirs = std::string(kConfig) + "[theirs]\nsaved = first\n";
    // Plays another program that saves after SetUp has read the file. The store still holds
    // kConfig, and a text made from that would wipe out [theirs].
    WriteTextFile(folder.File("monitor.ini"), theirs);
    hostkit::objects::IniWriter writer(store);
    writer.WriteString("monitor", "title", "Mine");
    EXPECT_FALSE(writer.Flush());
    EXPECT_NE(writer.Error().find("the file changed since it was read"), std::string::npos) << writer.Error();
    EXPECT_EQ(ReadTextFile(folder.File("monitor.ini")), theirs);
    EXPECT_EQ(FolderSnapshot(folder.Path()).size(), 2u);
}

TEST_F(IniWriterTest, AReadOnlyFileIsRefused) {
    // Takes the write permission from all. On POSIX a rename over a file needs write permission
    // for the folder, not for the file, so the file's mode would not by itself stop a replacement.
    fs::permissions(folder.File("monitor.ini"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    hostkit::objects::IniWriter writer(store);
    writer.WriteString("monitor", "title", "Mine");
    EXPECT_FALSE(writer.Flush());
    EXPECT_EQ(writer.Error(), "cannot save '" + folder.File("monitor.ini") + "': the file is read-only");
    // Made writable again so that the folder can be cleared; Windows does not delete a read-only
    // file.
    fs::permissions(folder.File("monitor.ini"), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(ReadTextFile(folder.File("monitor.ini")), kConfig);
    EXPECT_EQ(FolderSnapshot(folder.Path()).size(), 2u);
}

TEST(IniWriterLinks, ASaveThroughALinkWritesItsTargetAndKeepsTheLink) {
#ifdef _WIN32
    GTEST_SKIP() << "the Windows build makes no symbolic links (Wine shows a Unix link as a plain file)";
#else
    TempFolder folder;
    fs::create_directory(folder.File("real"));
    const std::string target = (fs::path(folder.File("real")) / "monitor.ini").string();
    WriteTextFile(target, kConfig);
    fs::create_symlink(fs::path("real") / "monitor.ini", folder.File("link.ini"));
    hostkit::ini::IniStore store;
    std::string error;
    ASSERT_TRUE(store.AddFile(folder.File("link.ini"), &error)) << error;
    hostkit::objects::IniWriter writer(store);
    writer.WriteString("monitor", "title", "Through the link");
    ASSERT_TRUE(writer.Flush()) << writer.Error();
    // Replacing link.ini itself would turn the link into a plain file and leave the target with
    // the old text.
    EXPECT_TRUE(fs::is_symlink(folder.File("link.ini")));
    EXPECT_EQ(fs::read_symlink(folder.File("link.ini")), fs::path("real") / "monitor.ini");
    EXPECT_NE(ReadTextFile(target).find("title = Through the link\n"), std::string::npos);
    // Nothing is left beside the link or the target.
    EXPECT_EQ(FolderSnapshot(folder.Path()).size(), 1u);
    // The two entries are the folder "real" and link.ini; a lock or temporary file beside the link
    // would be a third.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
#endif
}

}  // namespace
