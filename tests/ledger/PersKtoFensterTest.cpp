// The personal-account list under the virtual display on both backends: both views with their default
// columns, the identifier in the hidden cell, sorting by kind, the buttons by role, selection and open
// editor, the frozen list, place, widths and shown columns kept, the deletion with its usage check, the
// copy for the editor's copy mode, a number without a row, and the list commands.

#include <gtest/gtest.h>

#include "FensterBasis.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "support/ModalQueue.h"
#include "ui/dialogs/CautionMeldung.h"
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

class PersKtoFenster : public testsupport::FensterBasis {
protected:
    void SetUp() override {
        FensterBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Bookkeeping mode: the client keeps a chart of accounts.
        Konto("K1", 1400, 1, 1, "Forderungen");
        // Identifiers in another order than the numbers.
        PersKonto("P9", 10001, "Anna", 2, 1400, 10);
        PersKonto("P1", 10002, "Bert", 1, 1400, 9);
        PersKonto("P5", 345, "Carla", 2, 1400, 100);
        ASSERT_TRUE(db().Commit());
    }
    PersKtoAnzeigen& Offen() {
        PersKtoAnzeigen& f = PersKtoAnzeigen::Instance();
        f.Show();
        f.Aktualisiere();
        // The desktop draws the window before the user can move or resize it.
        gui::Application::DoEvents();
        return f;
    }
    int ZeileVon(PersKtoAnzeigen& f, const std::string& nummer) {
        for (int r = 0; r < f.Hauptliste().RowCount(); ++r)
            if (f.Hauptliste().Cell(r, 0) == nummer)
                return r;
        return -1;
    }
    std::vector<std::string> Koepfe(PersKtoAnzeigen& f) {
        std::vector<std::string> k;
        for (int c = 0; c < f.Hauptliste().ColumnCount(); ++c)
            k.push_back(f.Hauptliste().Heading(c));
        return k;
    }
    void Dokument(const std::string& id, const std::string& mother) {
        Add("Dokumente", {{"ID", id}, {"MotherID", mother}, {"Art", 1}, {"Titel", "t" + id}, {"URL", "x.org"}});
    }
};

TEST_P(PersKtoFenster, AccountsViewWithItsDefaultColumns) {
    PersKtoAnzeigen& p = Offen();
    auto& l = p.Hauptliste();
    EXPECT_EQ(p.Title(), "Personal-Accounts");
    EXPECT_EQ(p.Width(), 765);
    EXPECT_EQ(Koepfe(p), (std::vector<std::string>{"Account", "Type", "Invoice", "Impersonal-account", "Text", "Titel",
                                                   "Name", "Additional", "Street", "ZIP", "City", "Country"}));
    ASSERT_EQ(l.RowCount(), 3);
    // Ordered by number, whatever the order of the identifiers.
    EXPECT_EQ(l.Cell(0, 0), "00345");
    EXPECT_EQ(l.Cell(1, 0), "10001");
    EXPECT_EQ(l.Cell(1, 1), "D");
    EXPECT_EQ(l.Cell(1, 3), "1400");
    EXPECT_EQ(l.Cell(1, 6), "Anna");
    EXPECT_EQ(l.Cell(1, l.ColumnCount()), "P9") << "the identifier in the cell past the last column";
    EXPECT_EQ(p.IDDerZeile(0), "P5");
    EXPECT_EQ(l.ColumnAlignment(0), gui::Alignment::Right);
    EXPECT_EQ(l.ColumnAlignment(1), gui::Alignment::Center);
    EXPECT_EQ(*l.OnDragRow(0), "00345");
    EXPECT_FALSE(p.InArbeit().Visible());
    EXPECT_EQ(l.SelCount(), 0);
}

TEST_P(PersKtoFenster, UsersViewWithoutAChartOfAccounts) {
    ASSERT_TRUE(db().Execute("DELETE FROM Konten"));
    ASSERT_TRUE(db().Commit());
    GlobaleDaten::VorEin->SetBuchhaltung(false);
    PersKtoAnzeigen& p = Offen();
    EXPECT_EQ(p.Title(), "Users (Tenant, Owners)");
    EXPECT_EQ(Koepfe(p), (std::vector<std::string>{"User", "Invoice", "Text", "Titel", "Name", "Additional", "Street",
                                                   "ZIP", "City", "Country"}));
    // Every column switched on: type, ledger account, banking and reminders still stay out; "Number"
    // shows, and the identifier is still found past the last column.
    GlobaleDaten::VorEin->SetSpaltenAktiv("PersKtoListe", std::string(28, '1'));
    p.Aktualisiere();
    auto& l = p.Hauptliste();
    ASSERT_EQ(l.ColumnCount(), 16);
    EXPECT_EQ(l.Heading(15), "Number");
    EXPECT_EQ(p.IDDerZeile(ZeileVon(p, "10002")), "P1");
    for (int c = 0; c < l.ColumnCount(); ++c)
        EXPECT_NE(l.Heading(c), "1. Reminder");
}

