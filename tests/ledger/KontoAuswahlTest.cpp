// The chart chooser and the account picker under the virtual display on both backends: rows from the
// index and the chart file, marks by click and Shift-click, and the insertion of the marked accounts.

#include <gtest/gtest.h>

#include "FensterBasis.h"
#include "core/DBInterfaceStammdaten.h"
#include "ledger/KontenPlaene.h"
#include "ledger/KontoAuswahl.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "support/HttpTestServer.h"
#include "support/ModalDriver.h"
#include "support/ModalQueue.h"

namespace {

namespace gui = platform::gui;

class KontoAuswahlTest : public testsupport::FensterBasis {
protected:
    void SetUp() override {
        FensterBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Steuer("S1", "U19", 1900, 2, 10000, "Umsatzsteuer");
        Konto("K1", 420, 1, 1, "Kasse");
        ASSERT_TRUE(db().Commit());
    }
    const std::string plan = "Account\tType\tReport\tTax\tDatev\tText\r\n"
                             "0420\tD\tA\t\t\tKasse\r\n"
                             "1000\td\ta\tU19\ta\tBank\r\n"
                             "1200\tC\tE\tX99\t\tFremd\r\n"
                             "12345\tD\tA\t\t\tzu lang\r\n"
                             "-100\tD\tA\r\n"
                             "1300\tZ\tA\t\tA\tOhne Art\r\n"
                             "1400\tD\tA\r\n"
                             "1000\tD\tA\t\t\tdoppelt\r\n";
};

TEST_P(KontoAuswahlTest, OffersTheAccountsTheClientLacks) {
    KontoAuswahl a;
    a.SetzeListe(plan);
    auto& l = a.Hauptliste();
    ASSERT_EQ(l.RowCount(), 5);
    EXPECT_EQ(l.Cell(0, 0), "1000");
    EXPECT_EQ(l.Cell(0, 3), "U19") << "a key the client has";
    EXPECT_EQ(l.Cell(1, 3), "") << "a key the client lacks is not shown";
    EXPECT_EQ(l.Cell(0, 1), "d") << "shown as written";
    EXPECT_EQ(l.CellAlignment(0, 1), gui::Alignment::Center);
    EXPECT_FALSE(l.ColumnSortable(0));
    EXPECT_FALSE(a.OK().Enabled());
    KontoAuswahl leer;
    leer.SetzeListe("kein\tKonto\r");
    EXPECT_EQ(leer.Hauptliste().RowCount(), 0);
    EXPECT_FALSE(leer.OK().Enabled());
}

TEST_P(KontoAuswahlTest, MarksByClickAndShiftClick) {
    KontoAuswahl a;
    a.SetzeListe(plan);
    auto markiert = [&] {
        std::string s;
        for (int r = 0; r < a.Hauptliste().RowCount(); ++r)
            s += a.Hauptliste().Cell(r, KontoAuswahl::kMarkSpalte) == "1" ? "x" : ".";
        return s;
    };
    EXPECT_TRUE(a.Hauptliste_CellClick(1, 2, false));
    EXPECT_EQ(markiert(), ".x...");
    EXPECT_TRUE(a.OK().Enabled());
    a.Hauptliste_CellClick(1, 0, false);
    EXPECT_EQ(markiert(), ".....") << "two clicks leave it unmarked";
    EXPECT_FALSE(a.OK().Enabled());
    a.Hauptliste_CellClick(0, 0, false);
    a.Hauptliste_CellClick(3, 0, true);
    EXPECT_EQ(markiert(), "xxxx.");
    EXPECT_EQ(a.LetztPosition, 0);
    a.Hauptliste_CellClick(3, 0, false);
    a.Hauptliste_CellClick(0, 0, true);
    EXPECT_EQ(markiert(), ".....");
    EXPECT_FALSE(a.OK().Enabled());
    EXPECT_EQ(a.Hauptliste().SelCount(), 0) << "clicks never select";
    // A Shift-click before any plain click marks like a plain click.
    KontoAuswahl b;
    b.SetzeListe(plan);
    b.Hauptliste_CellClick(2, 0, true);
    EXPECT_EQ(b.Hauptliste().Cell(2, KontoAuswahl::kMarkSpalte), "1");
}

TEST_P(KontoAuswahlTest, ChoosingInsertsTheMarkedOnce) {
    KontoAuswahl a;
    a.SetzeListe(plan);
    for (int r : {0, 1, 2, 4})
        a.Hauptliste_CellClick(r, 0, false);
    ASSERT_TRUE(testsupport::RunModal(a, [&] { a.OK().Push(); }));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(Anzahl("Konten"), 4) << "1000 once, 1200, 1300";
    auto rs = DBInterface::DBSelKontenKonto(1000);
    ASSERT_TRUE(rs && !rs->AtEnd());
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Int64Value("KontenArt"), 1) << "d is the first of DCO";
    EXPECT_EQ(rs->Int64Value("AuswerteArt"), 1);
    EXPECT_TRUE(rs->BooleanValue("Automatik")) << "a marks an automatic account";
    EXPECT_EQ(rs->StringValue("Steuervorschlag"), "U19");
    EXPECT_EQ(rs->StringValue("Textfeld"), "Bank");
    EXPECT_EQ(rs->Int64Value("KstStVorschlag"), 1000000000);
    EXPECT_EQ(Wert("Konten", DBInterface::DBSelKontenKonto(1300)->StringValue("ID"), "KontenArt").AsInt64(), 0)
        << "a letter outside DCO";
    EXPECT_EQ(DBInterface::DBSelKontenKonto(1200)->StringValue("Steuervorschlag"), "");
    UseClient(testsupport::kClientB);
    EXPECT_EQ(Anzahl("Konten"), 1);
}

