// The account list under the virtual display on both backends: its columns by header digit, its cells,
// sorting, the buttons by role, selection and open dialog, the frozen list while the dialog is open, the
// deletion with its usage check, and the shared list commands.

#include <gtest/gtest.h>

#include "FensterBasis.h"
#include "app/menu/HauptMenue.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "support/ModalQueue.h"
#include "ui/dialogs/LoeschMeldung.h"
#include "ui/dialogs/WarnMeldung.h"

namespace {

namespace gui = platform::gui;
using testsupport::ModalQueue;

class KontenplanFenster : public testsupport::FensterBasis {
protected:
    void SetUp() override {
        FensterBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Steuer("S1", "U19", 1900, 2, 3806, "Umsatzsteuer");
        KostStelle("C1", 5, "Garten");
        Konto("K1", 420, 1, 1, "Kasse");
        Konto("K2", 8400, 2, 2, "Erloese", "U19", 5, 0, true);
        Konto("K3", 3806, 2, 1, "USt");
        Konto("K4", 10000, 0, 3, "ohne Nummer");
        Konto("K5", 1200, 3, 1, "Bank");
        ASSERT_TRUE(db().Commit());
    }
    Kontenplan& Offen() {
        Kontenplan& f = Kontenplan::Instance();
        f.Show();
        f.Aktualisiere();
        return f;
    }
    std::vector<std::string> Zeile(Kontenplan& f, int row) {
        std::vector<std::string> z;
        for (int c = 0; c < f.Hauptliste().ColumnCount(); ++c)
            z.push_back(f.Hauptliste().Cell(row, c));
        return z;
    }
    int ZeileVon(Kontenplan& f, const std::string& nummer) {
        for (int r = 0; r < f.Hauptliste().RowCount(); ++r)
            if (f.Hauptliste().Cell(r, 0) == nummer)
                return r;
        return -1;
    }
};

TEST_P(KontenplanFenster, ColumnsAndCells) {
    const struct {
        const char* spalten;
        std::vector<std::string> kopf;
        std::vector<std::string> zeile8400;
    } faelle[] = {
        {"",
         {"Account", "Account type", "Reporting type", "Tax", "Cost center", "Datev", "Text"},
         {"8400", "C", "E", "U19", "005", "A", "Erloese"}},
        {"1000001", {"Account", "Text"}, {"8400", "Erloese"}},
        {"1111101",
         {"Account", "Account type", "Reporting type", "Tax", "Cost center", "Text"},
         {"8400", "C", "E", "U19", "005", "Erloese"}},
        {"10", {"Account", "Text", "Account type"}, {}}, // a hidden second entry; the rest shown
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.spalten);
        GlobaleDaten::VorEin->SetSpaltenAktiv("Kontenplan", f.spalten);
        Kontenplan& k = Offen();
        auto& l = k.Hauptliste();
        if (f.zeile8400.empty()) {
            EXPECT_EQ(l.ColumnCount(), 6);
            EXPECT_EQ(l.Heading(5), "Text") << "Text stays the last column";
            continue;
        }
        ASSERT_EQ(l.ColumnCount(), static_cast<int>(f.kopf.size()));
        for (int c = 0; c < l.ColumnCount(); ++c)
            EXPECT_EQ(l.Heading(c), f.kopf[static_cast<std::size_t>(c)]);
        ASSERT_EQ(l.RowCount(), 5);
        EXPECT_EQ(Zeile(k, ZeileVon(k, "8400")), f.zeile8400);
        EXPECT_EQ(l.Cell(4, 0), "") << "account 10000 shows an empty number, last in account order";
        EXPECT_EQ(l.Cell(0, 0), "0420");
        EXPECT_EQ(l.CellAlignment(0, 0), gui::Alignment::Right);
        EXPECT_EQ(gui::TagText(l.RowTag(0)), "K1");
    }
    GlobaleDaten::VorEin->SetSpaltenAktiv("Kontenplan", "");
    Kontenplan& k = Offen();
    auto& l = k.Hauptliste();
    const int ohne = ZeileVon(k, "");
    EXPECT_EQ(l.Cell(ohne, 1), "") << "a kind without an entry gives an empty cell";
    EXPECT_EQ(l.Cell(ohne, 2), "") << "evaluation kind 3 has no entry either";
    EXPECT_EQ(l.Cell(ZeileVon(k, "1200"), 1), "O");
    EXPECT_EQ(l.Cell(ZeileVon(k, "0420"), 4), "") << "no cost centre";
    EXPECT_EQ(l.Cell(ZeileVon(k, "0420"), 5), "");
    // Sorting by the cost-centre column: zero-padded text order, empty cells first.
    l.SetSortedColumn(4);
    l.Sort();
    EXPECT_EQ(l.Cell(l.RowCount() - 1, 0), "8400");
}

