// vornhost's saves on the cases that careful users meet: values the monitor cannot hold whole, an
// All scene, names past 63 characters, files without scenes, files that are not regular or
// have other names, the file's mode and owner, --save-as into another folder, and saves killed
// at random moments. Each compares the bytes (and modes) of temporary copies before and after.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <stdio.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/hostkit/large_configuration.h"
#include "tests/support/hostkit/text_lines.h"
#include "tests/support/hostkit/vornhost_fixture.h"

#ifndef _WIN32
extern char** environ;
#endif

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

// `text` with its first occurrence of `from` replaced by `to` (which must be there).
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string Joined(const Names& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ",") + name;
    return joined;
}

class VornhostSaveCasesTest : public VornhostTest {
protected:
    // Writes `text` as the configuration `name` beside the example's table image.
    std::string Write(const std::string& name, const std::string& text) {
        WriteTextFile(Config(name), text);
        return Config(name);
    }

    // `edit` with the changes and --save on the one file, which must succeed with no warning
    // but `warnings`; the file's bytes afterwards.
    std::string Saved(const std::string& file, const Names& changes, const Names& warnings = {}) {
        Names arguments = {"--config", file, "edit"};
        arguments.insert(arguments.end(), changes.begin(), changes.end());
        arguments.push_back("--save");
        ProgramResult saved = Run(arguments);
        EXPECT_EQ(saved.exitCode, 0) << saved.err;
        Names expected;
        for (const std::string& warning : warnings) expected.push_back(kWarningPrefix + warning);
        EXPECT_EQ(TextLines(saved.err), expected);
        return ReadTextFile(file);
    }

    // `edit` with the changes and --save must be refused with `message`, all files unchanged.
    void Refused(const std::string& file, const Names& changes, const std::string& message) {
        Names arguments = {"--config", file, "edit"};
        arguments.insert(arguments.end(), changes.begin(), changes.end());
        arguments.push_back("--save");
        ExpectFailure(arguments, message);
    }
};

const char kHead[] = "[monitor]\ntitle = Old\ntable = table.png\n";

Names LayerNames(size_t count) {
    Names names;
    for (size_t i = 0; i < count; ++i) names.push_back("L" + std::to_string(100 + i));
    return names;
}

// A layer key of 80 names (399 characters): the monitor reads its first 255 characters. A save
// that leaves it alone keeps it byte for byte; one that would write it again (and so cut it) is
// refused, naming the key, its line and the limit.
TEST_F(VornhostSaveCasesTest, ALayerKeyPastTheMonitorsTextLimitIsKeptOrTheEditIsRefused) {
    const std::string key = "layer1 = " + Joined(LayerNames(80));
    const std::string original = std::string(kHead) + "layers = 1\n" + key + "\n[scenes]\nDay = L100\n";
    const std::string file = Write("long.ini", original);
    EXPECT_EQ(Saved(file, {"--title", "New"}), Replaced(original, "title = Old", "title = New"));
    WriteTextFile(file, original);
    EXPECT_EQ(Saved(file, {"--add-layer", "Z"}),
              Replaced(Replaced(original, "layers = 1", "layers = 2"), key + "\n", key + "\nlayer2 = Z\n"));
    for (const Names& edit : {Names{"--rename-layer", "L110=Q"}, Names{"--remove-layer", "L103"}}) {
        WriteTextFile(file, original);
        Refused(file, edit, "'layer1' (line 5) holds 399 characters, more than the 255 the monitor reads");
    }
}

// A configured first scene "All" keeps the list the user wrote: the monitor gives it every
// layer when it loads, and a save that writes those layers back leaves the line alone.
TEST_F(VornhostSaveCasesTest, AConfiguredAllSceneKeepsItsListAsWritten) {
    const std::string original =
        std::string(kHead) + "layers = 2\nlayer1 = A\nlayer2 = B\n[scenes]\nAll = A\nDay = B\n";
    const std::string file = Write("all.ini", original);
    EXPECT_EQ(Saved(file, {"--add-layer", "X", "--remove-layer", "X"}), original);
    const std::string added = Saved(file, {"--add-layer", "X"});
    EXPECT_EQ(added,
              Replaced(Replaced(original, "layers = 2", "layers = 3"), "layer2 = B\n", "layer2 = B\nlayer3 = X\n"));
    EXPECT_NE(Saved(file, {"--add-layer", "Y"}).find("[scenes]\nAll = A\n"), std::string::npos);
    // Removing them again writes the count back; the keys past it, which no load reads, stay
    // (a user may keep layers there on purpose).
    EXPECT_EQ(Saved(file, {"--remove-layer", "Y", "--remove-layer", "X"}),
              Replaced(original, "layer2 = B\n", "layer2 = B\nlayer3 = X\nlayer4 = Y\n"));
}

