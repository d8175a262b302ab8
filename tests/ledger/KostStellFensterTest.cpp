// The cost-centre list and its dialog under the virtual display on both backends: rows with the hidden
// identifier cell, numbers with the client's digits, the buttons by role, selection and open dialog,
// the frozen list, place and widths kept, the deletion with its usage check, a number without a row;
// the dialog's three modes, the number check for every digit count, the OK rule, its form, its keys and
// what it stores.

#include <gtest/gtest.h>

#include "FensterBasis.h"
#include "app/menu/HauptMenue.h"
#include "core/Resourcen.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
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

class KostStellFenster : public testsupport::FensterBasis {
protected:
    void SetUp() override {
        FensterBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        KostStelle("C1", 7, "Garten");
        KostStelle("C2", 42, "Dach");
        KostStelle("C3", 120, "Keller");
        ASSERT_TRUE(db().Commit());
    }
    KostStellAnzeigen& Offen() {
        KostStellAnzeigen& f = KostStellAnzeigen::Instance();
        f.Show();
        f.Aktualisiere();
        return f;
    }
    int ZeileVon(KostStellAnzeigen& f, const std::string& nummer) {
        for (int r = 0; r < f.Hauptliste().RowCount(); ++r)
            if (f.Hauptliste().Cell(r, 0) == nummer)
                return r;
        return -1;
    }
    KostStellBearbeiten& Einfuegen() {
        KostStellBearbeiten& d = KostStellBearbeiten::Instance();
        d.Hide();
        d.SetzeEinfuegen();
        d.Show();
        return d;
    }
    static bool Rot(gui::TextField& f) { return f.Italic() && f.TextColor() && f.TextColor()->red == 200; }
    bool WarteAufFokus(gui::Window& w, gui::Control& c) {
        return gui::Application::DoEventsUntil([&] { return w.FocusedControl() == &c; }, std::chrono::seconds(3));
    }
};

TEST_P(KostStellFenster, RowsWithTheClientsDigitsAndTheHiddenIdentifier) {
    KostStellAnzeigen& k = Offen();
    auto& l = k.Hauptliste();
    ASSERT_EQ(l.ColumnCount(), 2);
    EXPECT_EQ(l.Heading(0), "Cost center");
    EXPECT_EQ(l.Heading(1), "Text");
    ASSERT_EQ(l.RowCount(), 3);
    EXPECT_EQ(l.RowCells(0), (std::vector<std::string>{"007", "Garten", "C1"}));
    EXPECT_EQ(l.RowCells(2), (std::vector<std::string>{"120", "Keller", "C3"}));
    EXPECT_EQ(l.CellAlignment(0, 0), gui::Alignment::Left);
    EXPECT_EQ(l.SortedColumn(), 0);
    EXPECT_EQ(k.Title(), "Cost center");
    EXPECT_EQ(k.Width(), 643);
    EXPECT_EQ(k.MinWidth(), 550);
    EXPECT_FALSE(k.InArbeit().Visible());
    // Another digit count shows the numbers anew; the drag carries the shown number.
    GlobaleDaten::VorEin->SetKostStellAnzahl(4);
    k.Aktualisiere();
    EXPECT_EQ(l.Cell(0, 0), "0007");
    EXPECT_EQ(*l.OnDragRow(1), "0042");
    // The other client's rows carry their own identifiers; an empty client gives an empty list.
    UseClient(testsupport::kClientB);
    k.Aktualisiere();
    EXPECT_EQ(l.Cell(0, KostStellAnzeigen::kIDZelle), "OC1");
    UseClient(testsupport::kClientEmpty);
    k.Aktualisiere();
    EXPECT_EQ(l.RowCount(), 0);
    EXPECT_TRUE(k.Einfuegen().Enabled());
    EXPECT_FALSE(k.Aendern().Enabled());
    EXPECT_FALSE(k.Loeschen().Enabled());
}

