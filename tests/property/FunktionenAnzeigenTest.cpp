// The formula-function list under the virtual display on both backends: its three columns with the
// identifier after them, the buttons by role, selection and open dialog, the frozen list, type-ahead,
// the context menu, double-click and drag, the usage check with its message, the deletion, and the
// seventeen menu commands.

#include <gtest/gtest.h>

#include "FunktionenBasis.h"
#include "app/menu/HauptMenue.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "support/ModalQueue.h"
#include "ui/dialogs/LoeschMeldung.h"

namespace {

namespace gui = platform::gui;
using testsupport::ModalQueue;

class FunktionenAnzeigenTest : public testsupport::FunktionenBasis {
protected:
    std::vector<bool> Knoepfe(FunktionenAnzeigen& f) {
        return {f.Einfuegen().Enabled(), f.Aendern().Enabled(), f.Kopieren().Enabled(), f.Loeschen().Enabled()};
    }
    static gui::KeyEvent Taste(char c) {
        gui::KeyEvent k;
        k.key = std::string(1, c);
        return k;
    }
};

// Chooses the context-menu entry with the text and records the entries shown.
struct KontextWahl {
    explicit KontextWahl(std::string text) {
        gui::MenuItem::SetPopUpResponder([this, text](const gui::MenuItem& root) -> std::shared_ptr<gui::MenuItem> {
            eintraege.clear();
            std::shared_ptr<gui::MenuItem> treffer;
            for (std::size_t i = 0; i < root.Count(); ++i) {
                eintraege.push_back(root.Child(i)->Text());
                if (root.Child(i)->Text() == text)
                    treffer = root.Child(i);
            }
            return treffer;
        });
    }
    ~KontextWahl() { gui::MenuItem::SetPopUpResponder(nullptr); }
    std::vector<std::string> Listeneintraege() const {
        std::vector<std::string> r;
        for (const auto& e : eintraege)
            if (e == "Insert..." || e == "Change..." || e == "Delete..." || e == "Copy..." || e == "Insert" ||
                e == "Change" || e == "Copy")
                r.push_back(e);
        return r;
    }
    std::vector<std::string> eintraege;
};

TEST_P(FunktionenAnzeigenTest, ThreeColumnsInNameOrderWithTheIdentifierAfterThem) {
    FunktionenAnzeigen& f = Liste();
    auto& l = f.Hauptliste();
    ASSERT_EQ(l.ColumnCount(), 3);
    EXPECT_EQ(l.Heading(0), "Name");
    EXPECT_EQ(l.Heading(1), "Formula");
    EXPECT_EQ(l.Heading(2), "Text");
    ASSERT_EQ(l.RowCount(), 3);
    EXPECT_EQ(l.RowCells(0), (std::vector<std::string>{"ANTEIL", "@WOHNFL@ / 100", "Anteil der Fläche", "10"}));
    EXPECT_EQ(l.Cell(1, 0), "BETRAG");
    EXPECT_EQ(l.Cell(2, 0), "DOPPEL");
    EXPECT_EQ(l.Cell(2, FunktionenAnzeigen::kIDSpalte), "11");
    EXPECT_EQ(l.CellAlignment(0, 1), gui::Alignment::Left);
    EXPECT_EQ(f.Title(), "Functions");
    EXPECT_FALSE(f.InArbeit().Visible());
    // Hiding a column is not offered: every title carries the digit 1.
    GlobaleDaten::VorEin->SetSpaltenAktiv("FunktionenAnzeigen", "000");
    f.Aktualisiere();
    EXPECT_EQ(l.ColumnCount(), 3);
    // Sorted by the formula column as text.
    l.SetSortedColumn(1);
    l.Sort();
    EXPECT_EQ(l.Cell(0, 0), "DOPPEL");
    // Another client sees its own rows only; a client without functions an empty list.
    UseClient(testsupport::kClientEmpty);
    f.Aktualisiere();
    EXPECT_EQ(l.RowCount(), 0);
    EXPECT_EQ(Knoepfe(f), (std::vector<bool>{true, false, false, false}));
}

TEST_P(FunktionenAnzeigenTest, ButtonsByRoleSelectionAndOpenDialog) {
    FunktionenAnzeigen& f = Liste();
    auto& l = f.Hauptliste();
    EXPECT_EQ(Knoepfe(f), (std::vector<bool>{true, false, false, false}));
    l.SetSelected(0, true);
    EXPECT_EQ(Knoepfe(f), (std::vector<bool>{true, true, true, true}));
    l.SetSelected(1, true);
    EXPECT_EQ(Knoepfe(f), (std::vector<bool>{true, false, false, true}));

    // Insert with two rows selected: only the first is deselected; the dialog open freezes the list
    // but for Delete, which follows the selection.
    f.Einfuege();
    ASSERT_TRUE(FunktionenBearbeiten::Offen());
    EXPECT_FALSE(l.Selected(0));
    EXPECT_TRUE(l.Selected(1));
    f.DimButtons();
    EXPECT_EQ(Knoepfe(f), (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(f.Hauptliste_CellClick(0, 0)) << "clicks are consumed";
    EXPECT_TRUE(f.Hauptliste_KeyDown(Taste(gui::Keys::Down)));
    EXPECT_TRUE(f.Hauptliste_KeyDown(Taste(gui::Keys::Right)));
    EXPECT_FALSE(f.Hauptliste_KeyDown(Taste(gui::Keys::Left))) << "the left arrow is never consumed";
    // Change and double-click do nothing while Change is disabled: the dialog stays in insert mode.
    l.SetSelected(1, false);
    l.SetSelected(0, true);
    f.DimButtons();
    f.Aendere();
    f.Hauptliste_DoubleClick();
    EXPECT_FALSE(FunktionenBearbeiten::Instance().Aendern);
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("FunktionenAendern"));

    // A stored flag says nothing: closed here, the dialog frees the list whatever the flags hold.
    FunktionenBearbeiten::Instance().Close();
    GlobaleDaten::VorEin->SetOffen("FunktionenEinfuegen");
    f.DimButtons();
    EXPECT_EQ(Knoepfe(f), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(f.Hauptliste_CellClick(0, 0));

    GlobaleDaten::VorEin->SetBerechtigung(2);
    f.DimButtons();
    EXPECT_EQ(Knoepfe(f), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(f.Hauptliste_CellClick(0, 0));
    f.Hauptliste_DoubleClick();
    EXPECT_FALSE(FunktionenBearbeiten::Offen()) << "a reader's double-click opens nothing";
}

TEST_P(FunktionenAnzeigenTest, TypeAheadScrollsWithoutSelecting) {
    FunktionenAnzeigen& f = Liste();
    GlobaleDaten::VorEin->SetBerechtigung(2);
    f.DimButtons();
    EXPECT_TRUE(f.Hauptliste_KeyDown(Taste('D')));
    EXPECT_EQ(f.Hauptliste().SelCount(), 0);
    EXPECT_FALSE(f.Hauptliste_KeyDown(Taste('Z'))) << "no function begins with it: the list handles the key";
}

TEST_P(FunktionenAnzeigenTest, ContextMenuDoubleClickAndDrag) {
    FunktionenAnzeigen& f = Liste();
    auto& l = f.Hauptliste();
    {
        KontextWahl wahl("");
        f.Hauptliste_MouseDown(5, 5, true);
        EXPECT_EQ(wahl.Listeneintraege(), std::vector<std::string>{"Insert..."});
        l.SetSelected(0, true);
        l.SetSelected(2, true);
        f.Hauptliste_MouseDown(5, 5, true);
        EXPECT_EQ(wahl.Listeneintraege(), (std::vector<std::string>{"Insert...", "Delete..."}));
        EXPECT_FALSE(f.Hauptliste_MouseDown(5, 5, false));
        EXPECT_FALSE(FunktionenBearbeiten::Offen());
    }
    l.SetSelected(0, false);
    {
        KontextWahl wahl("Copy...");
        f.Hauptliste_MouseDown(5, 5, true);
    }
    ASSERT_TRUE(FunktionenBearbeiten::Offen());
    EXPECT_EQ(FunktionenBearbeiten::Instance().Formel().Text(), "@ANTEIL@ * 2");
    EXPECT_FALSE(FunktionenBearbeiten::Instance().Aendern);
    FunktionenBearbeiten::Instance().Close();

    f.DimButtons();
    l.SetSelected(1, true);
    f.Hauptliste_DoubleClick();
    ASSERT_TRUE(FunktionenBearbeiten::Offen());
    EXPECT_TRUE(FunktionenBearbeiten::Instance().Aendern);
    EXPECT_EQ(FunktionenBearbeiten::Instance().Name().Text(), "BETRAG");
    FunktionenBearbeiten::Instance().Close();
    f.DimButtons();
    f.Hauptliste_DoubleClick();
    EXPECT_FALSE(FunktionenBearbeiten::Offen()) << "no row selected: nothing opens";

    ASSERT_TRUE(l.OnDragRow);
    EXPECT_EQ(l.OnDragRow(2), std::optional<std::string>("DOPPEL"));
}

TEST_P(FunktionenAnzeigenTest, ChangeOfAFunctionDeletedMeanwhileOpensNoDialog) {
    FunktionenAnzeigen& f = Liste();
    f.Hauptliste().SetSelected(0, true);
    ASSERT_TRUE(db().Execute("DELETE FROM Funktionen WHERE Mandant = ? AND ID = ?", {GlobaleDaten::Mandant, "10"}));
    ASSERT_TRUE(db().Commit());
    f.Aendere();
    EXPECT_FALSE(FunktionenBearbeiten::Offen());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("ANTEIL"), std::string::npos);
    EXPECT_EQ(f.Hauptliste().RowCount(), 2) << "the list shows what is there";
    EXPECT_EQ(Knoepfe(f), (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("FunktionenAendern"));
}

TEST_P(FunktionenAnzeigenTest, TheUsageCheckNamesOneFunctionAndDeletesNothing) {
    FunktionenAnzeigen& f = Liste();
    auto& l = f.Hauptliste();
    // ANTEIL is named by DOPPEL's formula, BETRAG by an allocation key in small letters.
    for (int r = 0; r < 3; ++r)
        l.SetSelected(r, true);
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
        f.Loesche();
        EXPECT_EQ(q.Pending(), 1u) << "no question after the message";
    }
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "The function BETRAG is in use.\r\rIt is not possible to delete this function, anymore.");
    EXPECT_EQ(Anzahl("Funktionen"), 3);

    // With the function that names it, ANTEIL may go; a declined question deletes nothing.
    meldungen.clear();
    l.SetSelected(ZeileVon(f, "BETRAG"), false);
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.Abbrechen().Push(); });
        f.Loesche();
    }
    EXPECT_EQ(Anzahl("Funktionen"), 3);
    EXPECT_EQ(aktualisierungen, 0);
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
        f.Loesche();
    }
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(Anzahl("Funktionen"), 1);
    EXPECT_EQ(aktualisierungen, 1);
    EXPECT_EQ(l.RowCount(), 1);
    EXPECT_EQ(l.SelCount(), 0);
    EXPECT_EQ(CountRows("Funktionen", testsupport::kClientB), 3) << "the other client keeps its own";
}

