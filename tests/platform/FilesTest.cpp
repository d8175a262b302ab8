#include "platform/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "support/PartialCopies.h"
#include "support/TempDir.h"

namespace Files = platform::Files;
using namespace std::chrono_literals;

namespace {

class FilesTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
};

TEST_F(FilesTest, UniqueTemporaryFilesAreDistinctAndExist) {
    std::set<Files::Path> seen;
    for (int i = 0; i < 50; ++i) {
        auto path = Files::UniqueTemporaryFile("linvexa-test-", ".txt");
        EXPECT_TRUE(Files::Exists(path));
        EXPECT_EQ(path.extension(), ".txt");
        EXPECT_EQ(path.parent_path(), Files::TemporaryFolder());
        EXPECT_TRUE(seen.insert(path).second);
    }
    for (auto& path : seen)
        EXPECT_TRUE(Files::Delete(path));
}

TEST_F(FilesTest, PreferenceFolderIsProgramFolderOnlyWhenTheFileStandsThere) {
    auto program = dir / "program";
    ASSERT_TRUE(Files::CreateFolder(program));
    EXPECT_EQ(Files::PreferenceFolder(program, "Lin-Vexa.ini"), Files::HomeFolder());
    ASSERT_TRUE(Files::WriteAll(program / "Lin-Vexa.ini", "[db]\n"));
    EXPECT_EQ(Files::PreferenceFolder(program, "Lin-Vexa.ini"), program);
}

TEST_F(FilesTest, CopyTakesTheTimeOfCopying) {
    auto source = dir / "a.rsd", target = dir / "b.rsd";
    ASSERT_TRUE(Files::WriteAll(source, "data"));
    auto old = std::chrono::system_clock::now() - 24h * 30;
    ASSERT_TRUE(Files::SetModificationTime(source, old));
    ASSERT_TRUE(Files::Copy(source, target));
    EXPECT_EQ(Files::ReadAll(target), "data");
    auto copied = Files::ModificationTime(target);
    ASSERT_TRUE(copied);
    EXPECT_GT(*copied, std::chrono::system_clock::now() - 1h);
    EXPECT_LT(*Files::ModificationTime(source), std::chrono::system_clock::now() - 24h * 29);

    ASSERT_TRUE(Files::WriteAll(source, "new"));
    EXPECT_FALSE(Files::Copy(source, target, false));
    EXPECT_EQ(Files::ReadAll(target), "data");
    EXPECT_TRUE(Files::Copy(source, target, true));
    EXPECT_EQ(Files::ReadAll(target), "new");
    EXPECT_FALSE(Files::Copy(dir / "missing", target));
    EXPECT_FALSE(Files::Copy(source, source));
}

TEST_F(FilesTest, RenameDeleteAndExistence) {
    auto a = dir / "a", b = dir / "b";
    ASSERT_TRUE(Files::WriteAll(a, "x"));
    EXPECT_TRUE(Files::Rename(a, b));
    EXPECT_FALSE(Files::Exists(a));
    EXPECT_TRUE(Files::Exists(b));
    EXPECT_TRUE(Files::Delete(b));
    EXPECT_TRUE(Files::Delete(b)); // already gone
    EXPECT_FALSE(Files::Rename(a, b));
    EXPECT_EQ(Files::ReadAll(a), std::nullopt);
}

TEST_F(FilesTest, WritableTests) {
    auto file = dir / "f";
    EXPECT_TRUE(Files::IsWritable(file)); // not there yet, but its folder is writable
    ASSERT_TRUE(Files::WriteAll(file, "x"));
    EXPECT_TRUE(Files::IsWritable(file));
    EXPECT_TRUE(Files::IsWritable(dir.path()));
    EXPECT_FALSE(Files::IsWritable(dir / "no-folder" / "f"));
    if (geteuid() != 0) { // the administrator may write anything
        ::chmod(file.c_str(), 0444);
        EXPECT_FALSE(Files::IsWritable(file));
    }
}

TEST_F(FilesTest, ShellPathsResolve) {
    auto home = Files::HomeFolder();
    struct Case {
        const char* text;
        Files::Path expected;
    } cases[] = {
        {"~", home},
        {"~/Documents/a.pdf", home / "Documents/a.pdf"},
        {"/tmp/My\\ Files/a.txt", "/tmp/My Files/a.txt"},
        {"'/tmp/it''s'", "/tmp/its"},
        {"\"/tmp/two words\"", "/tmp/two words"},
        {"  /tmp/x  ", "/tmp/x"},
        {"'~/literal'", "~/literal"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Files::ResolveShellPath(c.text), c.expected) << c.text;
    EXPECT_EQ(Files::ShellQuote("/tmp/it's here"), "'/tmp/it'\\''s here'");
}

TEST_F(FilesTest, ListFolderIsSortedByName) {
    for (auto name : {"c", "a", "b"})
        ASSERT_TRUE(Files::WriteAll(dir / name, ""));
    auto items = Files::ListFolder(dir.path());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].filename(), "a");
    EXPECT_EQ(items[2].filename(), "c");
    EXPECT_TRUE(Files::ListFolder(dir / "missing").empty());
}