// The monitor holds a scene's names whole, however long: a name of 70 characters stays whole,
// whether the edit leaves its scene alone or changes it.
TEST_F(VornhostSaveCasesTest, ASceneNamePast63CharactersStaysWhole) {
    const std::string name(70, 'S');
    const std::string original = std::string(kHead) + "layers = 1\nlayer1 = A\n[scenes]\nDay = A," + name + "\n";
    const std::string file = Write("names.ini", original);
    const Names unknown = {"scene 'Day' lists '" + name + "', which no layer has"};
    EXPECT_EQ(Saved(file, {"--title", "New"}, unknown), Replaced(original, "title = Old", "title = New"));
    WriteTextFile(file, original);
    EXPECT_EQ(Saved(file, {"--rename-layer", "A=B"}, unknown),
              Replaced(Replaced(original, "layer1 = A", "layer1 = B"), "Day = A,", "Day = B,"));
}

// Without scenes the monitor makes the default scene "All"; a save writes it only once the file
// lists another scene, and says so.
TEST_F(VornhostSaveCasesTest, AFileWithoutScenesGetsNoSceneItDidNotAskFor) {
    const std::string original = std::string(kHead) + "layers = 1\nlayer1 = A\n";
    const std::string file = Write("bare.ini", original);
    EXPECT_EQ(Saved(file, {"--title", "New"}), Replaced(original, "title = Old", "title = New"));
    const std::string withScene =
        Saved(file, {"--add-scene", "Late"},
              {"the monitor's default scene 'All' is written out: once a file lists scenes, the monitor makes no "
               "default one"});
    EXPECT_EQ(withScene, Replaced(original, "title = Old", "title = New") + "\n[scenes]\nAll = A\nLate =\n");
}

// A configuration with a second name (a hard link) is refused: replacing one name would part it
// from the other.
TEST_F(VornhostSaveCasesTest, AHardLinkedConfigurationIsRefused) {
    fs::create_hard_link(Config("monitor.ini"), Config("other-name.ini"));
    ExpectFailure(WithFirstConfig({"edit", "--title", "New", "--save"}),
                  "it has 2 hard links, and a save would replace this name only");
}

// --save-as into another folder names the table image so that the new file finds it.
TEST_F(VornhostSaveCasesTest, SaveAsIntoAnotherFolderStillFindsTheTableImage) {
    fs::create_directory(folder.File("elsewhere"));
    const std::string copy = (fs::path(folder.File("elsewhere")) / "late.ini").string();
    const std::string rebased = (fs::path("..") / "example" / "table.png").string();
    ProgramResult saved = Run(WithFirstConfig({"edit", "--add-scene", "Late", "--save-as", copy}));
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(TextLines(saved.err), Names{std::string(kWarningPrefix) + "the table image 'table.png' is saved as '" +
                                          rebased + "', where '" + copy + "' finds it"});
    const Json shown = ShowJson({"--config", copy});
    EXPECT_EQ(shown.at("table").get<std::string>(), rebased);
    EXPECT_EQ(shown.at("scenes").back().at("name").get<std::string>(), "Late");
}

// --save-as into a folder that is not there fails with one line that names the folder, before
// any warning about the table image, and creates nothing.
TEST_F(VornhostSaveCasesTest, SaveAsIntoAMissingFolderNamesTheFolder) {
    const std::string missing = folder.File("nowhere");
    const std::string copy = (fs::path(missing) / "late.ini").string();
    const auto before = FolderSnapshot(folder.Path());
    ProgramResult refused = Run(WithFirstConfig({"edit", "--add-scene", "Late", "--save-as", copy}));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(TextLines(refused.err), Names{std::string(kErrorPrefix) + "cannot save '" + copy + "': the folder '" +
                                            missing + "' does not exist"});
    EXPECT_EQ(FolderSnapshot(folder.Path()), before);
    EXPECT_FALSE(fs::exists(missing));
}

#ifndef _WIN32

// A save keeps the file's mode, and (as root) its owner and group.
TEST_F(VornhostSaveCasesTest, ASavedFileKeepsItsModeOwnerAndGroup) {
    const std::string file = Config("monitor.ini");
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(file.c_str(), 4321, 4322), 0);
    }
    Saved(file, {"--title", "New"});
    struct stat status;
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    if (!root) GTEST_SKIP() << "owner and group: needs root to give the file to another user; ran as uid " << geteuid();
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 4322u);
}