TEST_P(KontenplanFenster, ButtonsByRoleSelectionAndDialog) {
    Kontenplan& k = Offen();
    auto zustand = [&] {
        return std::vector<bool>{k.Einfuegen().Enabled(), k.Aendern().Enabled(), k.Kopieren().Enabled(),
                                 k.Loeschen().Enabled(), k.Ergaenzen().Enabled()};
    };
    EXPECT_EQ(zustand(), (std::vector<bool>{true, false, false, false, true}));
    k.Hauptliste().SetSelected(1, true);
    EXPECT_EQ(zustand(), (std::vector<bool>{true, true, true, true, true}));
    k.Hauptliste().SetSelected(2, true);
    EXPECT_EQ(zustand(), (std::vector<bool>{true, false, false, true, true}));

    // The dialog open in insert mode freezes the list but for Delete, which follows the selection.
    k.Einfuege();
    ASSERT_TRUE(KontoBearbeiten::Offen());
    k.DimButtons();
    EXPECT_EQ(zustand(), (std::vector<bool>{false, false, false, true, true}));
    EXPECT_TRUE(k.Hauptliste_CellClick(0, 0)) << "clicks are consumed";
    for (char c : {gui::Keys::Right, gui::Keys::Up, gui::Keys::Down})
        EXPECT_TRUE(k.Hauptliste_KeyDown({std::string(1, c)}));
    EXPECT_FALSE(k.Hauptliste_KeyDown({std::string(1, gui::Keys::Left)}));
    // A stored flag of another workstation does not count: only this program's dialog does.
    KontoBearbeiten::Instance().Close();
    GlobaleDaten::VorEin->SetOffen("KontoEinfuegen");
    k.DimButtons();
    EXPECT_TRUE(k.Einfuegen().Enabled());
    EXPECT_FALSE(k.Hauptliste_CellClick(0, 0));

    // A reader: everything but Close disabled, the list frozen, double clicks ignored.
    GlobaleDaten::VorEin->SetBerechtigung(2);
    k.DimButtons();
    EXPECT_EQ(zustand(), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_TRUE(k.Schliessen().Enabled());
    EXPECT_TRUE(k.Hauptliste_CellClick(0, 0));
    k.Hauptliste().SetListIndex(1);
    k.Hauptliste_DoubleClick();
    EXPECT_FALSE(KontoBearbeiten::Offen());
}

TEST_P(KontenplanFenster, DoubleClickWithoutSelectionDoesNothing) {
    Kontenplan& k = Offen();
    k.Hauptliste_DoubleClick();
    EXPECT_FALSE(KontoBearbeiten::Offen());
    k.Hauptliste().SetListIndex(0);
    k.Hauptliste_DoubleClick();
    ASSERT_TRUE(KontoBearbeiten::Offen());
    EXPECT_EQ(KontoBearbeiten::Instance().KtoNr().Text(), "0420");
    EXPECT_EQ(k.Hauptliste().SelCount(), 0) << "the row is deselected";
}

TEST_P(KontenplanFenster, DeletionChecksUseThenAsksThenDeletesInOneGo) {
    Add("Buchungen", {{"ID", "B1"}, {"Haben", 1200}, {"BuchungsJahr", 2010}, {"Storniert", true}});
    ASSERT_TRUE(db().Commit());
    Kontenplan& k = Offen();
    auto& l = k.Hauptliste();
    // The upper one free, the lower one used: the lower one is named, nothing deleted, nothing asked.
    l.SetSelected(ZeileVon(k, "0420"), true);
    l.SetSelected(ZeileVon(k, "1200"), true);
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
        k.Loesche();
        EXPECT_EQ(q.Pending(), 1u) << "no confirmation";
    }
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("The Account 1200 is already used."), std::string::npos);
    EXPECT_EQ(Anzahl("Konten"), 5);
    EXPECT_EQ(aktualisierungen, 0);

    // Cancelled: nothing deleted, no refresh.
    l.SetSelected(ZeileVon(k, "1200"), false);
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.Abbrechen().Push(); });
        k.Loesche();
    }
    EXPECT_EQ(Anzahl("Konten"), 5);
    EXPECT_EQ(aktualisierungen, 0);

    // Confirmed: the free accounts go in one transaction, the list is rebuilt once.
    l.SetSelected(ZeileVon(k, "0420"), true);
    l.SetSelected(ZeileVon(k, "8400"), true);
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
        k.Loesche();
    }
    EXPECT_EQ(Anzahl("Konten"), 3);
    EXPECT_EQ(aktualisierungen, 1);
    EXPECT_EQ(l.RowCount(), 3);
    EXPECT_EQ(ZeileVon(k, "0420"), -1);
    UseClient(testsupport::kClientB);
    EXPECT_EQ(Anzahl("Konten"), 5);
}

