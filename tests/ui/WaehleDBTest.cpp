// The database chooser under the virtual display: its form, quitting, opening and creating a local
// file, and the server paths with the connection dialog answered as a user would.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/DBAktualisieren.h"
#include "core/DBSchema.h"
#include "core/GlobaleDaten.h"
#include "core/Hilfsroutinen.h"
#include "core/OpenDatabase.h"
#include "platform/gui/Application.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"
#include "support/ModalDriver.h"
#include "support/SchemaDatabase.h"
#include "support/TempDir.h"
#include "support/TestEnv.h"
#include "ui/dialogs/ServerEingabe.h"
#include "ui/dialogs/WaehleDB.h"

namespace fs = std::filesystem;
namespace gui = platform::gui;
using testsupport::RunModal;

namespace {

struct Verbindung {
    std::int64_t typ = 0;
    std::string pfad, name, host;
    std::int64_t port = 0;
    std::string user, passwort;
    bool operator==(const Verbindung&) const = default;
};

Verbindung Globals() {
    return {GlobaleDaten::DatenbankTyp,     GlobaleDaten::DatenbankPfad, GlobaleDaten::DatenbankName,
            GlobaleDaten::DatenbankHost,    GlobaleDaten::DatenbankPort, GlobaleDaten::DatenbankUserName,
            GlobaleDaten::DatenbankPassword};
}

void SetGlobals(const Verbindung& v) {
    GlobaleDaten::DatenbankTyp = v.typ;
    GlobaleDaten::DatenbankPfad = v.pfad;
    GlobaleDaten::DatenbankName = v.name;
    GlobaleDaten::DatenbankHost = v.host;
    GlobaleDaten::DatenbankPort = v.port;
    GlobaleDaten::DatenbankUserName = v.user;
    GlobaleDaten::DatenbankPassword = v.passwort;
}

// Answers the next modal dialog (the server connection dialog) once it is up.
void AnswerServerDialog(std::function<void(ServerEingabe&)> user) {
    gui::Application::CallLater(
        [user] {
            gui::Application::DoEvents();
            auto* dialog = dynamic_cast<ServerEingabe*>(gui::Window::FrontWindow());
            ASSERT_NE(dialog, nullptr) << "the server dialog is not in front";
            user(*dialog);
        },
        150);
}

void EnterServer(ServerEingabe& d, const Verbindung& v) {
    d.Name->SetText(v.name);
    d.Host->SetText(v.host);
    d.Port->SetText(std::to_string(v.port));
    d.User->SetText(v.user);
    d.Passwort->SetText(v.passwort);
    gui::Simulate::PressKey(d, "Return");
}

class WaehleDBTest : public ::testing::Test {
protected:
    void SetUp() override {
        RequireDisplay();
        saved_ = Globals();
        SetGlobals({});
        GlobaleDaten::ForceQuit = false;
        gui::FileDialog::SetResponder([this](const gui::FileDialog::Request& r) -> std::optional<fs::path> {
            requests.push_back(r);
            return fileAnswer;
        });
        gui::MessageDialog::SetResponder([this](const gui::MessageDialog& d) {
            messages.push_back(d.message);
            return gui::MessageDialog::Result::Action;
        });
        DBAktualisieren::SetzeAbbruch([this](const std::string& m) { refusals.push_back(m); });
    }
    void TearDown() override {
        OpenDatabase::CommitAndClose();
        gui::FileDialog::SetResponder({});
        gui::MessageDialog::SetResponder({});
        DBAktualisieren::SetzeAbbruch({});
        WaehleDB::SetInstallationAssistent({});
        WaehleDB::SetKopiereDBLokal({});
        WaehleDB::SetKopiereDBServer({});
        SetGlobals(saved_);
        GlobaleDaten::ForceQuit = false;
    }
    std::string NewDatabase(const std::string& name) {
        const std::string path = dir.File(name);
        EXPECT_TRUE(DBSchema::DBAnlegen(path, true, false));
        return path;
    }

