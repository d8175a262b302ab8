// The preference file byte for byte, its reading when missing or damaged, its protection, and the
// opening of each kind of database at start-up with the chooser as the way out.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/DBAktualisieren.h"
#include "core/DBSchema.h"
#include "core/Debug.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/OpenDatabase.h"
#include "core/Voreinstellungen.h"
#include "platform/Files.h"
#include "support/KilledWriter.h"
#include "support/SchemaDatabase.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

std::string LengthPrefixed(const std::string& text) {
    return static_cast<char>(text.size()) + text;
}

struct Connection {
    std::int64_t typ = 0;
    std::string pfad, name, host;
    std::int64_t port = 0;
    std::string user, passwort;
};

void SetGlobals(const Connection& c) {
    GlobaleDaten::DatenbankTyp = c.typ;
    GlobaleDaten::DatenbankPfad = c.pfad;
    GlobaleDaten::DatenbankName = c.name;
    GlobaleDaten::DatenbankHost = c.host;
    GlobaleDaten::DatenbankPort = c.port;
    GlobaleDaten::DatenbankUserName = c.user;
    GlobaleDaten::DatenbankPassword = c.passwort;
}

Connection Globals() {
    return {GlobaleDaten::DatenbankTyp,     GlobaleDaten::DatenbankPfad, GlobaleDaten::DatenbankName,
            GlobaleDaten::DatenbankHost,    GlobaleDaten::DatenbankPort, GlobaleDaten::DatenbankUserName,
            GlobaleDaten::DatenbankPassword};
}

// Each test gets its own preference folder and leaves the connection globals as it found them.
class PrefDateiTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = Globals();
        savedOrdner_ = GlobaleDaten::PrefOrdner;
        GlobaleDaten::PrefOrdner = dir.path();
        SetGlobals({});
        Voreinstellungen::SetChooser([this] {
            ++chooserShown;
            return chooserQuits;
        });
        Voreinstellungen::SetMessageHook([this](const std::string& m) { messages.push_back(m); });
        DBAktualisieren::SetzeAbbruch([this](const std::string& m) { refusals.push_back(m); });
    }
    void TearDown() override {
        OpenDatabase::CommitAndClose();
        Voreinstellungen::SetChooser({});
        Voreinstellungen::SetMessageHook({});
        DBAktualisieren::SetzeAbbruch({});
        SetGlobals(saved_);
        GlobaleDaten::PrefOrdner = savedOrdner_;
        GlobaleDaten::ForceQuit = false;
        GlobaleDaten::DebugAusgeben = false;
    }

    fs::path PrefFile() const { return dir.path() / "Lin-Vexa.ini"; }
    void WriteFile(const std::string& bytes) {
        std::ofstream out(PrefFile(), std::ios::binary);
        out << bytes;
    }
    std::string ReadFile() const { return platform::Files::ReadAll(PrefFile()).value_or("<missing>"); }
    // A local database file with the full schema.
    std::string NewDatabase(const std::string& name) {
        const std::string path = dir.File(name);
        EXPECT_TRUE(DBSchema::DBAnlegen(path, true, false));
        return path;
    }

    testsupport::TempDir dir;
    int chooserShown = 0;
    bool chooserQuits = false;
    std::vector<std::string> messages;
    std::vector<std::string> refusals;

private:
    Connection saved_;
    fs::path savedOrdner_;
};

TEST_F(PrefDateiTest, TheFileLiesInThePreferenceFolder) {
    EXPECT_EQ(Voreinstellungen::PrefDateiPfad(), dir.path() / "Lin-Vexa.ini");
}

