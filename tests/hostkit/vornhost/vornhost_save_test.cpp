// vornhost's saves end to end: the real program, plug-in and controller on temporary copies of
// the shipped example, checking that a save keeps what the user did not change and never
// overwrites what it did not read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/hostkit/json_reader.h"
#include "tests/support/hostkit/program_runner.h"
#include "tests/support/hostkit/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// SetUp copies these into a fresh folder for each test. The order here has no effect on loading;
// Run sets the order in which configurations are given.
const char* const kExampleFiles[] = {"monitor.ini", "more_scenes.ini", "table.png"};
const char kErrorPrefix[] = "vornhost: error: ";
// Joining a prefix with a string literal needs std::string(kWarningPrefix) first, as the tests
// below do, because two character arrays cannot be added.
const char kWarningPrefix[] = "vornhost: warning: ";
const int kParallelSaves = 6;

// compare() cuts the range to the text's length, so a text shorter than the prefix compares
// unequal instead of reading past its end. An empty prefix matches any text.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Puts a carriage return before each line feed, so "a\nb\n" becomes "a\r\nb\r\n". The input must
// have plain LF ends: a line that already ends in CRLF would get a second carriage return.
std::string WithCrlf(const std::string& text) {
    std::string converted;
    for (char c : text) {
        if (c == '\n') converted += '\r';
        converted += c;
    }
    return converted;
}

// GoogleTest builds a new fixture object for each test, so each one edits its own copy of the
// example and no test sees another's saves. Tests change the copy through Config, start the
// program through Run, and compare ExampleFiles snapshots taken before and after.
class VornhostSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The empty name makes Config give the example folder itself. The folder must exist before
        // the copies below can go into it.
        fs::create_directory(Config(""));
        for (const char* file : kExampleFiles) CopyFileTo((fs::path(ExampleFolder()) / file).string(), Config(file));
    }

    // The name is joined as it stands and not normalised: it may go into a subfolder
    // ("real/monitor.ini") or be another spelling of the same file ("./monitor.ini"), which
    // TheSameFileTwiceIsRefused relies on.
    std::string Config(const std::string& name) const { return (fs::path(folder.Path()) / "example" / name).string(); }
    // Comparing two of these snapshots also shows a file that a run added to the example folder or
    // removed from it, not just changed text.
    std::map<std::string, std::string> ExampleFiles() const { return FolderSnapshot(Config("")); }

    // Runs vornhost on the given configuration files (the example's two by default).
    ProgramResult Run(std::vector<std::string> arguments, std::vector<std::string> configs = {}) {
        // An empty list stands for the default pair, so Run cannot start the program without a
        // configuration. The order matters: a new scene is saved into the first file.
        if (configs.empty()) configs = {Config("monitor.ini"), Config("more_scenes.ini")};
        std::vector<std::string> line;
        // Each file gets its own --config, and all of them come before the command: {"show"} on
        // one file a.ini becomes --config a.ini show.
        for (const std::string& config : configs) line.insert(line.end(), {"--config", config});
        line.insert(line.end(), arguments.begin(), arguments.end());
        return RunVornhost(line, folder.Path());
    }

    // The names of the scenes a fresh load lists.
    std::vector<std::string> SceneNames(std::vector<std::string> configs = {}) {
        // The load must give no warning, because stderr is expected to be empty below. Use this
        // only on configurations that load without one. The names keep the order of the JSON
        // array, which the tests compare as well.
        ProgramResult shown = Run({"show", "--json"}, configs);
        EXPECT_EQ(shown.exitCode, 0) << shown.err;
        EXPECT_EQ(shown.err, "");
        std::vector<std::string> names;
        const Json json = ParseJson(shown.out);
        for (const Json& scene : json.at("scenes")) names.push_back(scene.at("name"));
        return names;
    }

    // A save that must fail: status 1, `message` in the error, which is the last line of stderr
    // (warnings about the file may come before it), nothing on stdout, no file changed.
    void ExpectRefusedSave(const std::vector<std::string>& arguments, const std::vector<std::string>& configs,
                           const std::string& message) {
        // Taken before the run, so that the last check can show that the refused command left the
        // example folder as it was.
        const auto before = ExampleFiles();
        ProgramResult result = Run(arguments, configs);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        const std::vector<std::string> lines = TextLines(result.err);
        // back() on an empty vector is undefined, so the helper stops here when stderr is empty.
        // ASSERT leaves just this helper; the calling test goes on.
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(StartsWith(lines.back(), kErrorPrefix)) << result.err;
        EXPECT_NE(lines.back().find(message), std::string::npos) << result.err;
        // Covers all lines but the last, which was checked above as the error: with three lines,
        // indexes 0 and 1 must be warnings. A single line leaves nothing to check here.
        for (size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_TRUE(StartsWith(lines[i], kWarningPrefix)) << lines[i];
        EXPECT_EQ(ExampleFiles(), before);
    }

    TempFolder folder;
};

