// The allocation-key list under the virtual display on both backends: columns by header digit, choice
// and bookkeeping mode, the identifier in the cell after the last shown column, numeric sorting of the
// decimals, the scroll position kept, the buttons and the lock while the editor is open, keys, context
// menu, double-click, the deletion and the menu commands.

#include <gtest/gtest.h>

#include <cstdlib>

#include "VerteilSchlBasis.h"
#include "app/menu/HauptMenue.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"
#include "support/ModalQueue.h"
#include "ui/ListCommands.h"
#include "ui/dialogs/LoeschMeldung.h"

namespace {

namespace gui = platform::gui;
using testsupport::ModalQueue;

class VerteilSchlListe : public testsupport::VerteilSchlBasis {};

TEST_P(VerteilSchlListe, ColumnsCellsIdentifiersAndSorting) {
    VerteilSchlAnzeigen& l = Liste();
    auto& h = l.Hauptliste();
    EXPECT_EQ(l.Title(), "Distribution keys");
    ASSERT_EQ(h.ColumnCount(), 14);
    ASSERT_EQ(h.RowCount(), 4);
    // Chapter, then text, then identifier.
    EXPECT_EQ(l.ZeilenID(0), "V3");
    EXPECT_EQ(l.ZeilenID(1), "V1");
    EXPECT_EQ(l.ZeilenID(2), "V2");
    EXPECT_EQ(l.ZeilenID(3), "V4");
    EXPECT_EQ(h.Cell(0, 14), "V3") << "the identifier sits in the cell after the last shown column";
    const int v2 = ZeileVon(l, "V2");
    EXPECT_EQ(h.Cell(v2, 0), "Heizung");
    EXPECT_EQ(h.Cell(v2, 4), "2") << "decimals outside 0 to 4 show as 2";
    EXPECT_EQ(h.CellAlignment(v2, 4), gui::Alignment::Right);
    EXPECT_EQ(h.Cell(v2, 9), "") << "account 10000";
    EXPECT_EQ(h.Cell(v2, 11), "4100");
    EXPECT_EQ(h.Cell(v2, 12), "012");
    EXPECT_EQ(h.Cell(ZeileVon(l, "V3"), 9), "0800");
    EXPECT_EQ(h.Cell(ZeileVon(l, "V1"), 13), "Bescheid");

    // The decimals sort as numbers (0, 2, 3, then the 7 that shows as 2 keeps its place among equals).
    h.SetSortedColumn(4);
    h.Sort();
    EXPECT_EQ(h.Cell(0, 0), "Allgemein");
    EXPECT_EQ(h.Cell(3, 4), "3");

    // Position (Total) hidden: the decimals move to position 3 with their sort kind.
    GlobaleDaten::VorEin->SetSpaltenAktiv(VerteilSchlAnzeigen::kFensterName, "10");
    l.Aktualisiere();
    ASSERT_EQ(h.ColumnCount(), 13);
    EXPECT_EQ(h.Heading(3), "Decimal digits");
    EXPECT_EQ(l.SortierArt[3], 4);
    EXPECT_EQ(h.Cell(0, 13), l.ZeilenID(0));
    // Without bookkeeping mode the four booking targets are neither shown nor filled.
    GlobaleDaten::VorEin->SetSpaltenAktiv(VerteilSchlAnzeigen::kFensterName, "");
    GlobaleDaten::VorEin->SetBuchhaltung(false);
    l.Aktualisiere();
    ASSERT_EQ(h.ColumnCount(), 10);
    EXPECT_EQ(h.Heading(8), "Tax (Net)");
    EXPECT_EQ(h.Heading(9), "Comment");
    EXPECT_EQ(h.Cell(ZeileVon(l, "V1"), 9), "Bescheid");
    EXPECT_EQ(h.Cell(0, 10), "V3");
    EXPECT_EQ(h.SelCount(), 0);
}

TEST_P(VerteilSchlListe, ScrollPositionSurvivesARebuild) {
    for (int i = 0; i < 60; ++i)
        Zeile("X" + std::to_string(i), "C", "Zeile " + std::to_string(100 + i), 2, 10000, 1000000000, "", 10000,
              1000000000, "");
    ASSERT_TRUE(db().Commit());
    VerteilSchlAnzeigen& l = Liste();
    auto& h = l.Hauptliste();
    ASSERT_EQ(h.RowCount(), 64);
    // The toolkit places rows it has not measured yet by estimate, so the list is scrolled until it
    // stays put, and positions are compared within a row.
    auto oben = [&h](int row) {
        return gui::Application::DoEventsUntil([&] { return std::abs(h.ScrollPosition() - row) <= 1; },
                                               std::chrono::milliseconds(2000));
    };
    gui::Simulate::Settle();
    for (int i = 0; i < 3 && !oben(40); ++i)
        h.SetScrollPosition(40);
    const int vorher = h.ScrollPosition();
    ASSERT_GT(vorher, 30);
    l.Aktualisiere();
    EXPECT_TRUE(oben(vorher)) << "a rebuild keeps the place, found " << h.ScrollPosition();
    // Typing a letter scrolls to the first row that begins with it and selects nothing.
    h.SetListIndex(2);
    EXPECT_TRUE(l.Hauptliste_KeyDown(gui::KeyEvent{"Z"}));
    EXPECT_TRUE(oben(4));
    EXPECT_EQ(h.ListIndex(), 2) << "the selection stays";
    EXPECT_FALSE(l.Hauptliste_KeyDown(gui::KeyEvent{"q"}));
}

TEST_P(VerteilSchlListe, ButtonsAndTheLockWhileTheEditorIsOpen) {
    VerteilSchlAnzeigen& l = Liste();
    auto& h = l.Hauptliste();
    EXPECT_TRUE(l.Einfuegen().Enabled());
    EXPECT_FALSE(l.Aendern().Enabled());
    EXPECT_FALSE(l.Loeschen().Enabled());
    h.SetSelected(0, true);
    EXPECT_TRUE(l.Aendern().Enabled());
    EXPECT_TRUE(l.Kopieren().Enabled());
    h.SetSelected(1, true);
    EXPECT_FALSE(l.Aendern().Enabled());
    EXPECT_TRUE(l.Loeschen().Enabled());
    EXPECT_FALSE(l.Hauptliste_CellClick(0, 0)) << "free: the list takes the click";

    h.SetListIndex(ZeileVon(l, "V2"));
    l.Aendere();
    ASSERT_TRUE(VerteilSchlBearbeiten::Offen());
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen(VerteilSchlBearbeiten::kAendern));
    EXPECT_EQ(h.SelCount(), 0) << "the row is deselected";
    EXPECT_FALSE(l.Einfuegen().Enabled());
    EXPECT_TRUE(l.Hauptliste_CellClick(0, 0)) << "locked: clicks select nothing";
    gui::KeyEvent pfeil;
    pfeil.key = std::string(1, gui::Keys::Down);
    EXPECT_TRUE(l.Hauptliste_KeyDown(pfeil));
    pfeil.key = std::string(1, gui::Keys::Left);
    EXPECT_FALSE(l.Hauptliste_KeyDown(pfeil)) << "arrow left is not swallowed";
    h.SetSelected(0, true);
    EXPECT_FALSE(l.Aendern().Enabled());
    EXPECT_TRUE(l.Loeschen().Enabled());
    // The context menu offers at most Delete.
    WaehleImMenue("");
    l.Hauptliste_MouseDown(5, 5, true);
    EXPECT_EQ(std::count(angeboten.begin(), angeboten.end(), "Insert..."), 0);
    EXPECT_EQ(std::count(angeboten.begin(), angeboten.end(), "Delete..."), 1);

