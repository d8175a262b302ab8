// The property list under the virtual display on both backends: its rows with the three-digit number and
// the identifier in the hidden cell, sorting, the scroll position kept by a refresh, type-ahead, the
// buttons by role, selection and open editor, the frozen list, the context menu, place, widths and open
// flag; its commands: insert, change and copy through the editor, the usage check with its message, the
// deletion with values and documents, a number without a row, the menu items; and Master Data >
// Objects in the running program.

#include <gtest/gtest.h>

#include <cstdlib>

#include "ObjektBasis.h"
#include "app/App.h"
#include "app/FensterTabelle.h"
#include "app/menu/HauptMenue.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"
#include "support/ModalQueue.h"
#include "ui/dialogs/LoeschMeldung.h"

namespace {

namespace gui = platform::gui;
using testsupport::ModalQueue;

// The entries a context menu offers (separators and the menu bar's standard entries left out), and the
// entry the test picks by its text.
struct KontextMenue {
    std::vector<std::string> aktionen;
    std::string wahl;
    KontextMenue() {
        gui::MenuItem::SetPopUpResponder([this](const gui::MenuItem& root) -> std::shared_ptr<gui::MenuItem> {
            aktionen.clear();
            std::shared_ptr<gui::MenuItem> gewaehlt;
            for (std::size_t i = 0; i < root.Count(); ++i) {
                auto item = root.Child(i);
                if (item->IsSeparator() || !item->Name().empty())
                    continue;
                aktionen.push_back(item->Text());
                if (item->Text() == wahl)
                    gewaehlt = item;
            }
            return gewaehlt;
        });
    }
    ~KontextMenue() { gui::MenuItem::SetPopUpResponder(nullptr); }
};

class ObjektAnzeigenTest : public testsupport::ObjektBasis {
protected:
    void TearDown() override {
        FensterTabelle::EntferneAlle();
        ObjektBasis::TearDown();
    }
    std::vector<bool> Knoepfe(ObjektAnzeigen& f) {
        return {f.Einfuegen().Enabled(), f.Aendern().Enabled(), f.Kopieren().Enabled(), f.Loeschen().Enabled()};
    }
    void Loesche(ObjektAnzeigen& f, bool bestaetigt) {
        ModalQueue q;
        q.Then<LoeschMeldung>([bestaetigt](LoeschMeldung& d) {
            if (bestaetigt)
                d.OK().Push();
            else
                d.Abbrechen().Push();
        });
        f.Loesche();
    }
};

TEST_P(ObjektAnzeigenTest, RowsShowThreeDigitsAndKeepTheIdentifierHidden) {
    ObjektAnzeigen& f = Liste();
    auto& l = f.Hauptliste();
    EXPECT_EQ(f.Title(), "Objects");
    EXPECT_EQ(f.Width(), 650);
    ASSERT_EQ(l.ColumnCount(), 2);
    EXPECT_EQ(l.Heading(0), "Number");
    EXPECT_EQ(l.Heading(1), "Text");
    ASSERT_EQ(l.RowCount(), 3);
    // In number order, whatever the order of the identifiers.
    EXPECT_EQ(l.Cell(0, 0), "007");
    EXPECT_EQ(l.Cell(0, 1), "Haus am See");
    EXPECT_EQ(l.Cell(0, 2), "O7") << "the identifier in the cell past the last column";
    EXPECT_EQ(l.Cell(1, 0), "012");
    EXPECT_EQ(l.Cell(2, 0), "100");
    EXPECT_EQ(f.ZeilenID(1), "O1");
    EXPECT_EQ(f.ZeilenNummer(1), 12);
    EXPECT_EQ(l.CellAlignment(0, 0), gui::Alignment::Right);
    EXPECT_EQ(l.CellAlignment(0, 1), gui::Alignment::Left);
    EXPECT_EQ(f.SortierArt, (std::vector<std::int64_t>{0, 0}));
    EXPECT_FALSE(f.InArbeit().Visible());
    EXPECT_EQ(l.SelCount(), 0);
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("ObjektAnzeigen"));

