// Copies and removals of database files through SQLite: what an open database has committed, in place
// of a target whose writer was killed, refusals that leave the target as it was, and no journal left
// behind for a new file of the same name.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Files.h"
#include "platform/db/Database.h"
#include "support/KilledWriter.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::db::Connection;
using platform::db::Kind;

std::unique_ptr<Connection> Open(const fs::path& file) {
    auto c = std::make_unique<Connection>(Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = file.string();
    p.busyTimeoutMs = 50;
    if (!c->Connect(p))
        return nullptr;
    return c;
}

class DatabaseFiles : public ::testing::Test {
protected:
    void SetUp() override {
        source = dir / "Objects.rsd";
        target = dir / "copies" / "Objects-2403051407.rsd";
        fs::create_directories(target.parent_path());
        testsupport::CreateProbeRows(source, 3000, "source");
    }
    // The target's folder holds exactly the target and no journal or partial copy beside it.
    void ExpectTargetAlone() {
        const auto items = platform::Files::ListFolder(target.parent_path());
        ASSERT_EQ(items.size(), 1u) << (items.empty() ? fs::path() : items.back());
        EXPECT_EQ(items[0], target);
    }
    testsupport::ProbeRows Rows(const fs::path& file, const std::string& text) {
        auto c = Open(file);
        if (!c)
            return {};
        EXPECT_EQ(testsupport::IntegrityCheck(*c), "ok") << file;
        return testsupport::ReadProbeRows(*c, text);
    }

    testsupport::TempDir dir;
    fs::path source, target;
};

TEST_F(DatabaseFiles, AnOpenDatabaseIsCopiedAsCommitted) {
    auto open = Open(source);
    ASSERT_TRUE(open);
    ASSERT_TRUE(open->Execute("INSERT INTO Probe (Wert) VALUES ('uncommitted')"));
    std::string error;
    ASSERT_TRUE(platform::db::CopyDatabase(source, target, &error)) << error;
    EXPECT_EQ(Rows(target, "source").count, 3000) << "the copy took uncommitted work along";
    ExpectTargetAlone();
    // The open connection goes on as before, and a second copy replaces the first.
    ASSERT_TRUE(open->Commit()) << open->ErrorMessage();
    ASSERT_TRUE(platform::db::CopyDatabase(source, target, &error)) << error;
    const auto rows = Rows(target, "source");
    EXPECT_EQ(rows.count, 3001);
    EXPECT_EQ(rows.withText, 3000);
    ExpectTargetAlone();
}

TEST_F(DatabaseFiles, ATargetWhoseWriterWasKilledIsSettledBeforeItIsReplaced) {
    // A journal renamed over would be rolled back into the new content at its next opening.
    testsupport::CreateProbeRows(target, 3000, "old target");
    ASSERT_TRUE(testsupport::KillWriterMidTransaction(target));
    std::string error;
    ASSERT_TRUE(platform::db::CopyDatabase(source, target, &error)) << error;
    const auto rows = Rows(target, "source");
    EXPECT_EQ(rows.count, 3000);
    EXPECT_EQ(rows.withText, 3000);
    ExpectTargetAlone();
}

TEST_F(DatabaseFiles, ASourceWhoseWriterWasKilledIsCopiedRolledBack) {
    ASSERT_TRUE(testsupport::KillWriterMidTransaction(source));
    std::string error;
    ASSERT_TRUE(platform::db::CopyDatabase(source, target, &error)) << error;
    const auto rows = Rows(target, "source");
    EXPECT_EQ(rows.count, 3000);
    EXPECT_EQ(rows.withText, 3000);
    ExpectTargetAlone();
    EXPECT_FALSE(platform::Files::Exists(source.string() + "-journal"));
}

TEST_F(DatabaseFiles, RefusedCopiesLeaveTheTargetAsItWas) {
    testsupport::CreateProbeRows(target, 10, "old target");
    const auto before = platform::Files::ReadAll(target);
    const fs::path text = dir / "notes.rsd";
    ASSERT_TRUE(platform::Files::WriteAll(text, std::string(4096, 'x')));
    struct Case {
        const char* what;
        fs::path from, to;
    } cases[] = {
        {"missing source", dir / "missing.rsd", target},
        {"source is no database", text, target},
        {"source is a folder", dir / "copies", target},
        {"copy onto itself", target, target},
        {"target folder missing", source, dir / "gone" / "x.rsd"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(platform::db::CopyDatabase(c.from, c.to, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(platform::Files::ReadAll(target), before) << c.what;
        ExpectTargetAlone();
    }
}

TEST_F(DatabaseFiles, ATargetStillBeingWrittenIsLeftToItsWriter) {
    testsupport::CreateProbeRows(target, 3000, "old target");
    auto writer = Open(target);
    ASSERT_TRUE(writer);
    ASSERT_TRUE(writer->Execute("UPDATE Probe SET Wert = 'under way'"));
    std::string error;
    EXPECT_FALSE(platform::db::CopyDatabase(source, target, &error));
    EXPECT_FALSE(error.empty());
    ASSERT_TRUE(writer->Commit()) << writer->ErrorMessage();
    EXPECT_EQ(Rows(target, "under way").withText, 3000);
    ExpectTargetAlone();
}

TEST_F(DatabaseFiles, AJournalWithoutItsDatabaseIsNotAdoptedByTheCopy) {
    // A journal whose database was moved away would be rolled back into whatever takes the name.
    testsupport::CreateProbeRows(target, 3000, "old target");
    ASSERT_TRUE(testsupport::KillWriterMidTransaction(target));
    const fs::path moved = dir / "moved.rsd";
    fs::rename(target, moved);
    std::string error;
    EXPECT_FALSE(platform::db::CopyDatabase(source, target, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(platform::Files::Exists(target));
    EXPECT_TRUE(platform::Files::Exists(target.string() + "-journal"));
    EXPECT_EQ(platform::Files::ListFolder(target.parent_path()).size(), 1u);
}

TEST_F(DatabaseFiles, ARemovedDatabaseLeavesNoJournalForItsSuccessor) {
    testsupport::CreateProbeRows(target, 3000, "old target");
    ASSERT_TRUE(testsupport::KillWriterMidTransaction(target));
    std::string error;
    ASSERT_TRUE(platform::db::RemoveDatabase(target, &error)) << error;
    EXPECT_TRUE(platform::Files::ListFolder(target.parent_path()).empty());
    // A new database of the same name starts sound.
    testsupport::CreateProbeRows(target, 10, "new");
    EXPECT_EQ(Rows(target, "new").withText, 10);
    ExpectTargetAlone();
    // Nothing there is no error; a journal without its database, and a writer at work, are refused.
    ASSERT_TRUE(platform::db::RemoveDatabase(dir / "missing.rsd", &error)) << error;
    const fs::path orphan = dir / "Orphan.rsd";
    testsupport::CreateProbeRows(orphan, 3000);
    ASSERT_TRUE(testsupport::KillWriterMidTransaction(orphan));
    fs::rename(orphan, dir / "moved.rsd");
    EXPECT_FALSE(platform::db::RemoveDatabase(orphan, &error));
    EXPECT_TRUE(platform::Files::Exists(orphan.string() + "-journal"));
    auto writer = Open(source);
    ASSERT_TRUE(writer);
    ASSERT_TRUE(writer->Execute("UPDATE Probe SET Wert = 'under way'"));
    EXPECT_FALSE(platform::db::RemoveDatabase(source, &error));
    EXPECT_TRUE(platform::Files::Exists(source));
    EXPECT_TRUE(writer->Commit()) << writer->ErrorMessage();
}

} // namespace