// A save that would write the bytes the file holds writes nothing: the file is not replaced (its
// identity stays), and vornhost says it is unchanged.
TEST_F(VornhostSaveTest, ASaveWithNoChangeLeavesTheExampleIdentical) {
    const auto before = ExampleFiles();
    // Equal bytes cannot tell a file left alone from one rewritten with the same text; the write
    // time can.
    const fs::file_time_type written = fs::last_write_time(Config("monitor.ini"));
    // Each edit ends where it began: none at all, a title set twice with the file's own title
    // last, and a layer or scene added and then removed in the same command.
    for (const std::vector<std::string>& edit : std::vector<std::vector<std::string>>{
             {"edit", "--save"},
             {"edit", "--title", "Other", "--title", "%casname% Control Room", "--save"},
             {"edit", "--add-layer", "X", "--remove-layer", "X", "--save"},
             {"edit", "--add-scene", "Y", "--remove-scene", "Y", "--save"}}) {
        ProgramResult saved = Run(edit);
        ASSERT_EQ(saved.exitCode, 0) << saved.err;
        EXPECT_EQ(saved.err, "");
        EXPECT_NE(saved.out.find("Unchanged " + Config("monitor.ini")), std::string::npos) << saved.out;
        EXPECT_EQ(ExampleFiles(), before) << edit[1];
        EXPECT_EQ(fs::last_write_time(Config("monitor.ini")), written) << edit[1];
    }
}