    testsupport::TempDir dir;
    std::optional<fs::path> fileAnswer;
    std::vector<gui::FileDialog::Request> requests;
    std::vector<std::string> messages;
    std::vector<std::string> refusals;

private:
    Verbindung saved_;
};

TEST_F(WaehleDBTest, Form) {
    GlobaleDaten::DatenbankTyp = 5; // the preference file named a server; the chooser still starts local
    WaehleDB chooser;
    EXPECT_EQ(chooser.Title(), "Choose database");
    EXPECT_EQ(chooser.Width(), 541);
    EXPECT_EQ(chooser.Height(), 270);
    EXPECT_FALSE(chooser.Resizable());
    EXPECT_TRUE(chooser.IsModalKind());
    EXPECT_EQ(chooser.Canvas1->Width(), 32);
    EXPECT_NE(chooser.Hinweistext->Text().find("\"Objects.rsd\" was deleted"), std::string::npos);
    EXPECT_EQ(chooser.TypText->Text(), "Database type:");
    ASSERT_EQ(chooser.Typ->RowCount(), 3);
    EXPECT_EQ(chooser.Typ->RowText(0), "Local database (Standard)");
    EXPECT_EQ(chooser.Typ->RowText(1), "cubeSQL Server");
    EXPECT_EQ(chooser.Typ->RowText(2), "PostgreSQL Server");
    EXPECT_EQ(chooser.Typ->ListIndex(), 0);
    EXPECT_EQ(chooser.Beenden->Caption(), "Quit");
    EXPECT_EQ(chooser.Neu->Caption(), "New");
    EXPECT_EQ(chooser.Auswaehlen->Caption(), "Open");
    EXPECT_EQ(chooser.CancelButton(), chooser.Beenden);
    EXPECT_EQ(chooser.DefaultButton(), chooser.Auswaehlen);
    EXPECT_LT(chooser.Beenden->Left(), chooser.Neu->Left());
    EXPECT_LT(chooser.Neu->Left(), chooser.Auswaehlen->Left());
    EXPECT_EQ(chooser.Neu->Width(), chooser.Auswaehlen->Width());
    EXPECT_FALSE(chooser.ProgBeenden());
}

TEST_F(WaehleDBTest, EscapeQuitsWithoutSaving) {
    SetGlobals({3, "/weg/Objects.rsd", "", "", 0, "", ""});
    WaehleDB chooser;
    ASSERT_TRUE(RunModal(chooser, [&] { gui::Simulate::PressKey(chooser, "Escape"); }));
    EXPECT_TRUE(chooser.ProgBeenden());
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(Globals(), (Verbindung{3, "/weg/Objects.rsd", "", "", 0, "", ""}));
    EXPECT_EQ(GlobaleDaten::Datenbank, nullptr);
}

TEST_F(WaehleDBTest, ReturnOpensTheChosenLocalFile) {
    const std::string path = NewDatabase("Objects.rsd");
    fileAnswer = path;
    SetGlobals({5, "", "vexa", "db", 5432, "anna", "pw"});
    WaehleDB chooser;
    ASSERT_TRUE(RunModal(chooser, [&] { gui::Simulate::PressKey(chooser, "Return"); }));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, gui::FileDialog::Kind::Open);
    ASSERT_EQ(requests[0].filters.size(), 1u);
    EXPECT_EQ(requests[0].filters[0].patterns, std::vector<std::string>{"*.rsd"});
    EXPECT_FALSE(chooser.ProgBeenden());
    ASSERT_NE(GlobaleDaten::Datenbank, nullptr);
    EXPECT_EQ(GlobaleDaten::Datenbank->kind(), platform::db::Kind::SQLite);
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 3);
    EXPECT_EQ(GlobaleDaten::DatenbankPfad, path);
    EXPECT_TRUE(messages.empty());
}

TEST_F(WaehleDBTest, CancelledOrInvalidChoicesKeepTheChooserOpen) {
    const std::string text = dir.File("Notiz.rsd");
    std::ofstream(text) << "no database";
    WaehleDB chooser;
    ASSERT_TRUE(RunModal(chooser, [&] {
        fileAnswer.reset();
        chooser.Auswaehlen->Push();
        chooser.Neu->Push();
        EXPECT_TRUE(chooser.IsOpen());
        EXPECT_TRUE(messages.empty());
        fileAnswer = text;
        chooser.Auswaehlen->Push();
        EXPECT_TRUE(chooser.IsOpen());
        EXPECT_EQ(GlobaleDaten::Datenbank, nullptr);
        chooser.Beenden->Push();
    }));
    EXPECT_EQ(messages, std::vector<std::string>{"You selected no valid database."});
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 0);
    EXPECT_EQ(GlobaleDaten::DatenbankPfad, "");
}

TEST_F(WaehleDBTest, ARefusedLocalFileEndsTheProgram) {
    const std::string path = NewDatabase("Neuer.rsd");
    {
        platform::db::Connection db(platform::db::Kind::SQLite);
        platform::db::ConnectParams p;
        p.path = path;
        ASSERT_TRUE(db.Connect(p));
        ASSERT_TRUE(db.Execute("UPDATE Voreinstellung SET Wert = '99.0' WHERE Feld = 'Version'"));
        ASSERT_TRUE(db.Commit());
    }
    fileAnswer = path;
    WaehleDB chooser;
    ASSERT_TRUE(RunModal(chooser, [&] { chooser.Auswaehlen->Push(); }));
    EXPECT_EQ(refusals.size(), 1u);
    EXPECT_TRUE(chooser.ProgBeenden());
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(GlobaleDaten::Datenbank, nullptr);
}

