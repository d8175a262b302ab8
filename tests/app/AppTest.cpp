// The application object with stand-in services: the accounting year, the guard around commands, the
// window-opening commands, the period moves, the handler of unhandled errors and the status window's
// geometry, button row and receiver.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Status.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/LocalSocket.h"
#include "platform/db/Database.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/Window.h"
#include "support/TempDir.h"
#include "support/TestEnv.h"

namespace {

// Services that record what the shell asks of them.
struct Fakes {
    std::vector<std::string> log;
    std::map<std::string, bool> offen;
    std::map<std::string, std::string> werte;
    bool langerLauf = false;
    std::int64_t wechselMonat = 0;
    bool fensterInfo = false;
    std::int64_t breite = 0;

    AppDienste Dienste() {
        AppDienste d = StandardDienste();
        auto merke = [this](const char* was) { return [this, was] { log.push_back(was); }; };
        d.testBestand = merke("testBestand");
        d.widerrufenReset = merke("widerrufenReset");
        d.speichereUniqueID = merke("speichereUniqueID");
        d.speichereDynBuchTexte = merke("speichereDynBuchTexte");
        d.speichern = merke("speichern");
        d.autoDatensicherung = merke("autoDatensicherung");
        d.schreibeSemaphore = merke("schreibeSemaphore");
        d.schliesseDatenbank = [this] {
            log.push_back("schliesseDatenbank");
            if (GlobaleDaten::Datenbank) {
                GlobaleDaten::Datenbank->Commit();
                GlobaleDaten::Datenbank = nullptr;
            }
        };
        d.istOffen = [this](const std::string& n) { return offen[n]; };
        d.resetOffen = [this](const std::string& n) { offen[n] = false; };
        d.getBerechtigungBearbeiter = [] { return true; };
        d.getWechselMonat = [this] { return wechselMonat; };
        d.getFensterInfo = [this](const std::string&, std::int64_t& l, std::int64_t& t, std::int64_t& w,
                                  std::int64_t& h) {
            if (!fensterInfo)
                return false;
            l = 10, t = 20, w = breite, h = 60;
            return true;
        };
        d.setFensterInfo = [this](const std::string& n, std::int64_t, std::int64_t, std::int64_t w, std::int64_t) {
            log.push_back("setFensterInfo " + n);
            breite = w;
        };
        d.getStatusButtonAktiv = [this](const std::string& name) { return werte[name] != "0"; };
        d.langerLauf = [this] { return langerLauf; };
        d.empfangeKelo = [this](const std::string& antwort) { log.push_back("kelo " + antwort); };
        return d;
    }
};

class ZaehlFenster : public AppFenster {
public:
    explicit ZaehlFenster(std::vector<std::string>& log) : log_(log) {}
    void Show() override { log_.push_back("Show"); }
    void Close() override { log_.push_back("Close"); }
    void Aktualisiere() override { log_.push_back("Aktualisiere"); }
    const void* Identitaet() const override { return this; }

private:
    std::vector<std::string>& log_;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        vorEin_ = GlobaleDaten::VorEin;
        GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
        GlobaleDaten::Mandant = "Test";
        GlobaleDaten::BuchungsJahr = 2024;
    }
    void TearDown() override {
        FensterTabelle::EntferneAlle();
        platform::gui::MessageDialog::SetResponder({});
        Status::Release();
        GlobaleDaten::VorEin = vorEin_;
        GlobaleDaten::Datenbank = nullptr;
        GlobaleDaten::ForceQuit = false;
    }
    Fakes f;
    std::shared_ptr<Voreinstellungen> vorEin_;
};