TEST_P(KostStellFenster, ButtonsByRoleSelectionAndDialog) {
    KostStellAnzeigen& k = Offen();
    auto zustand = [&] {
        return std::vector<bool>{k.Einfuegen().Enabled(), k.Aendern().Enabled(), k.Kopieren().Enabled(),
                                 k.Loeschen().Enabled()};
    };
    EXPECT_EQ(zustand(), (std::vector<bool>{true, false, false, false}));
    k.Hauptliste().SetSelected(1, true);
    EXPECT_EQ(zustand(), (std::vector<bool>{true, true, true, true}));
    k.Hauptliste().SetSelected(2, true);
    EXPECT_EQ(zustand(), (std::vector<bool>{true, false, false, true}));

    // The dialog open freezes the list but for Delete, which follows the selection.
    k.Einfuege();
    ASSERT_TRUE(KostStellBearbeiten::Offen());
    k.DimButtons();
    EXPECT_EQ(zustand(), (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(k.Hauptliste_CellClick(0, 0));
    for (char c : {gui::Keys::Right, gui::Keys::Up, gui::Keys::Down})
        EXPECT_TRUE(k.Hauptliste_KeyDown({std::string(1, c)}));
    EXPECT_FALSE(k.Hauptliste_KeyDown({std::string(1, gui::Keys::Left)}));
    EXPECT_TRUE(k.Hauptliste_KeyDown({"1"})) << "type-ahead still scrolls";
    // A flag left by another workstation counts for nothing.
    KostStellBearbeiten::Instance().Close();
    GlobaleDaten::VorEin->SetOffen("KostStellAendern");
    k.DimButtons();
    EXPECT_TRUE(k.Einfuegen().Enabled());
    EXPECT_FALSE(k.Hauptliste_CellClick(0, 0));

    GlobaleDaten::VorEin->SetBerechtigung(2);
    k.DimButtons();
    EXPECT_EQ(zustand(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(k.Hauptliste_CellClick(0, 0));
    k.Hauptliste().SetListIndex(0);
    k.Hauptliste_DoubleClick();
    EXPECT_FALSE(KostStellBearbeiten::Offen()) << "a reader's double click opens nothing";
}

TEST_P(KostStellFenster, PlaceAndColumnWidthsAreKept) {
    KostStellAnzeigen& k = Offen();
    k.SetBounds({120, 90, 700, 400});
    k.Hauptliste().SetColumnWidths("150,300");
    gui::Application::DoEventsUntil([&] { return k.Hauptliste().ColumnWidthActual(0) == 150; },
                                    std::chrono::seconds(2));
    k.Close();
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("KostStellListe"));
    std::int64_t l = 0, t = 0, w = 0, h = 0;
    ASSERT_TRUE(GlobaleDaten::VorEin->GetFensterInfo("KostStellListe", l, t, w, h));
    EXPECT_EQ(w, 700);
    EXPECT_EQ(h, 400);
    std::string breiten;
    ASSERT_TRUE(GlobaleDaten::VorEin->GetFensterWert("KostStellListe", 1, breiten));
    EXPECT_EQ(breiten.substr(0, 4), "150,");
    KostStellAnzeigen& wieder = Offen();
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("KostStellListe"));
    EXPECT_EQ(wieder.Width(), 700);
    EXPECT_EQ(wieder.Hauptliste().ColumnWidths().substr(0, 4), "150,");
}

TEST_P(KostStellFenster, DeletionChecksUseThenAsksThenDeletesByIdentifier) {
    Add("Buchungen", {{"ID", "B1"}, {"SollKstSt", 42}});
    Add("VerteilSchluessel", {{"ID", "V1"}, {"BruttoKostStell", 7}});
    ASSERT_TRUE(db().Commit());
    GlobaleDaten::VorEin->SetKostStellAnzahl(4);
    KostStellAnzeigen& k = Offen();
    auto& l = k.Hauptliste();
    // The free one above, the used one below: the used one is named, nothing deleted, nothing asked.
    l.SetSelected(ZeileVon(k, "0007"), true);
    l.SetSelected(ZeileVon(k, "0042"), true);
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
        k.Loesche();
        EXPECT_EQ(q.Pending(), 1u) << "no confirmation";
    }
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("The cost center 0042 is already used."), std::string::npos);
    EXPECT_EQ(Anzahl("Kostenstellen"), 3);
    EXPECT_EQ(aktualisierungen, 0);

    l.SetSelected(ZeileVon(k, "0042"), false);
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.Abbrechen().Push(); });
        k.Loesche();
    }
    EXPECT_EQ(Anzahl("Kostenstellen"), 3);
    EXPECT_EQ(aktualisierungen, 0);

    // Named only by an allocation key's gross side: it goes, in one transaction with the other.
    l.SetSelected(ZeileVon(k, "0120"), true);
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
        k.Loesche();
    }
    EXPECT_EQ(Anzahl("Kostenstellen"), 1);
    EXPECT_EQ(aktualisierungen, 1);
    EXPECT_EQ(l.RowCount(), 1);
    EXPECT_EQ(l.SelCount(), 0);
    EXPECT_EQ(Anzahl("VerteilSchluessel", "BruttoKostStell = ?", {7}), 1);
    UseClient(testsupport::kClientB);
    EXPECT_EQ(Anzahl("Kostenstellen"), 3);
}