TEST_P(KontoAuswahlTest, CancelAndDoubleClickWithoutMarks) {
    KontoAuswahl a;
    a.SetzeListe(plan);
    a.Hauptliste_CellClick(0, 0, false);
    ASSERT_TRUE(testsupport::RunModal(a, [&] { a.Abbrechen().Push(); }));
    EXPECT_EQ(Anzahl("Konten"), 1);
    KontoAuswahl b;
    b.SetzeListe(plan);
    ASSERT_TRUE(testsupport::RunModal(b, [&] { b.Hauptliste().OnDoubleClick(); }));
    EXPECT_EQ(Anzahl("Konten"), 1);
}

TEST_P(KontoAuswahlTest, TheChooserOffersTheIndex) {
    KontenPlaene k;
    k.SetzeListe(" SKR03.txt \tSKR 03\tStandard\r\nSKR04.txt\tSKR 04\t\r\n");
    auto& l = k.Hauptliste();
    ASSERT_EQ(l.RowCount(), 3);
    EXPECT_EQ(l.Cell(0, 0), "SKR 03");
    EXPECT_EQ(l.Cell(0, 1), "Standard");
    EXPECT_FALSE(k.OK().Enabled());
    ASSERT_TRUE(testsupport::RunModal(k, [&] {
        l.SetListIndex(0);
        gui::Simulate::Settle();
        EXPECT_TRUE(k.OK().Enabled());
        k.OK().Push();
    }));
    EXPECT_EQ(k.GetKtoPlan(), "SKR03.txt");
    KontenPlaene c;
    c.SetzeListe("a.txt\tA\r");
    ASSERT_TRUE(testsupport::RunModal(c, [&] {
        c.Hauptliste().SetListIndex(0);
        c.Abbrechen().Push();
    }));
    EXPECT_EQ(c.GetKtoPlan(), "");
    KontenPlaene d;
    d.SetzeListe("");
    ASSERT_TRUE(testsupport::RunModal(d, [&] {
        d.Hauptliste_DoubleClick(); // nothing selected: nothing happens
        EXPECT_EQ(d.GetKtoPlan(), "");
        d.Abbrechen().Push();
    }));
    EXPECT_EQ(d.GetKtoPlan(), "");
}

INSTANTIATE_BACKENDS(KontoAuswahlTest);

} // namespace

namespace {

using testsupport::HttpTestServer;

class ErgaenzenTest : public KontoAuswahlTest {};

TEST_P(ErgaenzenTest, AddFetchesChoosesPicksAndRebuildsTheList) {
    HttpTestServer server;
    server.Setze("/Media/Index.txt", {200, {}, "Mini.txt\tMini\tTwo accounts\r"});
    server.Setze("/Media/Mini.txt", {200, {}, "0420\tD\tA\t\t\tKasse\r1000\tD\tA\tU19\t\tBank\r2000\tC\tE\r"});
    GlobaleDaten::VorEin->SetKontenplaeneURL(server.Basis() + "/Media/");
    Kontenplan& k = Kontenplan::Instance();
    k.Show();
    k.Aktualisiere();
    ASSERT_EQ(k.Hauptliste().RowCount(), 1);
    testsupport::ModalQueue q;
    q.Then<KontenPlaene>([](KontenPlaene& w) {
        w.Hauptliste().SetListIndex(0);
        w.OK_Action();
    });
    q.Then<KontoAuswahl>([](KontoAuswahl& w) {
        w.Hauptliste_CellClick(0, 0, false);
        w.Hauptliste_CellClick(1, 0, true);
        w.KtoEinfuegen();
    });
    k.Ergaenzen().Push();
    ASSERT_TRUE(
        gui::Application::DoEventsUntil([&] { return k.Hauptliste().RowCount() == 3; }, std::chrono::seconds(10)));
    EXPECT_EQ(q.Forced(), 0);
    EXPECT_EQ(Anzahl("Konten"), 3);
    EXPECT_TRUE(meldungen.empty());
}

TEST_P(ErgaenzenTest, AFailedDownloadSaysSoAndChangesNothing) {
    HttpTestServer server; // knows no path: every answer is 404
    GlobaleDaten::VorEin->SetKontenplaeneURL(server.Basis() + "/Media/");
    Kontenplan& k = Kontenplan::Instance();
    k.Show();
    k.Ergaenzen().Push();
    ASSERT_TRUE(gui::Application::DoEventsUntil([&] { return !meldungen.empty(); }, std::chrono::seconds(10)));
    EXPECT_NE(meldungen[0].find("Error while connecting account structure."), std::string::npos);
    EXPECT_EQ(Anzahl("Konten"), 1);
}

INSTANTIATE_BACKENDS(ErgaenzenTest);

} // namespace