TEST_P(PersKtoFenster, ReminderColumnsSortByTheirNumber) {
    GlobaleDaten::VorEin->SetSpaltenAktiv("PersKtoListe", "1000001" + std::string(18, '0') + "100");
    PersKtoAnzeigen& p = Offen();
    auto& l = p.Hauptliste();
    ASSERT_EQ(l.ColumnCount(), 3);
    EXPECT_EQ(l.Heading(2), "1. Reminder");
    EXPECT_EQ(p.SortierArt[2], 4);
    EXPECT_EQ(p.SortierArt[1], 0);
    l.SetSortedColumn(2);
    l.Sort();
    EXPECT_EQ(l.Cell(0, 2), "9");
    EXPECT_EQ(l.Cell(1, 2), "10");
    EXPECT_EQ(l.Cell(2, 2), "100");
    EXPECT_EQ(l.Cell(0, l.ColumnCount()), "P1") << "the identifier moves with its row";
    l.SetSortedColumn(1);
    l.Sort();
    EXPECT_EQ(l.Cell(0, 1), "Anna");
}

TEST_P(PersKtoFenster, ButtonsByRoleSelectionAndEditor) {
    PersKtoAnzeigen& p = Offen();
    auto zustand = [&] {
        return std::vector<bool>{p.Einfuegen().Enabled(), p.Aendern().Enabled(), p.Kopieren().Enabled(),
                                 p.Loeschen().Enabled()};
    };
    EXPECT_EQ(zustand(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(p.Loeschen().HelpTag(), PersKtoAnzeigen::HlpLoeschen());
    p.Hauptliste().SetSelected(1, true);
    EXPECT_EQ(zustand(), (std::vector<bool>{true, true, true, true}));
    p.Hauptliste().SetSelected(2, true);
    EXPECT_EQ(zustand(), (std::vector<bool>{true, false, false, true}));

    // Insert with two rows selected deselects the first of them only.
    p.Einfuege();
    ASSERT_TRUE(PersKtoBearbeiten::Offen());
    EXPECT_FALSE(p.Hauptliste().Selected(1));
    EXPECT_TRUE(p.Hauptliste().Selected(2));
    p.DimButtons();
    EXPECT_EQ(zustand(), (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(p.Hauptliste_CellClick(0, 0));
    for (char c : {gui::Keys::Right, gui::Keys::Up, gui::Keys::Down})
        EXPECT_TRUE(p.Hauptliste_KeyDown({std::string(1, c)}));
    EXPECT_FALSE(p.Hauptliste_KeyDown({std::string(1, gui::Keys::Left)}));
    EXPECT_TRUE(p.Hauptliste_KeyDown({"1"})) << "typing still scrolls to a number";
    EXPECT_FALSE(p.Hauptliste_KeyDown({"7"}));
    PersKtoBearbeiten::Instance().Close();
    GlobaleDaten::VorEin->SetOffen("PersKtoEinfuegen");
    p.DimButtons();
    EXPECT_TRUE(p.Einfuegen().Enabled()) << "a stored flag of another workstation counts for nothing";

    // A double click opens the change and leaves the row selected.
    p.Hauptliste().SetListIndex(ZeileVon(p, "10002"));
    p.Hauptliste_DoubleClick();
    ASSERT_TRUE(PersKtoBearbeiten::Offen());
    EXPECT_EQ(PersKtoBearbeiten::Instance().Name->Text(), "Bert");
    EXPECT_EQ(p.Hauptliste().SelCount(), 1);
    PersKtoBearbeiten::Instance().Close();

    GlobaleDaten::VorEin->SetBerechtigung(2);
    p.DimButtons();
    EXPECT_EQ(zustand(), (std::vector<bool>{false, false, false, false}));
    p.Hauptliste_DoubleClick();
    EXPECT_FALSE(PersKtoBearbeiten::Offen()) << "a reader's double click opens nothing";
}

TEST_P(PersKtoFenster, PlaceWidthsAndShownColumnsAreKept) {
    GlobaleDaten::VorEin->SetSpaltenAktiv("PersKtoListe", "1010001");
    PersKtoAnzeigen& p = Offen();
    EXPECT_EQ(p.Hauptliste().ColumnCount(), 24) << "Type, ledger account, text and title hidden";
    p.SetBounds({100, 80, 800, 420});
    p.Close();
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen("PersKtoListe"));
    std::int64_t l = 0, t = 0, w = 0, h = 0;
    ASSERT_TRUE(GlobaleDaten::VorEin->GetFensterInfo("PersKtoListe", l, t, w, h));
    EXPECT_EQ(w, 800);
    std::string breiten;
    EXPECT_TRUE(GlobaleDaten::VorEin->GetFensterWert("PersKtoListe", 1, breiten));
    PersKtoAnzeigen& wieder = Offen();
    EXPECT_EQ(wieder.Width(), 800);
    EXPECT_EQ(wieder.Hauptliste().ColumnCount(), 24);
    EXPECT_TRUE(wieder.Befehle().FindeInfo().empty());
}

TEST_P(PersKtoFenster, DeletionChecksUseThenDeletesWithValuesAndDocuments) {
    Add("Nutzer", {{"ID", "N1"}, {"KontoID", "P1"}});
    Add("KonstantenWerte", {{"ID", "KW"}, {"ObjektID", "P9"}});
    Dokument("D9", "P9");
    ASSERT_TRUE(db().Commit());
    PersKtoAnzeigen& p = Offen();
    auto& l = p.Hauptliste();
    // Only the lower one has an occupancy period: it is named, nothing deleted, nothing asked.
    l.SetSelected(ZeileVon(p, "00345"), true);
    l.SetSelected(ZeileVon(p, "10002"), true);
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
        p.Loesche();
        EXPECT_EQ(q.Pending(), 1u);
    }
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("The Personal-Account 10002 is already used."), std::string::npos);
    EXPECT_EQ(Anzahl("Personenkonten"), 3);

    l.SetSelected(ZeileVon(p, "10002"), false);
    l.SetSelected(ZeileVon(p, "10001"), true);
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
        p.Loesche();
    }
    EXPECT_EQ(Anzahl("Personenkonten"), 1);
    EXPECT_EQ(Anzahl("KonstantenWerte"), 0);
    EXPECT_EQ(Anzahl("Dokumente"), 0);
    EXPECT_EQ(aktualisierungen, 1);
    EXPECT_EQ(l.RowCount(), 1);
    UseClient(testsupport::kClientB);
    EXPECT_EQ(Anzahl("Personenkonten"), 3);
}