TEST_P(KostStellFenster, AFailedUsageQuestionRefusesTheDeletion) {
    KostStellAnzeigen& k = Offen();
    ASSERT_TRUE(db().Execute("ALTER TABLE SollStellungen RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    k.Hauptliste().SetSelected(0, true);
    ModalQueue q;
    q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
    k.Loesche();
    EXPECT_EQ(q.Pending(), 1u);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("could not be checked whether the cost center 007 is used"), std::string::npos);
    EXPECT_EQ(Anzahl("Kostenstellen"), 3);
    ASSERT_TRUE(db().Execute("ALTER TABLE Weg RENAME TO SollStellungen"));
    ASSERT_TRUE(db().Commit());
}

TEST_P(KostStellFenster, ANumberWithoutARowOpensNothing) {
    KostStellAnzeigen& k = Offen();
    const int row = ZeileVon(k, "042");
    ASSERT_TRUE(db().Execute("DELETE FROM Kostenstellen WHERE ID = ?", {Id("C2")}));
    ASSERT_TRUE(db().Commit());
    for (bool kopieren : {false, true}) {
        meldungen.clear();
        k.Hauptliste().SetListIndex(row);
        kopieren ? k.Kopiere() : k.Aendere();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_NE(meldungen[0].find("The cost center 042 no longer exists"), std::string::npos);
        EXPECT_FALSE(KostStellBearbeiten::Offen());
        EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("KostStellAendern"));
        EXPECT_TRUE(k.Einfuegen().Enabled()) << "the buttons come back";
    }
}

TEST_P(KostStellFenster, DoubleClickAsksBeforeReplacingUnsavedInput) {
    KostStellAnzeigen& k = Offen();
    k.Hauptliste().SetListIndex(ZeileVon(k, "007"));
    k.Hauptliste_DoubleClick();
    ASSERT_TRUE(KostStellBearbeiten::Offen());
    KostStellBearbeiten& d = KostStellBearbeiten::Instance();
    EXPECT_EQ(d.TextFeld().Text(), "Garten");
    EXPECT_EQ(k.Hauptliste().SelCount(), 1) << "the double-clicked row stays selected";
    EXPECT_TRUE(meldungen.empty()) << "nothing typed: no question";
    d.TextFeld().SetText("Garten und Hof");
    // Declined: the dialog keeps the input.
    platform::gui::MessageDialog::SetResponder([this](const platform::gui::MessageDialog& m) {
        meldungen.push_back(m.message);
        return platform::gui::MessageDialog::Result::Cancel;
    });
    k.Hauptliste().SetListIndex(ZeileVon(k, "042"));
    k.Hauptliste_DoubleClick();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("open the cost center 042"), std::string::npos);
    EXPECT_EQ(d.TextFeld().Text(), "Garten und Hof");
    // Confirmed: the other cost centre replaces it.
    platform::gui::MessageDialog::SetResponder(
        [](const platform::gui::MessageDialog&) { return platform::gui::MessageDialog::Result::Action; });
    k.Hauptliste_DoubleClick();
    EXPECT_EQ(d.TextFeld().Text(), "Dach");
    EXPECT_EQ(Wert("Kostenstellen", Id("C1"), "Textfeld").AsText(), "Garten");
}

