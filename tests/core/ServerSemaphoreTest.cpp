#include <gtest/gtest.h>

#include <chrono>

#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "core/ServerSemaphore.h"
#include "core/Voreinstellungen.h"
#include "platform/Files.h"
#include "platform/db/Database.h"
#include "support/KilledWriter.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Environment::Seconds;
using platform::Files::ReadAll;
using platform::Files::WriteAll;

constexpr const char* kOurMac = "02:00:00:00:00:01";
constexpr const char* kOtherMac = "02:00:00:00:00:02";

// A computer whose clock only moves when the program pauses, with a server folder, a local database
// file named by the preference file, and the program's folder for the control file.
class SharedFile : public ::testing::Test {
protected:
    SharedFile() : scope_(Make()) {}

    void SetUp() override {
        program = dir_.path() / "program";
        server = dir_.path() / "server";
        local = dir_.path() / "local";
        for (const auto& d : {program, server, local, dir_.path() / "prefs"})
            fs::create_directories(d);
        semaphore = server / "sema.txt";
        serverDB = server / "Objects.rsd";
        localDB = local / "Objects.rsd";
        ServerSemaphore::SetProgrammOrdner(program);

        savedPrefOrdner_ = GlobaleDaten::PrefOrdner;
        savedTyp_ = GlobaleDaten::DatenbankTyp;
        savedPfad_ = GlobaleDaten::DatenbankPfad;
        GlobaleDaten::PrefOrdner = dir_.path() / "prefs";
        GlobaleDaten::DatenbankTyp = 3;
        GlobaleDaten::DatenbankPfad = localDB.string();
        ASSERT_TRUE(WriteAll(Voreinstellungen::PrefDateiPfad(), Voreinstellungen::PrefDateiBytes()));
        // The running program works on another file: the semaphore must read the preference file.
        GlobaleDaten::DatenbankPfad = "/elsewhere.rsd";
        GlobaleDaten::ForceQuit = false;

        WriteDB(localDB, "local");
        WriteDB(serverDB, "server");
    }

    void TearDown() override {
        ServerSemaphore::SetProgrammOrdner(std::nullopt);
        GlobaleDaten::PrefOrdner = savedPrefOrdner_;
        GlobaleDaten::DatenbankTyp = savedTyp_;
        GlobaleDaten::DatenbankPfad = savedPfad_;
        GlobaleDaten::ForceQuit = false;
    }

    Environment::Services Make() {
        auto s = Environment::Defaults();
        s.now = [this] { return clock; };
        s.sleep = [this](std::chrono::milliseconds ms) {
            sleptMs += ms.count();
            clock = start + sleptMs / 1000;
            if (onSleep)
                onSleep();
        };
        s.yield = [] {};
        s.macAddress = [this] { return mac; };
        s.runCommandLine = [this](const std::string& line, std::chrono::milliseconds timeout) {
            commands.push_back(line);
            EXPECT_EQ(timeout.count(), 30000);
            return platform::Shell::Result{};
        };
        s.message = [this](const std::string& m) { messages.push_back(m); };
        s.caution = [this](const std::string& text, const std::string& title, const std::string& ok,
                           const std::string& cancel) {
            cautions.push_back(title + "|" + ok + "|" + cancel + "|" + text);
            return cautionOK;
        };
        s.quit = [this] { ++quits; };
        return s;
    }

    void WriteControl(const std::string& content) { ASSERT_TRUE(WriteAll(program / "Lin-Vexa (Sema).txt", content)); }
    void WriteStandardControl() {
        WriteControl(semaphore.string() + "\n" + serverDB.string() + "\nbefore-cmd\nafter-cmd\n");
    }
    void WriteSemaphore(Seconds time, const std::string& who, const std::string& flag) {
        ASSERT_TRUE(WriteAll(semaphore, std::to_string(time) + "\n" + who + "\n" + flag + "\n"));
    }
    static void SetTime(const fs::path& file, Seconds seconds) {
        ASSERT_TRUE(platform::Files::SetModificationTime(
            file, std::chrono::system_clock::time_point(std::chrono::seconds(seconds))));
    }
    // A database file holding one marker text, as the copies between the folders are database copies.
    static void WriteDB(const fs::path& file, const std::string& marker) {
        fs::remove(file);
        testsupport::CreateProbeRows(file, 1, marker);
    }
    static std::string ReadDB(const fs::path& file) {
        if (!fs::exists(file))
            return "<none>";
        platform::db::Connection db(platform::db::Kind::SQLite);
        platform::db::ConnectParams p;
        p.path = file.string();
        if (!db.Connect(p))
            return "<no database>";
        auto rs = db.Select("SELECT Wert FROM Probe");
        return rs && rs->RecordCount() == 1 ? rs->StringValue("Wert") : "<unreadable>";
    }
    std::string Semaphore() { return ReadAll(semaphore).value_or("<none>"); }
    std::string SemaphoreOf(Seconds time, const std::string& who, const std::string& flag) {
        return std::to_string(time) + "\n" + who + "\n" + flag + "\n";
    }

