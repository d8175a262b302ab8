#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/NilObjectException.h"
#include "core/StringUtils.h"
#include "platform/SystemLog.h"
#include "support/FakeClock.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kNow = "2024-03-05 14:07:09";

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& content) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << content;
}

class DebugLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobaleDaten::PrefOrdner = dir_.path();
        GlobaleDaten::DebugAusgeben = true;
        platform::SetSystemLogSink([this](int level, const std::string& text) {
            EXPECT_EQ(level, platform::kLogLevelDebugText);
            systemLog.push_back(text);
        });
        Debug::SetMessageHook([this](const std::string& m) { messages.push_back(m); });
        Debug::SetQuitHook([this] { ++quitRequests; });
    }
    void TearDown() override {
        platform::SetSystemLogSink({});
        Debug::SetMessageHook({});
        Debug::SetQuitHook({});
        GlobaleDaten::DebugAusgeben = false;
        GlobaleDaten::PrefOrdner.clear();
        GlobaleDaten::Datenbank = nullptr;
    }

    fs::path LogFile() const { return dir_.path() / "LinVexaLog.txt"; }
    std::string Title() const { return "Debug output of Lin-Vexa " + StringUtils::GetProgVersion(); }
    std::string Header() const { return Title() + " (" + kNow + ")\n"; }

    // Sets the file's last change to the given number of seconds before the fake now.
    void AgeFile(long long seconds) {
        std::tm tm{};
        tm.tm_year = 2024 - 1900;
        tm.tm_mon = 2;
        tm.tm_mday = 5;
        tm.tm_hour = 14;
        tm.tm_min = 7;
        tm.tm_sec = 9;
        tm.tm_isdst = -1;
        const auto then = std::chrono::system_clock::from_time_t(std::mktime(&tm) - seconds);
        fs::last_write_time(LogFile(), std::chrono::file_clock::from_sys(then));
    }

    FakeClock clock_{2024, 3, 5, 14, 7, 9};
    testsupport::TempDir dir_;
    std::vector<std::string> systemLog;
    std::vector<std::string> messages;
    int quitRequests = 0;
};