TEST_P(KostStellFenster, ListCommandsWithoutAColumnChoice) {
    std::vector<std::string> log;
    ListCommands::Routinen r;
    r.druckeListe = [&](gui::ListBox&, const std::string& titel, bool) { log.push_back("print " + titel); };
    r.importiere = [&](ListCommands::Import q, const std::string& art, const std::string& header) {
        log.push_back("import " + std::to_string(static_cast<int>(q)) + " " + art + " " + header);
    };
    ListCommands::Installiere(r);
    KostStellAnzeigen& k = Offen();
    EXPECT_FALSE(k.HasMenuHandler("SpaltenWinLin"));
    EXPECT_FALSE(k.HasMenuHandler("SpaltenX"));
    EXPECT_TRUE(k.HasMenuHandler("ExportierenHTML"));
    k.RunMenuHandler("AblageDrucken");
    EXPECT_TRUE(k.RunMenuHandler("ImportierenDatei"));
    EXPECT_EQ(log, (std::vector<std::string>{"print Cost center", "import 0 KostStell 1Cost center;1Text"}));
    // The spreadsheet export and import stay as the menu bar's rules leave them, disabled: their routines
    // are empty.
    k.SetMenuBar(HauptMenue::Instance());
    for (const char* name : {"ExportierenExcel", "ImportierenExcel"})
        HauptMenue::Instance()->FindItem(name)->SetEnabled(false);
    k.Befehle().EnableMenuItems();
    auto an = [&](const char* name) { return HauptMenue::Instance()->FindItem(name)->Enabled(); };
    EXPECT_TRUE(an("ExportierenDatei"));
    EXPECT_FALSE(an("ExportierenExcel"));
    EXPECT_FALSE(an("ImportierenExcel"));
}

// --- The dialog -----------------------------------------------------------------------------------------

