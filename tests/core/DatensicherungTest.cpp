#include <gtest/gtest.h>

#include "core/Datensicherung.h"
#include "core/Environment.h"
#include "core/GlobaleDaten.h"
#include "platform/Files.h"
#include "support/FakeClock.h"
#include "support/PartialCopies.h"
#include "support/SchemaDatabase.h"
#include "support/TempDir.h"
#include "support/TestPreferences.h"

namespace {

namespace fs = std::filesystem;
using platform::db::Connection;

TEST(BackupNames, Recognition) {
    struct Case {
        const char* file;
        bool backup;
    } cases[] = {
        {"Clients-2403051407.rsd", true},   {"Clients-2403051407.vdb", true}, {"Clients-2403051407", true},
        {"Clients_2403051407.rsd", true},   {"Clients.rsd", false},           {"Other-2403051407.rsd", false},
        {"Clients-24030514x7.rsd", false},  {"Clients-240305140.rsd", false}, {"Clients-2403051407.txt", false},
        {"ClientsX-2403051407.rsd", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Datensicherung::IsDBDatei("Clients", fs::path("/b") / c.file), c.backup) << c.file;
}

TEST(BackupIntervals, StrictlyMoreThanTheInterval) {
    struct Case {
        std::int64_t code;
        Environment::Seconds since;
        bool due;
    } cases[] = {
        {0, 0, true},        {1, 86400, false},  {1, 86401, true},       {2, 604800, false},     {2, 604801, true},
        {3, 2592000, false}, {3, 2592001, true}, {4, 1000000000, false}, {7, 1000000000, false}, {3, 1700000000, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Datensicherung::SicherungFaellig(c.code, c.since), c.due) << c.code << " after " << c.since;
}

// A local database file opened as the program opens it, a backup folder, and the dialogs of a user.
class Backup : public ::testing::Test {
protected:
    Backup() : scope_(Make()) {}

    void SetUp() override {
        folder = dir_.path() / "backups";
        fs::create_directories(folder);
        dbFile = dir_.path() / "Clients.rsd";
        db = std::make_unique<Connection>(platform::db::Kind::SQLite);
        platform::db::ConnectParams p;
        p.path = dbFile.string();
        ASSERT_TRUE(db->Connect(p));
        testsupport::CreateSchema(*db, platform::db::Kind::SQLite);
        ASSERT_TRUE(db->Commit());
        GlobaleDaten::Datenbank = db.get();
        GlobaleDaten::DatenbankTyp = 3;
        GlobaleDaten::DatenbankPfad = dbFile.string();
        GlobaleDaten::ForceQuit = false;
        prefs_ = std::make_unique<TestPreferences>("Muster");
    }
    void TearDown() override {
        prefs_.reset();
        GlobaleDaten::Datenbank = nullptr;
        GlobaleDaten::DatenbankTyp = 0;
        GlobaleDaten::DatenbankPfad.clear();
        GlobaleDaten::ForceQuit = false;
    }

    Environment::Services Make() {
        auto s = Environment::Defaults();
        s.now = [this] { return now; };
        s.yield = [] {};
        s.message = [this](const std::string& m) { messages.push_back(m); };
        s.selectFolder = [this](const std::string&, const std::string&, const fs::path&) -> std::optional<fs::path> {
            ++folderQuestions;
            return chosenFolder;
        };
        s.openFile = [this](const std::string&) { return chosenFile; };
        s.caution = [this](const std::string&, const std::string&, const std::string&, const std::string&) {
            ++cautions;
            return cautionOK;
        };
        s.quit = [this] { ++quits; };
        s.closeWindows = [this] { events.push_back("close windows"); };
        s.openWindows = [this] { events.push_back("open windows"); };
        s.rebuildBalances = [this](bool full) { events.push_back(full ? "rebuild full" : "rebuild"); };
        return s;
    }

    std::vector<std::string> Files() {
        std::vector<std::string> names;
        for (const auto& p : platform::Files::ListFolder(folder))
            names.push_back(p.filename().string());
        return names;
    }
    void Touch(const std::string& name) { ASSERT_TRUE(platform::Files::WriteAll(folder / name, "x")); }

    testsupport::TempDir dir_;
    fs::path folder, dbFile;
    std::unique_ptr<Connection> db;
    std::unique_ptr<TestPreferences> prefs_;
    Environment::Seconds now = 1700000000;
    std::vector<std::string> messages, events;
    std::optional<fs::path> chosenFolder, chosenFile;
    int folderQuestions = 0, cautions = 0, quits = 0;
    bool cautionOK = true;
    Environment::ScopedServices scope_;
};

TEST_F(Backup, PruningKeepsTheNumberWithTheNewBackup) {
    struct Case {
        int existing;
        std::int64_t kept;
        std::size_t remaining; // old backups left before the new one is written
    } cases[] = {{12, 10, 9}, {9, 10, 9}, {10, 10, 9}, {3, 0, 0}, {3, -5, 0}, {3, 1, 0}, {0, 10, 0}};
    for (const auto& c : cases) {
        platform::Files::DeleteTree(folder);
        fs::create_directories(folder);
        for (int i = 0; i < c.existing; ++i)
            Touch("Clients-24010112" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".rsd");
        // Never touched: another database's backups, the database file's name, a name without digits.
        Touch("Other-2401011200.rsd");
        Touch("Clients.rsd");
        Touch("Clients-24O1011200.rsd");
        (*prefs_)->SetMaxBackup(c.kept);
        Datensicherung::LoeschAltSicherungen("Clients.rsd", folder);
        const auto names = Files();
        EXPECT_EQ(names.size(), c.remaining + 3) << c.existing << " kept " << c.kept;
        // The oldest went first.
        if (c.remaining > 0 && c.existing > static_cast<int>(c.remaining)) {
            EXPECT_EQ(std::count(names.begin(), names.end(), "Clients-2401011200.rsd"), 0);
        }
    }
}

TEST_F(Backup, CopyNamedByTheMinuteWhileTheConnectionStaysOpen) {
    FakeClock clock(2024, 3, 5, 14, 7);
    (*prefs_)->SetBackupOrdnerPfad(folder.string());
    // A temporary table lives only as long as its connection.
    ASSERT_TRUE(db->ExecuteOutsideTransaction("CREATE TEMP TABLE Merker (X INTEGER)"));
    ASSERT_TRUE(db->Execute("INSERT INTO Objekte (ID, Mandant, Nummer) VALUES ('1', 'Muster', 7)"));
    Datensicherung::Datensicherung();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Files(), std::vector<std::string>{"Clients-2403051407.rsd"});
    EXPECT_EQ((*prefs_)->GetLetztDatensicherung(), static_cast<double>(now));
    // The pending write was committed before the copy, and the connection was never closed.
    ASSERT_TRUE(db->IsConnected());
    EXPECT_TRUE(db->Select("SELECT X FROM Merker") != nullptr) << db->ErrorMessage();
    Connection copy(platform::db::Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = (folder / "Clients-2403051407.rsd").string();
    ASSERT_TRUE(copy.Connect(p));
    auto rs = copy.Select("SELECT COUNT(*) AS n FROM Objekte");
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_EQ(rs->Int64Value("n"), 1);
    EXPECT_TRUE(db->Select("SELECT * FROM Objekte") != nullptr);
    // A second backup in the same minute replaces the first.
    Datensicherung::Datensicherung();
    EXPECT_EQ(Files().size(), 1u);
}

TEST_F(Backup, PartialCopiesOfKilledBackupsAreRemovedByTheNext) {
    FakeClock clock(2024, 3, 5, 14, 7);
    (*prefs_)->SetBackupOrdnerPfad(folder.string());
    // Two backups killed midway on this computer, one under way on another, and files of others.
    const std::string host = testsupport::PartialCopyHost();
    const fs::path killed[] = {
        testsupport::PartialCopyOf(folder / "Clients-2403051359.rsd", host, testsupport::EndedProcess()),
        testsupport::PartialCopyOf(folder / "Clients-2403051407.rsd", host, testsupport::EndedProcess()),
    };
    const fs::path elsewhere = testsupport::PartialCopyOf(folder / "Clients-2403051406.rsd", "other-computer", 4711);
    for (const auto& f : killed)
        Touch(f.filename().string());
    Touch(elsewhere.filename().string());
    Touch(".Clients-2403051407.rsd.part");
    Touch("notes.txt");

    Datensicherung::Datensicherung();
    EXPECT_TRUE(messages.empty());
    for (const auto& f : killed)
        EXPECT_FALSE(fs::exists(f)) << f;
    const std::vector<std::string> expected = {
        elsewhere.filename().string(),
        ".Clients-2403051407.rsd.part",
        "Clients-2403051407.rsd",
        "notes.txt",
    };
    EXPECT_EQ(Files(), expected);
}

TEST_F(Backup, FolderQuestions) {
    FakeClock clock(2024, 3, 5, 14, 7);
    // None stored: asked, cancelled, nothing written.
    Datensicherung::Datensicherung();
    EXPECT_EQ(folderQuestions, 1);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(Files().empty());
    // Chosen: stored and used.
    chosenFolder = folder;
    Datensicherung::Datensicherung();
    EXPECT_EQ((*prefs_)->GetBackupOrdnerPfad(), folder.string());
    EXPECT_EQ(Files().size(), 1u);
    // The stored folder has gone and the one chosen then does not exist: no backup, no further message.
    (*prefs_)->SetBackupOrdnerPfad((dir_.path() / "gone").string());
    chosenFolder = dir_.path() / "gone too";
    messages.clear();
    Datensicherung::Datensicherung();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ((*prefs_)->GetBackupOrdnerPfad(), chosenFolder->string());
    // A server database is never backed up.
    GlobaleDaten::DatenbankTyp = 5;
    folderQuestions = 0;
    Datensicherung::Datensicherung();
    EXPECT_EQ(folderQuestions, 0);
}

TEST_F(Backup, AutomaticBackupAtQuit) {
    FakeClock clock(2024, 3, 5, 14, 7);
    (*prefs_)->SetBackupOrdnerPfad(folder.string());
    (*prefs_)->SetDatensicherung(1);
    (*prefs_)->SetLetztDatensicherung(static_cast<double>(now - 86400));
    Datensicherung::AutoDatensicherung();
    EXPECT_TRUE(Files().empty());
    now += 1;
    Datensicherung::AutoDatensicherung();
    EXPECT_EQ(Files().size(), 1u);
    // A read-only user never backs up at quit.
    (*prefs_)->SetLetztDatensicherung(0);
    (*prefs_)->SetBerechtigung(2);
    platform::Files::DeleteTree(folder);
    fs::create_directories(folder);
    Datensicherung::AutoDatensicherung();
    EXPECT_TRUE(Files().empty());
}

// The restore works on the database file of the fixture and a backup copy of it.
class Restore : public Backup {
protected:
    void SetUp() override {
        Backup::SetUp();
        if (HasFatalFailure())
            return;
        Register("Muster");
        Register("Other");
        for (const auto& client : {"Muster", "Other"}) {
            ASSERT_TRUE(db->Execute("INSERT INTO Objekte (ID, Mandant, Nummer, Textfeld) VALUES (?, ?, 1, 'old')",
                                    {std::string(client) + "-1", client}));
            ASSERT_TRUE(db->Execute("INSERT INTO Voreinstellung (Mandant, Feld, Nummer, Wert) VALUES (?, 'X', 1, 'a')",
                                    {client}));
            ASSERT_TRUE(db->Execute("INSERT INTO BestandSach (ID, Mandant, Konto) VALUES (?, ?, 1000)",
                                    {std::string(client) + "-b", client}));
        }
        ASSERT_TRUE(db->Commit());
        backupFile = dir_.path() / "Clients-2401011200.rsd";
        ASSERT_TRUE(platform::Files::Copy(dbFile, backupFile));
        chosenFile = backupFile;
        // Work after the backup, to be undone for Muster only.
        ASSERT_TRUE(db->Execute("UPDATE Objekte SET Textfeld = 'new'"));
        ASSERT_TRUE(db->Execute("INSERT INTO Objekte (ID, Mandant, Nummer) VALUES ('Muster-2', 'Muster', 2)"));
        ASSERT_TRUE(db->Execute("INSERT INTO Objekte (ID, Mandant, Nummer) VALUES ('Other-2', 'Other', 2)"));
        ASSERT_TRUE(db->Commit());
        GlobaleDaten::Mandant = "Muster";
    }
    void Register(const std::string& client) {
        ASSERT_TRUE(db->Execute("INSERT INTO Voreinstellung (Mandant, Feld, Nummer, Wert) VALUES (?, ?, 1, ?)",
                                {GlobaleDaten::AllgMandant(), "Mandanten", client}));
    }
    std::vector<std::string> Objects(const std::string& client) {
        std::vector<std::string> out;
        auto rs = db->Select("SELECT ID, Textfeld FROM Objekte WHERE Mandant = ? ORDER BY ID", {client});
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            out.push_back(rs->StringValue("ID") + ":" + rs->StringValue("Textfeld"));
        return out;
    }
    fs::path backupFile;
};

TEST_F(Restore, RoundTripReplacesTheCurrentClientOnly) {
    Datensicherung::RueckSicherung();
    EXPECT_EQ(Objects("Muster"), std::vector<std::string>{"Muster-1:old"});
    EXPECT_EQ(Objects("Other"), (std::vector<std::string>{"Other-1:new", "Other-2:"}));
    // The client's settings came back, the client list is intact, and the balances are left to the rebuild.
    auto rs = db->Select("SELECT COUNT(*) AS n FROM Voreinstellung WHERE Mandant = 'Muster' AND Feld = 'X'");
    EXPECT_EQ(rs->Int64Value("n"), 1);
    EXPECT_TRUE(Datensicherung::TesteEinMandant(*db));
    rs = db->Select("SELECT COUNT(*) AS n FROM BestandSach WHERE Mandant = 'Muster'");
    EXPECT_EQ(rs->Int64Value("n"), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"close windows", "rebuild"}));
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(quits, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].substr(0, 15), "Client restored");
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(Restore, ClientNotInTheBackup) {
    GlobaleDaten::Mandant = "Third";
    Datensicherung::RueckSicherung();
    EXPECT_EQ(messages, std::vector<std::string>{Datensicherung::ResMandantFehlt()});
    EXPECT_EQ(events, (std::vector<std::string>{"close windows", "open windows"}));
    EXPECT_EQ(cautions, 0);
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
}

TEST_F(Restore, CancelledAndDialogDismissed) {
    cautionOK = false;
    Datensicherung::RueckSicherung();
    EXPECT_EQ(Objects("Muster"), (std::vector<std::string>{"Muster-1:new", "Muster-2:"}));
    EXPECT_EQ(events, (std::vector<std::string>{"close windows", "open windows"}));
    chosenFile.reset();
    events.clear();
    Datensicherung::RueckSicherung();
    EXPECT_TRUE(events.empty());
}

TEST_F(Restore, FailureOnTheWayLeavesTheClientAsItWas) {
    // A backup that lacks a table: the copy fails after the deletion has run.
    {
        Connection backup(platform::db::Kind::SQLite);
        platform::db::ConnectParams p;
        p.path = backupFile.string();
        ASSERT_TRUE(backup.Connect(p));
        ASSERT_TRUE(backup.Execute("DROP TABLE Zahlungen"));
        ASSERT_TRUE(backup.Commit());
    }
    Datensicherung::RueckSicherung();
    EXPECT_EQ(Objects("Muster"), (std::vector<std::string>{"Muster-1:new", "Muster-2:"}));
    EXPECT_EQ(messages.back(), Datensicherung::ResRestoreFehler());
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(events.back(), "open windows");
}

TEST_F(Restore, UnreadableFile) {
    ASSERT_TRUE(platform::Files::WriteAll(backupFile, "no database"));
    Datensicherung::RueckSicherung();
    EXPECT_EQ(Objects("Muster").size(), 2u);
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
}

} // namespace