TEST_P(FunktionenAnzeigenTest, AFailedUsageCheckRefusesTheDeletion) {
    FunktionenAnzeigen& f = Liste();
    ASSERT_TRUE(db().Execute("ALTER TABLE VerteilSchluessel RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    f.Hauptliste().SetSelected(ZeileVon(f, "DOPPEL"), true);
    ModalQueue q;
    q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
    f.Loesche();
    EXPECT_EQ(q.Pending(), 1u);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("could not be checked"), std::string::npos);
    db().Rollback();
    EXPECT_EQ(Anzahl("Funktionen"), 3);
}

TEST_P(FunktionenAnzeigenTest, TheSeventeenMenuCommands) {
    std::vector<std::string> log;
    ListCommands::Routinen r;
    r.druckeListe = [&](gui::ListBox&, const std::string& titel, bool) { log.push_back("print " + titel); };
    r.exportiere = [&](ListCommands::Export art, gui::ListBox&, const std::string& titel, bool alle, bool ohneFrage) {
        log.push_back("export " + std::to_string(static_cast<int>(art)) + " " + titel + (alle ? " all" : "") +
                      (ohneFrage ? " silent" : ""));
    };
    r.spaltenWarnung = [&](const std::string&, const gui::ListBox&) { log.push_back("warning"); };
    r.importiere = [&](ListCommands::Import q, const std::string& art, const std::string& header) {
        log.push_back("import " + std::to_string(static_cast<int>(q)) + " " + art + " " + header);
    };
    r.finde = [&](gui::ListBox&) { return std::string("Name=ANTEIL"); };
    r.findeErneut = [&](gui::ListBox&, const std::string&) { return std::string(); };
    r.spalten = [&](const std::string& header, const std::string& name) {
        log.push_back("columns " + header + " " + name);
    };
    ListCommands::Installiere(r);
    FunktionenAnzeigen& f = Liste();
    f.SetMenuBar(HauptMenue::Instance());
    auto& b = f.Befehle();
    EXPECT_FALSE(b._AblageDrucken_Action());
    EXPECT_FALSE(b._ExportierenDatei_Action());
    EXPECT_FALSE(b._ExportierenPDF_Action());
    EXPECT_TRUE(b._ImportierenDatei_Action()) << "the imports are handled here";
    EXPECT_TRUE(b._ImportierenXMLDatei_Action());
    EXPECT_TRUE(b._ImportierenClipboard_Action());
    EXPECT_TRUE(b._ImportierenExcel_Action());
    EXPECT_FALSE(b._SpaltenX_Action());
    EXPECT_EQ(log, (std::vector<std::string>{
                       "print Functions",
                       "warning",
                       "export 0 Functions all",
                       "export 3 Functions all",
                       "import 0 Funktionen 1Name;1Formula;1Text",
                       "import 1 Funktionen 1Name;1Formula;1Text",
                       "import 3 Funktionen 1Name;1Formula;1Text",
                       "import 2 Funktionen 1Name;1Formula;1Text",
                       "columns 1Name;1Formula;1Text FunktionenAnzeigen",
                   }));
    auto item = [&](const char* name) { return HauptMenue::Instance()->FindItem(name)->Enabled(); };
    HauptMenue::Instance()->FindItem("ExportierenExcel")->SetEnabled(false);
    HauptMenue::Instance()->FindItem("ImportierenExcel")->SetEnabled(false);
    b.EnableMenuItems();
    EXPECT_FALSE(item("ExportierenExcel")) << "the spreadsheet items stay disabled";
    EXPECT_FALSE(item("ImportierenExcel"));
    EXPECT_TRUE(item("ImportierenDatei"));
    EXPECT_FALSE(item("BearbeitenErneutfinden"));
    EXPECT_FALSE(item("EditLoeschen"));
    b._BearbeitenFinden_Action();
    f.Hauptliste().SetSelected(0, true);
    b.EnableMenuItems();
    EXPECT_TRUE(item("BearbeitenErneutfinden"));
    EXPECT_TRUE(item("EditLoeschen"));
    b._BearbeitenErneutfinden_Action();
    b.EnableMenuItems();
    EXPECT_FALSE(item("BearbeitenErneutfinden")) << "a find again without a hit";
    GlobaleDaten::VorEin->SetBerechtigung(2);
    f.DimButtons();
    b.EnableMenuItems();
    EXPECT_FALSE(item("ImportierenDatei"));
    EXPECT_FALSE(item("EditLoeschen"));
    b._AblageSchliessen_Action();
    EXPECT_FALSE(f.IsOpen());
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("FunktionenAnzeigen"));
}

TEST_P(FunktionenAnzeigenTest, OpeningRestoresPlaceAndStartsWithAnEmptyFind) {
    FunktionenAnzeigen& f = Liste();
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("FunktionenAnzeigen"));
    EXPECT_EQ(f.Befehle().FindeInfo(), "");
    f.Befehle().SetFindeInfo("x");
    f.Close();
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("FunktionenAnzeigen"));
    f.Show();
    EXPECT_EQ(f.Befehle().FindeInfo(), "");
    // Closing while the program quits keeps the flag, so the list comes back at the next start.
    GlobaleDaten::FensterStatusSpeichern = false;
    f.Close();
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("FunktionenAnzeigen"));
    GlobaleDaten::FensterStatusSpeichern = true;
}

} // namespace

INSTANTIATE_BACKENDS(FunktionenAnzeigenTest);