TEST_P(KostStellFenster, TheFormAndItsThreeModes) {
    KostStellBearbeiten& d = Einfuegen();
    EXPECT_EQ(d.Title(), "Insert cost center");
    EXPECT_EQ(d.Width(), 376);
    EXPECT_EQ(d.Height(), 130);
    EXPECT_FALSE(d.Resizable());
    // OK and Cancel swapped: Cancel ends at the right edge 356.
    EXPECT_EQ(d.OK().Bounds(), (gui::Rect{166, 90, 80, 20}));
    EXPECT_EQ(d.Abbrechen().Bounds(), (gui::Rect{266, 90, 90, 20}));
    EXPECT_EQ(d.KostStell().Bounds(), (gui::Rect{105, 19, 3 * 8 + 14, 22}));
    EXPECT_EQ(d.TextFeld().Bounds(), (gui::Rect{57, 48, 299, 22}));
    EXPECT_EQ(d.TextFeld().MaximumLength(), 250);
    EXPECT_EQ(d.OK().Caption(), "Insert");
    EXPECT_FALSE(d.OK().Enabled());
    EXPECT_TRUE(Rot(d.KostStell()));
    EXPECT_EQ(d.KostStell().CueText(), "?");
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("KostStellEinfuegen"));

    // Insert: stays open and empty for the next one.
    d.KostStell().SetText("008");
    d.TextFeld().SetText("Hof");
    ASSERT_TRUE(d.OK().Enabled());
    d.OK().Push();
    EXPECT_EQ(Anzahl("Kostenstellen", "Kostenstelle = ? AND Textfeld = ?", {8, "Hof"}), 1);
    EXPECT_FALSE(db().InTransaction()) << "committed";
    EXPECT_TRUE(KostStellBearbeiten::Offen());
    EXPECT_EQ(d.KostStell().Text(), "");
    EXPECT_EQ(d.TextFeld().Text(), "");
    EXPECT_FALSE(d.OK().Enabled());
    EXPECT_EQ(aktualisierungen, 1);
    d.Close();

    // Copy: the text taken, the number empty; the save adds a second row.
    KostStellBearbeiten& c = KostStellBearbeiten::Instance();
    c.Hide();
    ASSERT_TRUE(c.SetzeKopieren(42));
    c.Show();
    EXPECT_EQ(c.Title(), "Insert cost center");
    EXPECT_EQ(c.KostStell().Text(), "");
    EXPECT_EQ(c.TextFeld().Text(), "Dach");
    EXPECT_FALSE(c.OK().Enabled());
    c.KostStell().SetText("043");
    c.OK().Push();
    EXPECT_EQ(Anzahl("Kostenstellen", "Textfeld = ?", {"Dach"}), 2);
    c.Close();

    // Change: the number shown and locked, its label red; the save writes the text and closes.
    KostStellBearbeiten& a = KostStellBearbeiten::Instance();
    a.Hide();
    ASSERT_TRUE(a.SetzeAendern(7));
    a.Show();
    EXPECT_EQ(a.Title(), "Change cost center");
    EXPECT_EQ(a.OK().Caption(), "Change");
    EXPECT_EQ(a.KostStell().Text(), "007");
    EXPECT_TRUE(a.KostStell().ReadOnly());
    ASSERT_TRUE(a.KostStellText().TextColor());
    EXPECT_EQ(a.KostStellText().TextColor()->red, 200);
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("KostStellAendern"));
    a.TextFeld().SetText("");
    EXPECT_TRUE(a.OK().Enabled()) << "an empty description is accepted";
    a.OK().Push();
    EXPECT_EQ(Wert("Kostenstellen", Id("C1"), "Textfeld").AsText(), "");
    EXPECT_EQ(Wert("Kostenstellen", Id("C1"), "Kostenstelle").AsInt64(), 7);
    EXPECT_FALSE(KostStellBearbeiten::Offen()) << "a change closes the dialog";
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("KostStellAendern"));
    EXPECT_EQ(Anzahl("Kostenstellen"), 5);
    UseClient(testsupport::kClientB);
    EXPECT_EQ(Anzahl("Kostenstellen"), 3);
}

TEST_P(KostStellFenster, NumberCheckForEveryDigitCount) {
    for (std::int64_t n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        GlobaleDaten::VorEin->SetKostStellAnzahl(n);
        KostStellBearbeiten& d = Einfuegen();
        EXPECT_EQ(d.KostStell().Width(), n * 8 + 14);
        EXPECT_EQ(d.KostStell().MaximumLength(), n);
        const std::string frei = std::string(static_cast<std::size_t>(n - 1), '0') + "5";
        const std::string vorhanden = std::string(static_cast<std::size_t>(n - 1), '0') + "7";
        const struct {
            std::string text;
            bool ok;
        } faelle[] = {
            {frei, true}, {vorhanden, false}, {frei.substr(1), false}, {"-" + frei.substr(1), false}, {"", false},
        };
        for (const auto& f : faelle) {
            d.KostStell().SetText(f.text);
            EXPECT_EQ(d.KostStellOK, f.ok) << f.text;
            EXPECT_EQ(d.OK().Enabled(), f.ok) << f.text;
            EXPECT_EQ(Rot(d.KostStell()), !f.ok) << f.text;
        }
        d.KostStell().SetText(frei + "1");
        EXPECT_EQ(d.KostStell().Text(), frei) << "the field holds the digit count, no more";
        d.Close();
    }
    // Another client's number is free for this one.
    GlobaleDaten::VorEin->SetKostStellAnzahl(3);
    UseClient(testsupport::kClientEmpty);
    KostStellBearbeiten& d = Einfuegen();
    d.KostStell().SetText("007");
    EXPECT_TRUE(d.KostStellOK);
}