TEST_F(WaehleDBTest, NewLocalFileRunsTheWizardWithTheChooserHidden) {
    const fs::path path = dir.path() / "Neu.rsd";
    fileAnswer = path;
    int wizard = 0;
    bool hiddenDuringWizard = false;
    WaehleDB* current = nullptr;
    WaehleDB::SetInstallationAssistent([&] {
        ++wizard;
        hiddenDuringWizard = current && !current->Visible();
        EXPECT_NE(GlobaleDaten::Datenbank, nullptr);
        EXPECT_EQ(GlobaleDaten::DatenbankTyp, 3);
    });
    int copies = 0;
    WaehleDB::SetKopiereDBLokal([&] { ++copies; });
    SetGlobals({4, "", "vexa", "db", 4430, "anna", "pw"}); // a cubeSQL server is never copied from
    WaehleDB chooser;
    current = &chooser;
    ASSERT_TRUE(RunModal(chooser, [&] { chooser.Neu->Push(); }));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, gui::FileDialog::Kind::Save);
    EXPECT_EQ(requests[0].suggestedName, "Objects.rsd");
    EXPECT_EQ(wizard, 1);
    EXPECT_TRUE(hiddenDuringWizard);
    EXPECT_EQ(copies, 0);
    EXPECT_FALSE(chooser.ProgBeenden());
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 3);
    EXPECT_EQ(GlobaleDaten::DatenbankPfad, path.string());
    ASSERT_NE(GlobaleDaten::Datenbank, nullptr);
    EXPECT_EQ(Hilfsroutinen::GetDBSchema(*GlobaleDaten::Datenbank), DBSchema::kSchemaVersion);
}

TEST_F(WaehleDBTest, NewLocalFileOffersTheCopyOfANamedPostgreSQLServer) {
    struct Case {
        Verbindung vorher;
        int copies;
    };
    const Case cases[] = {
        {{5, "", "vexa", "db", 5432, "anna", "pw"}, 1},
        {{5, "", "", "db", 5432, "anna", "pw"}, 0},
        {{5, "", "vexa", "", 5432, "anna", "pw"}, 0},
        {{3, "", "vexa", "db", 5432, "anna", "pw"}, 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        SetGlobals(c.vorher);
        fileAnswer = dir.path() / ("Neu" + std::to_string(n++) + ".rsd");
        int copies = 0;
        WaehleDB::SetKopiereDBLokal([&] {
            ++copies;
            EXPECT_NE(GlobaleDaten::Datenbank, nullptr) << "the copy goes into the new file";
        });
        WaehleDB chooser;
        ASSERT_TRUE(RunModal(chooser, [&] { chooser.Neu->Push(); }));
        EXPECT_EQ(copies, c.copies) << "case " << n;
        EXPECT_EQ(GlobaleDaten::DatenbankTyp, 3);
    }
}

TEST_F(WaehleDBTest, NewDatabaseCommitsAndClosesTheOpenOne) {
    const std::string alt = NewDatabase("Alt.rsd");
    auto offen = std::make_unique<platform::db::Connection>(platform::db::Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = alt;
    ASSERT_TRUE(offen->Connect(p));
    OpenDatabase::Adopt(std::move(offen));
    ASSERT_TRUE(GlobaleDaten::Datenbank->Execute("INSERT INTO Objekte (ID, Mandant, Nummer) VALUES ('1', 'A', 1)"));
    fileAnswer = dir.path() / "Neu.rsd";
    WaehleDB chooser;
    ASSERT_TRUE(RunModal(chooser, [&] { chooser.Neu->Push(); }));
    ASSERT_NE(GlobaleDaten::Datenbank, nullptr);
    EXPECT_EQ(GlobaleDaten::DatenbankPfad, (dir.path() / "Neu.rsd").string());
    platform::db::Connection pruef(platform::db::Kind::SQLite);
    ASSERT_TRUE(pruef.Connect(p));
    auto rs = pruef.Select("SELECT ID FROM Objekte");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 1) << "the open database's work was committed before it was replaced";
}

TEST_F(WaehleDBTest, ARefusedServerShowsItsDataAndTheDialogKeepsTheEntries) {
    for (const int index : {1, 2}) {
        SCOPED_TRACE(index);
        messages.clear();
        SetGlobals({3, "/x.rsd", "", "", 0, "", ""});
        WaehleDB chooser;
        bool prefilled = false;
        ASSERT_TRUE(RunModal(
            chooser,
            [&] {
                chooser.Typ->SetListIndex(index);
                AnswerServerDialog([](ServerEingabe& d) {
                    EnterServer(d, {0, "", "vexa", "127.0.0.1", 1, "anna", "Sehr-Geheim-42"});
                });
                chooser.Auswaehlen->Push();
                EXPECT_TRUE(chooser.IsOpen());
                // Open again: the dialog shows what was entered; cancelling it changes nothing.
                AnswerServerDialog([&](ServerEingabe& d) {
                    prefilled =
                        d.Name->Text() == "vexa" && d.Port->Text() == "1" && d.Passwort->Text() == "Sehr-Geheim-42";
                    gui::Simulate::PressKey(d, "Escape");
                });
                chooser.Auswaehlen->Push();
                EXPECT_TRUE(chooser.IsOpen());
                chooser.Beenden->Push();
            },
            8000));
        EXPECT_TRUE(prefilled);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "Error connecting Server\n\nIt is not possible to connect to the server:\n\n    "
                               "DatabaseName: vexa\n    Host: 127.0.0.1\n    Port: 1\n    UserName: anna");
        EXPECT_EQ(messages[0].find("Sehr-Geheim"), std::string::npos);
        EXPECT_EQ(GlobaleDaten::DatenbankTyp, 3) << "the type changes only with an opened database";
        EXPECT_EQ(GlobaleDaten::Datenbank, nullptr);
    }
}