TEST(AppZeitraumTest, AccountingYearFollowsTheChangeMonth) {
    struct Fall {
        int jahr, monat, wechsel, erwartet;
    };
    const Fall faelle[] = {
        {2026, 1, 0, 2026},   {2026, 12, 0, 2026},  {2026, 6, 6, 2025}, {2026, 7, 6, 2026},
        {2026, 11, 11, 2025}, {2026, 12, 11, 2026}, {2026, 1, 1, 2025}, {2026, 2, 1, 2026},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(App::BuchungsJahrFuer(fall.jahr, fall.monat, fall.wechsel), fall.erwartet)
            << fall.jahr << "-" << fall.monat << " change month " << fall.wechsel;
}

TEST(AppZeitraumTest, ErrorMessageNamesTheErrorOrAnUnknownOne) {
    EXPECT_EQ(App::FehlerMeldung("disk full"),
              "Lin-Vexa must be terminated because of the error 'disk full'. \r\rIf this error occurs more "
              "frequently, contact the author, please.");
    EXPECT_NE(App::FehlerMeldung("").find("'unbekannter Fehler'"), std::string::npos);
}

TEST_F(AppTest, NoCommandStartsInTheMiddleOfAnotherOrBehindADialog) {
    RequireDisplay();
    App app(f.Dienste());
    std::vector<std::string> log;
    ZaehlFenster journal(log);
    FensterTabelle::Registriere("Journal", [&]() -> AppFenster& { return journal; });
    bool innen = true;
    app.AddMenuHandler("TestLauf", [&] {
        innen = app.Befehl("AuswertungJournal");
        return false;
    });
    app.Befehl("TestLauf");
    EXPECT_FALSE(innen);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(app.BefehlLaeuft());

    // A long pass lets reading commands through, not those that change data or close the database.
    f.langerLauf = true;
    EXPECT_TRUE(app.BefehlErlaubt("AuswertungJournal"));
    EXPECT_FALSE(app.BefehlErlaubt("AblageBeenden"));
    EXPECT_FALSE(app.BefehlErlaubt("BearbeitenDauerbuchungenAusfuehren"));
    f.langerLauf = false;

    platform::gui::Window dialog(platform::gui::Window::Kind::MovableModal, 200, 100);
    dialog.Show();
    platform::gui::Application::DoEvents();
    EXPECT_FALSE(app.BefehlErlaubt("AuswertungJournal"));
    EXPECT_FALSE(app.Befehl("AuswertungJournal"));
    EXPECT_TRUE(log.empty());
    dialog.Close();
    EXPECT_TRUE(app.BefehlErlaubt("AuswertungJournal"));
}

TEST_F(AppTest, WindowCommandFillsANewWindowAndOnlyRaisesAnOpenOne) {
    RequireDisplay();
    App app(f.Dienste());
    std::vector<std::string> log;
    ZaehlFenster liste(log);
    FensterTabelle::Registriere("KostenUebersicht", [&]() -> AppFenster& { return liste; });
    app.Befehl("AuswertungKosten");
    EXPECT_EQ(log, (std::vector<std::string>{"Show", "Aktualisiere"}));
    log.clear();
    f.offen["KostenUebersicht"] = true;
    app.Befehl("AuswertungKosten");
    EXPECT_EQ(log, (std::vector<std::string>{"Show"}));
    // A command whose window is not part of the build does nothing visible.
    EXPECT_FALSE(app.Befehl("AuswertungSaldenliste"));
}

TEST_F(AppTest, PeriodMoveRefreshesBalancesWindowsAndTheStatusWindow) {
    RequireDisplay();
    App app(f.Dienste());
    std::vector<std::string> log;
    ZaehlFenster journal(log);
    FensterTabelle::Registriere("Journal", [&]() -> AppFenster& { return journal; });
    f.offen["Journal"] = true;
    GlobaleDaten::BuchungsJahr = 2030;
    f.wechselMonat = 6;
    Status::Instance().Show();
    app.ZeitraumVor();
    EXPECT_EQ(GlobaleDaten::BuchungsJahr, 2031);
    EXPECT_EQ(Status::Instance().ZeitraumAus().Text(), "2031/2032");
    EXPECT_EQ(log, (std::vector<std::string>{"Aktualisiere"}));
    EXPECT_NE(std::find(f.log.begin(), f.log.end(), "widerrufenReset"), f.log.end());
    EXPECT_NE(std::find(f.log.begin(), f.log.end(), "testBestand"), f.log.end());
    app.ZeitraumZurueck();
    app.ZeitraumZurueck();
    EXPECT_EQ(GlobaleDaten::BuchungsJahr, 2029);
}

TEST_F(AppTest, UnhandledErrorUndoesTheOperationSavesCounterAndTextsAndQuits) {
    RequireDisplay();
    testsupport::TempDir dir;
    platform::db::Connection db(platform::db::Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = dir.File("t.sqlite");
    ASSERT_TRUE(db.Connect(p));
    ASSERT_TRUE(db.Execute("CREATE TABLE T (A INTEGER)"));
    ASSERT_TRUE(db.Commit());
    GlobaleDaten::Datenbank = &db;
    std::string gezeigt;
    platform::gui::MessageDialog::SetResponder([&](const platform::gui::MessageDialog& m) {
        gezeigt = m.message;
        return platform::gui::MessageDialog::Result::Action;
    });
    App app(f.Dienste());
    // Half an operation: a row written, not committed.
    ASSERT_TRUE(db.Execute("INSERT INTO T (A) VALUES (?)", {std::int64_t{1}}));
    EXPECT_TRUE(app.Event_UnhandledException("boom"));
    // Then the ordinary quit runs; with the database closed only its semaphore step has work.
    EXPECT_EQ(f.log, (std::vector<std::string>{"speichereUniqueID", "speichereDynBuchTexte", "schliesseDatenbank",
                                               "schreibeSemaphore"}));
    EXPECT_EQ(gezeigt, App::FehlerMeldung("boom"));
    EXPECT_TRUE(app.Quitting());
    auto rs = db.Select("SELECT COUNT(*) AS N FROM T");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->Int64Value("N"), 0);
}

TEST_F(AppTest, QuitSavesAndClosesUnlessForced) {
    RequireDisplay();
    testsupport::TempDir dir;
    platform::db::Connection db(platform::db::Kind::SQLite);
    platform::db::ConnectParams p;
    p.path = dir.File("q.sqlite");
    ASSERT_TRUE(db.Connect(p));
    {
        GlobaleDaten::Datenbank = &db;
        App app(f.Dienste());
        EXPECT_FALSE(app.Event_CancelClose());
        // The backup and the copy to the server folder take what the quit stored.
        EXPECT_EQ(f.log, (std::vector<std::string>{"speichereUniqueID", "speichereDynBuchTexte", "speichern",
                                                   "autoDatensicherung", "schreibeSemaphore", "schliesseDatenbank"}));
        EXPECT_FALSE(GlobaleDaten::FensterStatusSpeichern);
    }
    f.log.clear();
    GlobaleDaten::Datenbank = &db;
    GlobaleDaten::ForceQuit = true;
    App app(f.Dienste());
    EXPECT_FALSE(app.Event_CancelClose());
    EXPECT_TRUE(f.log.empty());
}

TEST_F(AppTest, StatusWindowPlaceWidthAndButtonRow) {
    RequireDisplay();
    App app(f.Dienste());
    Status& status = Status::Instance();
    status.Show();
    f.fensterInfo = true;
    f.breite = 1200;
    // The window reports the size the display gave it, which follows a request a moment later.
    auto breiteWird = [&status](int breite) {
        return platform::gui::Application::DoEventsUntil([&] { return status.Width() == breite; },
                                                         std::chrono::seconds(3));
    };
    status.SetzePosition();
    EXPECT_TRUE(breiteWird(1000)) << status.Width();
    EXPECT_EQ(status.Height(), 48);
    f.breite = 600;
    status.SetzePosition();
    EXPECT_TRUE(breiteWird(600)) << status.Width();

    // All buttons switched off: the captions at 10 and the values at 85.
    for (const char* name : {"Change Client", "Period back", "Period forward", "Object Structure", "Cost positions",
                             "Counter values", "Prepayments", "Enter", "Invoices", "Help"})
        f.werte[name] = "0";
    status.Update();
    EXPECT_FALSE(status.KnopfVon(StatusZeile::Knopf::Wechsel).Visible());
    EXPECT_EQ(status.ControlByName("MandantText")->Left(), 10);
    EXPECT_EQ(status.ControlByName("ZeitraumAus")->Left(), 85);

    std::int64_t x = 5;
    auto& button = status.KnopfVon(StatusZeile::Knopf::Hilfe);
    for (int i = 0; i < 10; ++i)
        status.SetzeBild("", button, x, true);
    EXPECT_EQ(x, 415);
    status.SetzeBild("", button, x, false);
    EXPECT_EQ(x, 415);
    EXPECT_FALSE(button.Visible());

    // Without a database the place is not stored.
    GlobaleDaten::Datenbank = nullptr;
    f.log.clear();
    status.Speichere();
    EXPECT_TRUE(f.log.empty());
}

TEST_F(AppTest, EveryStatusButtonShowsAnIconOfTheDesktopTheme) {
    RequireDisplay();
    App app(f.Dienste());
    Status& status = Status::Instance();
    // The test program's folder has no picture folder: every button falls back to the icon theme.
    std::vector<std::pair<StatusZeile::Knopf, platform::Picture>> bilder;
    for (auto knopf :
         {StatusZeile::Knopf::Wechsel, StatusZeile::Knopf::ZeitraumZurueck, StatusZeile::Knopf::ZeitraumVor,
          StatusZeile::Knopf::ObjektStruktur, StatusZeile::Knopf::KostenPositionen, StatusZeile::Knopf::ZaehlerStaende,
          StatusZeile::Knopf::Vorauszahlungen, StatusZeile::Knopf::Buchen, StatusZeile::Knopf::Abrechnungen,
          StatusZeile::Knopf::Hilfe}) {
        const std::string name = StatusZeile::IconName(knopf);
        const auto bild = status.KnopfVon(knopf).ShownPicture();
        ASSERT_TRUE(bild) << name;
        EXPECT_EQ(bild->width, 32) << name;
        EXPECT_EQ(bild->height, 32) << name;
        const platform::Picture ersatz = StatusZeile::ErsatzBild(knopf);
        EXPECT_NE(bild->rgba, ersatz.rgba) << name << " shows the drawn tile, not the theme's icon";
        for (const auto& [anderer, anderesBild] : bilder)
            EXPECT_NE(bild->rgba, anderesBild.rgba) << name << " looks like " << StatusZeile::IconName(anderer);
        bilder.emplace_back(knopf, *bild);
    }
}

TEST_F(AppTest, HeightCorrectionStopsAtTheLatestOnItsSixtySecondTick) {
    RequireDisplay();
    App app(f.Dienste());
    Status& status = Status::Instance();
    status.Show();
    status.LinuxTimer().SetMode(platform::gui::Timer::Mode::Multiple);
    int ticks = 0;
    while (status.LinuxTimer().GetMode() != platform::gui::Timer::Mode::Off && ticks < 100) {
        status.KorrigiereLinux();
        ++ticks;
    }
    EXPECT_EQ(ticks, 62);
    EXPECT_EQ(status.Height(), 48);
}

TEST_F(AppTest, ReceiverHandsEachWholeAnswerOn) {
    RequireDisplay();
    testsupport::TempDir dir;
    App app(f.Dienste());
    Status& status = Status::Instance();
    ASSERT_TRUE(status.Empfaenger().Listen(dir.path() / "Kelo"));
    ASSERT_TRUE(platform::LocalSocket::SendMessage(dir.path() / "Kelo", "11\t12"));
    ASSERT_TRUE(platform::gui::Application::DoEventsUntil(
        [&] { return std::find(f.log.begin(), f.log.end(), "kelo 11\t12") != f.log.end(); }, std::chrono::seconds(5)));
    ASSERT_TRUE(platform::LocalSocket::SendMessage(dir.path() / "Kelo", "13"));
    EXPECT_TRUE(platform::gui::Application::DoEventsUntil(
        [&] { return std::find(f.log.begin(), f.log.end(), "kelo 13") != f.log.end(); }, std::chrono::seconds(5)));
}

TEST(StatusZeileTest, RowPacksShownButtonsAndKnowsBothLanguages) {
    auto alle = [](const std::string&) { return true; };
    auto zeile = StatusZeile::LegeAus("Change Client;Period back;Period forward;Object Structure;Cost "
                                      "positions;Counter values;Prepayments;Enter;Invoices;Help",
                                      alle, true);
    ASSERT_EQ(zeile.knoepfe.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(zeile.knoepfe[i].left, 5 + 41 * static_cast<int>(i));
    EXPECT_EQ(zeile.textLeft, 420);
    EXPECT_EQ(zeile.wertLeft, 495);

    // Without bookkeeping the booking button hides and the rest move left; unknown entries place nothing.
    zeile = StatusZeile::LegeAus("Buchen;Unbekannt;Zählerstände;Hilfe", alle, false);
    ASSERT_EQ(zeile.knoepfe.size(), 3u);
    EXPECT_FALSE(zeile.knoepfe[0].sichtbar);
    EXPECT_EQ(zeile.knoepfe[1].knopf, StatusZeile::Knopf::ZaehlerStaende);
    EXPECT_EQ(zeile.knoepfe[1].left, 5);
    EXPECT_EQ(zeile.knoepfe[2].left, 46);
    EXPECT_EQ(zeile.textLeft, 92);

    EXPECT_EQ(StatusZeile::ZeitraumText(2025, 0), "2025");
    EXPECT_EQ(StatusZeile::ZeitraumText(2025, 6), "2025/2026");
    EXPECT_EQ(StatusZeile::OhnePunkte("Cost positions..."), "Cost positions");
    EXPECT_EQ(StatusZeile::OhnePunkte("Period back"), "Period back");
}

} // namespace

namespace {

// File > Page Setup shows the desktop's page set-up dialog with the stored set-up and stores what OK
// gives; Cancel stores nothing.
TEST_F(AppTest, PageSetupOpensTheDesktopsDialogAndStoresItsChoice) {
    RequireDisplay();
    App app(f.Dienste());
    bool gezeigt = false;
    platform::gui::Application::CallLater([&] { gezeigt = platform::gui::Simulate::AnswerPageSetupDialog(false); }, 50);
    app.Befehl("AblagePapierformat");
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(GlobaleDaten::VorEin->GetPapierformat(), "");

    gezeigt = false;
    platform::gui::Application::CallLater([&] { gezeigt = platform::gui::Simulate::AnswerPageSetupDialog(true); }, 50);
    app.Befehl("AblagePapierformat");
    EXPECT_TRUE(gezeigt);
    const std::string gespeichert = GlobaleDaten::VorEin->GetPapierformat();
    EXPECT_NE(gespeichert.find("[Page Setup]"), std::string::npos) << gespeichert;
}

} // namespace
