// The unit list under the virtual display on both backends: its rows with the four-digit number, the
// property and the identifier in the hidden cell; the property filter judged exactly, the out-of-date
// hint and the Update/Close swap, the filter kept; the buttons; delete with its usage message naming the
// lowest used unit, the confirmation and the removal of the unit's values; copy through the editor; and
// Master Data > Units in the running program.

#include <gtest/gtest.h>

#include "EinheitBasis.h"
#include "app/App.h"
#include "app/FensterTabelle.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/ProgressBar.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "support/ModalQueue.h"
#include "ui/dialogs/LoeschMeldung.h"

namespace {

namespace gui = platform::gui;
using testsupport::ModalQueue;

class EinheitAnzeigenTest : public testsupport::EinheitBasis {
protected:
    void TearDown() override {
        FensterTabelle::EntferneAlle();
        EinheitBasis::TearDown();
    }
    std::vector<bool> Knoepfe(EinheitAnzeigen& f) {
        return {f.Einfuegen().Enabled(), f.Aendern().Enabled(), f.Kopieren().Enabled(), f.Loeschen().Enabled()};
    }
    void Loesche(EinheitAnzeigen& f, bool bestaetigt) {
        ModalQueue q;
        q.Then<LoeschMeldung>([bestaetigt](LoeschMeldung& d) {
            if (bestaetigt)
                d.OK().Push();
            else
                d.Abbrechen().Push();
        });
        f.Loesche();
    }
    // Current: the hint hidden, the list usable, Close the default; out of date: the opposite.
    void ErwarteAktuell(EinheitAnzeigen& f, bool aktuell) {
        EXPECT_EQ(f.Hinweis().Visible(), !aktuell);
        EXPECT_EQ(f.Hauptliste().Enabled(), aktuell);
        EXPECT_EQ(f.Schliessen().Enabled(), aktuell);
    }
};

TEST_P(EinheitAnzeigenTest, RowsShowNumberPropertyAndTheHiddenIdentifier) {
    EinheitAnzeigen& f = Liste();
    auto& l = f.Hauptliste();
    EXPECT_EQ(f.Title(), "Units");
    EXPECT_EQ(l.Bounds().top, 50);
    ASSERT_EQ(l.ColumnCount(), 3);
    EXPECT_EQ(l.Heading(0), "Number");
    EXPECT_EQ(l.Heading(1), "Object");
    EXPECT_EQ(l.Heading(2), "Text");
    ASSERT_EQ(l.RowCount(), 3);
    EXPECT_EQ(l.Cell(0, 0), "0001");
    EXPECT_EQ(l.Cell(0, 1), "001");
    EXPECT_EQ(l.Cell(0, 2), "Keller");
    EXPECT_EQ(l.Cell(0, 3), "E2") << "the identifier in the cell past the last column";
    EXPECT_EQ(l.Cell(1, 0), "0003");
    EXPECT_EQ(l.Cell(2, 0), "0020");
    EXPECT_EQ(l.Cell(2, 1), "012");
    EXPECT_EQ(l.CellAlignment(0, 0), gui::Alignment::Right);
    EXPECT_EQ(f.LetztObjekt, EinheitAnzeigen::kAlle);
    ErwarteAktuell(f, true);
    EXPECT_FALSE(f.Aktualisieren().Enabled());
    EXPECT_EQ(Knoepfe(f), (std::vector<bool>{true, false, false, false}));
    l.SetSelected(0, true);
    EXPECT_EQ(Knoepfe(f), (std::vector<bool>{true, true, true, true}));
    l.SetSelected(1, true);
    EXPECT_EQ(Knoepfe(f), (std::vector<bool>{true, false, false, true}));
    // Type-ahead scrolls to the first number that begins with the key.
    EXPECT_TRUE(f.Hauptliste_KeyDown({"0"}));
    GlobaleDaten::VorEin->SetBerechtigung(2);
    f.DimControls();
    EXPECT_EQ(Knoepfe(f), (std::vector<bool>{false, false, false, false}));
}

TEST_P(EinheitAnzeigenTest, TheFilterIsJudgedExactlyAndMarksTheListOutOfDate) {
    EinheitAnzeigen& f = Liste();
    auto& l = f.Hauptliste();
    // "1" is no property's number: marked, out of date by number only when it differs.
    f.Objekt().SetText("1");
    EXPECT_FALSE(f.ObjektOK);
    EXPECT_TRUE(f.Objekt().Italic());
    EXPECT_EQ(f.ObjektAus().Text(), " ");
    ErwarteAktuell(f, false);
    EXPECT_FALSE(f.Aktualisieren().Enabled()) << "an invalid filter cannot be applied";

    f.Objekt().SetText("001");
    EXPECT_TRUE(f.ObjektOK);
    EXPECT_EQ(f.ObjektAus().Text(), "Haus am See");
    ErwarteAktuell(f, false);
    EXPECT_TRUE(f.Aktualisieren().Enabled());
    EXPECT_EQ(l.RowCount(), 3) << "typing never rebuilds the list";
    f.Aktualisieren().Push();
    ErwarteAktuell(f, true);
    EXPECT_FALSE(f.Aktualisieren().Enabled());
    EXPECT_EQ(f.LetztObjekt, 1);
    ASSERT_EQ(l.RowCount(), 2);
    EXPECT_EQ(l.Cell(0, 0), "0001");
    EXPECT_EQ(l.Cell(1, 0), "0003");
    // Typing "1" now names the same number: current, but invalid and not to be applied.
    f.Objekt().SetText("1");
    ErwarteAktuell(f, true);
    EXPECT_FALSE(f.Aktualisieren().Enabled());

    // A property chosen from the menu fills the field; the list waits for Update.
    f.Objekt().SetText("");
    ErwarteAktuell(f, false);
    f.ObjektPop().ChooseRow(1);
    EXPECT_EQ(f.Objekt().Text(), "012");
    EXPECT_EQ(f.ObjektAus().Text(), "Altbau");
    ErwarteAktuell(f, false);
    f.Aktualisiere();
    ASSERT_EQ(l.RowCount(), 1);
    EXPECT_EQ(l.Cell(0, 0), "0020");
    // A property of another client, or one without units, lists nothing.
    Add("Objekte", {{"ID", "O3"}, {"Nummer", 5}, {"Textfeld", "leer"}});
    ASSERT_TRUE(db().Commit());
    f.Objekt().SetText("005");
    f.Aktualisiere();
    EXPECT_EQ(l.RowCount(), 0);
    ErwarteAktuell(f, true);

    // The filter is kept as typed and comes back when the client enters values on opening.
    f.Objekt().SetText("012");
    f.Close();
    EinheitAnzeigen& wieder = Liste();
    EXPECT_EQ(wieder.Objekt().Text(), "012");
    EXPECT_EQ(wieder.Hauptliste().RowCount(), 1);
    wieder.Close();
    GlobaleDaten::VorEin->SetWerteEintragen(false);
    EinheitAnzeigen& leer = Liste();
    EXPECT_EQ(leer.Objekt().Text(), "");
    EXPECT_EQ(leer.Hauptliste().RowCount(), 3);
}

TEST_P(EinheitAnzeigenTest, DeletionNamesTheLowestUsedUnitThenDeletesWithValues) {
    Add("Nutzer", {{"ID", "N1"}, {"EinheitID", "E1"}, {"KontoID", "K"}});
    Add("KonstantenWerte", {{"ID", "KW"}, {"ObjektID", "E3"}});
    Add("TextInhalte", {{"ID", "TI"}, {"ObjektID", "E3"}});
    Add("KostenWerte", {{"ID", "CW"}, {"ObjektID", "E3"}});
    Add("ZaehlerStaende", {{"ID", "ZS"}, {"ObjektID", "E3"}});
    Add("ZahlungBetraege", {{"ID", "ZB"}, {"ObjektID", "E3"}});
    Dokument("D3", "E3");
    Add("Abrechnungen", {{"ID", "A1"}, {"BisJahr", 2024}, {"AbrechStatus", 1}, {"BerechnungAktuell", true}});
    ASSERT_TRUE(db().Commit());
    EinheitAnzeigen& f = Liste();
    auto& l = f.Hauptliste();
    // Three selected, only the middle one has a period: it is named, nothing goes, nothing asked.
    for (int r = 0; r < 3; ++r)
        l.SetSelected(r, true);
    {
        ModalQueue q;
        q.Then<LoeschMeldung>([](LoeschMeldung& d) { d.OK().Push(); });
        f.Loesche();
        EXPECT_EQ(q.Pending(), 1u) << "no question after the usage message";
    }
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].rfind("The Unit 0003 is in use.", 0), 0u) << meldungen[0];
    EXPECT_EQ(Anzahl("Einheiten"), 3);

    // Cancelled: nothing changes.
    for (int r = 0; r < l.RowCount(); ++r)
        l.SetSelected(r, false);
    l.SetSelected(ZeileVon(f, "0020"), true);
    meldungen.clear();
    Loesche(f, false);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(Anzahl("Einheiten"), 3);
    EXPECT_EQ(aktualisierungen, 0);

    Loesche(f, true);
    EXPECT_EQ(Anzahl("Einheiten"), 2);
    for (const char* t : {"KonstantenWerte", "TextInhalte", "KostenWerte", "ZaehlerStaende", "ZahlungBetraege"})
        EXPECT_EQ(Anzahl(t), 0) << t;
    EXPECT_EQ(Anzahl("Dokumente"), 0);
    EXPECT_FALSE(Wert("Abrechnungen", "A1", "BerechnungAktuell").AsBool());
    EXPECT_EQ(aktualisierungen, 1);
    EXPECT_EQ(l.RowCount(), 2);

    // The unit the editor shows is not deleted under it.
    l.SetListIndex(ZeileVon(f, "0001"));
    f.Aendere();
    ASSERT_TRUE(EinheitBearbeiten::Offen());
    l.SetSelected(ZeileVon(f, "0001"), true);
    meldungen.clear();
    Loesche(f, true);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find("0001"), std::string::npos);
    EXPECT_EQ(Anzahl("Einheiten"), 2);
}