TEST_F(DebugLogTest, StartOfRunContinuesARecentFileAndReplacesAnOlderOne) {
    struct Case {
        const char* name;
        bool exists;
        long long age;
        bool continues;
    };
    const Case cases[] = {
        {"no file yet", false, 0, false},
        {"changed a moment ago", true, 5, true},
        {"changed 3599 seconds ago", true, 3599, true},
        {"changed 3600 seconds ago", true, 3600, false},
        {"changed yesterday", true, 86400, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(LogFile());
        systemLog.clear();
        if (c.exists) {
            WriteFile(LogFile(), "earlier run\n");
            AgeFile(c.age);
        }
        Debug::ErstelleDebug();
        EXPECT_EQ(ReadFile(LogFile()), c.continues ? "earlier run\n\n\n" + Header() : Header());
        EXPECT_EQ(systemLog, std::vector<std::string>{Title()});
    }
}

TEST_F(DebugLogTest, EntryLinesCarryDateTimeAndTheTextInMacRoman) {
    Debug::ErstelleDebug();
    Debug::SchreibeDebug("Journal Ende");
    Debug::SchreibeDebug("Grüße – O'Brien ☃");
    // ü 0x9F, ß 0xA7, en dash 0xD0 in Mac Roman; the snowman has no place there and is left out.
    const std::string expected = Header() + kNow + " - Journal Ende\n" + kNow + " - Gr\x9F\xA7" + "e \xD0 O'Brien \n";
    EXPECT_EQ(ReadFile(LogFile()), expected);
    EXPECT_EQ(systemLog, (std::vector<std::string>{Title(), "Journal Ende", "Grüße – O'Brien ☃"}));
}

TEST_F(DebugLogTest, WithDebugOutputOffNothingIsWrittenAnywhere) {
    GlobaleDaten::DebugAusgeben = false;
    Debug::ErstelleDebug();
    Debug::SchreibeDebug("Journal Ende");
    EXPECT_FALSE(fs::exists(LogFile()));
    EXPECT_TRUE(systemLog.empty());
}

TEST_F(DebugLogTest, WriteProtectedFileAndFolderAreLeftAlone) {
    WriteFile(LogFile(), "kept\n");
    AgeFile(10000);
    fs::permissions(LogFile(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Debug::ErstelleDebug();
    Debug::SchreibeDebug("lost line");
    EXPECT_EQ(ReadFile(LogFile()), "kept\n");
    EXPECT_EQ(systemLog.size(), 2u); // the system log still gets both
    fs::permissions(LogFile(), fs::perms::owner_all);

    fs::remove(LogFile());
    fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
    Debug::ErstelleDebug();
    Debug::SchreibeDebug("lost line");
    fs::permissions(dir_.path(), fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(LogFile()));
    EXPECT_TRUE(messages.empty());
}

// The error check on a connection of each kind.
class ErrorCheckTest : public DebugLogTest, public ::testing::WithParamInterface<testsupport::Backend> {
protected:
    void SetUp() override {
        DebugLogTest::SetUp();
        REQUIRE_BACKEND(GetParam());
        tdb_ = testsupport::TestDatabase::Create(GetParam());
        ASSERT_TRUE(tdb_);
        ASSERT_TRUE(tdb_->db().Execute("CREATE TABLE T (ID VARCHAR(20))"));
    }
    std::unique_ptr<testsupport::TestDatabase> tdb_;
};

TEST_P(ErrorCheckTest, AnswersAndLogsByTheLastStatement) {
    auto& db = tdb_->db();
    ASSERT_TRUE(db.Execute("INSERT INTO T (ID) VALUES (?)", {"1"}));
    EXPECT_FALSE(Debug::DBErrorDebug(db));
    EXPECT_FALSE(fs::exists(LogFile()));

    EXPECT_FALSE(db.Execute("DELETE FROM NoSuchTable WHERE ID = ?", {"1"}));
    // The entry holds the database's message on one line, without PostgreSQL's quote of the statement.
    const std::string message = db.ErrorMessage().substr(0, db.ErrorMessage().find('\n'));
    EXPECT_TRUE(Debug::DBErrorDebug(&db));
    EXPECT_EQ(ReadFile(LogFile()), std::string(kNow) + " - " + message + "\n");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(quitRequests, 0);

    GlobaleDaten::DebugAusgeben = false;
    EXPECT_TRUE(Debug::DBErrorDebug(db));
    EXPECT_EQ(ReadFile(LogFile()), std::string(kNow) + " - " + message + "\n");

    GlobaleDaten::Datenbank = &db;
    Debug::DBErrorDebug();
    EXPECT_TRUE(messages.empty());
}

TEST_P(ErrorCheckTest, WithoutConnectionRaises) {
    GlobaleDaten::Datenbank = nullptr;
    EXPECT_THROW(Debug::DBErrorDebug(), NilObjectException);
    EXPECT_THROW(Debug::DBErrorDebug(nullptr), NilObjectException);
    EXPECT_FALSE(fs::exists(LogFile()));
}

INSTANTIATE_BACKENDS(ErrorCheckTest);

// Another process holding the local database file: SQLite's code 5.
TEST_F(DebugLogTest, LockedDatabaseShowsTheMessageOnceAndQuits) {
    auto tdb = testsupport::TestDatabase::Create(testsupport::Backend::SQLite);
    ASSERT_TRUE(tdb);
    auto& db = tdb->db();
    ASSERT_TRUE(db.Execute("CREATE TABLE T (ID VARCHAR(20))"));
    ASSERT_TRUE(db.Commit());
    auto other = tdb->OpenAnother();
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->Execute("INSERT INTO T (ID) VALUES (?)", {"held"}));

    EXPECT_FALSE(db.Execute("INSERT INTO T (ID) VALUES (?)", {"blocked"}));
    ASSERT_EQ(db.ErrorCode(), platform::db::kDatabaseLocked) << db.ErrorMessage();
    GlobaleDaten::DebugAusgeben = false; // the lock ends the program whether or not the log is on
    EXPECT_TRUE(Debug::DBErrorDebug(db));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Another instance of Lin-Vexa is running\r\rMaybe you started Lin-Vexa twice. The second "
                           "instance of Lin-Vexa will quit now.");
    EXPECT_EQ(quitRequests, 1);
    other->Rollback();
}

} // namespace
