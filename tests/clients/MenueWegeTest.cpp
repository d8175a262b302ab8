// The windows of this area reached as the program reaches them: the dialogs the menu commands and the
// status button name, opened through the program's own services, and the copy dialogs of the database
// chooser.

#include <gtest/gtest.h>

#include "KundenBasis.h"
#include "app/App.h"
#include "app/AppDienste.h"
#include "app/menu/Menue.h"
#include "clients/About.h"
#include "clients/KopiereDB.h"
#include "clients/MandantAuswaehlen.h"
#include "clients/MandantEingeben.h"
#include "core/DBSchema.h"
#include "platform/gui/Application.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "support/TestEnv.h"

namespace gui = platform::gui;

namespace {

class MenueWegeTest : public testsupport::KundenBasis {
protected:
    void SetUp() override {
        RequireDisplay();
        KundenBasis::SetUp();
    }
    void TearDown() override {
        MandantAuswaehlen::Release();
        KundenBasis::TearDown();
    }
    // Runs the action; the modal window it shows is checked and closed with Escape once it is up.
    template <class Fenster> void Oeffnet(const std::function<void()>& aktion, const std::string& titel) {
        bool gesehen = false;
        gui::Application::CallLater(
            [&] {
                gui::Application::DoEvents();
                auto* vorne = dynamic_cast<Fenster*>(gui::Window::FrontWindow());
                ASSERT_NE(vorne, nullptr) << titel << " is not in front";
                EXPECT_EQ(vorne->Title(), titel);
                gesehen = true;
                if (!gui::Simulate::PressKey(*vorne, "Escape") || vorne->IsOpen())
                    vorne->Close();
            },
            300);
        aktion();
        EXPECT_TRUE(gesehen) << titel;
    }
};

TEST_P(MenueWegeTest, TheMenuCommandsOpenTheirDialogs) {
    AppDienste d = StandardDienste();
    Oeffnet<MandantAuswaehlen>([&] { d.zeigeDialog("MandantAuswaehlen"); }, "Choose period / client");
    Oeffnet<MandantEingeben>([&] { d.zeigeDialog("MandantEingeben"); }, "New client");
    Oeffnet<About>([&] { d.zeigeDialog("About"); }, "About...");
    EXPECT_EQ(GlobaleDaten::Mandant, "Alpha");
}

TEST_P(MenueWegeTest, TheCopyDialogsAskTheirQuestionAndCancelCopiesNothing) {
    Oeffnet<KopiereDBServer>([] { KopiereDBServer::Zeige(); }, "Copy database");
    Oeffnet<KopiereDBLokal>([] { KopiereDBLokal::Zeige(); }, "Copy database");
    KopiereDBServer server;
    EXPECT_EQ(server.Width(), 461);
    EXPECT_EQ(server.MeldungsText->Text(), "Do you want to copy the local database to the server?");
    KopiereDBLokal lokal;
    EXPECT_EQ(lokal.Width(), 523);
    EXPECT_TRUE(meldungen.empty());
}

TEST_P(MenueWegeTest, CopyingFromAServerThatDoesNotAnswerSaysSo) {
    GlobaleDaten::DatenbankHost = "127.0.0.1";
    GlobaleDaten::DatenbankPort = 1;
    GlobaleDaten::DatenbankName = "keine";
    KopiereDBLokal lokal;
    lokal.KopiereDB_();
    EXPECT_FALSE(lokal.Kopiert());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("No conection to the server"), std::string::npos);
    GlobaleDaten::DatenbankHost.clear();
    GlobaleDaten::DatenbankPort = 0;
    GlobaleDaten::DatenbankName.clear();
}

TEST_P(MenueWegeTest, CopyingFromAPickedFileFillsTheOpenDatabase) {
    // The program's database stands for the new server database; the source is a local file picked
    // because the database used before was no local file.
    const auto datei = tdb().dir().path() / "Quelle.rsd";
    ASSERT_TRUE(DBSchema::DBAnlegen(datei.string(), true, true));
    {
        platform::db::Connection q(platform::db::Kind::SQLite);
        platform::db::ConnectParams p;
        p.path = datei.string();
        ASSERT_TRUE(q.Connect(p));
        ASSERT_TRUE(
            q.Execute("INSERT INTO Kostenstellen (ID, Mandant, Kostenstelle, Textfeld) VALUES ('9', 'Q', 1, 'x')"));
        ASSERT_TRUE(q.Commit());
    }
    GlobaleDaten::DatenbankTyp = 5;
    Environment::Services s = Environment::Current();
    s.openFile = [datei](const std::string&) { return std::optional<std::filesystem::path>(datei); };
    Environment::ScopedServices umgebung(s);
    KopiereDBServer server;
    server.KopiereDB_();
    GlobaleDaten::DatenbankTyp = 0;
    EXPECT_TRUE(server.Kopiert());
    ASSERT_EQ(meldungen.size(), 1u) << "only the request to pick the file";
    auto rs = db().Select("SELECT COUNT(*) FROM Kostenstellen WHERE Mandant = 'Q'");
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_EQ(rs->Field(0).AsInt64(), 1);
    rs = db().Select("SELECT COUNT(*) FROM Voreinstellung WHERE Feld = 'Mandanten' AND Wert = 'Alpha'");
    EXPECT_EQ(rs->Field(0).AsInt64(), 0) << "the target's rows were replaced";
}

TEST_P(MenueWegeTest, OnlyTheEditorsRoleChangesData) {
    App app(StandardDienste());
    auto& leser = Menue::GetQuellen().leser;
    ASSERT_TRUE(leser);
    struct Fall {
        std::int64_t rolle;
        bool nurLesen;
    };
    for (const Fall& f : {Fall{3, false}, Fall{2, true}, Fall{1, true}, Fall{7, true}, Fall{0, true}}) {
        GlobaleDaten::VorEin->SetBerechtigung(f.rolle);
        EXPECT_EQ(leser(), f.nurLesen) << f.rolle;
    }
}

INSTANTIATE_BACKENDS(MenueWegeTest);

} // namespace
