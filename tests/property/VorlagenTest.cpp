// The template button of the allocation-key editor and the two template deletion dialogs under the
// virtual display on both backends: storing, the replace question, inserting the chosen template by its
// own row, and deleting templates of either store.

#include <gtest/gtest.h>

#include "VerteilSchlBasis.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"
#include "property/StandardBuchLoeschen.h"
#include "property/StandardVerteilSchlLoeschen.h"
#include "support/ModalDriver.h"
#include "support/ModalQueue.h"
#include "ui/dialogs/ErsetzeMeldung.h"

namespace {

namespace gui = platform::gui;
using testsupport::ModalQueue;

class Vorlagen : public testsupport::VerteilSchlBasis {
protected:
    void Vorlage(const std::string& id, const std::string& text, const std::string& bemerkung,
                 const std::string& formel = "@A@", const std::string& konto = "0420",
                 const std::string& nachKomma = "3") {
        Add("StandardVerteilSchluessel", {{"ID", id},
                                          {"Textfeld", text},
                                          {"Bemerkung", bemerkung},
                                          {"UmlageGesamt", formel},
                                          {"UmlageAnteil", ""},
                                          {"UmlageEinheit", "P"},
                                          {"BetragGesamt", ""},
                                          {"BetragAnteil", ""},
                                          {"NachkommaStellen", nachKomma},
                                          {"NettoKonto", konto},
                                          {"NettoKostStell", "005"},
                                          {"NettoSteuerSchluessel", "U19"},
                                          {"BruttoKonto", ""},
                                          {"BruttoKostStell", ""}});
    }
    std::vector<std::string> Menue(VerteilSchlBearbeiten& e) {
        std::vector<std::string> t;
        for (int i = 0; i < e.StandardBevel().RowCount(); ++i)
            t.push_back(e.StandardBevel().RowText(i));
        return t;
    }
};

TEST_P(Vorlagen, StoringAsksBeforeItReplaces) {
    VerteilSchlBearbeiten& e = Einfuegen();
    // Neither text nor remark: nothing, no question.
    e.StandardBevel().ChooseRow(0);
    EXPECT_EQ(Anzahl("StandardVerteilSchluessel"), 0);

    e.TextFeld().SetText("Wasser");
    e.UmlageGesamt().SetText("(@KAPUTT");
    e.KontoNetto().SetText("42");
    e.Abschnitt().SetText("Q");
    e.StandardBevel().ChooseRow(0);
    EXPECT_EQ(Anzahl("StandardVerteilSchluessel", "Textfeld = ? AND UmlageGesamt = ? AND NettoKonto = ?",
                     {"Wasser", "(@KAPUTT", "42"}),
              1)
        << "stored as typed, faults and all";
    EXPECT_EQ(Menue(e), (std::vector<std::string>{"Add", "Delete...", "-", "Wasser"}));
    EXPECT_EQ(e.StandardBevel().MenuValue(), -1) << "no entry stays marked";

    // The same text again: the question; Cancel changes nothing, OK replaces.
    e.Bemerkung().SetText("zweiter");
    {
        ModalQueue q;
        q.Then<ErsetzeMeldung>([](ErsetzeMeldung& d) { d.Abbrechen().Push(); });
        e.StandardBevel().ChooseRow(0);
        EXPECT_EQ(q.Pending(), 0u);
    }
    EXPECT_EQ(Anzahl("StandardVerteilSchluessel", "Bemerkung = ?", {"zweiter"}), 0);
    {
        ModalQueue q;
        q.Then<ErsetzeMeldung>([](ErsetzeMeldung& d) { d.OK().Push(); });
        e.StandardBevel().ChooseRow(0);
        EXPECT_EQ(q.Pending(), 0u);
    }
    EXPECT_EQ(Anzahl("StandardVerteilSchluessel"), 1);
    EXPECT_EQ(Anzahl("StandardVerteilSchluessel", "Bemerkung = ?", {"zweiter"}), 1);
    EXPECT_FALSE(db().InTransaction()) << "committed by itself";
    EXPECT_EQ(Anzahl("VerteilSchluessel"), 4) << "the line itself is not saved";
}

TEST_P(Vorlagen, InsertingFillsTheFieldsFromTheChosenRow) {
    Vorlage("20", "Wasser", "", "@WASSER@", "4100", "3");
    Vorlage("3", "", "abwasser", "@ABW@", "0420", "1");
    Vorlage("10", "Wasser", "zweite", "@ZWEI@", "4000", "4");
    ASSERT_TRUE(db().Commit());
    VerteilSchlBearbeiten& e = Editor();
    ASSERT_TRUE(e.SetzeAendern("V2"));
    e.Show();
    // By the listed text without regard to letter case, equal texts by the identifier's number.
    EXPECT_EQ(Menue(e), (std::vector<std::string>{"Add", "Delete...", "-", "abwasser", "Wasser", "Wasser"}));
    e.StandardBevel().ChooseRow(4);
    EXPECT_EQ(e.UmlageGesamt().Text(), "@ZWEI@") << "the entry's own template (identifier 10 before 20)";
    EXPECT_EQ(e.KontoNetto().Text(), "4000");
    EXPECT_EQ(e.Bemerkung().Text(), "zweite");
    EXPECT_EQ(e.NachKomma().Text(), "2") << "decimals go only into an empty field";
    EXPECT_EQ(e.Abschnitt().Text(), "B") << "a template has no chapter";
    EXPECT_EQ(e.VerteilSchlID, "V2");
    EXPECT_TRUE(e.Aendern);
    EXPECT_EQ(e.KontoNettoAus().Text(), "Heizkosten") << "the tests ran over the inserted values";
    EXPECT_TRUE(e.KontoNettoOK);

    e.StandardBevel().ChooseRow(5);
    EXPECT_EQ(e.UmlageGesamt().Text(), "@WASSER@");
    EXPECT_EQ(e.Bemerkung().Text(), "") << "an empty remark empties the field";
    e.NachKomma().SetText("");
    e.StandardBevel().ChooseRow(3);
    EXPECT_EQ(e.NachKomma().Text(), "1");

    // Deleted at another workstation after the menu was built: nothing changes.
    ASSERT_TRUE(db().Execute("DELETE FROM StandardVerteilSchluessel WHERE Mandant = ? AND ID = ?", {"Muster", "20"}));
    ASSERT_TRUE(db().Commit());
    const auto vorher = e.LeseFormular();
    e.StandardBevel().ChooseRow(5);
    EXPECT_EQ(e.LeseFormular(), vorher);
    EXPECT_TRUE(meldungen.empty());
}

TEST_P(Vorlagen, OutsideBookkeepingTheHiddenTargetsKeepTheirText) {
    GlobaleDaten::VorEin->SetBuchhaltung(false);
    Vorlage("1", "Wasser", "", "@WASSER@", "4100");
    ASSERT_TRUE(db().Commit());
    VerteilSchlBearbeiten& e = Einfuegen();
    e.StandardBevel().ChooseRow(3);
    EXPECT_EQ(e.KontoNetto().Text(), "");
    EXPECT_EQ(e.SteuerSchlNetto().Text(), "U19");
    EXPECT_EQ(e.UmlageGesamt().Text(), "@WASSER@");
}

TEST_P(Vorlagen, TheDeletionDialogOfTemplateKeys) {
    Vorlage("1", "Wasser", "b");
    Vorlage("2", "", "a");
    Vorlage("3", "Wasser", "c");
    AddFor("Leer", "StandardVerteilSchluessel", {{"ID", "X"}, {"Textfeld", "Fremd"}});
    ASSERT_TRUE(db().Commit());
    VerteilSchlBearbeiten& e = Einfuegen();
    ASSERT_EQ(e.StandardBevel().RowCount(), 6);
    bool gesehen = false;
    ModalQueue q;
    q.Then<StandardVerteilSchlLoeschen>([&](StandardVerteilSchlLoeschen& d) {
        gesehen = true;
        auto& h = d.Hauptliste();
        EXPECT_EQ(d.Title(), "Delete standard distribution key");
        ASSERT_EQ(h.ColumnCount(), 2);
        ASSERT_EQ(h.RowCount(), 3);
        EXPECT_EQ(h.Heading(1), "Comment");
        EXPECT_EQ(h.Cell(0, 1), "a") << "by remark";
        EXPECT_EQ(h.Cell(1, 2), "1") << "the identifier after the shown cells";
        EXPECT_FALSE(d.Loeschen().Enabled());
        d.Hauptliste_DoubleClick();
        EXPECT_EQ(h.RowCount(), 3) << "nothing selected, nothing deleted";
        h.SetListIndex(1);
        EXPECT_TRUE(d.Loeschen().Enabled());
        d.Loeschen().Push();
        EXPECT_EQ(h.RowCount(), 2);
        EXPECT_EQ(h.ListIndex(), -1);
        EXPECT_FALSE(d.Loeschen().Enabled());
        EXPECT_EQ(h.Cell(1, 2), "3") << "the other template of that text stays";
        h.SetListIndex(0);
        d.Hauptliste_DoubleClick();
        EXPECT_EQ(h.RowCount(), 1) << "a double-click deletes at once";
        d.Schliessen().Push();
    });
    e.StandardBevel().ChooseRow(1);
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(Anzahl("StandardVerteilSchluessel"), 1);
    EXPECT_EQ(CountRows("StandardVerteilSchluessel", "Leer"), 1);
    EXPECT_EQ(CountRows("StandardVerteilSchluessel", testsupport::kClientB), 3);
    EXPECT_EQ(Menue(e), (std::vector<std::string>{"Add", "Delete...", "-", "Wasser"})) << "the menu is rebuilt";
}

TEST_P(Vorlagen, TheDeletionDialogOfBookingTemplates) {
    for (const char* id : {"T1", "T2"}) {
        Add("StandardBuchungen", {{"ID", id},
                                  {"BelegNummer", std::string("B") + id},
                                  {"SollKto", "0420"},
                                  {"HabenKto", "4000"},
                                  {"Textfeld", std::string("Miete ") + id}});
        Add("StandardSplittBuch", {{"ID", std::string(id) + "s"}, {"StdBuchID", id}});
        Add("StandardMehrfachBuch", {{"ID", std::string(id) + "m"}, {"StdBuchID", id}});
    }
    ASSERT_TRUE(db().Commit());
    StandardBuchLoeschen d;
    const bool beendet = testsupport::RunModal(d, [&] {
        auto& h = d.Hauptliste();
        EXPECT_EQ(d.Title(), "Delete standard entry");
        ASSERT_EQ(h.ColumnCount(), 4);
        ASSERT_EQ(h.RowCount(), 2);
        EXPECT_EQ(h.Cell(0, 0), "BT1");
        EXPECT_EQ(h.Cell(0, 3), "Miete T1");
        EXPECT_EQ(h.Cell(0, 4), "T1");
        h.SetListIndex(0);
        d.Loesche();
        gui::Simulate::PressKey(d, "Escape");
    });
    EXPECT_TRUE(beendet);
    EXPECT_EQ(Anzahl("StandardBuchungen"), 1);
    EXPECT_EQ(Anzahl("StandardSplittBuch", "StdBuchID = ?", {"T1"}), 0);
    EXPECT_EQ(Anzahl("StandardMehrfachBuch", "StdBuchID = ?", {"T1"}), 0);
    EXPECT_EQ(Anzahl("StandardSplittBuch"), 1);
    EXPECT_EQ(CountRows("StandardBuchungen", testsupport::kClientB), 2);
}

TEST_P(Vorlagen, AReaderDeletesNothing) {
    Vorlage("1", "Wasser", "b");
    ASSERT_TRUE(db().Commit());
    GlobaleDaten::VorEin->SetBerechtigung(2);
    StandardVerteilSchlLoeschen d;
    testsupport::RunModal(d, [&] {
        auto& h = d.Hauptliste();
        EXPECT_TRUE(d.Hauptliste_CellClick(0, 0)) << "clicks select nothing";
        EXPECT_TRUE(d.Hauptliste_KeyDown(gui::KeyEvent{std::string(1, gui::Keys::Down)}));
        EXPECT_TRUE(d.Hauptliste_KeyDown(gui::KeyEvent{"W"})) << "typing still finds";
        h.SetListIndex(0);
        EXPECT_FALSE(d.Loeschen().Enabled());
        d.Hauptliste_DoubleClick();
        d.Close();
    });
    EXPECT_EQ(Anzahl("StandardVerteilSchluessel"), 1);
}

INSTANTIATE_BACKENDS(Vorlagen);

} // namespace