TEST_P(PersKtoFenster, CopyOpensTheEditorWithTheCopiedValues) {
    Dokument("D1", "P9");
    Dokument("D2", "P9");
    Add("TextInhalte", {{"ID", "T1"}, {"ObjektID", "P9"}, {"TextID", "TD"}, {"Wert", "Hallo"}});
    ASSERT_TRUE(db().Commit());
    PersKtoAnzeigen& p = Offen();
    p.Hauptliste().SetListIndex(ZeileVon(p, "10001"));
    p.Kopiere();
    ASSERT_TRUE(PersKtoBearbeiten::Offen());
    PersKtoBearbeiten& e = PersKtoBearbeiten::Instance();
    const std::string neu = e.PersKtoID;
    EXPECT_NE(neu, "P9");
    EXPECT_EQ(e.Konto->Text(), "");
    EXPECT_EQ(e.Name->Text(), "Anna");
    EXPECT_EQ(p.Hauptliste().SelCount(), 0);
    EXPECT_FALSE(db().InTransaction()) << "the copies are committed";
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {neu}), 2);
    EXPECT_EQ(Anzahl("TextInhalte", "ObjektID = ?", {neu}), 1);
    // Closed without saving: the copies go, the source keeps its rows.
    e.Abbrechen->Push();
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {neu}), 0);
    EXPECT_EQ(Anzahl("TextInhalte", "ObjektID = ?", {neu}), 0);
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {"P9"}), 2);

    // Saved: the new account carries its two documents, the source keeps its own two.
    p.DimButtons();
    p.Hauptliste().SetListIndex(ZeileVon(p, "10001"));
    p.Kopiere();
    PersKtoBearbeiten& c = PersKtoBearbeiten::Instance();
    c.Konto->SetText("20001");
    ASSERT_TRUE(c.OK->Enabled());
    {
        // The copy's address is the source's: the similar-address warning asks, and Insert goes on.
        ModalQueue q;
        q.Then<CautionMeldung>([](CautionMeldung& m) { m.OK().Push(); });
        c.OK->Push();
        EXPECT_EQ(q.Pending(), 0u);
    }
    EXPECT_EQ(Anzahl("Personenkonten", "Konto = ?", {20001}), 1);
    EXPECT_EQ(Anzahl("Dokumente"), 4);
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {"P9"}), 2);
    c.Close();
    EXPECT_EQ(Anzahl("Dokumente"), 4) << "closing after the save removes nothing of the account";
}

