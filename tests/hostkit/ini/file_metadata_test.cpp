// What a new file takes when a save makes it (WriteNewFileDurably with a model): a replacement
// gets the replaced file's mode, extended attributes and POSIX ACL, and loses an ACL inherited
// from its folder that the replaced file lacks; a copy of an input gets the input's permission
// bits less the umask, as cp gives them; a file of its own gets 0666 less the umask.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <errno.h>
#include <stdint.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#endif

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "hostkit/ini/platform_files.h"
#include "tests/support/hostkit/temp_folder.h"

namespace fs = std::filesystem;

using hostkit::ini::NewFileModel;
using hostkit::ini::WriteNewFileDurably;

namespace {

#ifdef _WIN32

TEST(FileMetadata, ModesAndAttributesAreNative) {
    GTEST_SKIP() << "POSIX modes, extended attributes and ACLs: on Windows a new file takes its folder's permissions";
}

#else

const char kAccessAcl[] = "system.posix_acl_access";
const char kDefaultAcl[] = "system.posix_acl_default";

// A POSIX ACL as the kernel stores it in its attribute: a version, then (tag, permissions, id)
// entries: owner rw, user 65534 r, owning group r, mask r, others nothing.
std::string AclValue() {
    struct Entry {
        uint16_t tag;
        uint16_t permissions;
        uint32_t id;
    };
    const uint32_t version = 2;
    const uint32_t none = 0xffffffffu;
    const Entry entries[] = {{0x01, 6, none}, {0x02, 4, 65534}, {0x04, 4, none}, {0x10, 4, none}, {0x20, 0, none}};
    std::string value(reinterpret_cast<const char*>(&version), sizeof version);
    value.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return value;
}

std::string Attribute(const std::string& path, const char* name) {
    char value[1024];
    const ssize_t got = getxattr(path.c_str(), name, value, sizeof value);
    return got < 0 ? "<none>" : std::string(value, static_cast<size_t>(got));
}

bool SetAttribute(const std::string& path, const char* name, const std::string& value) {
    return setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0;
}

mode_t ModeOf(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Sets the umask for its life.
class Umask {
public:
    explicit Umask(mode_t mask) : saved_(umask(mask)) {}
    ~Umask() { umask(saved_); }

private:
    mode_t saved_;
};

class FileMetadataTest : public ::testing::Test {
protected:
    // A folder whose file system takes user attributes and ACLs: the temporary folder, or one in
    // the build tree (the working folder) when the temporary one's refuses them (tmpfs without
    // user attributes). Empty, with `why`, when neither does.
    void SetUp() override {
        for (const std::string& candidate : {temporary.Path(), (fs::current_path() / "file-metadata-test").string()}) {
            fs::create_directories(candidate);
            const std::string probe = (fs::path(candidate) / "probe").string();
            WriteTextFile(probe, "");
            const bool takes = SetAttribute(probe, "user.probe", "1") && SetAttribute(probe, kAccessAcl, AclValue());
            why += candidate + ": " + strerror(errno) + "; ";
            fs::remove(probe);
            if (takes) {
                folder = candidate;
                return;
            }
        }
    }
    void TearDown() override {
        if (folder != temporary.Path()) fs::remove_all(folder);
    }

    std::string File(const std::string& name) const { return (fs::path(folder) / name).string(); }

    // Writes "new" into a fresh file with the model; it must succeed.
    std::string Written(const std::string& name, const NewFileModel& model) {
        const std::string path = File(name);
        std::string error;
        EXPECT_TRUE(WriteNewFileDurably(path, "new", model, &error)) << error;
        EXPECT_EQ(ReadTextFile(path), "new");
        return path;
    }

    TempFolder temporary;
    std::string folder;
    std::string why;
};

TEST_F(FileMetadataTest, AReplacementKeepsTheModeTheAttributesAndTheAcl) {
    if (folder.empty()) GTEST_SKIP() << "no folder here takes user attributes and ACLs: " << why;
    const std::string replaced = File("replaced.ini");
    WriteTextFile(replaced, "old");
    ASSERT_EQ(chmod(replaced.c_str(), 0640), 0);
    ASSERT_TRUE(SetAttribute(replaced, "user.origin", "editor"));
    ASSERT_TRUE(SetAttribute(replaced, kAccessAcl, AclValue()));
    const mode_t mode = ModeOf(replaced);
    const std::string acl = Attribute(replaced, kAccessAcl);
    const std::string written = Written("replaced.ini.tmp000001", {NewFileModel::Role::kReplaced, replaced});
    EXPECT_EQ(ModeOf(written), mode);
    EXPECT_EQ(Attribute(written, "user.origin"), "editor");
    EXPECT_EQ(Attribute(written, kAccessAcl), acl);
}

// A folder's default ACL gives a new file an access ACL; the replaced file had none, so its
// replacement has none either.
TEST_F(FileMetadataTest, AnAclInheritedFromTheFolderIsNotKeptWhenTheReplacedFileHadNone) {
    if (folder.empty()) GTEST_SKIP() << "no folder here takes user attributes and ACLs: " << why;
    const std::string replaced = File("plain.ini");
    WriteTextFile(replaced, "old");
    ASSERT_EQ(chmod(replaced.c_str(), 0644), 0);
    ASSERT_TRUE(SetAttribute(folder, kDefaultAcl, AclValue()));
    const std::string written = Written("plain.ini.tmp000001", {NewFileModel::Role::kReplaced, replaced});
    EXPECT_EQ(Attribute(written, kAccessAcl), "<none>");
    EXPECT_EQ(ModeOf(written), 0644u);
    ASSERT_EQ(removexattr(folder.c_str(), kDefaultAcl), 0);
}

struct ModeCase {
    const char* name;
    NewFileModel::Role role;
    mode_t inputMode;
    mode_t mask;
    mode_t expected;
};

void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

const ModeCase kModes[] = {
    {"a private input's copy stays private", NewFileModel::Role::kCopied, 0600, 022, 0600},
    {"a copy takes the input's bits less the umask", NewFileModel::Role::kCopied, 0606, 022, 0604},
    {"a copy drops set-user and sticky bits", NewFileModel::Role::kCopied, 04755 | 01000, 022, 0755},
    {"a file of its own takes 0666 less the umask", NewFileModel::Role::kNone, 0600, 022, 0644},
    {"a replacement takes the replaced file's mode whatever the umask", NewFileModel::Role::kReplaced, 0606, 077, 0606},
};

class NewFileModeTest : public ::testing::TestWithParam<ModeCase> {
protected:
    TempFolder folder;
};

TEST_P(NewFileModeTest, TheNewFileHasTheModeItsModelGives) {
    const ModeCase& c = GetParam();
    const std::string input = folder.File("input.ini");
    WriteTextFile(input, "old");
    ASSERT_EQ(chmod(input.c_str(), c.inputMode), 0);
    Umask mask(c.mask);
    const std::string path = folder.File("new.ini");
    std::string error;
    ASSERT_TRUE(WriteNewFileDurably(path, "new", {c.role, c.role == NewFileModel::Role::kNone ? "" : input}, &error))
        << error;
    EXPECT_EQ(ModeOf(path), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, NewFileModeTest, ::testing::ValuesIn(kModes));

#endif

}  // namespace