    // Closing the editor and coming back to the list frees it; the context menu's Insert opens the editor.
    VerteilSchlBearbeiten::Instance().Close();
    l.Event_Activate();
    EXPECT_TRUE(l.Einfuegen().Enabled());
    WaehleImMenue("Insert");
    l.Hauptliste_MouseDown(5, 5, true);
    ASSERT_TRUE(VerteilSchlBearbeiten::Offen());
    EXPECT_FALSE(VerteilSchlBearbeiten::Instance().Aendern);
    platform::gui::MenuItem::SetPopUpResponder({});

    // A stored open flag of a crashed run or another workstation locks nothing; the window decides.
    VerteilSchlBearbeiten::Instance().Close();
    EXPECT_FALSE(VerteilSchlBearbeiten::Offen());
    GlobaleDaten::VorEin->SetOffen(VerteilSchlBearbeiten::kEinfuegen);
    l.Event_Activate();
    EXPECT_TRUE(l.Einfuegen().Enabled());

    // A reader: nothing changes data, clicks and arrows do nothing.
    GlobaleDaten::VorEin->SetBerechtigung(2);
    l.DimButtons();
    EXPECT_FALSE(l.Einfuegen().Enabled());
    EXPECT_FALSE(l.Loeschen().Enabled());
    EXPECT_TRUE(l.Hauptliste_CellClick(0, 0));
    l.Hauptliste_DoubleClick();
    EXPECT_FALSE(VerteilSchlBearbeiten::Offen());
}