TEST_P(KontenplanFenster, AFailedUsageCheckRefusesTheDeletion) {
    Kontenplan& k = Offen();
    ASSERT_TRUE(db().Execute("ALTER TABLE SollStellungen RENAME TO Weg"));
    k.Hauptliste().SetSelected(ZeileVon(k, "0420"), true);
    ModalQueue q;
    q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
    k.Loesche();
    EXPECT_EQ(q.Pending(), 1u);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("could not be checked"), std::string::npos);
    db().Rollback();
    EXPECT_EQ(Anzahl("Konten"), 5);
}

TEST_P(KontenplanFenster, ListCommands) {
    std::vector<std::string> log;
    ListCommands::Routinen r;
    r.druckeListe = [&](gui::ListBox&, const std::string& titel, bool) { log.push_back("print " + titel); };
    r.exportiere = [&](ListCommands::Export art, gui::ListBox&, const std::string&, bool alle, bool ohneFrage) {
        log.push_back("export " + std::to_string(static_cast<int>(art)) + (alle ? " all" : "") +
                      (ohneFrage ? " silent" : ""));
    };
    r.spaltenWarnung = [&](const std::string&, const gui::ListBox&) { log.push_back("warning"); };
    r.importiere = [&](ListCommands::Import q, const std::string& art, const std::string&) {
        log.push_back("import " + std::to_string(static_cast<int>(q)) + " " + art);
    };
    r.finde = [&](gui::ListBox&) { return std::string(log.empty() ? "" : "Text=Kasse"); };
    r.spalten = [&](const std::string&, const std::string& name) { log.push_back("columns " + name); };
    ListCommands::Installiere(r);
    Kontenplan& k = Offen();
    k.SetMenuBar(HauptMenue::Instance());
    auto& b = k.Befehle();
    EXPECT_FALSE(b._AblageDrucken_Action());
    EXPECT_FALSE(b._ExportierenDatei_Action());
    EXPECT_FALSE(b._ExportierenPDF_Action());
    EXPECT_FALSE(b._ExportierenExcel_Action());
    EXPECT_TRUE(b._ImportierenDatei_Action()) << "handled: the general import dialog never opens";
    EXPECT_TRUE(b._ImportierenXMLDatei_Action());
    EXPECT_FALSE(b._SpaltenWinLin_Action());
    EXPECT_EQ(log,
              (std::vector<std::string>{"print Account structure", "warning", "export 0 all", "export 3 all", "warning",
                                        "export 4 all", "import 0 Konten", "import 1 Konten", "columns Kontenplan"}));
    auto item = [&](const char* name) { return HauptMenue::Instance()->FindItem(name)->Enabled(); };
    b.EnableMenuItems();
    EXPECT_FALSE(item("BearbeitenErneutfinden"));
    EXPECT_FALSE(item("EditLoeschen")) << "Delete follows the button";
    b._BearbeitenFinden_Action();
    k.Hauptliste().SetSelected(1, true);
    b.EnableMenuItems();
    EXPECT_TRUE(item("BearbeitenErneutfinden"));
    EXPECT_TRUE(item("EditLoeschen"));
    EXPECT_TRUE(item("ImportierenDatei"));
    GlobaleDaten::VorEin->SetBerechtigung(2);
    k.DimButtons();
    b.EnableMenuItems();
    EXPECT_FALSE(item("ImportierenDatei")) << "a reader never imports";
    EXPECT_FALSE(item("EditLoeschen"));
    log.clear();
    EXPECT_TRUE(b._ImportierenClipboard_Action());
    EXPECT_TRUE(log.empty());
    // Delete from the Edit menu runs only while the Delete button may.
    ModalQueue q;
    q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
    b._EditLoeschen_Action();
    EXPECT_EQ(q.Pending(), 1u);
    EXPECT_EQ(Anzahl("Konten"), 5);
}

