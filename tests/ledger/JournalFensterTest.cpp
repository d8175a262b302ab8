// The journal window under the virtual display on both backends: its form and tab order, the refresh
// state (hint, Update, Close and the default button), the period check, the window values kept at
// closing, the button rules over the hidden cells, the print and export refusals, the entry sort by a
// header click, attachments, reversal and insert through their services, and its menu command.

#include <gtest/gtest.h>

#include "FensterBasis.h"
#include "app/FensterRegister.h"
#include "app/FensterTabelle.h"
#include "ledger/Journal.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "ui/ListCommands.h"

namespace {

namespace gui = platform::gui;
using namespace JournalListe;

class JournalFenster : public testsupport::FensterBasis {
protected:
    void SetUp() override {
        FensterBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Buchung("1", 3, 57, "Miete", false, false, "100");
        Buchung("2", 3, 57, "Steuer", true, false, "");
        Buchung("3", 3, 58, "Storno", false, true, "101");
        Buchung("4", 4, 59, "April", false, false, "102");
        ASSERT_TRUE(db().Commit());
        Journal::Dienste d;
        d.storniere = [this](const std::string& id) {
            storniert.push_back(id);
            return true;
        };
        d.keloExport = [this](const std::vector<std::string>& ids) { uebergeben = ids; };
        d.keloVerbunden = [this] { return keloDa; };
        d.waehleAnhang = [this] { return anhang; };
        d.zeigeBuchen = [this] { ++buchenGezeigt; };
        d.buchenOffen = [this] { return buchenOffen; };
        Journal::Installiere(d);
        ListCommands::Routinen r;
        r.exportiere = [this](ListCommands::Export, gui::ListBox&, const std::string&, bool, bool) { ++exporte; };
        r.druckeListe = [this](gui::ListBox&, const std::string&, bool) { ++drucke; };
        ListCommands::Installiere(r);
    }
    void TearDown() override {
        if (Journal::Exists() && Journal::Instance().IsOpen())
            Journal::Instance().Close();
        Journal::Release();
        Journal::Zuruecksetzen();
        FensterBasis::TearDown();
    }
    void Buchung(const std::string& id, std::int64_t monat, std::int64_t nummer, const std::string& text, bool steuer,
                 bool storniert, const std::string& beleg) {
        Add("Buchungen", {{"ID", id},
                          {"BuchungsJahr", 2024},
                          {"BuchungsMonat", static_cast<long long>(monat)},
                          {"BuchNummer", static_cast<long long>(nummer)},
                          {"Soll", 1200},
                          {"Haben", 4000},
                          {"Betrag", 1000},
                          {"Textfeld", text},
                          {"SteuerBuchung", steuer},
                          {"Storniert", storniert},
                          {"BelegNummer", beleg}});
    }
    Journal& Oeffne(const std::string& von = "3", const std::string& bis = "3") {
        Journal& j = Journal::Instance();
        j.Show();
        j.VonMonat().SetText(von);
        j.BisMonat().SetText(bis);
        j.Aktualisiere();
        return j;
    }
    std::string Versteckt(Journal& j, int row, int offset) {
        return j.Hauptliste().Cell(row, j.Hauptliste().ColumnCount() + offset);
    }
    int Zeile(Journal& j, const std::string& id) {
        for (int r = 0; r < j.Hauptliste().RowCount(); ++r)
            if (Versteckt(j, r, kID) == Id(id))
                return r;
        return -1;
    }
    void Waehle(Journal& j, std::initializer_list<std::string> ids) {
        auto& l = j.Hauptliste();
        for (int r = 0; r < l.RowCount(); ++r)
            l.SetSelected(r, false);
        for (const auto& id : ids)
            l.SetSelected(Zeile(j, id), true);
        j.DimButtons();
    }