class WaehleDBServerTest : public WaehleDBTest {
protected:
    void SetUp() override {
        WaehleDBTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        REQUIRE_BACKEND(testsupport::Backend::PostgreSQL);
        server = testsupport::TestDatabase::Create(testsupport::Backend::PostgreSQL);
        ASSERT_TRUE(server);
        const auto& p = server->params();
        entered = {0, "", p.databaseName, p.host, p.port, p.user, p.password};
    }
    std::unique_ptr<testsupport::TestDatabase> server;
    Verbindung entered;
};

TEST_F(WaehleDBServerTest, OpenAServerUpgradesItsSchema) {
    testsupport::CreateSchemaAt(server->db(), server->kind(), 9);
    WaehleDB chooser;
    ASSERT_TRUE(RunModal(
        chooser,
        [&] {
            chooser.Typ->SetListIndex(2);
            AnswerServerDialog([&](ServerEingabe& d) { EnterServer(d, entered); });
            gui::Simulate::PressKey(chooser, "Return");
        },
        8000));
    EXPECT_FALSE(chooser.ProgBeenden());
    ASSERT_NE(GlobaleDaten::Datenbank, nullptr);
    EXPECT_EQ(GlobaleDaten::Datenbank->kind(), platform::db::Kind::PostgreSQL);
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 5);
    EXPECT_EQ(GlobaleDaten::DatenbankName, entered.name);
    EXPECT_EQ(Hilfsroutinen::GetDBSchema(*GlobaleDaten::Datenbank), DBSchema::kSchemaVersion);
}

TEST_F(WaehleDBServerTest, NewServerDatabaseCreatesTheSchemaAndThenOffersTheCopy) {
    GlobaleDaten::DatenbankTyp = 3;
    GlobaleDaten::DatenbankPfad = "/home/anna/Objects.rsd";
    std::int64_t typBeimKopieren = -1;
    WaehleDB::SetKopiereDBServer([&] { typBeimKopieren = GlobaleDaten::DatenbankTyp; });
    WaehleDB chooser;
    ASSERT_TRUE(RunModal(
        chooser,
        [&] {
            chooser.Typ->SetListIndex(2);
            AnswerServerDialog([&](ServerEingabe& d) { EnterServer(d, entered); });
            chooser.Neu->Push();
        },
        8000));
    EXPECT_EQ(typBeimKopieren, 3) << "the copy sees the type the preference file named";
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 5);
    ASSERT_NE(GlobaleDaten::Datenbank, nullptr);
    auto rs = GlobaleDaten::Datenbank->Select("SELECT Wert FROM Voreinstellung WHERE Feld = 'Mandanten'");
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->StringValue("Wert"), "Standard");
}

TEST_F(WaehleDBServerTest, ANewServerDatabaseOverExistingTablesFailsWithTwoMessages) {
    testsupport::CreateSchema(server->db(), server->kind());
    int copies = 0;
    WaehleDB::SetKopiereDBServer([&] { ++copies; });
    WaehleDB chooser;
    ASSERT_TRUE(RunModal(
        chooser,
        [&] {
            chooser.Typ->SetListIndex(2);
            AnswerServerDialog([&](ServerEingabe& d) { EnterServer(d, entered); });
            chooser.Neu->Push();
            EXPECT_TRUE(chooser.IsOpen());
            chooser.Beenden->Push();
        },
        8000));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Impossible to create database.");
    EXPECT_EQ(messages[1].rfind("Error connecting Server", 0), 0u);
    EXPECT_EQ(copies, 0);
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 0);
}

} // namespace
