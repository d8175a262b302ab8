// The booking window with its entry handlers under the virtual display, on both backends: typing runs
// the checks and marks the fields, a check's message shows 5 pixels under its field, Return moves on and
// posts only from the booking text with OK enabled, the menus fill when they open, the calendar writes
// and checks its date, keep-value boxes and list widths are kept under the window's names, and a refresh
// keeps what was typed.

#include <gtest/gtest.h>

#include "EntryFixture.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "ledger/Buchen.h"
#include "ledger/BuchenTexte.h"
#include "ledger/booking/BookingEntryHandlers.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Tooltip.h"
#include "support/ModalQueue.h"
#include "support/TestEnv.h"
#include "ui/KalenderPopUp.h"

namespace gui = platform::gui;
namespace Simulate = platform::gui::Simulate;
using namespace std::chrono_literals;

namespace {

class EntryWindow : public testsupport::EntryFixture {
protected:
    void SetUp() override {
        RequireDisplay();
        EntryFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::SetzeFarben();
        statusSpeichern_ = GlobaleDaten::FensterStatusSpeichern;
        GlobaleDaten::FensterStatusSpeichern = true;
        Buecher();
        ASSERT_TRUE(db().Commit());
    }
    void TearDown() override {
        if (fenster && fenster->IsOpen())
            fenster->Close();
        fenster.reset();
        gui::Tooltip::Hide();
        GlobaleDaten::FensterStatusSpeichern = statusSpeichern_;
        gui::Application::DoEvents();
        EntryFixture::TearDown();
    }

    Buchen& Oeffne() {
        auto modi = std::make_unique<testsupport::FakeModes>();
        auto buchung = std::make_unique<testsupport::FakePosting>();
        auto ausgleich = std::make_unique<testsupport::FakeClearing>();
        gebucht = buchung.get();
        auto handler =
            std::make_unique<BookingEntryHandlers>(std::move(modi), std::move(buchung), std::move(ausgleich));
        handlers = handler.get();
        fenster = std::make_unique<Buchen>(std::move(handler));
        fenster->Show();
        gui::Application::DoEventsUntil(
            [&] { return fenster->ContainerWidth() == fenster->Width() && fenster->FocusedControl(); }, 5s);
        return *fenster;
    }
    void Tippe(gui::TextField& feld, const std::string& text) {
        Simulate::Focus(feld);
        feld.SelectAll();
        Simulate::TypeText(*fenster, text);
        Simulate::Settle();
    }
    // Leaves the field as Tab would, to the next one.
    void Weiter() {
        Simulate::PressKey(*fenster, "Tab");
        Simulate::Settle();
    }
    BookingEntryForm& Form() { return handlers->Form(); }