    testsupport::TempDir dir_;
    fs::path program, server, local, semaphore, serverDB, localDB;
    const Seconds start = Environment::ToSeconds(std::chrono::system_clock::now());
    Seconds clock = start;
    long long sleptMs = 0;
    std::function<void()> onSleep;
    std::string mac = kOurMac;
    std::vector<std::string> commands, messages, cautions;
    bool cautionOK = true;
    int quits = 0;
    Environment::ScopedServices scope_;
    fs::path savedPrefOrdner_;
    std::int64_t savedTyp_ = 0;
    std::string savedPfad_;
};

TEST_F(SharedFile, WithoutControlFileNothingHappens) {
    ServerSemaphore::TesteSemaphore();
    ServerSemaphore::SchreibeSemaphore();
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(cautions.empty());
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(fs::exists(semaphore));
    EXPECT_EQ(ReadDB(serverDB), "server");
}

TEST_F(SharedFile, MissingSemaphoreAsksAndOKStartsWithTheLocalFile) {
    WriteStandardControl();
    ServerSemaphore::TesteSemaphore();
    ASSERT_EQ(cautions.size(), 1u);
    EXPECT_EQ(cautions[0].substr(0, cautions[0].find("|The")), "The semaphore not found|Starten|Quit");
    EXPECT_NE(cautions[0].find("Start Lin-Vexa nevertheless."), std::string::npos);
    EXPECT_EQ(commands, std::vector<std::string>{"before-cmd"});
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(fs::exists(semaphore));
    EXPECT_EQ(ReadDB(localDB), "local");
}

TEST_F(SharedFile, MissingSemaphoreQuitIsAForcedQuit) {
    WriteStandardControl();
    cautionOK = false;
    ServerSemaphore::TesteSemaphore();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
}

TEST_F(SharedFile, StartUpCases) {
    struct Case {
        const char* name;
        Seconds serverNewer; // server copy's time minus the local file's
        const char* writer;  // who wrote the semaphore
        const char* flag;
        Seconds stampAfterLocal; // the semaphore's time minus the local file's
        bool fetched;
        bool refused;
    } cases[] = {
        {"released by another, copy 60 s newer: fetched, start passes", 60, kOtherMac, "0", 100, true, false},
        {"copy only 15 s newer: not fetched, refused", 15, kOtherMac, "0", 100, false, true},
        {"copy exactly 20 s newer: not fetched", 20, kOtherMac, "0", 100, false, true},
        {"released by another before the local file", 0, kOtherMac, "0", 10, false, false},
        {"in use by another", 0, kOtherMac, "1", -1000, false, true},
        {"in use by this computer after a crash", 0, kOurMac, "1", 5000, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        commands.clear();
        messages.clear();
        quits = 0;
        GlobaleDaten::ForceQuit = false;
        WriteStandardControl();
        WriteDB(localDB, "local");
        WriteDB(serverDB, "server");
        const Seconds localTime = clock - 1000;
        SetTime(localDB, localTime);
        SetTime(serverDB, localTime + c.serverNewer);
        WriteSemaphore(localTime + c.stampAfterLocal, c.writer, c.flag);

        ServerSemaphore::TesteSemaphore();

        EXPECT_EQ(ReadDB(localDB), c.fetched ? "server" : "local");
        EXPECT_FALSE(fs::exists(semaphore.string() + ".lock"));
        if (c.refused) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], "At last, you used the database on another computer.\r\rPlease update the "
                                   "database. Afterwards you can start Lin-Vexa again.");
            EXPECT_TRUE(GlobaleDaten::ForceQuit);
            EXPECT_EQ(quits, 1);
            EXPECT_EQ(commands, std::vector<std::string>{"before-cmd"});
            EXPECT_EQ(Semaphore(), SemaphoreOf(localTime + c.stampAfterLocal, c.writer, c.flag));
        } else {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(quits, 0);
            EXPECT_EQ(commands, (std::vector<std::string>{"before-cmd", "after-cmd"}));
            EXPECT_EQ(Semaphore(), SemaphoreOf(clock, kOurMac, "1"));
        }
    }
}

