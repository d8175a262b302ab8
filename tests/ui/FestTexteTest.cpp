#include <gtest/gtest.h>

#include <map>

#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/Application.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Screen.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/Window.h"
#include "support/DBFixture.h"
#include "support/ModalDriver.h"
#include "support/TestEnv.h"
#include "ui/dialogs/CautionMeldung.h"
#include "ui/dialogs/FestTexte.h"

namespace gui = platform::gui;
using testsupport::RunModal;

namespace {

class FestTexteTest : public testsupport::DBFixture {
protected:
    void SetUp() override {
        RequireDisplay();
        DBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Add("FestTexte", {{"ID", "T1"}, {"TextName", "Anrede"}, {"Nummer", 1}, {"Kuerzel", "ms"}, {"Inhalt", "Madam"}});
        Add("FestTexte",
            {{"ID", "T2"}, {"TextName", "Anrede"}, {"Nummer", 0}, {"Kuerzel", "mr"}, {"Inhalt", "Mister"}});
        Add("FestTexte", {{"ID", "T3"}, {"TextName", "Anrede"}, {"Nummer", 2}, {"Kuerzel", "x"}, {"Inhalt", ""}});
        Add("FestTexte",
            {{"ID", "T4"}, {"TextName", "Laender"}, {"Nummer", 0}, {"Kuerzel", ""}, {"Inhalt", "Germany"}});
        db().Commit();
        UseClient(testsupport::kClientA);
        GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
    }
    void TearDown() override {
        GlobaleDaten::VorEin.reset();
        DBFixture::TearDown();
    }

    // The stored list: "Nummer:Kuerzel=Inhalt" in number order, and the identifiers.
    std::vector<std::string> Stored(const std::string& list, std::vector<std::string>* ids = nullptr) {
        auto rs = db().Select("SELECT ID, Nummer, Kuerzel, Inhalt FROM FestTexte WHERE Mandant = ? AND TextName = ? "
                              "ORDER BY Nummer",
                              {testsupport::kClientA, list});
        std::vector<std::string> out;
        for (; rs && !rs->AtEnd(); rs->MoveNext()) {
            out.push_back(std::to_string(rs->Int64Value("Nummer")) + ":" + rs->StringValue("Kuerzel") + "=" +
                          rs->StringValue("Inhalt"));
            if (ids)
                ids->push_back(rs->StringValue("ID"));
        }
        return out;
    }