TEST_P(EinheitAnzeigenTest, CopyOpensTheEditorWithTheCopiedValues) {
    Dokument("D1", "E1");
    Add("KonstantenWerte", {{"ID", "K1"}, {"ObjektID", "E1"}, {"KonstantenID", "KA"}, {"Wert", "1"}});
    Add("KonstantenWerte", {{"ID", "K2"}, {"ObjektID", "E1"}, {"KonstantenID", "KB"}, {"Wert", "2"}});
    Add("TextInhalte", {{"ID", "T1"}, {"ObjektID", "E1"}, {"TextID", "TD"}, {"Wert", "Hallo"}});
    Add("KostenWerte", {{"ID", "C1"}, {"ObjektID", "E1"}});
    Add("Nutzer", {{"ID", "N1"}, {"EinheitID", "E1"}, {"KontoID", "K"}});
    ASSERT_TRUE(db().Commit());
    EinheitAnzeigen& f = Liste();
    f.Hauptliste().SetListIndex(ZeileVon(f, "0003"));
    f.Kopiere();
    ASSERT_TRUE(EinheitBearbeiten::Offen());
    EinheitBearbeiten& e = EinheitBearbeiten::Instance();
    const std::string neu = e.EinheitID;
    EXPECT_NE(neu, "E1");
    EXPECT_FALSE(e.Aendern);
    EXPECT_EQ(e.Nummer().Text(), "");
    EXPECT_EQ(e.Objekt().Text(), "001");
    EXPECT_EQ(e.TextFeld().Text(), "Erdgeschoss");
    EXPECT_FALSE(e.OK().Enabled()) << "the copy needs a number of its own";
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {neu}), 1);
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ?", {neu}), 2);
    EXPECT_EQ(Anzahl("TextInhalte", "ObjektID = ?", {neu}), 1);
    EXPECT_EQ(Anzahl("KostenWerte", "ObjektID = ?", {neu}), 0);
    EXPECT_EQ(Anzahl("Nutzer", "EinheitID = ?", {neu}), 0);
    // Insert, change and copy do nothing while the editor is open.
    f.Hauptliste().SetListIndex(ZeileVon(f, "0020"));
    f.Aendere();
    f.Kopiere();
    f.Hauptliste_DoubleClick();
    EXPECT_EQ(e.EinheitID, neu);
    // Closed without saving: the copies go, also a period entered meanwhile.
    Add("Nutzer", {{"ID", "NN"}, {"EinheitID", neu}, {"KontoID", "K"}});
    ASSERT_TRUE(db().Commit());
    e.Abbrechen().Push();
    EXPECT_EQ(Anzahl("Dokumente", "MotherID = ?", {neu}), 0);
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ?", {neu}), 0);
    EXPECT_EQ(Anzahl("Nutzer", "EinheitID = ?", {neu}), 0);
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ?", {"E1"}), 2);

    // Saved: the new unit carries its copies.
    f.DimButtons();
    f.Hauptliste().SetListIndex(ZeileVon(f, "0003"));
    f.Kopiere();
    EinheitBearbeiten& c = EinheitBearbeiten::Instance();
    const std::string zweite = c.EinheitID;
    c.Nummer().SetText("0004");
    ASSERT_TRUE(c.OK().Enabled());
    c.OK().Push();
    EXPECT_EQ(Wert("Einheiten", zweite, "Nummer").AsInt64(), 4);
    EXPECT_EQ(Wert("Einheiten", zweite, "ObjektNummer").AsInt64(), 1);
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ?", {zweite}), 2);
    EXPECT_NE(ZeileVon(f, "0004"), -1) << "the list is rebuilt";
    c.Close();
    EXPECT_EQ(Anzahl("KonstantenWerte", "ObjektID = ?", {zweite}), 2) << "closing after the save removes nothing";
}

TEST_P(EinheitAnzeigenTest, TheMenuCommandOpensTheListAndTheRefreshRebuildsIt) {
    App app;
    EXPECT_TRUE(FensterTabelle::IstRegistriert("EinheitAnzeigen"));
    EXPECT_TRUE(FensterTabelle::IstRegistriert("EinheitBearbeiten"));
    app.Befehl("StammdatenEinheiten");
    ASSERT_TRUE(EinheitAnzeigen::Exists());
    EinheitAnzeigen& f = EinheitAnzeigen::Instance();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Hauptliste().RowCount(), 3);
    Einheit("E9", 9, 1, "Neu");
    ASSERT_TRUE(db().Commit());
    app.Aktualisieren(true, false);
    EXPECT_EQ(f.Hauptliste().RowCount(), 4);
    // A stale open flag of the editor neither disables the commands nor makes the refresh create it.
    GlobaleDaten::VorEin->SetOffen("EinheitAendern");
    app.Aktualisieren(true, false);
    EXPECT_FALSE(EinheitBearbeiten::Offen());
    f.DimControls();
    EXPECT_TRUE(f.Einfuegen().Enabled());
}

INSTANTIATE_BACKENDS(EinheitAnzeigenTest);

} // namespace
