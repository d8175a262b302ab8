// The booking window with its modes and posting under the virtual display, on both backends: a split
// row entered field by field, the difference in red and green, Return in the split account posting the
// booking and giving the window its width back, and the checklist's ticks and Shift ranges.

#include <gtest/gtest.h>

#include <gdk/gdk.h>

#include "PostingFixture.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "ledger/Buchen.h"
#include "ledger/booking/BookingEntryHandlers.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Keyboard.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Tooltip.h"
#include "support/TestEnv.h"

namespace gui = platform::gui;
namespace Simulate = platform::gui::Simulate;
using namespace std::chrono_literals;

namespace {

class PostingWindow : public testsupport::PostingFixture {
protected:
    void SetUp() override {
        RequireDisplay();
        PostingFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::SetzeFarben();
        Buecher();
        Konto("K1590", 1590, 1, 1, "Durchlauf");
        GlobaleDaten::VorEin->SetZwischenKonto(1590);
        ASSERT_TRUE(db().Commit());
    }
    void TearDown() override {
        gui::Keyboard::Forget();
        if (fenster && fenster->IsOpen())
            fenster->Close();
        fenster.reset();
        gui::Tooltip::Hide();
        gui::Application::DoEvents();
        PostingFixture::TearDown();
    }

    Buchen& OeffneFenster() {
        auto handler = std::make_unique<BookingEntryHandlers>(
            std::make_unique<BookingSideModes>(), std::make_unique<BookingBankWriteBack>(),
            std::make_unique<testsupport::FakeClearing>(), [this](BookingSideModes& s, BookingBankWriteBack& b) {
                return std::make_unique<BookingPostingDriver>(s, b, dienste);
            });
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
    void Druecke(const char* taste) {
        Simulate::PressKey(*fenster, taste);
        Simulate::Settle();
    }
    std::string Haken() const {
        std::string s;
        gui::ListBox& l = fenster->MehrfachListe();
        for (int r = 0; r < l.RowCount(); ++r)
            s += l.Cell(r, 2) == "1" ? "x" : ".";
        return s;
    }

    std::unique_ptr<Buchen> fenster;
    BookingEntryHandlers* handlers = nullptr;
};

const gui::Color kRot{200, 0, 0};
const gui::Color kGruen{0, 200, 0};

TEST_P(PostingWindow, SplitRowsTheDifferenceAndReturnInTheSplitAccountPost) {
    Buchen& b = OeffneFenster();
    const int breite = b.Width();
    Tippe(b.HabenKto(), "1200");
    Tippe(b.Betrag(), "100,00");
    Tippe(b.Text(), "Teile");
    Simulate::Click(b.SollSplittBut());
    Simulate::Settle();
    ASSERT_TRUE(b.Erweitert().Visible());
    EXPECT_EQ(b.Erweitert().Value(), 0);
    EXPECT_EQ(b.Width(), breite + b.ErweitertBreite);
    EXPECT_EQ(b.SollKto().Text(), "1590");
    EXPECT_EQ(b.SplittText().Text(), "Teile (1)");
    EXPECT_EQ(b.SplittKtoText().Text(), "Debit-Acc.:");
    EXPECT_FALSE(b.HabenSplittBut().Enabled());
    EXPECT_FALSE(b.SplittEinfuegen().Enabled());

    // A row field by field, inserted with "+".
    Tippe(b.SplittKto(), "4200");
    EXPECT_EQ(b.SplittKtoAus().Text(), "Sonstiges");
    Tippe(b.SplittBetrag(), "60,00");
    EXPECT_TRUE(b.SplittEinfuegen().Enabled());
    Simulate::Click(b.SplittEinfuegen());
    Simulate::Settle();
    ASSERT_EQ(b.SplittListe().RowCount(), 1);
    EXPECT_EQ(b.SplittListe().Cell(0, 0), "4200");
    EXPECT_EQ(b.SplittListe().Cell(0, 4), "60,00");
    EXPECT_EQ(b.SplittListe().Cell(0, 6), "Teile (1)");
    EXPECT_EQ(b.SplittText().Text(), "Teile (2)");
    EXPECT_EQ(b.FocusedControl(), &b.SplittKto());
    EXPECT_TRUE(b.SplittDifferenz().Visible());
    EXPECT_EQ(b.SplittDifferenz().Text(), "40,00");
    EXPECT_EQ(b.SplittDifferenz().TextColor(), kRot);
    EXPECT_FALSE(b.OK().Enabled());

    // Return in the split account with OK disabled moves on.
    Simulate::Focus(b.SplittKto());
    Druecke("Return");
    EXPECT_EQ(b.FocusedControl(), &b.SplittKost());

    // The second row by Return in its text.
    Tippe(b.SplittKto(), "4100");
    Tippe(b.SplittBetrag(), "40,00");
    Simulate::Focus(b.SplittText());
    Druecke("Return");
    ASSERT_EQ(b.SplittListe().RowCount(), 2);
    EXPECT_EQ(b.SplittDifferenz().Text(), "0,00");
    EXPECT_EQ(b.SplittDifferenz().TextColor(), kGruen);
    ASSERT_TRUE(b.OK().Enabled());
    EXPECT_EQ(b.FocusedControl(), &b.SplittKto());

    // Removing a row and entering it again.
    b.SplittListe().SetListIndex(1);
    Simulate::Settle();
    EXPECT_TRUE(b.SplittEntfernen().Enabled());
    Simulate::Click(b.SplittEntfernen());
    Simulate::Settle();
    EXPECT_EQ(b.SplittListe().RowCount(), 1);
    EXPECT_FALSE(b.OK().Enabled());
    EXPECT_EQ(b.SplittDifferenz().Text(), "40,00");
    Tippe(b.SplittKto(), "4100");
    Tippe(b.SplittBetrag(), "40,00");
    Simulate::Focus(b.SplittText());
    Druecke("Return");
    ASSERT_TRUE(b.OK().Enabled());

    // Return in the empty split account now posts, as OK does, and the window gets its width back.
    Simulate::Focus(b.SplittKto());
    EXPECT_TRUE(b.OK().IsDefault());
    Druecke("Return");
    // The plain line, the first row, and the second with the tax key its account proposed.
    EXPECT_EQ(Count("Buchungen"), 4);
    EXPECT_EQ(Anzahl("Buchungen", "BuchNummer = 1"), 4);
    EXPECT_EQ(Anzahl("Buchungen", "SteuerBuchung = ?", {true}), 1);
    EXPECT_FALSE(b.Erweitert().Visible());
    EXPECT_EQ(b.Width(), breite);
    EXPECT_FALSE(b.SollSplittBut().Value());
    EXPECT_TRUE(b.HabenSplittBut().Enabled());
    EXPECT_EQ(b.HabenKto().Text(), "");
    EXPECT_EQ(Widerrufen::WiderrufenBuffer.size(), 1u);
}

TEST_P(PostingWindow, ChecklistTicksSingleRowsAndShiftRanges) {
    Buchen& b = OeffneFenster();
    Tippe(b.HabenKto(), "4200");
    Tippe(b.Betrag(), "30,00");
    Tippe(b.Text(), "Umlage");
    Simulate::Click(b.SollMehrfachBut());
    Simulate::Settle();
    ASSERT_TRUE(b.Erweitert().Visible());
    EXPECT_EQ(b.Erweitert().Value(), 1);
    EXPECT_FALSE(b.SollKto().Enabled());
    gui::ListBox& l = b.MehrfachListe();
    ASSERT_EQ(l.RowCount(), 3);
    EXPECT_EQ(l.Cell(0, 0), "10001");
    EXPECT_EQ(l.Cell(1, 1), "Schulz GbR");
    EXPECT_EQ(Haken(), "...");
    EXPECT_FALSE(b.OK().Enabled());

    ASSERT_TRUE(l.OnCellClick);
    EXPECT_TRUE(l.OnCellClick(0, 1)) << "the click is the window's";
    EXPECT_EQ(Haken(), "x..");
    EXPECT_TRUE(b.OK().Enabled());
    EXPECT_TRUE(l.Enabled());
    // With Shift held: the anchor's tick over the range.
    gui::Keyboard::NoteKeyEvent(GDK_KEY_Shift_L, 0, true);
    l.OnCellClick(2, 0);
    EXPECT_EQ(Haken(), "xxx");
    gui::Keyboard::Forget();
    ASSERT_FALSE(gui::Keyboard::AsyncShiftKey());
    l.OnCellClick(1, 0);
    EXPECT_EQ(Haken(), "x.x");
    gui::Keyboard::NoteKeyEvent(GDK_KEY_Shift_L, 0, true);
    l.OnCellClick(0, 0);
    EXPECT_EQ(Haken(), "..x") << "from the new anchor, its state";
    gui::Keyboard::Forget();

    // Sorted by a heading, the rows keep their ticks and their order through the next handlers.
    l.SetSortedColumn(0);
    l.SetColumnSortDirection(0, gui::ListBox::SortDirection::Descending);
    l.Sort();
    ASSERT_EQ(l.Cell(0, 0), "20001");
    EXPECT_EQ(Haken(), "x..");
    l.OnCellClick(2, 0);
    EXPECT_EQ(l.Cell(2, 0), "10001");
    EXPECT_EQ(Haken(), "x.x") << "the click ticks the row shown there";
    Tippe(b.Text(), "Umlage Heizung");
    EXPECT_EQ(l.Cell(0, 0), "20001") << "the user's order stays";
    EXPECT_EQ(Haken(), "x.x");
    l.OnCellClick(2, 0);
    EXPECT_EQ(Haken(), "x..");

    // Posting books the ticked account and ends the mode.
    ASSERT_TRUE(b.OK().Enabled());
    Simulate::Click(b.OK());
    Simulate::Settle();
    EXPECT_EQ(Anzahl("Buchungen", "SollPers = 20001"), 1);
    EXPECT_EQ(Count("Buchungen"), 1);
    EXPECT_FALSE(b.Erweitert().Visible());
    EXPECT_TRUE(b.SollKto().Enabled());
    EXPECT_FALSE(b.SollMehrfachBut().Value());
}

INSTANTIATE_BACKENDS(PostingWindow);

} // namespace