    // Sorted by text on the user's click; the next refresh sorts by number again.
    l.SetSortedColumn(1);
    l.Sort();
    EXPECT_EQ(l.Cell(0, 1), "Altbau");
    EXPECT_EQ(l.Cell(0, 2), "O1") << "the identifier moves with its row";
    f.Aktualisiere();
    EXPECT_EQ(l.Cell(0, 0), "007");

    // The other client's properties never show; a client without any shows an empty list.
    UseClient(testsupport::kClientEmpty);
    f.Aktualisiere();
    EXPECT_EQ(l.RowCount(), 0);
    EXPECT_EQ(Knoepfe(f), (std::vector<bool>{true, false, false, false}));
}

TEST_P(ObjektAnzeigenTest, ARefreshKeepsTheFirstVisibleRow) {
    for (int n = 200; n < 260; ++n)
        Objekt("X" + std::to_string(n), n, "Haus " + std::to_string(n));
    ASSERT_TRUE(db().Commit());
    ObjektAnzeigen& f = Liste();
    auto& l = f.Hauptliste();
    ASSERT_EQ(l.RowCount(), 63);
    // The toolkit places rows it has not measured yet by estimate, so the list is scrolled until it
    // stays put, and positions are compared within a row.
    auto oben = [&l](int row) {
        return gui::Application::DoEventsUntil([&] { return std::abs(l.ScrollPosition() - row) <= 1; },
                                               std::chrono::milliseconds(2000));
    };
    gui::Simulate::Settle();
    for (int i = 0; i < 3 && !oben(30); ++i)
        l.SetScrollPosition(30);
    const int vorher = l.ScrollPosition();
    ASSERT_GT(vorher, 20);
    l.SetSelected(31, true);
    f.Aktualisiere();
    EXPECT_TRUE(oben(vorher)) << "a rebuild keeps the place, found " << l.ScrollPosition();
    EXPECT_EQ(l.SelCount(), 0) << "the selection is gone after every refresh";
}

TEST_P(ObjektAnzeigenTest, ButtonsByRoleSelectionAndEditor) {
    ObjektAnzeigen& f = Liste();
    auto& l = f.Hauptliste();
    EXPECT_EQ(Knoepfe(f), (std::vector<bool>{true, false, false, false}));
    l.SetSelected(1, true);
    EXPECT_EQ(Knoepfe(f), (std::vector<bool>{true, true, true, true}));
    l.SetSelected(2, true);
    EXPECT_EQ(Knoepfe(f), (std::vector<bool>{true, false, false, true}));

    // Insert with two rows selected deselects the current row only; the list is frozen meanwhile.
    l.SetListIndex(1);
    l.SetSelected(2, true);
    f.Einfuege();
    ASSERT_TRUE(ObjektBearbeiten::Offen());
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("ObjektEinfuegen"));
    EXPECT_FALSE(l.Selected(1));
    EXPECT_TRUE(l.Selected(2));
    f.DimButtons();
    EXPECT_EQ(Knoepfe(f), (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(f.Hauptliste_CellClick(0, 0));
    for (char c : {gui::Keys::Right, gui::Keys::Up, gui::Keys::Down})
        EXPECT_TRUE(f.Hauptliste_KeyDown({std::string(1, c)}));
    EXPECT_FALSE(f.Hauptliste_KeyDown({std::string(1, gui::Keys::Left)}));
    // Type-ahead still scrolls to the first number that begins with the key.
    EXPECT_TRUE(f.Hauptliste_KeyDown({"1"}));
    EXPECT_FALSE(f.Hauptliste_KeyDown({"5"})) << "no number begins with it";
    // The commands do nothing while the editor is open: what it holds is never dropped.
    ObjektBearbeiten& e = ObjektBearbeiten::Instance();
    e.Nummer().SetText("555");
    l.SetListIndex(0);
    f.Aendere();
    f.Hauptliste_DoubleClick();
    EXPECT_EQ(e.Nummer().Text(), "555");
    EXPECT_FALSE(e.Aendern);
    e.Close();
    GlobaleDaten::VorEin->SetOffen("ObjektAendern");
    f.DimButtons();
    EXPECT_TRUE(f.Einfuegen().Enabled()) << "a stored flag of another workstation counts for nothing";
    EXPECT_FALSE(f.Hauptliste_CellClick(0, 0));

    // A double click opens the change.
    l.SetListIndex(ZeileVon(f, "012"));
    f.Hauptliste_DoubleClick();
    ASSERT_TRUE(ObjektBearbeiten::Offen());
    EXPECT_EQ(ObjektBearbeiten::Instance().TextFeld().Text(), "Altbau");
    EXPECT_TRUE(ObjektBearbeiten::Instance().Aendern);
    ObjektBearbeiten::Instance().Close();

    GlobaleDaten::VorEin->SetBerechtigung(2);
    f.DimButtons();
    EXPECT_EQ(Knoepfe(f), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(f.Hauptliste_CellClick(0, 0)) << "a reader never selects a row";
    f.Hauptliste_DoubleClick();
    EXPECT_FALSE(ObjektBearbeiten::Offen()) << "a reader's double click opens nothing";
}

TEST_P(ObjektAnzeigenTest, PlaceWidthsAndOpenFlagAreKept) {
    ObjektAnzeigen& f = Liste();
    f.SetBounds({100, 80, 700, 420});
    f.Hauptliste().SetColumnWidths("90,300");
    f.Close();
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("ObjektAnzeigen"));
    std::int64_t l = 0, t = 0, w = 0, h = 0;
    ASSERT_TRUE(GlobaleDaten::VorEin->GetFensterInfo("ObjektAnzeigen", l, t, w, h));
    EXPECT_EQ(w, 700);
    std::string breiten;
    EXPECT_TRUE(GlobaleDaten::VorEin->GetFensterWert("ObjektAnzeigen", 1, breiten));
    EXPECT_FALSE(breiten.empty());
    ObjektAnzeigen& wieder = Liste();
    EXPECT_EQ(wieder.Width(), 700);
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("ObjektAnzeigen"));
    EXPECT_TRUE(wieder.Befehle().FindeInfo().empty());
    // A stored size below the minimum is enlarged to it.
    wieder.Close();
    GlobaleDaten::VorEin->SetFensterInfo("ObjektAnzeigen", 10, 10, 300, 100);
    ObjektAnzeigen& klein = Liste();
    EXPECT_GE(klein.Width(), 550);
    EXPECT_GE(klein.Height(), 128);
}