TEST_P(VerteilSchlListe, TheEditorOpensOnTheRowsOwnLine) {
    VerteilSchlAnzeigen& l = Liste();
    auto& h = l.Hauptliste();
    // Two lines of the same text: the identifier decides.
    h.SetListIndex(ZeileVon(l, "V4"));
    l.Aendere();
    VerteilSchlBearbeiten& e = VerteilSchlBearbeiten::Instance();
    EXPECT_EQ(e.VerteilSchlID, "V4");
    EXPECT_EQ(e.Bemerkung().Text(), "Zweite");
    EXPECT_TRUE(e.Aendern);
    e.Close();

    l.Event_Activate();
    h.SetListIndex(ZeileVon(l, "V1"));
    l.Kopiere();
    // A closed editor is gone; the copy has a new one.
    VerteilSchlBearbeiten& k = VerteilSchlBearbeiten::Instance();
    EXPECT_FALSE(k.Aendern);
    EXPECT_NE(k.VerteilSchlID, "V1");
    EXPECT_EQ(k.TextFeld().Text(), "Grundsteuer");
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen(VerteilSchlBearbeiten::kEinfuegen));
    VerteilSchlBearbeiten::Instance().Close();

    // A double-click opens only what Change would: not without a current row.
    l.Event_Activate();
    h.SetListIndex(-1);
    l.Hauptliste_DoubleClick();
    EXPECT_FALSE(VerteilSchlBearbeiten::Offen());
    h.SetListIndex(ZeileVon(l, "V2"));
    l.Hauptliste_DoubleClick();
    ASSERT_TRUE(VerteilSchlBearbeiten::Offen());
    EXPECT_EQ(VerteilSchlBearbeiten::Instance().VerteilSchlID, "V2");
    // While it is open a second double-click changes nothing (Change is disabled).
    h.SetListIndex(ZeileVon(l, "V3"));
    l.Hauptliste_DoubleClick();
    EXPECT_EQ(VerteilSchlBearbeiten::Instance().VerteilSchlID, "V2");
}

TEST_P(VerteilSchlListe, ALineDeletedMeanwhileOpensNothing) {
    VerteilSchlAnzeigen& l = Liste();
    auto& h = l.Hauptliste();
    for (auto befehl : {&VerteilSchlAnzeigen::Aendere, &VerteilSchlAnzeigen::Kopiere}) {
        meldungen.clear();
        ASSERT_TRUE(db().Execute("DELETE FROM VerteilSchluessel WHERE ID = ? OR ID = ?", {"V1", "OV1"}));
        Zeile("V1", "A", "Grundsteuer", 2, 4000, 5, "U19", 10000, 1000000000, "");
        ASSERT_TRUE(db().Commit());
        l.Aktualisiere();
        const int row = ZeileVon(l, "V1");
        ASSERT_GE(row, 0);
        ASSERT_TRUE(db().Execute("DELETE FROM VerteilSchluessel WHERE Mandant = ? AND ID = ?", {"Muster", "V1"}));
        ASSERT_TRUE(db().Commit());
        h.SetListIndex(row);
        (l.*befehl)();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_NE(meldungen[0].find("deleted at another workstation"), std::string::npos);
        EXPECT_FALSE(VerteilSchlBearbeiten::Offen());
        EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen(VerteilSchlBearbeiten::kAendern));
        EXPECT_EQ(ZeileVon(l, "V1"), -1) << "the list shows what is there now";
        EXPECT_TRUE(l.Einfuegen().Enabled());
    }
    EXPECT_EQ(Anzahl("VerteilSchluessel"), 3);
}

TEST_P(VerteilSchlListe, DeleteAsksThenDeletesTheSelectedLinesInOneAction) {
    VerteilSchlAnzeigen& l = Liste();
    auto& h = l.Hauptliste();
    h.SetSelected(ZeileVon(l, "V2"), true);
    h.SetSelected(ZeileVon(l, "V3"), true);
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.Abbrechen().Push(); });
        l.Loesche();
    }
    EXPECT_EQ(Anzahl("VerteilSchluessel"), 4) << "declined";
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
        l.Loesche();
        EXPECT_EQ(q.Pending(), 0u);
    }
    EXPECT_EQ(Anzahl("VerteilSchluessel"), 2);
    EXPECT_EQ(Anzahl("VerteilSchluessel", "ID IN ('V1', 'V4')"), 2);
    EXPECT_EQ(CountRows("VerteilSchluessel", testsupport::kClientB), 4);
    EXPECT_FALSE(Wert("Abrechnungen", "A1", "BerechnungAktuell").AsBool()) << "statements built from the lines";
    EXPECT_FALSE(Wert("Wirtschaftsplan", "W1", "BerechnungAktuell").AsBool());
    EXPECT_EQ(aktualisierungen, 1);
    EXPECT_EQ(h.RowCount(), 2);
    EXPECT_EQ(h.SelCount(), 0);
    EXPECT_FALSE(l.Loeschen().Enabled());

    // A deletion that fails deletes nothing and says so.
    ASSERT_TRUE(db().Execute("ALTER TABLE Wirtschaftsplan RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    h.SetSelected(0, true);
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
        l.Loesche();
    }
    EXPECT_EQ(Anzahl("VerteilSchluessel"), 2);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("nothing was deleted"), std::string::npos);
}