    // A cell edited as the user does it: the text changes and the edit ends.
    static void EditCell(FestTexte& dialog, int row, int column, const std::string& text) {
        dialog.Hauptliste().SetCell(row, column, text);
        dialog.Hauptliste().OnCellAction(row, column);
    }
};

TEST_P(FestTexteTest, ShowsTheListsTextsInOrder) {
    FestTexte dialog;
    dialog.Setze("Anrede");
    auto& list = dialog.Hauptliste();
    ASSERT_EQ(list.RowCount(), 2) << "an entry without text is not shown";
    EXPECT_EQ(list.Cell(0, 0), "mr");
    EXPECT_EQ(list.Cell(0, 1), "Mister");
    EXPECT_EQ(list.Cell(1, 1), "Madam");
    EXPECT_EQ(list.Heading(0), "Shortcut");
    EXPECT_EQ(list.Heading(1), "Text");
    EXPECT_FALSE(dialog.Loeschen().Enabled());
    list.SetListIndex(1);
    EXPECT_TRUE(dialog.Loeschen().Enabled());
}

TEST_P(FestTexteTest, OkWithoutAChangeWritesNothing) {
    std::vector<std::string> before, after;
    Stored("Anrede", &before);
    FestTexte dialog;
    dialog.Setze("Anrede");
    ASSERT_TRUE(RunModal(dialog, [&] { gui::Simulate::PressKey(dialog, "Return"); }));
    Stored("Anrede", &after);
    EXPECT_EQ(after, before);
    EXPECT_FALSE(dialog.GetGeaendert());
}

TEST_P(FestTexteTest, AChangedListIsRewrittenWhole) {
    std::vector<std::string> oldIds, newIds;
    Stored("Anrede", &oldIds);
    FestTexte dialog;
    dialog.Setze("Anrede");
    ASSERT_TRUE(RunModal(dialog, [&] {
        dialog.Einfuegen().Push();
        EXPECT_EQ(dialog.Hauptliste().RowCount(), 3);
        EditCell(dialog, 2, 0, "dr");
        EditCell(dialog, 2, 1, "Doctor");
        dialog.Einfuegen().Push(); // left empty: saved all the same
        dialog.OK().Push();
    }));
    EXPECT_EQ(Stored("Anrede", &newIds), (std::vector<std::string>{"0:mr=Mister", "1:ms=Madam", "2:dr=Doctor", "3:="}));
    for (const auto& id : newIds)
        EXPECT_EQ(std::count(oldIds.begin(), oldIds.end(), id), 0) << "every entry gets a new identifier";
    EXPECT_EQ(Stored("Laender"), (std::vector<std::string>{"0:=Germany"})) << "other lists untouched";
    UseClient(testsupport::kClientB);
    EXPECT_EQ(CountRows("FestTexte", testsupport::kClientB), 4) << "other clients untouched";
}

TEST_P(FestTexteTest, DraggedRowsAreSavedInTheirNewOrder) {
    FestTexte dialog;
    dialog.Setze("Anrede");
    ASSERT_TRUE(RunModal(dialog, [&] {
        EXPECT_FALSE(dialog.GetGeaendert());
        EXPECT_TRUE(gui::Simulate::DragRow(dialog.Hauptliste(), 1, 0));
        EXPECT_TRUE(dialog.GetGeaendert());
        EXPECT_EQ(dialog.Hauptliste().Cell(0, 0), "ms");
        EXPECT_EQ(dialog.Hauptliste().Cell(1, 1), "Mister");
        dialog.OK().Push();
    }));
    EXPECT_EQ(Stored("Anrede"), (std::vector<std::string>{"0:ms=Madam", "1:mr=Mister"}));
}

TEST_P(FestTexteTest, ADuplicateShortcutIsEmptied) {
    FestTexte dialog;
    dialog.Setze("Anrede");
    EditCell(dialog, 1, 0, "MR");
    EXPECT_EQ(dialog.Hauptliste().Cell(1, 0), "") << "another row has it, in another letter case";
    EditCell(dialog, 1, 1, "mr");
    EXPECT_EQ(dialog.Hauptliste().Cell(1, 1), "mr") << "texts are not checked";
    EditCell(dialog, 0, 0, "");
    EXPECT_EQ(dialog.Hauptliste().Cell(0, 0), "");
    EXPECT_TRUE(dialog.GetGeaendert());
}

TEST_P(FestTexteTest, DeletingLeavesNoRowSelected) {
    FestTexte dialog;
    dialog.Setze("Anrede");
    dialog.Hauptliste().SetListIndex(0);
    dialog.Loeschen().Push();
    EXPECT_EQ(dialog.Hauptliste().RowCount(), 1);
    EXPECT_EQ(dialog.Hauptliste().ListIndex(), -1);
    EXPECT_FALSE(dialog.Loeschen().Enabled());
    EXPECT_TRUE(dialog.GetGeaendert());
}

TEST_P(FestTexteTest, AFailedSaveIsReportedAndChangesNothing) {
    FestTexte dialog;
    dialog.Setze("Anrede");
    // The table goes away behind the dialog's back, so the save's first statement fails.
    ASSERT_TRUE(db().Execute("ALTER TABLE FestTexte RENAME TO FestTexteWeg"));
    db().Commit();
    bool reported = false;
    ASSERT_TRUE(RunModal(
        dialog,
        [&] {
            EditCell(dialog, 0, 1, "Sir");
            gui::Application::CallLater(
                [&] {
                    if (auto* box = dynamic_cast<CautionMeldung*>(gui::Window::FrontWindow())) {
                        reported = true;
                        box->OK().Push();
                    }
                },
                200);
            dialog.OK().Push();
        },
        5000));
    EXPECT_TRUE(reported);
    EXPECT_FALSE(dialog.SaveError().empty());
    EXPECT_FALSE(db().InTransaction()) << "nothing is left open";
    ASSERT_TRUE(db().Execute("ALTER TABLE FestTexteWeg RENAME TO FestTexte"));
    db().Commit();
    EXPECT_EQ(Stored("Anrede"), (std::vector<std::string>{"0:mr=Mister", "1:ms=Madam", "2:x="}));
}

TEST_P(FestTexteTest, PlaceSizeAndColumnWidthsAreKept) {
    const auto screens = gui::Screens();
    ASSERT_FALSE(screens.empty());
    const gui::Rect area = screens[0].available;
    auto& prefs = *GlobaleDaten::VorEin;
    prefs.SetFensterInfo("FestTexte", area.left + 40, area.top + 30, 500, 360);
    prefs.SetFensterWert("FestTexte", 1, std::string("120,300")); // a bare literal would pick the flag overload
    prefs.ResetOffen("FestTexte");
    const bool savedStatus = GlobaleDaten::FensterStatusSpeichern;
    GlobaleDaten::FensterStatusSpeichern = true;

    FestTexte dialog;
    dialog.Setze("Anrede");
    ASSERT_TRUE(RunModal(dialog, [&] {
        EXPECT_EQ(dialog.Left(), area.left + 40);
        EXPECT_EQ(dialog.Top(), area.top + 30);
        EXPECT_EQ(dialog.Width(), 500);
        EXPECT_EQ(dialog.Height(), 360);
        auto& list = dialog.Hauptliste();
        gui::Application::DoEventsUntil([&] { return list.ColumnWidthActual(0) == 120; },
                                        std::chrono::milliseconds(1500));
        EXPECT_EQ(list.ColumnWidthActual(0), 120);
        EXPECT_EQ(list.ColumnWidths(), "120,300") << "the last column takes up what is left";
        EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen("FestTexte"));
        // The user narrows the shortcut column and makes the dialog smaller.
        list.SetColumnWidthActual(0, 90);
        dialog.SetSize(460, 340);
        gui::Application::DoEventsUntil([&] { return list.ColumnWidthActual(0) == 90 && dialog.Width() == 460; },
                                        std::chrono::milliseconds(1500));
        gui::Simulate::PressKey(dialog, "Return");
    }));
    GlobaleDaten::FensterStatusSpeichern = savedStatus;