TEST_F(SharedFile, ServerFolderReachableAfterTenSecondsStampsThatPass) {
    WriteStandardControl();
    fs::rename(server, dir_.path() / "unmounted");
    onSleep = [this] {
        if (clock - start >= 10 && !fs::exists(server))
            fs::rename(dir_.path() / "unmounted", server);
    };
    SetTime(localDB, start - 10);
    WriteAll(dir_.path() / "unmounted" / "sema.txt", SemaphoreOf(start - 100, kOtherMac, "0"));
    ServerSemaphore::TesteSemaphore();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Semaphore(), SemaphoreOf(start + 10, kOurMac, "1"));
    // The wait paused between its looks instead of spinning.
    EXPECT_EQ(sleptMs, 10000);
}

TEST_F(SharedFile, ServerFolderNeverReachableWaitsThirtySecondsThenAsks) {
    WriteControl((dir_.path() / "gone" / "sema.txt").string() + "\n" + serverDB.string() + "\n");
    ServerSemaphore::TesteSemaphore();
    EXPECT_GT(clock - start, 30);
    EXPECT_LE(clock - start, 31);
    EXPECT_EQ(cautions.size(), 1u);
    // Two lines only: no command runs.
    EXPECT_TRUE(commands.empty());
}

TEST_F(SharedFile, LockOfAnotherComputerRefusesStaleLockIsTakenOver) {
    WriteStandardControl();
    SetTime(localDB, start);
    WriteSemaphore(start - 100, kOtherMac, "0");
    const fs::path lock = semaphore.string() + ".lock";
    WriteAll(lock, "held");
    SetTime(lock, start);
    ServerSemaphore::TesteSemaphore();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(fs::exists(lock));
    EXPECT_EQ(Semaphore(), SemaphoreOf(start - 100, kOtherMac, "0"));

    quits = 0;
    messages.clear();
    GlobaleDaten::ForceQuit = false;
    SetTime(lock, clock - 1000);
    ServerSemaphore::TesteSemaphore();
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(fs::exists(lock));
    EXPECT_EQ(Semaphore(), SemaphoreOf(clock, kOurMac, "1"));
}

TEST_F(SharedFile, MissingServerCopyEndsWithAnOrdinaryQuit) {
    WriteStandardControl();
    WriteSemaphore(start, kOtherMac, "0");
    fs::remove(serverDB);
    ServerSemaphore::TesteSemaphore();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].substr(0, 27), "The database file  was not ");
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    // That quit puts the local file on the server and releases the semaphore.
    ServerSemaphore::SchreibeSemaphore();
    EXPECT_EQ(ReadDB(serverDB), "local");
    EXPECT_EQ(Semaphore(), SemaphoreOf(clock, kOurMac, "0"));
}

TEST_F(SharedFile, QuitReplacesTheServerCopyAndReleases) {
    WriteStandardControl();
    SetTime(serverDB, clock + 500); // newer than the local file: replaced all the same
    ServerSemaphore::SchreibeSemaphore();
    EXPECT_EQ(ReadDB(serverDB), "local");
    EXPECT_EQ(Semaphore(), SemaphoreOf(clock, kOurMac, "0"));
    EXPECT_EQ(commands, (std::vector<std::string>{"before-cmd", "after-cmd"}));
    // No partial copies are left beside the server copy.
    EXPECT_EQ(platform::Files::ListFolder(server).size(), 2u);
}

