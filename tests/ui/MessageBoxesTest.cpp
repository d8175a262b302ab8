#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "support/ModalDriver.h"
#include "support/TestEnv.h"
#include "support/TestPreferences.h"
#include "ui/dialogs/BuchKontoAuswahl.h"
#include "ui/dialogs/CautionMeldung.h"
#include "ui/dialogs/ErsetzeMeldung.h"
#include "ui/dialogs/LoeschMeldung.h"
#include "ui/dialogs/WarnMeldung.h"
#include "ui/helpers/DialogHilfsroutinen.h"

#include <gtest/gtest.h>

namespace gui = platform::gui;
using testsupport::RunModal;

namespace {

class MessageBoxesTest : public ::testing::Test {
protected:
    std::unique_ptr<TestPreferences> prefs;
    void SetUp() override {
        RequireDisplay();
        prefs = std::make_unique<TestPreferences>("Erster", GlobaleDaten::BuchungsJahr);
    }
    void TearDown() override { prefs.reset(); }
};

TEST_F(MessageBoxesTest, CautionWithOneTextKeepsTitleAndCaptions) {
    CautionMeldung box;
    box.SetzeWert("Is ^P sure?\rSecond line");
    bool seenOnTop = false;
    ASSERT_TRUE(RunModal(box, [&] {
        // The open box shows OK on the left and Cancel on the right, the reverse of the form.
        EXPECT_EQ(box.OK().Left(), 182);
        EXPECT_EQ(box.Abbrechen().Left(), 302);
        seenOnTop = true;
        gui::Simulate::PressKey(box, "Return");
    }));
    EXPECT_TRUE(seenOnTop);
    EXPECT_TRUE(box.GetOKGedrueckt());
    EXPECT_EQ(box.Title(), "Warning");
    EXPECT_EQ(box.OK().Caption(), "OK");
    EXPECT_EQ(box.Abbrechen().Caption(), "Cancel");
    EXPECT_EQ(box.Meldungstext().Text(), "Is ^P sure?\nSecond line");
}

TEST_F(MessageBoxesTest, CautionEscapeCancels) {
    CautionMeldung box;
    box.SetzeWert("Message", "Restore");
    ASSERT_TRUE(RunModal(box, [&] { gui::Simulate::PressKey(box, "Escape"); }));
    EXPECT_FALSE(box.GetOKGedrueckt());
    EXPECT_EQ(box.Title(), "Restore");
    EXPECT_EQ(box.OK().Caption(), "OK");
}

TEST_F(MessageBoxesTest, CautionWithFourTextsShowsTheCallersCaptions) {
    CautionMeldung box;
    box.SetzeWert("Lock the year?", "Block year", "Block", "");
    ASSERT_TRUE(RunModal(box, [&] { box.Abbrechen().Push(); }));
    EXPECT_FALSE(box.GetOKGedrueckt());
    EXPECT_EQ(box.Title(), "Block year");
    EXPECT_EQ(box.OK().Caption(), "Block");
    EXPECT_EQ(box.Abbrechen().Caption(), "");
}

template <class Box> void CheckConfirmBox(const std::string& title, const std::string& message) {
    for (const char* key : {"Return", "Escape"}) {
        Box box;
        ASSERT_TRUE(RunModal(box, [&] {
            EXPECT_EQ(box.OK().Left(), 154);
            EXPECT_EQ(box.Abbrechen().Left(), 264);
            gui::Simulate::PressKey(box, key);
        })) << key;
        EXPECT_EQ(box.GetOKGedrueckt(), std::string(key) == "Return");
        EXPECT_EQ(box.Title(), title);
        EXPECT_EQ(box.Meldungstext().Text(), message);
        EXPECT_EQ(box.OK().Caption(), "OK");
        EXPECT_EQ(box.Abbrechen().Caption(), "Cancel");
    }
}

TEST_F(MessageBoxesTest, ReplaceAndDeleteBoxes) {
    CheckConfirmBox<ErsetzeMeldung>("Replace", "Do you want to replace the existing entry?");
    CheckConfirmBox<LoeschMeldung>("Delete", "Do you want to delete the selected entries?");
}

TEST_F(MessageBoxesTest, ClosedOtherwiseThanByOkAnswersNo) {
    LoeschMeldung box;
    EXPECT_FALSE(RunModal(
        box, [] {}, 200));
    EXPECT_FALSE(box.GetOKGedrueckt());
}

TEST_F(MessageBoxesTest, NoticeShowAgainFlagIsPerClient) {
    {
        WarnMeldung box;
        box.SetzeWert("Some columns are suppressed.", "Suppressed columns will not be exported.", 1);
        EXPECT_TRUE(box.Anzeigen().Value()) << "the first time the notice is ticked";
        EXPECT_EQ(box.TitelText().Text(), "Some columns are suppressed.");
        ASSERT_TRUE(RunModal(box, [&] {
            box.Anzeigen().SetValue(false);
            gui::Simulate::PressKey(box, "Return");
        }));
    }
    EXPECT_FALSE(GlobaleDaten::VorEin->GetWarnMeldung(1));
    EXPECT_TRUE(GlobaleDaten::VorEin->GetWarnMeldung(2)) << "other notices are untouched";
    {
        WarnMeldung box;
        box.SetzeWert("T", "M", 1);
        EXPECT_FALSE(box.Anzeigen().Value());
    }
    GlobaleDaten::Mandant = "Zweiter";
    EXPECT_TRUE(GlobaleDaten::VorEin->GetWarnMeldung(1)) << "another client still sees the notice";
    {
        // Left ticked and confirmed, the notice is shown again next time.
        WarnMeldung box;
        box.SetzeWert("T", "M", 1);
        ASSERT_TRUE(RunModal(box, [&] { box.OK().Push(); }));
        EXPECT_TRUE(GlobaleDaten::VorEin->GetWarnMeldung(1));
    }
}

TEST_F(MessageBoxesTest, NoticeClosedWithoutOkStoresNothing) {
    WarnMeldung box;
    box.SetzeWert("T", "M", 2);
    EXPECT_FALSE(RunModal(
        box,
        [&] {
            box.Anzeigen().SetValue(false);
            gui::Simulate::PressKey(box, "Escape"); // the notice has no cancel button
        },
        300));
    EXPECT_TRUE(GlobaleDaten::VorEin->GetWarnMeldung(2));
}

TEST_F(MessageBoxesTest, DebitOrCreditChoice) {
    {
        BuchKontoAuswahl dialog;
        dialog.SetzeAufwand();
        EXPECT_EQ(dialog.Meldungstext().Text(),
                  "There are two expense accounts. Lin-Vexa can't determine where to book the net amount.");
        EXPECT_EQ(dialog.HinweisText().Text(), "Please choose the account for the net amount.");
        ASSERT_TRUE(RunModal(dialog, [&] { gui::Simulate::PressKey(dialog, "Escape"); }));
        EXPECT_TRUE(dialog.GetSollGedrueckt()) << "Escape answers debit";
    }
    {
        BuchKontoAuswahl dialog;
        dialog.SetzeBestand();
        EXPECT_EQ(dialog.Meldungstext().Text(),
                  "There are two asset accounts. Lin-Vexa can't determine where to book the net amount.");
        ASSERT_TRUE(RunModal(dialog, [&] { dialog.Haben().Push(); }));
        EXPECT_FALSE(dialog.GetSollGedrueckt());
    }
}

TEST_F(MessageBoxesTest, DoppelKontoArten) {
    struct Case {
        bool soll, haben;
        const char* answer; // the button the user presses, or nullptr when no question is expected
        bool sollAfter, habenAfter;
    } cases[] = {
        {true, false, nullptr, true, false},  {false, true, nullptr, false, true}, {true, true, "Haben", false, true},
        {false, false, "Haben", false, true}, {true, true, "Soll", true, false},   {false, false, "Soll", true, false},
    };
    for (const auto& c : cases) {
        bool asked = false;
        gui::Application::CallLater([&] {
            auto* dialog = dynamic_cast<BuchKontoAuswahl*>(gui::Window::FrontWindow());
            if (!dialog)
                return;
            asked = true;
            if (c.answer && std::string(c.answer) == "Soll")
                dialog->Soll().Push();
            else
                dialog->Haben().Push();
        });
        bool soll = c.soll, haben = c.haben;
        DialogHilfsroutinen::DoppelKontoArten(soll, haben);
        gui::Simulate::Settle();
        EXPECT_EQ(asked, c.answer != nullptr) << c.soll << c.haben;
        EXPECT_EQ(soll, c.sollAfter) << c.soll << c.haben;
        EXPECT_EQ(haben, c.habenAfter) << c.soll << c.haben;
    }
}

} // namespace