    std::unique_ptr<Buchen> fenster;
    BookingEntryHandlers* handlers = nullptr;
    testsupport::FakePosting* gebucht = nullptr;

private:
    bool statusSpeichern_ = false;
};

const gui::Color kRot{200, 0, 0};
const gui::Color kSchwarz{0, 0, 0};
const gui::Color kHellGelb{255, 246, 162};

TEST_P(EntryWindow, OpensWithTheHeaderFilledAndOnlyTheServiceFieldOpen) {
    GlobaleDaten::VorEin->SetKostStellAnzahl(4);
    ASSERT_TRUE(db().Commit());
    Buchen& b = Oeffne();
    EXPECT_EQ(b.Monat().Text(), "03");
    EXPECT_EQ(b.FocusedControl(), &b.Monat());
    EXPECT_EQ(b.BelegNummer().Text(), "1");
    EXPECT_EQ(b.BelegDatum().Text(), "14.03.2024");
    EXPECT_EQ(b.JahrText().Text(), "2024");
    EXPECT_FALSE(b.OK().Enabled());
    EXPECT_TRUE(b.Leistung().Enabled());
    EXPECT_FALSE(b.Objekt().Enabled());
    EXPECT_FALSE(b.Anzahl().Enabled());
    EXPECT_FALSE(b.InitialWertCheck().Visible());
    EXPECT_TRUE(b.SollKost().Enabled());
    EXPECT_EQ(b.SollKtoPop().RowCount(), 0) << "a menu is filled when it opens";
    // What the form prepares for its controls as it builds them stays.
    EXPECT_EQ(b.BetragWaehrung().Text(), "Eur");
    EXPECT_EQ(b.SteuerWaehrung().Text(), "Eur");
    EXPECT_EQ(Form().F(BookingEntryForm::Feld::SollKost).maxLaenge, 4);
    Tippe(b.SollKost(), "0007");
    EXPECT_EQ(b.SollKost().Text(), "0007");
    EXPECT_EQ(b.SollKostAus().Text(), "Heating");
}

TEST_P(EntryWindow, TypingRunsTheChecksAndMarksTheFields) {
    Buchen& b = Oeffne();
    Tippe(b.SollKto(), "4200");
    EXPECT_EQ(b.SollKtoAus().Text(), "Sonstiges");
    EXPECT_EQ(b.SollKto().TextColor(), kSchwarz);
    EXPECT_FALSE(b.SollKto().Italic());

    Tippe(b.HabenKto(), "99");
    EXPECT_EQ(b.HabenKto().TextColor(), kRot);
    EXPECT_TRUE(b.HabenKto().Italic());
    EXPECT_EQ(b.HabenKtoAus().Text(), " ");
    b.HabenKto().SetText("");
    EXPECT_EQ(b.HabenKto().CueText(), "?") << "an empty field in error shows the question mark";

    // A formula gets the light-yellow background, which stays when it is replaced by its value.
    Tippe(b.Betrag(), "100+19");
    EXPECT_EQ(b.Betrag().BackgroundColor(), kHellGelb);
    Weiter();
    EXPECT_EQ(b.Betrag().Text(), "119,00");
    EXPECT_EQ(b.Betrag().BackgroundColor(), kHellGelb);
    EXPECT_EQ(b.Betrag().TextColor(), kSchwarz);
    Simulate::Focus(b.Betrag());
    EXPECT_EQ(b.Betrag().Text(), "100+19") << "the formula comes back to be edited";

    // The service opens the fields its kind asks for.
    Tippe(b.Leistung(), "strom");
    EXPECT_EQ(b.Leistung().Text(), "STROM") << "typed letters become capitals";
    EXPECT_EQ(b.LeistungAus().Text(), "Stromzaehler");
    EXPECT_TRUE(b.Einheit().Enabled());
    EXPECT_TRUE(b.InitialWertCheck().Visible());
    EXPECT_EQ(b.AnzahlText().Text(), "Count:");
    EXPECT_EQ(b.DatumBisText().Text(), "Date:");
    EXPECT_FALSE(b.SollSplittBut().Enabled());
}

TEST_P(EntryWindow, AMessageShowsFivePixelsUnderItsField) {
    Buchen& b = Oeffne();
    Tippe(b.SollKto(), "1200");
    Tippe(b.HabenKto(), "1200");
    EXPECT_EQ(gui::Tooltip::CurrentText(), BuchenTexte::ResSollHabenUnterschied());
    const gui::Rect wo = gui::Tooltip::CurrentPlace();
    EXPECT_EQ(wo.left, b.Left() + b.HabenKto().Left());
    EXPECT_EQ(wo.top, b.Top() + b.HabenKto().Top() + b.HabenKto().Height() + 5);
    EXPECT_TRUE(b.HabenKto().Italic());
}

TEST_P(EntryWindow, ReturnMovesOnAndPostsOnlyFromTheTextWithOkEnabled) {
    Buchen& b = Oeffne();
    Tippe(b.SollKto(), "4200");
    Simulate::PressKey(b, "Return");
    Simulate::Settle();
    EXPECT_EQ(b.FocusedControl(), &b.SollKost()) << "Return moves to the next field";
    Tippe(b.HabenKto(), "1200");
    Tippe(b.Text(), "Porto");
    Simulate::PressKey(b, "Return");
    Simulate::Settle();
    EXPECT_EQ(gebucht->buchungen, 0) << "OK disabled: Return in the text posts nothing";
    EXPECT_EQ(b.FocusedControl(), &b.Text());

    Tippe(b.Betrag(), "119,00");
    Simulate::PressKey(b, "Return");
    Simulate::Settle();
    EXPECT_EQ(gebucht->buchungen, 0) << "Return in the amount moves on";
    EXPECT_TRUE(b.OK().Enabled());
    Simulate::Focus(b.Text());
    Simulate::PressKey(b, "Return");
    Simulate::Settle();
    EXPECT_EQ(gebucht->buchungen, 1);
    EXPECT_EQ(b.SollKto().Text(), "") << "reset for the next entry";
    EXPECT_EQ(b.Text().Text(), "");
    EXPECT_FALSE(b.OK().Enabled());
    EXPECT_EQ(b.FocusedControl(), &b.BelegNummer());
}

TEST_P(EntryWindow, MenusFillFromTheirListWhenTheyOpen) {
    Buchen& b = Oeffne();
    Tippe(b.SollKto(), "4000");
    EXPECT_FALSE(b.Handlers().SollKtoPop_MouseDown(0, 0, false)) << "the menu then opens";
    ASSERT_EQ(b.SollKtoPop().RowCount(), 7);
    EXPECT_EQ(b.SollKtoPop().RowText(b.SollKtoPop().MenuValue()), "4000 Erloese") << "the field's account is marked";
    b.SollKtoPop().ChooseRow(2);
    EXPECT_EQ(b.SollKto().Text(), "1200");
    EXPECT_EQ(b.SollKtoAus().Text(), "Bank");
    EXPECT_EQ(b.FocusedControl(), &b.SollKto());
    EXPECT_EQ(b.SollKto().SelectedText(), "1200");

    b.Handlers().SteuerSchlPop_MouseDown(0, 0, false);
    ASSERT_EQ(b.SteuerSchlPop().RowCount(), 4);
    b.SteuerSchlPop().ChooseRow(2);
    EXPECT_EQ(b.SteuerSchl().Text(), "U19");
    EXPECT_EQ(b.SteuerSchlAus().Text(), "Umsatzsteuer 19%");
}

TEST_P(EntryWindow, ShortcutsExpandWithTheInsertionPointAtTheEnd) {
    Add("FestTexte",
        {{"ID", "T1"}, {"TextName", "BuchungsText"}, {"Nummer", 1LL}, {"Kuerzel", "mi"}, {"Inhalt", "Miete"}});
    ASSERT_TRUE(db().Commit());
    Buchen& b = Oeffne();
    Simulate::Focus(b.Text());
    Simulate::TypeText(b, "mi");
    Simulate::Settle();
    EXPECT_EQ(b.Text().Text(), "Miete");
    EXPECT_EQ(b.Text().SelectionStart(), 5);
    EXPECT_EQ(b.TextPop().RowCount(), 2) << "the text and \"Change menu\"";
}

TEST_P(EntryWindow, TheCalendarWritesItsDateAndChecksIt) {
    Buchen& b = Oeffne();
    Tippe(b.BelegDatum(), "31.02.2024");
    EXPECT_TRUE(b.BelegDatum().Italic());
    {
        testsupport::ModalQueue dialoge;
        dialoge.Then<KalenderPopUp>([](KalenderPopUp& k) { k.Cancel_Action(); });
        b.BelegdatumKalender().Push();
        Simulate::Settle();
    }
    EXPECT_EQ(b.BelegDatum().Text(), "31.02.2024") << "Cancel leaves the field";
    EXPECT_TRUE(b.BelegDatum().Italic()) << "and checks it again";
    {
        testsupport::ModalQueue dialoge;
        dialoge.Then<KalenderPopUp>([](KalenderPopUp& k) {
            for (auto* tag : k.Tag)
                if (tag && tag->Visible() && tag->Caption() == "20")
                    tag->Push();
            k.OK_Action();
        });
        b.BelegdatumKalender().Push();
        Simulate::Settle();
    }
    EXPECT_EQ(b.BelegDatum().Text(), "20.03.2024");
    EXPECT_FALSE(b.BelegDatum().Italic());
    EXPECT_TRUE(Form().BelegDatumOK);
}

TEST_P(EntryWindow, KeepValueBoxesAndListWidthsAreKeptUnderTheWindowsNames) {
    Buchen& b = Oeffne();
    Simulate::Click(b.Zeilen(2));
    Simulate::Click(b.Zeilen(11));
    Tippe(b.SollKto(), "4200");
    Tippe(b.HabenKto(), "1200");
    Tippe(b.Betrag(), "119,00");
    Tippe(b.Text(), "Porto");
    b.OK().Push();
    Simulate::Settle();
    ASSERT_EQ(gebucht->buchungen, 1);
    EXPECT_EQ(b.SollKto().Text(), "4200") << "box 2 keeps the debit account";
    EXPECT_EQ(b.SollKtoAus().Text(), "Sonstiges");
    EXPECT_EQ(b.Text().Text(), "Porto") << "box 11 keeps the text";
    EXPECT_EQ(b.HabenKto().Text(), "");
    b.SplittListe().SetColumnWidths("61,81,62,63,71,51");
    b.Close();
    gui::Application::DoEvents();

    std::string wert;
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) {
        ASSERT_TRUE(GlobaleDaten::VorEin->GetFensterWert("Buchen", i, wert)) << i;
        EXPECT_EQ(wert, i == 2 || i == 11 ? "1" : "0") << i;
    }
    EXPECT_FALSE(GlobaleDaten::VorEin->GetFensterWert("Buchen", 6, wert)) << "there is no box 6";
    ASSERT_TRUE(GlobaleDaten::VorEin->GetFensterWert("SplittFenster", 1, wert));
    EXPECT_EQ(wert.substr(0, 6), "61,81,");
    EXPECT_TRUE(GlobaleDaten::VorEin->GetFensterWert("MehrfachBuchungen", 1, wert));
    std::int64_t links = 0, oben = 0, breite = 0, hoehe = 0;
    EXPECT_TRUE(GlobaleDaten::VorEin->GetFensterInfo("Buchen", links, oben, breite, hoehe));
    EXPECT_EQ(hoehe, 490);