TEST_P(ObjektAnzeigenTest, DeletionChecksUseThenDeletesWithValuesAndDocuments) {
    Add("Einheiten", {{"ID", "E1"}, {"Nummer", 1}, {"ObjektNummer", 7}});
    Add("KonstantenWerte", {{"ID", "KW"}, {"ObjektID", "O5"}});
    Add("KostenWerte", {{"ID", "CW"}, {"ObjektID", "O5"}});
    Dokument("D5", "O5");
    ASSERT_TRUE(db().Commit());
    ObjektAnzeigen& f = Liste();
    auto& l = f.Hauptliste();
    // Three selected, only the first in list order has a unit: it is named, nothing goes, nothing asked.
    for (int r = 0; r < 3; ++r)
        l.SetSelected(r, true);
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
        f.Loesche();
        EXPECT_EQ(q.Pending(), 1u) << "no question after the usage message";
    }
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].rfind("The object 007 is in use.", 0), 0u) << meldungen[0];
    EXPECT_NE(meldungen[0].find("You must delete all units of this object, before."), std::string::npos);
    EXPECT_EQ(Anzahl("Objekte"), 3);

    // A service booking on a property is a use as well, with the same message.
    Add("Buchungen", {{"ID", "B1"}, {"LeistObjektID", "O1"}});
    ASSERT_TRUE(db().Commit());
    l.SetSelected(ZeileVon(f, "007"), false);
    meldungen.clear();
    Loesche(f, true);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("The object 012 is in use."), std::string::npos);

    // Cancelled: nothing changes.
    for (int r = 0; r < l.RowCount(); ++r)
        l.SetSelected(r, false);
    l.SetSelected(ZeileVon(f, "100"), true);
    meldungen.clear();
    Loesche(f, false);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(Anzahl("Objekte"), 3);
    EXPECT_EQ(aktualisierungen, 0);

    Loesche(f, true);
    EXPECT_EQ(Anzahl("Objekte"), 2);
    EXPECT_EQ(Anzahl("KonstantenWerte"), 0);
    EXPECT_EQ(Anzahl("KostenWerte"), 0);
    EXPECT_EQ(Anzahl("Dokumente"), 0);
    EXPECT_FALSE(db().InTransaction());
    EXPECT_EQ(aktualisierungen, 1);
    EXPECT_EQ(l.RowCount(), 2);
    EXPECT_EQ(ZeileVon(f, "100"), -1);
    UseClient(testsupport::kClientB);
    EXPECT_EQ(Anzahl("Objekte"), 3);
}