    std::vector<std::string> storniert, uebergeben;
    bool keloDa = true;
    bool buchenOffen = false;
    int buchenGezeigt = 0;
    int exporte = 0;
    int drucke = 0;
    std::optional<std::string> anhang;
};

TEST_P(JournalFenster, RefreshStateFollowsTheInputsOfTheLastBuild) {
    Journal& j = Journal::Instance();
    j.Show();
    // Before the first build: the hint, no list, Update off while the months are empty.
    EXPECT_TRUE(j.Hinweis().Visible());
    EXPECT_FALSE(j.Schliessen().Enabled());
    EXPECT_FALSE(j.Aktualisieren().Enabled());
    EXPECT_EQ(j.VonJahr().Text(), "2024");
    j.VonMonat().SetText("3");
    j.BisMonat().SetText("3");
    EXPECT_TRUE(j.Aktualisieren().Enabled());
    EXPECT_EQ(j.DefaultButton(), &j.Aktualisieren());
    j.Aktualisieren().Push();
    EXPECT_FALSE(j.Hinweis().Visible());
    EXPECT_TRUE(j.Schliessen().Enabled());
    EXPECT_FALSE(j.Aktualisieren().Enabled());
    EXPECT_EQ(j.DefaultButton(), &j.Schliessen());
    EXPECT_EQ(j.Hauptliste().RowCount(), 3);
    // Changing a month marks the list stale; setting it back makes it current without a build.
    j.VonMonat().SetText("2");
    EXPECT_TRUE(j.Hinweis().Visible());
    EXPECT_TRUE(j.Aktualisieren().Enabled());
    EXPECT_FALSE(j.Hauptliste().Enabled());
    j.VonMonat().SetText("3");
    EXPECT_FALSE(j.Hinweis().Visible());
    EXPECT_FALSE(j.Aktualisieren().Enabled());
    // Ticking hide alone marks it stale; the list changes only with Update.
    j.StornoAusblenden().SetValue(true);
    EXPECT_TRUE(j.Hinweis().Visible());
    EXPECT_EQ(j.Hauptliste().RowCount(), 3);
    j.Aktualisieren().Push();
    EXPECT_EQ(j.Hauptliste().RowCount(), 2);
}

TEST_P(JournalFenster, PeriodsThatCannotBeListedKeepUpdateOff) {
    Journal& j = Oeffne();
    struct Fall {
        const char* von;
        const char* jahr;
        const char* bis;
        bool update;
    };
    for (const Fall& f : {Fall{"5", "2024", "3", false}, Fall{"5", "2023", "3", true}, Fall{"1", "2025", "3", false},
                          Fall{"13", "2024", "3", false}, Fall{"", "2024", "3", false}, Fall{"4", "2024", "4", true}}) {
        j.VonJahr().SetText(f.jahr);
        j.VonMonat().SetText(f.von);
        j.BisMonat().SetText(f.bis);
        EXPECT_EQ(j.Aktualisieren().Enabled(), f.update) << f.von << "/" << f.jahr << "-" << f.bis;
        EXPECT_TRUE(j.Hinweis().Visible());
        EXPECT_FALSE(j.Schliessen().Enabled());
    }
    // The window still closes by its close command.
    j.Close();
    EXPECT_FALSE(j.IsOpen());
}

TEST_P(JournalFenster, WindowValuesAreStoredAtClosingAndRestored) {
    Journal& j = Oeffne("02", "x");
    j.StornoAusblenden().SetValue(true);
    j.VonJahr().SetText("2022");
    j.Close();
    Journal::Release();
    Journal& k = Journal::Instance();
    k.Show();
    EXPECT_EQ(k.VonMonat().Text(), "02");
    EXPECT_EQ(k.BisMonat().Text(), "x") << "stored as typed";
    EXPECT_TRUE(k.StornoAusblenden().Value());
    EXPECT_EQ(k.VonJahr().Text(), "2024") << "the from-year starts at the current year";
    k.Close();
    Journal::Release();
    ASSERT_TRUE(GlobaleDaten::VorEin->SetWerteEintragen(false));
    Journal& m = Journal::Instance();
    m.Show();
    EXPECT_EQ(m.VonMonat().Text(), "");
    EXPECT_FALSE(m.StornoAusblenden().Value());
}

TEST_P(JournalFenster, ButtonRulesOverTheHiddenCells) {
    Journal& j = Oeffne();
    ASSERT_EQ(j.Hauptliste().RowCount(), 3);
    EXPECT_EQ(Versteckt(j, Zeile(j, "2"), kEintrag), Versteckt(j, Zeile(j, "1"), kEintrag));
    Waehle(j, {"1"});
    EXPECT_TRUE(j.Loeschen().Enabled());
    EXPECT_TRUE(j.Anhang().Enabled());
    EXPECT_TRUE(j.Kelo().Enabled());
    Waehle(j, {"2"});
    EXPECT_FALSE(j.Loeschen().Enabled()) << "tax row";
    EXPECT_FALSE(j.Anhang().Enabled());
    Waehle(j, {"3"});
    EXPECT_FALSE(j.Loeschen().Enabled()) << "cancelled";
    EXPECT_TRUE(j.Anhang().Enabled());
    Waehle(j, {"1", "3"});
    EXPECT_FALSE(j.Loeschen().Enabled());
    EXPECT_TRUE(j.Kelo().Enabled());
    Waehle(j, {});
    EXPECT_TRUE(j.Kelo().Enabled()) << "no selection keeps it";
    EXPECT_TRUE(j.Einfuegen().Enabled());
    buchenOffen = true;
    j.DimButtons();
    EXPECT_FALSE(j.Einfuegen().Enabled());
}

TEST_P(JournalFenster, ReversalInsertAndHandOverGoThroughTheirServices) {
    Journal& j = Oeffne();
    Waehle(j, {"1"});
    j.Loeschen().Push();
    EXPECT_EQ(storniert, std::vector<std::string>{Id("1")});
    Waehle(j, {"1", "3"});
    j.Kelo().Push();
    EXPECT_EQ(uebergeben, (std::vector<std::string>{Id("1"), Id("3")}));
    j.Einfuegen().Push();
    EXPECT_EQ(buchenGezeigt, 1);
}

TEST_P(JournalFenster, AnAttachmentIsStoredAndShown) {
    Journal& j = Oeffne();
    anhang = "/home/v/Beleg 1.pdf";
    Waehle(j, {"1"});
    j.Anhang().Push();
    EXPECT_EQ(Wert("Buchungen", "1", "AnhangPfadAbs").AsText(), "/home/v/Beleg 1.pdf");
    const int r = Zeile(j, "1");
    EXPECT_EQ(Versteckt(j, r, kAnhangAbs), "/home/v/Beleg 1.pdf");
    // Cancelling the chooser changes nothing.
    anhang.reset();
    Waehle(j, {"1"});
    j.Anhang().Push();
    EXPECT_EQ(Wert("Buchungen", "1", "AnhangPfadAbs").AsText(), "/home/v/Beleg 1.pdf");
}

TEST_P(JournalFenster, PrintAndExportRefuseAListThatIsNotTheWholeJournal) {
    Journal& j = Oeffne();
    j.RunMenuHandler("ExportierenDatei");
    EXPECT_EQ(exporte, 1);
    EXPECT_TRUE(meldungen.empty());
    // Built hiding cancelled rows: refused.
    j.StornoAusblenden().SetValue(true);
    j.Aktualisieren().Push();
    j.RunMenuHandler("ExportierenDatei");
    j.RunMenuHandler("ExportierenClipboard");
    EXPECT_EQ(exporte, 1);
    ASSERT_EQ(meldungen.size(), 2u);
    // Unticked but not rebuilt: the list shown is still the shortened one.
    j.StornoAusblenden().SetValue(false);
    j.RunMenuHandler("ExportierenXMLDatei");
    EXPECT_EQ(exporte, 1);
    EXPECT_EQ(meldungen.size(), 3u);
    j.Aktualisieren().Push();
    j.RunMenuHandler("AblageDrucken");
    EXPECT_EQ(drucke, 1);
    // Sorted by a header click: refused, and the entries stay whole.
    ASSERT_TRUE(j.Hauptliste().OnHeaderPressed);
    j.Hauptliste().OnHeaderPressed(21);
    EXPECT_TRUE(j.ListeSortiert);
    j.RunMenuHandler("ExportierenPDF");
    EXPECT_EQ(exporte, 1);
    EXPECT_EQ(meldungen.size(), 4u);
    const int haupt = Zeile(j, "1");
    EXPECT_EQ(Zeile(j, "2"), haupt + 1) << "the tax row follows its main row";
}

TEST_P(JournalFenster, ItsMenuCommandOpensIt) {
    FensterRegister::Registriere();
    AppFenster* f = FensterTabelle::Instanz("Journal");
    ASSERT_NE(f, nullptr);
    f->Show();
    ASSERT_TRUE(Journal::Exists());
    EXPECT_TRUE(Journal::Instance().IsOpen());
}

INSTANTIATE_BACKENDS(JournalFenster);

} // namespace