TEST_P(KostStellFenster, OnlyDigitsCanBeTyped) {
    KostStellBearbeiten& d = Einfuegen();
    d.Activate();
    d.KostStell().SetFocus();
    ASSERT_TRUE(WarteAufFokus(d, d.KostStell()));
    gui::Simulate::TypeText(d, "0a-9x85");
    EXPECT_EQ(d.KostStell().Text(), "098") << "letters and signs refused, three positions";
    EXPECT_TRUE(d.KostStellOK);
}

TEST_P(KostStellFenster, KeysMoveOnAndReturnInTheTextPressesOk) {
    KostStellBearbeiten& d = Einfuegen();
    d.Activate();
    d.KostStell().SetFocus();
    ASSERT_TRUE(WarteAufFokus(d, d.KostStell()));
    gui::Simulate::PressKey(d, "Return");
    ASSERT_TRUE(WarteAufFokus(d, d.TextFeld())) << "Return moves on";
    ASSERT_TRUE(gui::Application::DoEventsUntil([&] { return d.DefaultButton() == &d.OK(); }, std::chrono::seconds(3)));
    gui::Simulate::PressKey(d, "Return");
    gui::Simulate::Settle();
    EXPECT_EQ(Anzahl("Kostenstellen"), 3) << "OK disabled: nothing saved";
    gui::Simulate::PressKey(d, "Shift+Return");
    ASSERT_TRUE(WarteAufFokus(d, d.KostStell())) << "Shift+Return moves back";
    d.KostStell().SetText("009");
    d.TextFeld().SetFocus();
    ASSERT_TRUE(WarteAufFokus(d, d.TextFeld()));
    ASSERT_TRUE(gui::Application::DoEventsUntil([&] { return d.DefaultButton() == &d.OK(); }, std::chrono::seconds(3)));
    gui::Simulate::PressKey(d, "Return");
    gui::Simulate::Settle();
    EXPECT_EQ(Anzahl("Kostenstellen"), 4);
    ASSERT_TRUE(WarteAufFokus(d, d.KostStell())) << "ready for the next cost centre";
    gui::Simulate::PressKey(d, "Escape");
    gui::Simulate::Settle();
    EXPECT_FALSE(KostStellBearbeiten::Offen()) << "Escape cancels";

    // In change mode the number hands the focus on to the description.
    KostStellBearbeiten& a = KostStellBearbeiten::Instance();
    a.Hide();
    ASSERT_TRUE(a.SetzeAendern(42));
    a.Show();
    a.Activate();
    ASSERT_TRUE(WarteAufFokus(a, a.TextFeld()));
    a.KostStell().SetFocus();
    EXPECT_TRUE(WarteAufFokus(a, a.TextFeld()));
}