TEST_P(ObjektAnzeigenTest, ADuplicateNumberOpensAndDeletesOnlyTheRowShown) {
    // Two rows of one number, left by an older release: the one deleted is the one selected.
    Objekt("O8", 12, "Altbau Kopie");
    Add("Einheiten", {{"ID", "E1"}, {"Nummer", 1}, {"ObjektNummer", 100}});
    ASSERT_TRUE(db().Commit());
    ObjektAnzeigen& f = Liste();
    auto& l = f.Hauptliste();
    int kopie = -1;
    for (int r = 0; r < l.RowCount(); ++r)
        if (f.ZeilenID(r) == "O8")
            kopie = r;
    ASSERT_GE(kopie, 0);
    // Change and copy open the row shown, too.
    l.SetListIndex(kopie);
    f.Aendere();
    ASSERT_TRUE(ObjektBearbeiten::Offen());
    EXPECT_EQ(ObjektBearbeiten::Instance().ObjektID, "O8");
    EXPECT_EQ(ObjektBearbeiten::Instance().TextFeld().Text(), "Altbau Kopie");
    ObjektBearbeiten::Instance().Close();
    f.DimButtons();
    l.SetListIndex(kopie);
    f.Kopiere();
    ASSERT_TRUE(ObjektBearbeiten::Offen());
    EXPECT_EQ(ObjektBearbeiten::Instance().TextFeld().Text(), "Altbau Kopie");
    ObjektBearbeiten::Instance().Close();
    f.DimButtons();
    l.SetSelected(kopie, true);
    Loesche(f, true);
    EXPECT_EQ(Anzahl("Objekte", "Nummer = ?", {12}), 1);
    EXPECT_EQ(Wert("Objekte", "O1", "Textfeld").AsText(), "Altbau");
}

TEST_P(ObjektAnzeigenTest, CopyOpensTheEditorWithTheCopiedValues) {
    Dokument("D1", "O7");
    Add("KonstantenWerte", {{"ID", "K1"}, {"ObjektID", "O7"}, {"KonstantenID", "KA"}, {"Wert", "1"}});
    Add("KonstantenWerte", {{"ID", "K2"}, {"ObjektID", "O7"}, {"KonstantenID", "KB"}, {"Wert", "2"}});
    Add("TextInhalte", {{"ID", "T1"}, {"ObjektID", "O7"}, {"TextID", "TD"}, {"Wert", "Hallo"}});
    Add("KostenWerte", {{"ID", "C1"}, {"ObjektID", "O7"}});
    ASSERT_TRUE(db().Commit());
    ObjektAnzeigen& f = Liste();
    f.Hauptliste().SetListIndex(ZeileVon(f, "007"));
    f.Kopiere();
    ASSERT_TRUE(ObjektBearbeiten::Offen());
    ObjektBearbeiten& e = ObjektBearbeiten::Instance();
    const std::string neu = e.ObjektID;
    EXPECT_NE(neu, "O7");
    EXPECT_FALSE(e.Aendern);
    EXPECT_EQ(e.Nummer().Text(), "");
    EXPECT_EQ(e.TextFeld().Text(), "Haus am See");
    EXPECT_FALSE(e.OK().Enabled()) << "the copy needs a number of its own";
    EXPECT_EQ(f.Hauptliste().SelCount(), 0);
    EXPECT_FALSE(db().InTransaction()) << "the copies are committed";
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {neu}), 1);
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ?", {neu}), 2);
    EXPECT_EQ(Anzahl("TextInhalte", "ObjektID = ?", {neu}), 1);
    EXPECT_EQ(Anzahl("KostenWerte", "ObjektID = ?", {neu}), 0);
    // Closed without saving: the copies go, the source keeps its rows.
    e.Abbrechen().Push();
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {neu}), 0);
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ?", {neu}), 0);
    EXPECT_EQ(Anzahl("TextInhalte", "ObjektID = ?", {neu}), 0);
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ?", {"O7"}), 2);

    // Saved: the new property carries its copies.
    f.DimButtons();
    f.Hauptliste().SetListIndex(ZeileVon(f, "007"));
    f.Kopiere();
    ObjektBearbeiten& c = ObjektBearbeiten::Instance();
    const std::string zweite = c.ObjektID;
    c.Nummer().SetText("008");
    ASSERT_TRUE(c.OK().Enabled());
    c.OK().Push();
    EXPECT_EQ(Wert("Objekte", zweite, "Nummer").AsInt64(), 8);
    EXPECT_EQ(Wert("Objekte", zweite, "Textfeld").AsText(), "Haus am See");
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ?", {zweite}), 2);
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {zweite}), 1);
    EXPECT_EQ(ZeileVon(f, "008"), 1) << "the list is rebuilt";
    c.Close();
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ?", {zweite}), 2) << "closing after the save removes nothing";
}

