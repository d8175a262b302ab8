#include "platform/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <sys/stat.h>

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

} // namespace