TEST_F(FilesTest, PartialCopiesCarryARecognisableName) {
    const auto target = dir / "Clients-2403051407.rsd";
    const auto name = Files::PartialCopyName(target);
    EXPECT_EQ(name.parent_path(), dir.path());
    EXPECT_EQ(name.filename().string().rfind(".Clients-2403051407.rsd.lvpart~", 0), 0u) << name;
    EXPECT_NE(name.filename().string().find("~" + std::to_string(::getpid()) + "~"), std::string::npos) << name;
    EXPECT_TRUE(Files::IsPartialCopy(name));
    EXPECT_NE(Files::PartialCopyName(target), name);
    EXPECT_EQ(Files::PartialCopyName("Local.rsd").parent_path(), ".");

    struct Case {
        const char* name;
        bool ours;
    } cases[] = {
        {".x.lvpart~h~1~abcdefghijkl", true},
        {".Clients-2403051407.rsd.lvpart~ws-12.example.org~4194304~0a1b2c3d4e5f", true},
        {".a.lvpart~b.lvpart~h~1~abcdefghijkl", true},
        {"Clients.rsd", false},
        {"x.lvpart~h~1~abcdefghijkl", false},
        {".lvpart~h~1~abcdefghijkl", false},
        {".x.part-4711-1234567890", false},
        {".x.lvpart~h~1~abcdefghijk", false},
        {".x.lvpart~h~1~abcdefghijklm", false},
        {".x.lvpart~h~1~ABCDEFGHIJKL", false},
        {".x.lvpart~h~1~abcdefghijkl-journal", false},
        {".x.lvpart~h~x1~abcdefghijkl", false},
        {".x.lvpart~h~~abcdefghijkl", false},
        {".x.lvpart~h~12345678901~abcdefghijkl", false},
        {".x.lvpart~~1~abcdefghijkl", false},
        {".x.lvpart~h h~1~abcdefghijkl", false},
        {".x.lvpart~h~1~abcdefghijkl~2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Files::IsPartialCopy(dir / c.name), c.ours) << c.name;
}

TEST_F(FilesTest, OnlyStalePartialCopiesOfTheProgramAreRemoved) {
    const auto target = dir / "Clients.rsd";
    const std::string host = testsupport::PartialCopyHost();
    const auto now = std::chrono::system_clock::now();
    struct Case {
        Files::Path name;
        std::chrono::hours age;
        bool removed;
    };
    const std::vector<Case> cases = {
        {testsupport::PartialCopyOf(target, host, testsupport::EndedProcess()), 0h, true},
        {testsupport::PartialCopyOf(dir / "Other.rsd", host, testsupport::EndedProcess()), 0h, true},
        // Copies under way: in this process, in another running process, on another computer.
        {testsupport::PartialCopyOf(target, host, ::getpid()), 48h, false},
        {testsupport::PartialCopyOf(target, host, ::getppid()), 48h, false},
        {testsupport::PartialCopyOf(target, "another-computer", 4711), 23h, false},
        {testsupport::PartialCopyOf(target, "another-computer", 4712), 25h, true},
        // Names of others, however old.
        {dir / ".Clients.rsd.part-4711-1234567890", 48h, false},
        {dir / "Clients.rsd.lvpart~h~1~abcdefghijkl", 48h, false},
        {dir / "Clients.rsd", 48h, false},
        {dir / "Clients.rsd-journal", 48h, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Files::WriteAll(c.name, "partial"));
        ASSERT_TRUE(Files::SetModificationTime(c.name, now - c.age));
    }
    // A folder and a link that carry such a name are no copies.
    const auto folder = testsupport::PartialCopyOf(dir / "f", host, testsupport::EndedProcess());
    ASSERT_TRUE(Files::CreateFolder(folder));
    const auto link = testsupport::PartialCopyOf(dir / "l", host, testsupport::EndedProcess());
    std::filesystem::create_symlink(dir / "Clients.rsd", link);

    Files::RemoveStalePartialCopies(dir.path());
    for (const auto& c : cases)
        EXPECT_EQ(!Files::Exists(c.name), c.removed) << c.name;
    EXPECT_TRUE(Files::IsFolder(folder));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(Files::Exists(dir / "Clients.rsd"));
}

TEST_F(FilesTest, ReplacingRemovesStaleCopiesAndLeavesNoneOfItsOwn) {
    const auto target = dir / "sema.txt";
    const auto source = dir / "source";
    ASSERT_TRUE(Files::WriteAll(source, "copied"));
    const std::string host = testsupport::PartialCopyHost();
    for (int round = 0; round < 2; ++round) {
        const auto stale = testsupport::PartialCopyOf(target, host, testsupport::EndedProcess());
        ASSERT_TRUE(Files::WriteAll(stale, "half"));
        if (round == 0) {
            ASSERT_TRUE(Files::ReplaceWith(target, "bytes"));
            EXPECT_EQ(Files::ReadAll(target), "bytes");
        } else {
            ASSERT_TRUE(Files::CopyReplacing(source, target));
            EXPECT_EQ(Files::ReadAll(target), "copied");
        }
        EXPECT_FALSE(Files::Exists(stale));
        for (const auto& item : Files::ListFolder(dir.path()))
            EXPECT_FALSE(Files::IsPartialCopy(item)) << item;
    }
    // A failed copy leaves the target as it was and nothing beside it.
    EXPECT_FALSE(Files::CopyReplacing(dir / "missing", target));
    EXPECT_EQ(Files::ReadAll(target), "copied");
    EXPECT_EQ(Files::ListFolder(dir.path()).size(), 2u);
}

} // namespace