TEST_P(KostStellFenster, ASaveRefusedInsideItsTransactionKeepsTheForm) {
    KostStellBearbeiten& d = Einfuegen();
    d.KostStell().SetText("005");
    d.TextFeld().SetText("Hof");
    ASSERT_TRUE(d.OK().Enabled());
    // Another workstation takes the number meanwhile.
    KostStelle("CX", 5, "fremd");
    ASSERT_TRUE(db().Commit());
    d.OK().Push();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("The cost center 005 has been created at another workstation"), std::string::npos);
    EXPECT_EQ(d.KostStell().Text(), "005");
    EXPECT_EQ(d.TextFeld().Text(), "Hof");
    EXPECT_FALSE(d.OK().Enabled()) << "checked again";
    EXPECT_EQ(Anzahl("Kostenstellen"), 4);

    // The recalculation marks failing take the row back with them; the form stays.
    meldungen.clear();
    d.KostStell().SetText("006");
    ASSERT_TRUE(db().Execute("ALTER TABLE Abrechnungen RENAME TO Weg"));
    ASSERT_TRUE(db().Commit());
    d.OK().Push();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("could not be saved"), std::string::npos);
    EXPECT_EQ(d.KostStell().Text(), "006");
    EXPECT_EQ(Anzahl("Kostenstellen", "Kostenstelle = ?", {6}), 0);
    EXPECT_EQ(aktualisierungen, 0);
    ASSERT_TRUE(db().Execute("ALTER TABLE Weg RENAME TO Abrechnungen"));
    ASSERT_TRUE(db().Commit());

    // A cost centre deleted at another workstation while it is changed.
    d.Close();
    meldungen.clear();
    KostStellBearbeiten& a = KostStellBearbeiten::Instance();
    a.Hide();
    ASSERT_TRUE(a.SetzeAendern(120));
    a.Show();
    ASSERT_TRUE(db().Execute("DELETE FROM Kostenstellen WHERE ID = ?", {Id("C3")}));
    ASSERT_TRUE(db().Commit());
    a.TextFeld().SetText("neu");
    a.OK().Push();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("deleted at another workstation"), std::string::npos);
    EXPECT_TRUE(KostStellBearbeiten::Offen()) << "the form stays";
}

TEST_P(KostStellFenster, ChangingAnInsertDialogLetsGoOfTheInsertName) {
    KostStellAnzeigen& k = Offen();
    k.Einfuege();
    ASSERT_TRUE(GlobaleDaten::VorEin->IstOffen("KostStellEinfuegen"));
    k.Hauptliste().SetListIndex(ZeileVon(k, "120"));
    k.Hauptliste_DoubleClick();
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("KostStellEinfuegen"));
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("KostStellAendern"));
    KostStellBearbeiten::Instance().Abbrechen().Push();
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("KostStellAendern"));
    k.DimButtons();
    EXPECT_TRUE(k.Einfuegen().Enabled());
    EXPECT_EQ(Anzahl("Kostenstellen"), 3) << "Cancel writes nothing";
}

TEST_P(KostStellFenster, ContextMenuOffersWhatTheButtonsAllow) {
    KostStellAnzeigen& k = Offen();
    KontextMenue menue;
    k.Hauptliste_MouseDown(0, 0, true);
    EXPECT_EQ(menue.aktionen, std::vector<std::string>{"Insert..."});
    k.Hauptliste().SetSelected(ZeileVon(k, "042"), true);
    k.Hauptliste_MouseDown(0, 0, true);
    EXPECT_EQ(menue.aktionen, (std::vector<std::string>{"Insert...", "Change...", "Delete...", "Copy..."}));
    k.Hauptliste().SetSelected(ZeileVon(k, "007"), true);
    k.Hauptliste_MouseDown(0, 0, true);
    EXPECT_EQ(menue.aktionen, (std::vector<std::string>{"Insert...", "Delete..."}));
    k.Hauptliste().SetSelected(ZeileVon(k, "007"), false);
    menue.wahl = "Copy...";
    EXPECT_FALSE(k.Hauptliste_MouseDown(0, 0, true)) << "the press goes on to the list";
    ASSERT_TRUE(KostStellBearbeiten::Offen());
    EXPECT_EQ(KostStellBearbeiten::Instance().TextFeld().Text(), "Dach");
    EXPECT_EQ(KostStellBearbeiten::Instance().KostStell().Text(), "");
    GlobaleDaten::VorEin->SetBerechtigung(2);
    k.DimButtons();
    menue.wahl.clear();
    k.Hauptliste_MouseDown(0, 0, true);
    EXPECT_TRUE(menue.aktionen.empty()) << "a reader is offered no action";
}

INSTANTIATE_BACKENDS(KostStellFenster);

} // namespace