TEST_P(KontenplanFenster, TheTaxListsXmlImportDoesNothing) {
    std::vector<std::string> log;
    ListCommands::Routinen r;
    r.importiere = [&](ListCommands::Import q, const std::string& art, const std::string&) {
        log.push_back(std::to_string(static_cast<int>(q)) + " " + art);
    };
    ListCommands::Installiere(r);
    SteuerSchlAnzeigen& s = SteuerSchlAnzeigen::Instance();
    s.Show();
    EXPECT_TRUE(s.Befehle()._ImportierenXMLDatei_Action());
    EXPECT_TRUE(s.Befehle()._ImportierenDatei_Action());
    EXPECT_EQ(log, std::vector<std::string>{"0 SteuerSchluessel"});
}

TEST_P(KontenplanFenster, TheStandInsWriteADebugLineAndNothingElse) {
    ListCommands::Zuruecksetzen();
    Kontenplan& k = Offen();
    EXPECT_FALSE(k.Befehle()._AblageDrucken_Action());
    EXPECT_FALSE(k.Befehle()._ExportierenHTML_Action());
    EXPECT_EQ(k.Befehle()._BearbeitenFinden_Action(), false);
    EXPECT_EQ(k.Befehle().FindeInfo(), "");
    EXPECT_TRUE(meldungen.empty());
}

} // namespace

namespace {

// The real column warning: shown before the text export while a column is hidden, never before PDF.
TEST_P(KontenplanFenster, HiddenColumnsAreWarnedAboutBeforeExports) {
    GlobaleDaten::VorEin->SetSpaltenAktiv("Kontenplan", "1011111");
    Kontenplan& k = Offen();
    int gewarnt = 0;
    {
        ModalQueue q;
        q.Then<WarnMeldung>([&](WarnMeldung& w) {
            ++gewarnt;
            w.OK().Push();
        });
        k.Befehle()._ExportierenPDF_Action();
        k.Befehle()._AblageDrucken_Action();
        EXPECT_EQ(gewarnt, 0);
        k.Befehle()._ExportierenDatei_Action();
        EXPECT_EQ(gewarnt, 1);
    }
    GlobaleDaten::VorEin->SetSpaltenAktiv("Kontenplan", "");
    k.Aktualisiere();
    {
        ModalQueue q;
        k.Befehle()._ExportierenClipboard_Action();
        EXPECT_EQ(q.Forced(), 0) << "every column shown: no warning";
    }
}

} // namespace

INSTANTIATE_BACKENDS(KontenplanFenster);