TEST_F(SharedFile, QuitCopiesWhatTheOpenLocalFileHasCommitted) {
    WriteStandardControl();
    platform::db::Connection open(platform::db::Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = localDB.string();
    ASSERT_TRUE(open.Connect(p));
    ASSERT_TRUE(open.Execute("INSERT INTO Probe (Wert) VALUES ('uncommitted')"));
    ServerSemaphore::SchreibeSemaphore();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ReadDB(serverDB), "local");
    EXPECT_EQ(Semaphore(), SemaphoreOf(clock, kOurMac, "0"));
    // The program's connection goes on undisturbed.
    EXPECT_TRUE(open.Commit()) << open.ErrorMessage();
}

TEST_F(SharedFile, FetchSettlesALocalFileWhoseWriterWasKilled) {
    // A journal left beside the local file would be rolled back into the fetched copy.
    WriteStandardControl();
    fs::remove(localDB);
    testsupport::CreateProbeRows(localDB, 3000, "local");
    ASSERT_TRUE(testsupport::KillWriterMidTransaction(localDB));
    const Seconds localTime = clock - 1000;
    SetTime(localDB, localTime);
    SetTime(serverDB, localTime + 60);
    WriteSemaphore(localTime + 100, kOtherMac, "0");
    ServerSemaphore::TesteSemaphore();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ReadDB(localDB), "server");
    EXPECT_FALSE(fs::exists(localDB.string() + "-journal"));
    platform::db::Connection db(platform::db::Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = localDB.string();
    ASSERT_TRUE(db.Connect(p));
    EXPECT_EQ(testsupport::IntegrityCheck(db), "ok");
    EXPECT_EQ(platform::Files::ListFolder(local).size(), 1u);
}

TEST_F(SharedFile, AServerFileThatIsNoDatabaseIsNotFetched) {
    WriteStandardControl();
    ASSERT_TRUE(WriteAll(serverDB, "no database at all, only text"));
    const Seconds localTime = clock - 1000;
    SetTime(localDB, localTime);
    SetTime(serverDB, localTime + 60);
    WriteSemaphore(localTime + 100, kOtherMac, "0");
    ServerSemaphore::TesteSemaphore();
    EXPECT_EQ(ReadDB(localDB), "local");
    EXPECT_EQ(platform::Files::ListFolder(local).size(), 1u);
    // The local file stays older than the semaphore: the start is refused as not current.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(quits, 1);
}

TEST_F(SharedFile, QuitWithoutServerFolderShowsThePathAndRunsTheCommandAfter) {
    const fs::path gone = dir_.path() / "gone" / "sema.txt";
    WriteControl(gone.string() + "\n" + serverDB.string() + "\nbefore-cmd\nafter-cmd\n");
    ServerSemaphore::SchreibeSemaphore();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "The semaphore file " + gone.string() + "  could not be created.");
    EXPECT_EQ(ReadDB(serverDB), "server");
    EXPECT_EQ(commands, (std::vector<std::string>{"before-cmd", "after-cmd"}));
}

TEST_F(SharedFile, QuitWithMissingLocalFileKeepsTheServerCopy) {
    WriteStandardControl();
    fs::remove(localDB);
    ServerSemaphore::SchreibeSemaphore();
    EXPECT_EQ(messages, std::vector<std::string>{"It was not possible to copy the database file to the server."});
    EXPECT_EQ(ReadDB(serverDB), "server");
    EXPECT_EQ(Semaphore(), SemaphoreOf(clock, kOurMac, "0"));
}

TEST_F(SharedFile, SameFileOnBothSidesIsNeverCopied) {
    WriteControl(semaphore.string() + "\n" + localDB.string() + "\n");
    WriteSemaphore(start, kOurMac, "0");
    SetTime(localDB, start);
    ServerSemaphore::TesteSemaphore();
    ServerSemaphore::SchreibeSemaphore();
    EXPECT_EQ(ReadDB(localDB), "local");
    EXPECT_TRUE(messages.empty());
}

TEST_F(SharedFile, ControlFileIsMacRomanWithAnyLineEnd) {
    WriteControl("/srv/S\x8a"
                 "ma.txt\r/srv/db.rsd\r\ncmd1\ncmd2");
    std::string a, b, c, d;
    ASSERT_TRUE(ServerSemaphore::LeseSemaPref(a, b, c, d));
    EXPECT_EQ(a, "/srv/S\xc3\xa4ma.txt");
    EXPECT_EQ(b, "/srv/db.rsd");
    EXPECT_EQ(c, "cmd1");
    EXPECT_EQ(d, "cmd2");
}

} // namespace