// A FIFO is refused before the save reads it again or takes its lock (either would block), and
// stays a FIFO; so is a character device (made here as root, as /dev/null is one).
TEST_F(VornhostSaveCasesTest, AConfigurationThatIsNotARegularFileIsRefused) {
    const std::string fifo = Config("fifo.ini");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // Refused by what the opened file is, before it is read and without waiting for a writer.
    ExpectFailure({"--config", fifo, "edit", "--title", "New", "--save"},
                  "cannot read configuration file '" + fifo + "': it is a FIFO, not a regular file");
    EXPECT_FALSE(fs::exists(fifo + ".lock"));
    EXPECT_TRUE(fs::is_fifo(fifo));
    // As a --save-as target too, even with --force.
    ExpectFailure(WithFirstConfig({"edit", "--title", "New", "--save-as", fifo, "--force"}),
                  "cannot write '" + fifo + "': it is a FIFO, not a regular file");
    EXPECT_TRUE(fs::is_fifo(fifo));

    if (geteuid() != 0) GTEST_SKIP() << "the character device: needs root to make one; ran as uid " << geteuid();
    const std::string device = Config("device.ini");
    ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    WriteTextFile(Config("table.ini"), "[monitor]\ntable = " + Config("table.png") + "\n");
    ExpectFailure({"--config", device, "--config", Config("table.ini"), "edit", "--title", "New", "--save"},
                  "cannot read configuration file '" + device + "': it is a character device, not a regular file");
    EXPECT_TRUE(fs::is_character_file(device));
}

// A large save killed at random moments leaves the file with its old bytes or its new ones,
// never a mix, and no temporary file readable by more than the file; the next save succeeds,
// or names the one file to remove (the interrupted save's lock) and succeeds after that.
TEST_F(VornhostSaveCasesTest, AKilledSaveLeavesTheOldOrTheNewBytes) {
    const int kScenes = 1600;
    const int kSaves = 20;
    const std::string file = Write("large.ini", LargeConfiguration(kScenes));
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);
    const unsigned seed = 20261225;
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    // How long one whole save takes, to kill within it.
    const auto start = std::chrono::steady_clock::now();
    std::string current = Saved(file, {"--title", "Timed"});
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    // Most of a save is reading and checking; the moments lean to its end, where it writes.
    std::uniform_int_distribution<long> moment(took.count() / 2, took.count());
    std::string oldTitle = "Timed";
    int keptOld = 0;
    int gotNew = 0;
    int locked = 0;
    int temporaries = 0;
    for (int save = 0; save < kSaves; ++save) {
        const std::string title = "Title" + std::to_string(save);
        const std::string wanted = Replaced(current, "title = " + oldTitle + "\n", "title = " + title + "\n");
        oldTitle = title;
        const std::string vornhost = VornhostPath();
        std::vector<std::string> words = {vornhost, "--config", file, "edit", "--title", title, "--save"};
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(&word[0]);
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, vornhost.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::string after = ReadTextFile(file);
        EXPECT_TRUE(after == current || after == wanted) << "save " << save << " left a mix";
        ++(after == current ? keptOld : gotNew);
        for (const auto& entry : fs::directory_iterator(Config(""))) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("large.ini.tmp", 0) != 0) continue;
            struct stat leftover;
            ASSERT_EQ(stat(entry.path().c_str(), &leftover), 0);
            EXPECT_EQ(leftover.st_mode & 07777, 0600u) << name << " is readable by more than the file";
            fs::remove(entry.path());
            ++temporaries;
        }
        ProgramResult next = Run({"--config", file, "edit", "--title", title, "--save"});
        if (next.exitCode != 0) {
            EXPECT_EQ(TextLines(next.err),
                      Names{std::string(kErrorPrefix) + "cannot save '" + file + "': '" + file +
                            ".lock' exists: another save of it is running, or one was interrupted (then remove "
                            "that file)"});
            fs::remove(file + ".lock");
            ++locked;
            next = Run({"--config", file, "edit", "--title", title, "--save"});
        }
        EXPECT_EQ(next.exitCode, 0) << next.err;
        current = ReadTextFile(file);
        EXPECT_EQ(current, wanted) << "save " << save;
    }
    // What the kills hit, for the reader of the log: the assertions above hold for every moment.
    printf("killed saves: %d left the old bytes, %d the new ones, %d their lock, %d a temporary file\n", keptOld,
           gotNew, locked, temporaries);
}

#endif

}  // namespace