TEST_F(VornhostSaveTest, TwoConfigFilesSavedThreeTimesListEachSceneOnceInTheSameOrder) {
    // Kept to show at the end that three saves with both files loaded never touched the second
    // one.
    const std::string second = ReadTextFile(Config("more_scenes.ini"));
    ProgramResult first = Run({"edit", "--add-scene", "Late", "--add-scene-layer", "Late=Track", "--save"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // The new scene goes into the first file, and so comes before the second file's: said before saving.
    EXPECT_EQ(TextLines(first.err),
              TextLines(std::string(kWarningPrefix) + "scene 'Late' is saved into '" + Config("monitor.ini") +
                        "', so the next load lists it before the scenes of the later files\n"));
    // Late follows Maintenance, the last scene of the first file, and comes before Evening and
    // Inspection from the second, just as the warning above announces.
    const std::vector<std::string> expected = {"Day", "Night", "Maintenance", "Late", "Evening", "Inspection"};
    EXPECT_EQ(SceneNames(), expected);
    // The result of the first save is the reference: the two further saves make no edit and must
    // give the same bytes, so a scene written twice or moved would show.
    const std::string afterFirst = ReadTextFile(Config("monitor.ini"));
    for (int save = 2; save <= 3; ++save) {
        ProgramResult again = Run({"edit", "--save"});
        ASSERT_EQ(again.exitCode, 0) << again.err;
        EXPECT_EQ(again.err, "");
        EXPECT_EQ(SceneNames(), expected) << "after save " << save;
        EXPECT_EQ(ReadTextFile(Config("monitor.ini")), afterFirst) << "after save " << save;
    }
    EXPECT_EQ(ReadTextFile(Config("more_scenes.ini")), second);
}

TEST_F(VornhostSaveTest, TheSameFileTwiceIsRefused) {
    // The two paths differ as text but lead to one file, so comparing the strings would not find
    // the repeat. The command is show, so the refusal comes on loading and does not wait for a
    // save.
    ExpectRefusedSave({"show"}, {Config("monitor.ini"), Config("./monitor.ini")},
                      "'" + Config("./monitor.ini") + "' is the same file as '" + Config("monitor.ini") + "'");
}

// Six saves at once: each either succeeds, and its scene is in the file, or fails with the lock
// or the changed-file error; none is lost silently.
TEST_F(VornhostSaveTest, OfSixSavesAtOnceEveryOneThatSucceedsIsInTheFile) {
    // Sized before the threads start, so each thread assigns to its own element, the vector never
    // reallocates and no lock is needed.
    std::vector<ProgramResult> results(kParallelSaves);
    // One folder for each run, made before any thread starts and alive until all have been joined.
    std::vector<std::unique_ptr<TempFolder>> scratch;
    for (int i = 0; i < kParallelSaves; ++i) scratch.emplace_back(new TempFolder());
    const std::vector<std::string> configs = {"--config", Config("monitor.ini"), "--config", Config("more_scenes.ini")};
    std::vector<std::thread> saves;
    for (int i = 0; i < kParallelSaves; ++i) {
        // The index is captured by value because the loop goes on changing it while the thread
        // runs. The vectors are captured by reference, which holds because they outlive the join
        // below.
        saves.emplace_back([&, i] {
            std::vector<std::string> arguments = configs;
            const std::string scene = "Parallel" + std::to_string(i);
            arguments.insert(arguments.end(),
                             {"edit", "--add-scene", scene, "--add-scene-layer", scene + "=Track", "--save"});
            results[static_cast<size_t>(i)] = RunVornhost(arguments, scratch[static_cast<size_t>(i)]->Path());
        });
    }
    // Joining all threads comes before any result is read: it ends the writes to results and
    // ensures that no save is still running when the scenes are listed.
    for (std::thread& save : saves) save.join();
    const std::vector<std::string> listed = SceneNames();
    int succeeded = 0;
    for (int i = 0; i < kParallelSaves; ++i) {
        const ProgramResult& result = results[static_cast<size_t>(i)];
        const std::string scene = "Parallel" + std::to_string(i);
        const bool inFile = std::find(listed.begin(), listed.end(), scene) != listed.end();
        const std::string moved = std::string(kWarningPrefix) + "scene '" + scene + "' is saved into '" +
                                  Config("monitor.ini") +
                                  "', so the next load lists it before the scenes of the later files";
        // The warning about the scene's place is printed before the save is tried, so it is the
        // first line whether the run succeeds or fails. A success has that line alone; a failure
        // adds exactly one error line.
        const std::vector<std::string> lines = TextLines(result.err);
        ASSERT_FALSE(lines.empty()) << scene;
        EXPECT_EQ(lines[0], moved) << scene;
        if (result.exitCode == 0) {
            ++succeeded;
            EXPECT_EQ(lines.size(), 1u) << result.err;
            EXPECT_TRUE(inFile) << scene << " reported success but is not in the file";
            continue;
        }
        EXPECT_EQ(result.exitCode, 1) << scene << ": " << result.err;
        EXPECT_FALSE(inFile) << scene << " failed but is in the file";
        ASSERT_EQ(lines.size(), 2u) << result.err;
        // A run can lose in two ways: it meets the lock of a save in progress, or another save
        // finished after this run had read the file. Which one occurs depends on timing, so either
        // is accepted.
        const bool locked =
            lines[1].find("monitor.ini.lock' exists: another save of it is running") != std::string::npos;
        const bool changed = lines[1].find("the file changed since it was read") != std::string::npos;
        EXPECT_TRUE(StartsWith(lines[1], kErrorPrefix) && (locked || changed)) << lines[1];
    }
    // Without this, a run in which all the saves were refused would pass the loop above.
    EXPECT_GE(succeeded, 1);
    // Neither the successful saves nor the refused ones may leave the lock behind, since it would
    // block the next save.
    EXPECT_FALSE(fs::exists(Config("monitor.ini.lock")));
}

TEST_F(VornhostSaveTest, ASaveThroughASymlinkWritesItsTargetAndKeepsTheLink) {
#ifdef _WIN32
    GTEST_SKIP() << "the Windows build makes no symbolic links (Wine shows a Unix link as a plain file)";
#else
    fs::create_directory(Config("real"));
    // The real file moves into a subfolder and a link takes its old name, so the program is still
    // given the same path. The link's text is relative and is resolved from the folder that holds
    // the link.
    fs::rename(Config("monitor.ini"), Config("real/monitor.ini"));
    fs::create_symlink(fs::path("real") / "monitor.ini", Config("monitor.ini"));
    ProgramResult saved = Run({"edit", "--title", "Linked Room", "--save"});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(saved.err, "");
    // A save that replaced the link's own name would leave a regular file here. The check must
    // come first, because read_symlink throws on a path that is not a link.
    ASSERT_TRUE(fs::is_symlink(Config("monitor.ini")));
    EXPECT_EQ(fs::read_symlink(Config("monitor.ini")), fs::path("real") / "monitor.ini");
    EXPECT_NE(ReadTextFile(Config("real/monitor.ini")).find("\ntitle = Linked Room\n"), std::string::npos);
    // Counts the folder's entries, a default-made iterator being the end. Just the configuration
    // may be there: a leftover temporary or lock file beside the target would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(Config("real")), fs::directory_iterator()), 1);
#endif
}

TEST_F(VornhostSaveTest, AReadOnlyFileIsRefused) {
    // Without an option, permissions() replaces the whole mode, so this takes away every write
    // bit.
    fs::permissions(Config("monitor.ini"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ExpectRefusedSave({"edit", "--title", "Elsewhere", "--save"}, {},
                      "cannot save '" + Config("monitor.ini") + "': the file is read-only");
    // The add option gives back the owner's write bit and leaves the read bits set; without it the
    // file would be left with write permission alone.
    fs::permissions(Config("monitor.ini"), fs::perms::owner_write, fs::perm_options::add);
}

// The example with CRLF line ends and a UTF-8 signature keeps both, unchanged and changed.
TEST_F(VornhostSaveTest, CrlfAndSignatureFilesKeepTheirShape) {
    const std::string original = ReadTextFile(Config("monitor.ini"));
    // The three signature bytes go before the first line, and the line ends are converted from the
    // LF text, so no line gets two carriage returns.
    const std::string shaped = "\xEF\xBB\xBF" + WithCrlf(original);
    WriteTextFile(Config("monitor.ini"), shaped);
    const auto before = ExampleFiles();
    ProgramResult unchanged = Run({"edit", "--save"});
    ASSERT_EQ(unchanged.exitCode, 0) << unchanged.err;
    EXPECT_EQ(unchanged.err, "");
    EXPECT_EQ(ExampleFiles(), before);

    // The text of stderr is not checked here, because adding a scene with two files loaded brings
    // the warning about its place.
    ProgramResult changed = Run({"edit", "--title", "Night Shift", "--add-scene", "Late", "--save"});
    ASSERT_EQ(changed.exitCode, 0) << changed.err;
    std::string expected = shaped;
    const std::string title = "title = %casname% Control Room\r\n";
    // The expected file is the shaped one with just two edits, so any other changed byte fails the
    // comparison. If the example's title line read otherwise, find would give npos and replace
    // would throw.
    expected.replace(expected.find(title), title.size(), "title = Night Shift\r\n");
    const std::string lastScene = "Maintenance = Track\r\n";
    // A new scene goes right after the last one in the first file, and its line must end in CRLF
    // like those around it. With no layers, nothing follows the equals sign.
    expected.insert(expected.find(lastScene) + lastScene.size(), "Late =\r\n");
    EXPECT_EQ(ReadTextFile(Config("monitor.ini")), expected);
}

// Lines that the store once refused and the Windows profile API reads (a comment after a header,
// a line without "=" in a section, Ctrl-Z at the end) are read, warned of where a Windows host
// reads them otherwise, and kept byte for byte by a save that changes the lines around them.
TEST_F(VornhostSaveTest, LinesTheProfileApiReadsAreReadAndKeptByteForByte) {
    std::string text = ReadTextFile(Config("monitor.ini"));
    const std::string header = "[monitor]\n";
    text.replace(text.find(header), header.size(), "[monitor] ; the control room\n");
    const std::string table = "table = table.png\n";
    // The offset just past the table line, where the stray line goes in. It is kept because the
    // line number below is counted from it.
    const size_t note = text.find(table) + table.size();
    text.insert(note, "remember the lamps\n");
    // Ctrl-Z becomes the very last byte, so the save below must also keep what stands after the
    // final line.
    text += "\x1A";
    WriteTextFile(Config("monitor.ini"), text);
    const size_t line =
        static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(note), '\n')) + 1;

    ProgramResult shown = Run({"show"});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    // The list must match whole, so the comment after the header and the Ctrl-Z bring no warning
    // of their own.
    EXPECT_EQ(TextLines(shown.err),
              std::vector<std::string>{std::string(kWarningPrefix) + "'" + Config("monitor.ini") + "' line " +
                                       std::to_string(line) +
                                       ": the line holds no '=': vornhost reads no key there; a Windows host reads it "
                                       "as a key without a value"});
    ProgramResult changed = Run({"edit", "--title", "Night Shift", "--add-scene", "Late", "--save"});
    ASSERT_EQ(changed.exitCode, 0) << changed.err;
    std::string expected = text;
    const std::string title = "title = %casname% Control Room\n";
    expected.replace(expected.find(title), title.size(), "title = Night Shift\n");
    const std::string lastScene = "Maintenance = Track\n";
    expected.insert(expected.find(lastScene) + lastScene.size(), "Late =\n");
    EXPECT_EQ(ReadTextFile(Config("monitor.ini")), expected);
}

TEST_F(VornhostSaveTest, ARepeatedKeyIsWarnedAboutAndASaveThatDropsItIsRefused) {
    std::string text = ReadTextFile(Config("monitor.ini"));
    const std::string night = "Night = Track,Signals\n";
    // Just past the first Night line, so the second one follows it directly. This is why the
    // warning below can give line - 1 as the first place.
    const size_t at = text.find(night) + night.size();
    text.insert(at, "Night = Labels\n");
    WriteTextFile(Config("monitor.ini"), text);
    const size_t line =
        static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
    const std::string warning = std::string(kWarningPrefix) + "'" + Config("monitor.ini") + "' line " +
                                std::to_string(line) + ": key 'Night' occurs again in [scenes] (first at line " +
                                std::to_string(line - 1) + "); a read gives the first value";

    ProgramResult shown = Run({"show"});
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(TextLines(shown.err), std::vector<std::string>{warning});
    // Saving what was loaded keeps both lines.
    const auto before = ExampleFiles();
    ProgramResult kept = Run({"edit", "--save"});
    EXPECT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_EQ(ExampleFiles(), before);

    // Removing the scene would have to drop a key that stands on two lines. The error names the
    // later line, and the repeated-key warning may come before it.
    ExpectRefusedSave({"edit", "--remove-scene", "Night", "--save"}, {},
                      "the key 'Night' of [scenes] (line " + std::to_string(line) + ") occurs more than once");
}

TEST_F(VornhostSaveTest, ThreeHundredLayersAreWarnedAboutAndASaveThatDropsAnyIsRefused) {
    std::string layers = "layers = 300\n";
    for (int i = 1; i <= 300; ++i) layers += "layer" + std::to_string(i) + " = L" + std::to_string(i) + "\n";
    std::string text = ReadTextFile(Config("monitor.ini"));
    // The count line and the three layer keys are replaced as one span, so that no old key is left
    // beside the 300 new ones.
    const size_t from = text.find("layers = 3\n");
    const size_t to = text.find("layer3 = Labels\n") + std::string("layer3 = Labels\n").size();
    text.replace(from, to - from, layers);
    // Scenes that list only layers of the file, so that the layers are all there is to warn about.
    const size_t scenes = text.find("Day = ");
    // This offset is searched for after the layers went in, because they moved everything behind
    // them. All scenes up to the blank line give way to one that lists the first and the last
    // layer within the limit of 256.
    text.replace(scenes, text.find("\n\n", scenes) - scenes, "Day = L1,L256");
    WriteTextFile(Config("monitor.ini"), text);
    // The first file is loaded alone: the example's own layers are gone from it, and a scene in
    // the second file that listed one would add a warning.
    const std::vector<std::string> configs = {Config("monitor.ini")};
    const std::string warning = std::string(kWarningPrefix) +
                                "the layer keys of [monitor] name 300 layers; the monitor holds the first 256, and a "
                                "save that would drop the others is refused";

    ProgramResult shown = Run({"show"}, configs);
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(TextLines(shown.err), std::vector<std::string>{warning});
    // The edit touches just L1, yet writing the layers back from the 256 held would lose the other
    // 44, L257 to L300, so the save is refused as a whole.
    ExpectRefusedSave({"edit", "--rename-layer", "L1=First", "--save"}, configs,
                      "the configuration names 300 layers, more than the 256 the monitor holds");
}

}  // namespace