TEST_P(ObjektAnzeigenTest, ANumberWithoutARowOpensNothing) {
    ObjektAnzeigen& f = Liste();
    const int row = ZeileVon(f, "012");
    ASSERT_TRUE(db().Execute("DELETE FROM Objekte WHERE ID = ?", {"O1"}));
    ASSERT_TRUE(db().Commit());
    for (int weg = 0; weg < 2; ++weg) {
        SCOPED_TRACE(weg);
        meldungen.clear();
        f.Aktualisiere();
        f.Hauptliste().SetListIndex(row < f.Hauptliste().RowCount() ? row : 0);
        // The row is shown as it was when the list was built.
        f.Hauptliste().SetCell(f.Hauptliste().ListIndex(), 0, "012");
        f.Hauptliste().SetCell(f.Hauptliste().ListIndex(), 2, "O1");
        if (weg == 0)
            f.Aendere();
        else
            f.Kopiere();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_NE(meldungen[0].find("The object 012 no longer exists"), std::string::npos);
        EXPECT_FALSE(ObjektBearbeiten::Offen());
        EXPECT_TRUE(f.Einfuegen().Enabled());
        EXPECT_EQ(f.Hauptliste().RowCount(), 2) << "the list shows what is there now";
    }
    EXPECT_EQ(Anzahl("Dokumente"), 0);
    EXPECT_EQ(Anzahl("KonstantenWerte"), 0) << "no copy left behind";
}

TEST_P(ObjektAnzeigenTest, ContextMenuOffersWhatTheButtonsAllow) {
    ObjektAnzeigen& f = Liste();
    KontextMenue menue;
    f.Hauptliste_MouseDown(0, 0, true);
    EXPECT_EQ(menue.aktionen, std::vector<std::string>{"Insert..."});
    f.Hauptliste().SetSelected(ZeileVon(f, "012"), true);
    f.Hauptliste_MouseDown(0, 0, true);
    EXPECT_EQ(menue.aktionen, (std::vector<std::string>{"Insert...", "Change...", "Delete...", "Copy..."}));
    f.Hauptliste().SetSelected(ZeileVon(f, "100"), true);
    f.Hauptliste_MouseDown(0, 0, true);
    EXPECT_EQ(menue.aktionen, (std::vector<std::string>{"Insert...", "Delete..."}));
    f.Hauptliste().SetSelected(ZeileVon(f, "100"), false);
    f.Hauptliste().SetListIndex(ZeileVon(f, "012"));
    menue.wahl = "Change...";
    EXPECT_FALSE(f.Hauptliste_MouseDown(0, 0, true));
    ASSERT_TRUE(ObjektBearbeiten::Offen());
    EXPECT_EQ(ObjektBearbeiten::Instance().TextFeld().Text(), "Altbau");
    EXPECT_EQ(f.Hauptliste().SelCount(), 0) << "the row is deselected after Change";
    ObjektBearbeiten::Instance().Close();
    GlobaleDaten::VorEin->SetBerechtigung(2);
    f.DimButtons();
    menue.wahl.clear();
    f.Hauptliste_MouseDown(0, 0, true);
    EXPECT_TRUE(menue.aktionen.empty());
}

