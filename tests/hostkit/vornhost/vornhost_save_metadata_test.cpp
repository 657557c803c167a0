// What a file keeps when vornhost saves it: a replaced configuration keeps its POSIX ACL, its
// extended attributes, its mode and its group; a --save-as copy of a private file stays private
// (the input's permission bits less the umask, as cp gives them). Each scenario sets the file up
// with the system's own tools (setfacl, setfattr, chmod, chgrp), saves, and compares every file
// and what getfacl and getfattr tell of it with what it should be.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/hostkit/vornhost_fixture.h"

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32

TEST(VornhostSaveMetadata, PosixMetadataIsKept) {
    GTEST_SKIP() << "POSIX ACLs, extended attributes and modes: on Windows the replaced file's permissions are not "
                    "kept, and a new file takes its folder's";
}

#else

using Names = std::vector<std::string>;

// What `command` prints on stdout, and whether it succeeded.
bool Captured(const std::string& command, std::string* out) {
    out->clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return false;
    char chunk[4096];
    size_t got = 0;
    while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) out->append(chunk, got);
    return pclose(pipe) == 0;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// A file's bytes, mode, owner and group, ACL and extended attributes, as one text to compare.
std::string Described(const std::string& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return "<missing>";
    std::string acl;
    std::string attributes;
    Captured("getfacl --absolute-names --numeric --omit-header " + Quoted(path), &acl);
    Captured("getfattr --absolute-names --dump --match=- --encoding=hex " + Quoted(path) + " | tail -n +2",
             &attributes);
    char mode[32];
    snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(status.st_mode & 07777));
    return ReadTextFile(path) + "\nmode " + mode + " owner " + std::to_string(status.st_uid) + " group " +
           std::to_string(status.st_gid) + "\nACL:\n" + acl + "attributes:\n" + attributes;
}

struct MetadataCase {
    const char* name;
    // Shell commands run on the configuration ("FILE" stands for its quoted path) before the save.
    Names setup;
    // Whether it needs root (a group the user is not in).
    bool needsRoot;
    // Empty: the save replaces the file; otherwise --save-as into this new file beside it.
    const char* saveAs;
    // The umask vornhost runs with, and the mode the --save-as copy must get.
    mode_t umask;
    mode_t copyMode;
};

void PrintTo(const MetadataCase& c, std::ostream* out) { *out << c.name; }

const MetadataCase kCases[] = {
    {"an ACL that grants a user read access", {"setfacl -m u:65534:r FILE"}, false, "", 022, 0},
    {"an ACL with a named group and a narrow mask", {"setfacl -m g:65534:rw,m::r FILE"}, false, "", 022, 0},
    {"a user attribute", {"setfattr -n user.origin -v editor FILE"}, false, "", 022, 0},
    {"an ACL and attributes together",
     {"setfacl -m u:65534:rw FILE", "setfattr -n user.a -v 1 FILE", "setfattr -n user.b -v two FILE"},
     false,
     "",
     022,
     0},
    {"mode 0640", {"chmod 0640 FILE"}, false, "", 077, 0},
    {"mode 0604 and another group", {"chmod 0604 FILE", "chgrp 4322 FILE"}, true, "", 022, 0},
    {"a private file's --save-as stays private", {"chmod 0600 FILE"}, false, "copy.ini", 022, 0600},
    {"a --save-as copy takes the input's bits less the umask", {"chmod 0606 FILE"}, false, "copy.ini", 022, 0604},
};

class VornhostSaveMetadataTest : public VornhostTest, public ::testing::WithParamInterface<MetadataCase> {
protected:
    // The folder to work in: the example's copy, or one in the build tree (the working folder)
    // when the temporary folder's file system refuses ACLs or user attributes (tmpfs without
    // them). Empty, with the reason, when neither takes them.
    void SetUp() override {
        VornhostTest::SetUp();
        const std::string buildTree = (fs::current_path() / "vornhost-save-metadata").string();
        for (const std::string& candidate : {Config(""), buildTree}) {
            fs::create_directories(candidate);
            const std::string probe = (fs::path(candidate) / "probe").string();
            WriteTextFile(probe, "");
            std::string said;
            const bool takes = Captured("setfacl -m u:65534:r " + Quoted(probe), &said) &&
                               Captured("setfattr -n user.probe -v 1 " + Quoted(probe), &said);
            fs::remove(probe);
            if (takes) {
                work = candidate;
                return;
            }
            why += candidate + ": " + said;
        }
    }
    void TearDown() override {
        if (!work.empty() && work != Config("")) fs::remove_all(work);
    }

    std::string Work(const std::string& name) const { return (fs::path(work) / name).string(); }

    // The configuration to save, with an absolute table name so that it loads from any folder.
    std::string WriteConfiguration(const std::string& name) {
        const std::string path = Work(name);
        WriteTextFile(path, "[monitor]\ntitle = Old\ntable = " + Config("table.png") +
                                "\nlayers = 2\nlayer1 = Track\nlayer2 = Signals\n[scenes]\nDay = Track\n");
        return path;
    }

    std::string work;
    std::string why;
};

TEST_P(VornhostSaveMetadataTest, TheSavedFileKeepsWhatItShould) {
    const MetadataCase& c = GetParam();
    if (work.empty()) GTEST_SKIP() << "no folder here takes ACLs and user attributes: " << why;
    if (c.needsRoot && geteuid() != 0)
        GTEST_SKIP() << "a group the user is not in needs root; ran as uid " << geteuid();
    // What the save writes, from a plain copy.
    const std::string plain = WriteConfiguration("plain.ini");
    ASSERT_EQ(Run({"--config", plain, "edit", "--title", "New", "--save"}).exitCode, 0);
    const std::string newText = ReadTextFile(plain);
    fs::remove(plain);

    const std::string file = WriteConfiguration("meta.ini");
    for (std::string command : c.setup) {
        command.replace(command.find("FILE"), 4, Quoted(file));
        std::string said;
        ASSERT_TRUE(Captured(command, &said)) << command << ": " << said;
    }
    const std::string before = Described(file);
    auto others = FolderSnapshot(work);
    others.erase("meta.ini");
    const mode_t saved = umask(c.umask);
    Names arguments = {"--config", file, "edit", "--title", "New"};
    const std::string copy = std::string(c.saveAs).empty() ? std::string() : Work(c.saveAs);
    if (copy.empty()) {
        arguments.push_back("--save");
    } else {
        arguments.insert(arguments.end(), {"--save-as", copy});
    }
    const ProgramResult result = Run(arguments);
    umask(saved);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    if (copy.empty()) {
        EXPECT_EQ(ReadTextFile(file), newText);
        // Everything but the bytes is as it was.
        EXPECT_EQ(Described(file).substr(newText.size()), before.substr(before.find("\nmode ")));
    } else {
        EXPECT_EQ(Described(file), before);
        EXPECT_EQ(ReadTextFile(copy), newText);
        struct stat status;
        ASSERT_EQ(stat(copy.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.copyMode);
        fs::remove(copy);
    }
    fs::remove(file);
    EXPECT_EQ(FolderSnapshot(work), others) << "the save left or changed other files";
}

INSTANTIATE_TEST_SUITE_P(Scenarios, VornhostSaveMetadataTest, ::testing::ValuesIn(kCases));

#endif

}  // namespace