TEST_P(PersKtoFenster, ANumberWithoutARowOpensNothing) {
    PersKtoAnzeigen& p = Offen();
    const int row = ZeileVon(p, "10002");
    ASSERT_TRUE(db().Execute("DELETE FROM Personenkonten WHERE ID = ?", {"P1"}));
    ASSERT_TRUE(db().Commit());
    for (int weg = 0; weg < 3; ++weg) {
        meldungen.clear();
        p.Hauptliste().SetListIndex(row);
        if (weg == 0)
            p.Aendere();
        else if (weg == 1)
            p.Kopiere();
        else
            p.Hauptliste_DoubleClick();
        ASSERT_EQ(meldungen.size(), 1u) << weg;
        EXPECT_NE(meldungen[0].find("The personal account 10002 no longer exists"), std::string::npos);
        EXPECT_FALSE(PersKtoBearbeiten::Offen());
        EXPECT_TRUE(p.Einfuegen().Enabled());
    }
    EXPECT_EQ(Anzahl("Dokumente"), 0) << "no copy left behind";
}

TEST_P(PersKtoFenster, DoubleClickAsksBeforeReplacingUnsavedInput) {
    PersKtoAnzeigen& p = Offen();
    p.Hauptliste().SetListIndex(ZeileVon(p, "10001"));
    p.Hauptliste_DoubleClick();
    PersKtoBearbeiten& e = PersKtoBearbeiten::Instance();
    ASSERT_EQ(e.Name->Text(), "Anna");
    EXPECT_FALSE(e.Ungespeichert());
    e.Name->SetText("Anna Berg");
    EXPECT_TRUE(e.Ungespeichert());
    platform::gui::MessageDialog::SetResponder([this](const platform::gui::MessageDialog& m) {
        meldungen.push_back(m.message);
        return platform::gui::MessageDialog::Result::Cancel;
    });
    p.Hauptliste().SetListIndex(ZeileVon(p, "10002"));
    p.Hauptliste_DoubleClick();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("open the personal account 10002"), std::string::npos);
    EXPECT_EQ(e.Name->Text(), "Anna Berg");
    platform::gui::MessageDialog::SetResponder(
        [](const platform::gui::MessageDialog&) { return platform::gui::MessageDialog::Result::Action; });
    p.Hauptliste_DoubleClick();
    EXPECT_EQ(e.Name->Text(), "Bert");
}

TEST_P(PersKtoFenster, ListCommandsFollowTheView) {
    std::vector<std::string> log;
    ListCommands::Routinen r;
    r.druckeListe = [&](gui::ListBox&, const std::string& titel, bool) { log.push_back("print " + titel); };
    r.importiere = [&](ListCommands::Import, const std::string& art, const std::string& header) {
        log.push_back("import " + art + " " + header.substr(0, 8));
    };
    r.spalten = [&](const std::string& header, const std::string& name) {
        log.push_back("columns " + name + " " + header.substr(0, 5));
    };
    ListCommands::Installiere(r);
    PersKtoAnzeigen& p = Offen();
    p.RunMenuHandler("AblageDrucken");
    EXPECT_TRUE(p.RunMenuHandler("ImportierenDatei"));
    p.RunMenuHandler("SpaltenWinLin");
    EXPECT_EQ(log, (std::vector<std::string>{"print Personal-Accounts", "import PersKto 1Account",
                                             "columns "
                                             "PersKtoListe 1Acco"}));
}

TEST_P(PersKtoFenster, ContextMenuOffersWhatTheButtonsAllow) {
    PersKtoAnzeigen& p = Offen();
    KontextMenue menue;
    p.Hauptliste_MouseDown(0, 0, true);
    EXPECT_EQ(menue.aktionen, std::vector<std::string>{"Insert..."});
    p.Hauptliste().SetSelected(ZeileVon(p, "10001"), true);
    p.Hauptliste_MouseDown(0, 0, true);
    EXPECT_EQ(menue.aktionen, (std::vector<std::string>{"Insert...", "Change...", "Delete...", "Copy..."}));
    p.Hauptliste().SetSelected(ZeileVon(p, "10002"), true);
    p.Hauptliste_MouseDown(0, 0, true);
    EXPECT_EQ(menue.aktionen, (std::vector<std::string>{"Insert...", "Delete..."}));
    p.Hauptliste().SetSelected(ZeileVon(p, "10002"), false);
    menue.wahl = "Change...";
    EXPECT_FALSE(p.Hauptliste_MouseDown(0, 0, true));
    ASSERT_TRUE(PersKtoBearbeiten::Offen());
    EXPECT_EQ(PersKtoBearbeiten::Instance().Name->Text(), "Anna");
    EXPECT_EQ(p.Hauptliste().SelCount(), 0) << "the row is deselected after Change";
    GlobaleDaten::VorEin->SetBerechtigung(2);
    p.DimButtons();
    menue.wahl.clear();
    p.Hauptliste_MouseDown(0, 0, true);
    EXPECT_TRUE(menue.aktionen.empty());
}

INSTANTIATE_BACKENDS(PersKtoFenster);

} // namespace