TEST_P(ObjektAnzeigenTest, MenuItemsAndTheWindowsOwnImports) {
    std::vector<std::string> log;
    ListCommands::Routinen r;
    r.druckeListe = [&](gui::ListBox&, const std::string& titel, bool) { log.push_back("print " + titel); };
    r.importiere = [&](ListCommands::Import art, const std::string& tabelle, const std::string& header) {
        log.push_back("import " + std::to_string(static_cast<int>(art)) + " " + tabelle + " " + header);
    };
    r.exportiere = [&](ListCommands::Export, gui::ListBox&, const std::string& titel, bool alle, bool ohneFrage) {
        log.push_back("export " + titel + (alle ? " all" : "") + (ohneFrage ? " silent" : ""));
    };
    r.finde = [&](gui::ListBox&) { return std::string("p"); };
    ListCommands::Installiere(r);
    ObjektAnzeigen& f = Liste();
    f.RunMenuHandler("AblageDrucken");
    EXPECT_TRUE(f.RunMenuHandler("ImportierenDatei")) << "only this window's dialog opens";
    EXPECT_TRUE(f.RunMenuHandler("ImportierenClipboard"));
    f.RunMenuHandler("ExportierenDatei");
    EXPECT_EQ(log, (std::vector<std::string>{"print Objects", "import 0 Objekte 1Number;1Text",
                                             "import 3 Objekte 1Number;1Text", "export Objects all"}));
    // The spreadsheet export and import stay as the menu bar's rules leave them, disabled: their routines
    // are empty.
    f.SetMenuBar(HauptMenue::Instance());
    for (const char* name : {"ExportierenExcel", "ImportierenExcel"})
        HauptMenue::Instance()->FindItem(name)->SetEnabled(false);
    f.Event_EnableMenuItems();
    auto an = [&](const char* name) { return HauptMenue::Instance()->FindItem(name)->Enabled(); };
    EXPECT_TRUE(an("ExportierenDatei"));
    EXPECT_FALSE(an("ExportierenExcel"));
    EXPECT_FALSE(an("ImportierenExcel"));
    EXPECT_FALSE(an("BearbeitenErneutfinden"));
    EXPECT_FALSE(an("EditLoeschen"));
    f.RunMenuHandler("BearbeitenFinden");
    f.Hauptliste().SetSelected(0, true);
    f.Event_EnableMenuItems();
    EXPECT_TRUE(an("BearbeitenErneutfinden"));
    EXPECT_TRUE(an("EditLoeschen"));
}

TEST_P(ObjektAnzeigenTest, TheMenuCommandOpensTheListAndTheRefreshRebuildsIt) {
    App app;
    EXPECT_TRUE(FensterTabelle::IstRegistriert("ObjektAnzeigen"));
    EXPECT_TRUE(FensterTabelle::IstRegistriert("ObjektBearbeiten"));
    app.Befehl("StammdatenObjekte");
    ASSERT_TRUE(ObjektAnzeigen::Exists());
    ObjektAnzeigen& f = ObjektAnzeigen::Instance();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Hauptliste().RowCount(), 3);

    Objekt("O9", 9, "Neu");
    ASSERT_TRUE(db().Commit());
    app.Befehl("StammdatenObjekte");
    EXPECT_EQ(f.Hauptliste().RowCount(), 3) << "an open list is only raised";
    app.Aktualisieren(true, false);
    EXPECT_EQ(f.Hauptliste().RowCount(), 4);

    // The editor's save refreshes through the application; quit closes the open editor and keeps the
    // flags for the next start.
    f.Einfuege();
    ObjektBearbeiten& d = ObjektBearbeiten::Instance();
    d.Nummer().SetText("300");
    d.OK().Push();
    EXPECT_EQ(f.Hauptliste().RowCount(), 5);
    GlobaleDaten::FensterStatusSpeichern = false;
    app.FensterSchliessen();
    EXPECT_FALSE(ObjektBearbeiten::Offen());
    EXPECT_FALSE(f.IsOpen());
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("ObjektAnzeigen"));
    GlobaleDaten::FensterStatusSpeichern = true;
}

INSTANTIATE_BACKENDS(ObjektAnzeigenTest);

} // namespace