    std::int64_t left = 0, top = 0, width = 0, height = 0;
    ASSERT_TRUE(prefs.GetFensterInfo("FestTexte", left, top, width, height));
    EXPECT_EQ(width, 460);
    EXPECT_EQ(height, 340);
    EXPECT_FALSE(prefs.IstOffen("FestTexte"));
    std::string widths;
    ASSERT_TRUE(prefs.GetFensterWert("FestTexte", 1, widths));
    EXPECT_EQ(widths.substr(0, 3), "90,") << widths;

    // A size below the minimum is not taken over.
    prefs.SetFensterInfo("FestTexte", area.left + 40, area.top + 30, 100, 100);
    FestTexte small;
    small.Setze("Anrede");
    ASSERT_TRUE(RunModal(small, [&] {
        EXPECT_EQ(small.Width(), 350);
        EXPECT_EQ(small.Height(), 150);
        EXPECT_EQ(small.Hauptliste().ColumnWidthActual(0), 90);
        small.OK().Push();
    }));
}

TEST_P(FestTexteTest, EvenRowsAreStripedWhenTheClientWantsStripes) {
    const gui::Color stripe{10, 20, 30};
    GlobaleDaten::VorEin->SetListFarbe({stripe.red, stripe.green, stripe.blue});
    for (const bool on : {true, false}) {
        GlobaleDaten::VorEin->SetListHintergrund(on);
        FestTexte dialog;
        dialog.Setze("Anrede");
        dialog.Einfuegen().Push();
        auto& list = dialog.Hauptliste();
        std::map<std::pair<int, int>, std::vector<gui::Graphics::FilledRect>> filled;
        auto own = list.OnCellBackgroundPaint;
        ASSERT_TRUE(own);
        list.OnCellBackgroundPaint = [&](gui::Graphics& g, int row, int column) {
            const bool painted = own(g, row, column);
            filled[{row, column}] = g.FilledRects();
            return painted;
        };
        ASSERT_TRUE(RunModal(dialog, [&] {
            EXPECT_TRUE(gui::Application::DoEventsUntil(
                [&] {
                    return filled.count({2, 1}) > 0;
                },
                std::chrono::milliseconds(2000)));
            dialog.OK().Push();
        }));
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 2; ++column) {
                const auto& rects = filled[{row, column}];
                if (on && row % 2 == 0) {
                    ASSERT_EQ(rects.size(), 1u) << row << "," << column;
                    EXPECT_EQ(rects[0].colour, stripe);
                } else {
                    EXPECT_TRUE(rects.empty()) << on << " " << row << "," << column;
                }
            }
        }
    }
}

INSTANTIATE_BACKENDS(FestTexteTest);

} // namespace