TEST_P(VerteilSchlListe, MenuCommands) {
    std::vector<std::string> log;
    ListCommands::Routinen r;
    r.druckeListe = [&](gui::ListBox& liste, const std::string& titel, bool zeitraum) {
        log.push_back("print " + titel + (zeitraum ? " with period " : " ") + std::to_string(liste.RowCount()));
    };
    r.importiere = [&](ListCommands::Import, const std::string& art, const std::string& header) {
        log.push_back("import " + art + " " + header);
    };
    r.spalten = [&](const std::string&, const std::string& name) { log.push_back("columns " + name); };
    ListCommands::Installiere(r);
    VerteilSchlAnzeigen& l = Liste();
    l.SetMenuBar(HauptMenue::Instance());
    auto& b = l.Befehle();
    b._AblageDrucken_Action();
    EXPECT_TRUE(b._ImportierenDatei_Action());
    b._SpaltenX_Action();
    EXPECT_EQ(log, (std::vector<std::string>{"print Distribution keys 4",
                                             std::string("import VerteilSchluessel ") + VerteilSchlRegeln::kHauptliste,
                                             "columns VerteilSchlAnzeigen"}));
    auto item = [&](const char* name) { return HauptMenue::Instance()->FindItem(name)->Enabled(); };
    l.Event_EnableMenuItems();
    EXPECT_FALSE(item("EditLoeschen"));
    EXPECT_FALSE(item("BearbeitenErneutfinden"));
    l.Hauptliste().SetSelected(0, true);
    l.Event_EnableMenuItems();
    EXPECT_TRUE(item("EditLoeschen"));
    EXPECT_TRUE(item("ImportierenDatei"));
    // Delete from the Edit menu asks as the button does.
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.Abbrechen().Push(); });
        b._EditLoeschen_Action();
        EXPECT_EQ(q.Pending(), 0u);
    }
    GlobaleDaten::VorEin->SetBerechtigung(2);
    l.DimButtons();
    l.Event_EnableMenuItems();
    EXPECT_FALSE(item("ImportierenDatei")) << "a reader never imports";
    EXPECT_FALSE(item("EditLoeschen"));
}

TEST_P(VerteilSchlListe, ARefreshAskedForDuringABuildRunsOnceAfterIt) {
    VerteilSchlAnzeigen& l = Liste();
    auto& h = l.Hauptliste();
    h.SetSelected(0, true);
    int laeufe = 0;
    // The selection changes when the rows go; a handler that asks for a refresh then must not rebuild
    // the list under the build.
    h.OnChange = [&] {
        if (laeufe++ > 0)
            return;
        Zeile("V5", "C", "Aufzug", 2, 10000, 1000000000, "", 4000, 12, "");
        ASSERT_TRUE(db().Commit());
        l.Aktualisiere();
        EXPECT_EQ(h.RowCount(), 0) << "nothing is built inside the build";
    };
    l.Aktualisiere();
    EXPECT_EQ(h.RowCount(), 5) << "the refresh asked for ran after the build";
    EXPECT_EQ(h.Cell(4, 0), "Aufzug");
}

TEST_P(VerteilSchlListe, ReturnAndEscapeClose) {
    for (const char* taste : {"Return", "Escape"}) {
        VerteilSchlAnzeigen& l = Liste();
        l.Activate();
        gui::Simulate::Settle();
        gui::Simulate::PressKey(l, taste);
        EXPECT_TRUE(gui::Application::DoEventsUntil([&] { return !l.IsOpen(); }, std::chrono::seconds(3))) << taste;
        EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen(VerteilSchlAnzeigen::kFensterName));
    }
}

INSTANTIATE_BACKENDS(VerteilSchlListe);

} // namespace