TEST_F(PrefDateiTest, WrittenByteForByte) {
    struct Case {
        std::string name;
        Connection c;
        std::string expected;
    };
    const std::string lang(255, 'x');
    const std::vector<Case> cases = {
        {"local type, nothing else", {3, "", "", "", 0, "", ""}, Bytes({0x40, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"PostgreSQL server",
         {5, "/home/anna/Objects.rsd", "vexa", "db.example", 5432, "anna", "ge heim"},
         Bytes({0x40, 0xA0, 0, 0}) + LengthPrefixed("/home/anna/Objects.rsd") + LengthPrefixed("vexa") +
             LengthPrefixed("db.example") + Bytes({0x45, 0xA9, 0xC0, 0x00}) + LengthPrefixed("anna") +
             LengthPrefixed("ge heim")},
        {"cubeSQL server", {4, "", "", "", 0, "", ""}, Bytes({0x40, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"a text of 255 bytes",
         {3, lang, "", "", 0, "", ""},
         Bytes({0x40, 0x40, 0, 0, 0xFF}) + lang + Bytes({0, 0, 0, 0, 0, 0, 0, 0})},
        {"texts in UTF-8 as they are",
         {3, "/home/jürgen/Häuser.rsd", "", "", 0, "", ""},
         Bytes({0x40, 0x40, 0, 0}) + LengthPrefixed("/home/jürgen/Häuser.rsd") + Bytes({0, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetGlobals(c.c);
        ASSERT_TRUE(Voreinstellungen().Speichern());
        EXPECT_EQ(Hex(ReadFile()), Hex(c.expected));
        SetGlobals({});
        ASSERT_TRUE(Voreinstellungen::LesePrefDateiBytes(ReadFile()));
        const Connection back = Globals();
        EXPECT_EQ(back.typ, c.c.typ);
        EXPECT_EQ(back.pfad, c.c.pfad);
        EXPECT_EQ(back.name, c.c.name);
        EXPECT_EQ(back.host, c.c.host);
        EXPECT_EQ(back.port, c.c.port);
        EXPECT_EQ(back.user, c.c.user);
        EXPECT_EQ(back.passwort, c.c.passwort);
    }
}

TEST_F(PrefDateiTest, ALongerTextIsCutAtAWholeCharacter) {
    // 254 bytes and then a two-byte character: the character does not fit and is left out whole.
    SetGlobals({3, std::string(254, 'a') + "ä", "", "", 0, "", ""});
    const std::string bytes = Voreinstellungen::PrefDateiBytes();
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 254);
    ASSERT_TRUE(Voreinstellungen::LesePrefDateiBytes(bytes));
    EXPECT_EQ(GlobaleDaten::DatenbankPfad, std::string(254, 'a'));
}

TEST_F(PrefDateiTest, NumbersAreReadAsFloatsCutTowardZero) {
    // Type 3.9 (40 79 99 9A) and port 5432.0.
    const std::string bytes = Bytes({0x40, 0x79, 0x99, 0x9A, 0, 0, 0, 0x45, 0xA9, 0xC0, 0x00, 0, 0});
    ASSERT_TRUE(Voreinstellungen::LesePrefDateiBytes(bytes));
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 3);
    EXPECT_EQ(GlobaleDaten::DatenbankPort, 5432);
}

TEST_F(PrefDateiTest, ATruncatedOrDamagedFileGivesEmptyValues) {
    SetGlobals({5, "/x.rsd", "vexa", "db", 5432, "anna", "pw"});
    const std::string good = Voreinstellungen::PrefDateiBytes();
    std::vector<std::pair<std::string, std::string>> cases;
    for (std::size_t n = 0; n < good.size(); ++n)
        cases.push_back({"cut after " + std::to_string(n) + " bytes", good.substr(0, n)});
    cases.push_back({"a byte too many", good + "x"});
    cases.push_back({"a length past the end", Bytes({0x40, 0x40, 0, 0, 200, 'a', 'b'})});
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        SetGlobals({4, "/alt.rsd", "alt", "alt", 1, "alt", "alt"});
        EXPECT_FALSE(Voreinstellungen::LesePrefDateiBytes(bytes));
        const Connection c = Globals();
        EXPECT_EQ(c.typ, 4) << "the type stays as it was";
        EXPECT_EQ(c.pfad + c.name + c.host + c.user + c.passwort, "");
        EXPECT_EQ(c.port, 0);
    }
}

TEST_F(PrefDateiTest, ADamagedFileIsLoggedWithoutItsContent) {
    GlobaleDaten::DebugAusgeben = true;
    Debug::ErstelleDebug();
    SetGlobals({5, "", "vexa", "db", 5432, "anna", "Sehr-Geheim-42"});
    const std::string good = Voreinstellungen::PrefDateiBytes();
    WriteFile(good.substr(0, good.size() - 3));
    Voreinstellungen start{Voreinstellungen::DatenbankOeffnen{}};
    const std::string log = platform::Files::ReadAll(dir.path() / Debug::LogDateiName()).value_or("");
    EXPECT_NE(log.find("preference file is damaged"), std::string::npos) << log;
    EXPECT_EQ(log.find("Sehr-Geheim"), std::string::npos);
    EXPECT_EQ(chooserShown, 1);
}

TEST_F(PrefDateiTest, TheFileIsForItsOwnerOnly) {
    WriteFile("old");
    ASSERT_EQ(::chmod(PrefFile().c_str(), 0644), 0);
    SetGlobals({5, "", "vexa", "db", 5432, "anna", "geheim"});
    ASSERT_TRUE(Voreinstellungen().Speichern());
    struct stat st {};
    ASSERT_EQ(::stat(PrefFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadFile(), Voreinstellungen::PrefDateiBytes());
    // Nothing is left beside it.
    EXPECT_EQ(platform::Files::ListFolder(dir.path()).size(), 1u);
}

// Written at every start and quit, the file is replaced only when its bytes or its permissions differ.
TEST_F(PrefDateiTest, AnUnchangedFileIsNotWrittenAgain) {
    SetGlobals({3, "/daten/haus.sqlite", "", "", 0, "", ""});
    ASSERT_TRUE(Voreinstellungen().Speichern());
    auto inode = [this] {
        struct stat st {};
        EXPECT_EQ(::stat(PrefFile().c_str(), &st), 0);
        return st.st_ino;
    };
    const auto erstes = inode();
    ASSERT_TRUE(Voreinstellungen().Speichern());
    EXPECT_EQ(inode(), erstes) << "the same bytes for its owner alone: left as it is";

    ASSERT_EQ(::chmod(PrefFile().c_str(), 0644), 0);
    ASSERT_TRUE(Voreinstellungen().Speichern());
    struct stat st {};
    ASSERT_EQ(::stat(PrefFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "readable by others: written anew";
    const auto zweites = inode();
    EXPECT_NE(zweites, erstes);

    GlobaleDaten::DatenbankPfad = "/daten/haus2.sqlite";
    ASSERT_TRUE(Voreinstellungen().Speichern());
    EXPECT_NE(inode(), zweites);
    EXPECT_EQ(ReadFile(), Voreinstellungen::PrefDateiBytes());
}

TEST_F(PrefDateiTest, AFolderThatCannotTakeTheFileWritesNothing) {
    // The preference folder's place is taken by a plain file.
    const fs::path kein = dir.path() / "kein-ordner";
    std::ofstream(kein) << "x";
    GlobaleDaten::PrefOrdner = kein;
    EXPECT_FALSE(Voreinstellungen().Speichern());
    GlobaleDaten::PrefOrdner.clear();
    EXPECT_FALSE(Voreinstellungen().Speichern());
}

TEST_F(PrefDateiTest, ANewDatabaseReachesTheFileWhenThePreferencesExist) {
    SetGlobals({3, "/alt.rsd", "", "", 0, "", ""});
    ASSERT_TRUE(DBSchema::DBAnlegen(dir.File("Ohne.rsd"), true, true));
    EXPECT_FALSE(fs::exists(PrefFile())) << "no preferences object, no file";
    const auto previous = GlobaleDaten::VorEin;
    GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
    ASSERT_TRUE(DBSchema::DBAnlegen(dir.File("Neu.rsd"), true, true));
    GlobaleDaten::VorEin = previous;
    SetGlobals({3, dir.File("Neu.rsd"), "", "", 0, "", ""});
    EXPECT_EQ(ReadFile(), Voreinstellungen::PrefDateiBytes());
}

// --- Start-up --------------------------------------------------------------------------------------

TEST_F(PrefDateiTest, AMissingFileLeadsWithoutMessageToTheChooser) {
    GlobaleDaten::DatenbankPort = 77;
    Voreinstellungen start{Voreinstellungen::DatenbankOeffnen{}};
    EXPECT_EQ(chooserShown, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(GlobaleDaten::Datenbank, nullptr);
    EXPECT_EQ(GlobaleDaten::DatenbankPort, 0);
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 0);
    EXPECT_FALSE(start.ProgrammBeenden());
    EXPECT_FALSE(fs::exists(PrefFile())) << "the file is written only when a database was opened";
}

TEST_F(PrefDateiTest, ALocalFileOpensAndTheFileIsRewrittenWithItsAbsolutePath) {
    const std::string path = NewDatabase("Objects.rsd");
    const fs::path cwd = fs::current_path();
    fs::current_path(dir.path());
    for (const std::int64_t typ : {0, 1, 2, 3}) {
        SCOPED_TRACE(typ);
        SetGlobals({typ, "Objects.rsd", "", "", 0, "", ""});
        ASSERT_TRUE(Voreinstellungen().Speichern());
        SetGlobals({});
        Voreinstellungen start{Voreinstellungen::DatenbankOeffnen{}};
        ASSERT_NE(GlobaleDaten::Datenbank, nullptr);
        EXPECT_EQ(GlobaleDaten::Datenbank->kind(), platform::db::Kind::SQLite);
        EXPECT_EQ(GlobaleDaten::DatenbankPfad, path);
        EXPECT_EQ(GlobaleDaten::DatenbankTyp, typ) << "a local opening leaves the type as read";
        SetGlobals({typ, path, "", "", 0, "", ""});
        EXPECT_EQ(ReadFile(), Voreinstellungen::PrefDateiBytes());
        OpenDatabase::CommitAndClose();
    }
    fs::current_path(cwd);
    EXPECT_EQ(chooserShown, 0);
}

TEST_F(PrefDateiTest, ADeletedLocalFileIsNotRecreated) {
    const std::string path = dir.File("Weg.rsd");
    SetGlobals({3, path, "", "", 0, "", ""});
    ASSERT_TRUE(Voreinstellungen().Speichern());
    const std::string before = ReadFile();
    Voreinstellungen start{Voreinstellungen::DatenbankOeffnen{}};
    EXPECT_EQ(chooserShown, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(GlobaleDaten::Datenbank, nullptr);
    EXPECT_EQ(ReadFile(), before);
}

TEST_F(PrefDateiTest, AFileThatIsNoDatabaseShowsTheChooser) {
    const std::string path = dir.File("Text.rsd");
    std::ofstream(path) << "no database at all";
    SetGlobals({3, path, "", "", 0, "", ""});
    ASSERT_TRUE(Voreinstellungen().Speichern());
    Voreinstellungen start{Voreinstellungen::DatenbankOeffnen{}};
    EXPECT_EQ(chooserShown, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(GlobaleDaten::Datenbank, nullptr);
}

TEST_F(PrefDateiTest, ARefusedLocalFileEndsTheProgram) {
    // A file last used by a newer version of the program.
    const std::string path = NewDatabase("Neuer.rsd");
    {
        platform::db::Connection db(platform::db::Kind::SQLite);
        platform::db::ConnectParams p;
        p.path = path;
        ASSERT_TRUE(db.Connect(p));
        ASSERT_TRUE(db.Execute("UPDATE Voreinstellung SET Wert = '99.0' WHERE Feld = 'Version'"));
        ASSERT_TRUE(db.Commit());
    }
    SetGlobals({3, path, "", "", 0, "", ""});
    ASSERT_TRUE(Voreinstellungen().Speichern());
    Voreinstellungen start{Voreinstellungen::DatenbankOeffnen{}};
    EXPECT_EQ(refusals.size(), 1u);
    EXPECT_TRUE(start.ProgrammBeenden());
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(chooserShown, 0);
    EXPECT_EQ(GlobaleDaten::Datenbank, nullptr);
}

TEST_F(PrefDateiTest, QuittingTheChooserEndsTheProgramAndLeavesTheFile) {
    SetGlobals({3, dir.File("Weg.rsd"), "", "", 0, "", ""});
    ASSERT_TRUE(Voreinstellungen().Speichern());
    const std::string before = ReadFile();
    chooserQuits = true;
    Voreinstellungen start{Voreinstellungen::DatenbankOeffnen{}};
    EXPECT_TRUE(start.ProgrammBeenden());
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(ReadFile(), before);
}

TEST_F(PrefDateiTest, WithoutAChooserTheProgramEnds) {
    // Core has no window of its own to offer: the application installs the chooser.
    Voreinstellungen::SetChooser({});
    SetGlobals({3, dir.File("Weg.rsd"), "", "", 0, "", ""});
    Voreinstellungen start{Voreinstellungen::DatenbankOeffnen{}};
    EXPECT_TRUE(start.ProgrammBeenden());
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(GlobaleDaten::Datenbank, nullptr);
}

TEST_F(PrefDateiTest, ARefusedServerShowsItsDataButNeverThePassword) {
    GlobaleDaten::DebugAusgeben = true;
    Debug::ErstelleDebug();
    struct Case {
        std::int64_t typ;
        std::string was;
    };
    // cubeSQL has no client in this build; nothing listens on port 1.
    for (const Case& c : {Case{4, "cubeSQL"}, Case{5, "PostgreSQL"}, Case{6, "PostgreSQL"}, Case{99, "PostgreSQL"}}) {
        SCOPED_TRACE(c.typ);
        messages.clear();
        chooserShown = 0;
        SetGlobals({c.typ, "", "vexa", "127.0.0.1", 1, "anna", "Sehr-Geheim-42"});
        ASSERT_TRUE(Voreinstellungen().Speichern());
        const std::string before = ReadFile();
        Voreinstellungen start{Voreinstellungen::DatenbankOeffnen{}};
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "Error connecting Server\r\rIt is not possible to connect to the server:\r\r    "
                               "DatabaseName: vexa\r    Host: 127.0.0.1\r    Port: 1\r    UserName: anna");
        EXPECT_EQ(chooserShown, 1) << "the chooser follows the message";
        EXPECT_EQ(GlobaleDaten::Datenbank, nullptr);
        EXPECT_EQ(ReadFile(), before);
    }
    const std::string log = platform::Files::ReadAll(dir.path() / Debug::LogDateiName()).value_or("");
    EXPECT_NE(log.find("No connection to the database server"), std::string::npos);
    EXPECT_EQ(log.find("Sehr-Geheim"), std::string::npos);
}

TEST_F(PrefDateiTest, APostgreSQLServerOpensWithoutWritingTheFile) {
    REQUIRE_BACKEND(testsupport::Backend::PostgreSQL);
    auto server = testsupport::TestDatabase::Create(testsupport::Backend::PostgreSQL);
    ASSERT_TRUE(server);
    testsupport::CreateSchema(server->db(), server->kind());
    const auto& p = server->params();
    SetGlobals({5, "", p.databaseName, p.host, p.port, p.user, p.password});
    ASSERT_TRUE(Voreinstellungen().Speichern());
    const std::string before = ReadFile();
    Voreinstellungen start{Voreinstellungen::DatenbankOeffnen{}};
    ASSERT_NE(GlobaleDaten::Datenbank, nullptr);
    EXPECT_EQ(GlobaleDaten::Datenbank->kind(), platform::db::Kind::PostgreSQL);
    EXPECT_EQ(chooserShown, 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ReadFile(), before) << "a server connection reaches the file at the quit";
    // The schema is the current one and the connection serves the settings.
    EXPECT_EQ(Hilfsroutinen::GetDBSchema(*GlobaleDaten::Datenbank), DBSchema::kSchemaVersion);
    GlobaleDaten::Mandant = "Standard";
    EXPECT_TRUE(start.SetWaehrungVor("CHF"));
    EXPECT_EQ(Voreinstellungen().GetWaehrungVor(), "CHF");
    GlobaleDaten::Mandant.clear();
    OpenDatabase::CommitAndClose();
}

TEST_F(PrefDateiTest, AWriterKilledMidTransactionIsRolledBackAtTheNextStart) {
    const std::string path = NewDatabase("Objects.rsd");
    testsupport::CreateProbeRows(path, 3000);
    ASSERT_TRUE(testsupport::KillWriterMidTransaction(path));
    // The journal is older than the last change of the file by far more than five minutes, as after a
    // restore or a posting that ran long before it was killed.
    const std::string journal = path + "-journal";
    const auto now = std::chrono::system_clock::now();
    ASSERT_TRUE(platform::Files::SetModificationTime(journal, now - std::chrono::seconds(400)));
    ASSERT_TRUE(platform::Files::SetModificationTime(path, now));

    SetGlobals({3, path, "", "", 0, "", ""});
    ASSERT_TRUE(Voreinstellungen().Speichern());
    SetGlobals({});
    Voreinstellungen start{Voreinstellungen::DatenbankOeffnen{}};
    ASSERT_NE(GlobaleDaten::Datenbank, nullptr);
    EXPECT_EQ(chooserShown, 0);
    EXPECT_TRUE(refusals.empty());
    EXPECT_EQ(testsupport::IntegrityCheck(*GlobaleDaten::Datenbank), "ok");
    const auto rows = testsupport::ReadProbeRows(*GlobaleDaten::Datenbank);
    EXPECT_EQ(rows.count, 3000) << "the killed transaction's rows remain";
    EXPECT_EQ(rows.withText, 3000) << "the killed transaction's changes remain";
    EXPECT_FALSE(fs::exists(journal)) << "SQLite finishes its rollback by removing the journal";
}

TEST_F(PrefDateiTest, AJournalIsNeverRemovedFromOutside) {
    // A journal of a transaction still under way in another connection stays, however old.
    const std::string path = NewDatabase("Objects.rsd");
    testsupport::CreateProbeRows(path, 3000);
    platform::db::Connection writer(platform::db::Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = path;
    ASSERT_TRUE(writer.Connect(p));
    ASSERT_TRUE(writer.Execute("UPDATE Probe SET Wert = 'under way'"));
    const std::string journal = path + "-journal";
    ASSERT_TRUE(fs::exists(journal));
    const auto now = std::chrono::system_clock::now();
    ASSERT_TRUE(platform::Files::SetModificationTime(journal, now - std::chrono::hours(1)));
    ASSERT_TRUE(platform::Files::SetModificationTime(path, now));
    GlobaleDaten::DatenbankPfad = path;
    Hilfsroutinen::LoescheJournalDatei();
    EXPECT_TRUE(fs::exists(journal));
    // Its writer can still finish it.
    ASSERT_TRUE(writer.Commit()) << writer.ErrorMessage();
    EXPECT_EQ(testsupport::ReadProbeRows(writer, "under way").withText, 3000);
    EXPECT_EQ(testsupport::IntegrityCheck(writer), "ok");
}

} // namespace