    Buchen& wieder = Oeffne();
    EXPECT_TRUE(wieder.Zeilen(2).Value());
    EXPECT_TRUE(wieder.Zeilen(11).Value());
    EXPECT_FALSE(wieder.Zeilen(3).Value());
    EXPECT_EQ(wieder.SplittListe().ColumnWidths().substr(0, 6), "61,81,");
}

TEST_P(EntryWindow, ARefreshKeepsWhatWasTyped) {
    Buchen& b = Oeffne();
    Tippe(b.SollKto(), "4000");
    Weiter();
    Tippe(b.HabenKto(), "1200");
    Tippe(b.Betrag(), "119,00");
    Tippe(b.Text(), "Beleg 4");
    ASSERT_EQ(b.SteuerSchl().Text(), "U19");
    ASSERT_TRUE(b.OK().Enabled());
    b.Aktualisiere();
    Simulate::Settle();
    EXPECT_EQ(b.SollKto().Text(), "4000");
    EXPECT_EQ(b.SollKost().Text(), "007");
    EXPECT_EQ(b.SteuerSchl().Text(), "U19");
    EXPECT_EQ(b.Steuer().Text(), "19,00");
    EXPECT_EQ(b.Text().Text(), "Beleg 4");
    EXPECT_TRUE(b.OK().Enabled());
}

INSTANTIATE_BACKENDS(EntryWindow);

} // namespace
