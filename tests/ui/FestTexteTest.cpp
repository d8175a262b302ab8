#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/Application.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PushButton.h"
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

INSTANTIATE_BACKENDS(FestTexteTest);

} // namespace
