// The field helpers on real controls: keys, menu buttons that follow a field, insertion at the cursor,
// cost-centre fields and tooltips under the virtual display; account completion, fixed-text shortcuts
// and the country list on both backends.

#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/StyledText.h"
#include "platform/gui/Application.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/StyledTextArea.h"
#include "platform/gui/TextArea.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Tooltip.h"
#include "platform/gui/Window.h"
#include "support/DBFixture.h"
#include "support/TestEnv.h"
#include "support/TestPreferences.h"
#include "ui/DialogHilfsroutinenFelder.h"

using namespace platform::gui;
namespace DH = DialogHilfsroutinen;

namespace {

KeyEvent Key(char c, bool control = false, bool shift = false) {
    KeyEvent k;
    k.key = std::string(1, c);
    k.control = control;
    k.shift = shift;
    return k;
}

class FelderTest : public ::testing::Test {
protected:
    void SetUp() override {
        RequireDisplay();
        window = std::make_unique<Window>(Window::Kind::Document, 400, 300);
        field = &window->Add<TextField>("Feld", {20, 100, 120, 22});
        second = &window->Add<TextField>("Zweites", {20, 130, 120, 22});
        menu = &window->Add<BevelButton>("Menue", {150, 100, 20, 20});
        label = &window->Add<Label>("Name", {180, 100, 150, 20});
    }
    void TearDown() override {
        Tooltip::Hide();
        window.reset();
        Application::DoEvents();
    }
    void Rows(std::initializer_list<const char*> rows) {
        menu->RemoveAllRows();
        for (const char* r : rows)
            menu->AddRow(r);
        menu->SetMenuValue(-1);
    }

    std::unique_ptr<Window> window;
    TextField* field = nullptr;
    TextField* second = nullptr;
    BevelButton* menu = nullptr;
    Label* label = nullptr;
};

TEST_F(FelderTest, QuantityStepsWithCtrlAndArrows) {
    struct Case {
        std::string before;
        char key;
        bool ctrl;
        bool handled;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"", 30, true, true, "1"},        {"", 31, true, true, "1"},        {"1", 31, true, true, "0"},
        {"0", 31, true, true, "-1"},      {"41", 30, true, true, "42"},     {"2.5", 30, true, true, "3,5"},
        {"12,5", 30, true, true, "13,5"}, {"12,5", 31, true, true, "11,5"}, {"5", 30, false, false, "5"},
        {"5", 13, true, false, "5"},
    };
    for (const auto& c : cases) {
        field->SetText(c.before);
        EXPECT_EQ(DH::AendereAnzahl(Key(c.key, c.ctrl), *field), c.handled) << c.before;
        EXPECT_EQ(field->Text(), c.after) << c.before;
    }
    // A client that writes a decimal point gets its quantities stepped with one.
    TestPreferences prefs;
    prefs.SetAmounts(".", ",", 2);
    field->SetText("12,5");
    EXPECT_TRUE(DH::AendereAnzahl(Key(30, true), *field));
    EXPECT_EQ(field->Text(), "13.5");
}

TEST_F(FelderTest, ShiftReturnMovesTheFocusBack) {
    window->Show();
    Application::DoEvents();
    second->SetFocus();
    Application::DoEvents();
    EXPECT_FALSE(DH::GoPrevious(*window, Key(13)));
    EXPECT_EQ(window->FocusedControl(), second);
    EXPECT_TRUE(DH::GoPrevious(*window, Key(13, false, true)));
    Application::DoEvents();
    EXPECT_EQ(window->FocusedControl(), field);
    EXPECT_TRUE(DH::GoPrevious(*window, Key(3, false, true)));
}

TEST_F(FelderTest, NumberAndNameSelection) {
    Rows({"1000 Cash", "1200 Bank  account", "A100 Rent"});
    field->SetText("1200");
    EXPECT_TRUE(DH::Text2BevelAus(*field, *menu, label));
    EXPECT_EQ(menu->MenuValue(), 1);
    EXPECT_EQ(label->Text(), "Bank  account");
    field->SetText("120");
    EXPECT_FALSE(DH::Text2BevelAus(*field, *menu, label));
    EXPECT_EQ(menu->MenuValue(), 1) << "the selection stays";
    EXPECT_EQ(label->Text(), " ");
    field->SetText("a100");
    EXPECT_FALSE(DH::Text2BevelAus(*field, *menu, nullptr)) << "letter case counts here";
    EXPECT_FALSE(DH::Text2Bevel(*field, *menu));
    EXPECT_EQ(menu->MenuValue(), 2) << "but a beginning match ignores it";
    field->SetText("");
    EXPECT_FALSE(DH::Text2BevelAus(*field, *menu, label));
    EXPECT_EQ(label->Text(), " ");
}

TEST_F(FelderTest, EqualEntryWinsOverPrefixAndMonthsAndCodeLetters) {
    Rows({"10 North", "1 South", "1"});
    field->SetText("1");
    EXPECT_TRUE(DH::Text2Bevel(*field, *menu));
    EXPECT_EQ(menu->MenuValue(), 2);
    Rows({"Apartment 1", "Apartment 2"});
    field->SetText("apartment");
    EXPECT_FALSE(DH::Text2Bevel(*field, *menu));
    EXPECT_EQ(menu->MenuValue(), 0);

    Rows({"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
          "December"});
    field->SetText("3");
    DH::Text2BevelMonat(*field, *menu);
    EXPECT_EQ(menu->MenuValue(), 2);
    for (const char* outside : {"", "0", "13", "-2"}) {
        field->SetText(outside);
        DH::Text2BevelMonat(*field, *menu);
        EXPECT_EQ(menu->MenuValue(), 2) << outside;
    }

    Rows({"Debit-Account", "Credit-Account", "Opening-Account"});
    EXPECT_TRUE(DH::Char2Bevel("C", *menu));
    EXPECT_EQ(menu->MenuValue(), 1);
    menu->SetMenuValue(0);
    EXPECT_TRUE(DH::Char2Bevel("c", *menu));
    EXPECT_EQ(menu->MenuValue(), 1);
    EXPECT_FALSE(DH::Char2Bevel("X", *menu));
    EXPECT_FALSE(DH::Char2Bevel("CR", *menu));
    EXPECT_EQ(menu->MenuValue(), 1);
}

TEST_F(FelderTest, InsertionIntoFieldsAndAreas) {
    field->SetText("x + ");
    field->Select(4, 0);
    DH::TextEinsetzen(*field, "Seite", 0, "@");
    EXPECT_EQ(field->Text(), "x + @Seite@ ");
    EXPECT_EQ(field->SelectionStart(), 12);
    EXPECT_EQ(field->SelectionLength(), 0);

    field->SetText("x+");
    field->Select(2, 0);
    DH::TextEinsetzen(*field, "Seite", 3, "@");
    EXPECT_EQ(field->Text(), "x+@Sei@");

    field->SetText("a old b");
    field->Select(2, 4); // "old " with its blank
    DH::TextEinsetzen(*field, "new", 0, "@");
    EXPECT_EQ(field->Text(), "a @new@ b");
    EXPECT_EQ(field->SelectionStart(), 2);
    EXPECT_EQ(field->SelectionLength(), 6);

    auto& plain = window->Add<TextArea>("Plain", {20, 160, 200, 60});
    plain.SetText("ab");
    plain.Select(1, 0);
    DH::TextEinsetzen(plain, "@x@", 0, "");
    EXPECT_EQ(plain.Text(), "a@x@b");
    plain.Select(1, 1);
    DH::TextEinsetzen(plain, "Z");
    EXPECT_EQ(plain.Text(), "aZ@x@b") << "the two-argument form inserts and keeps the selection";
    EXPECT_EQ(plain.SelectionStart(), 1);

    // In a styled area the text joins the run it falls into: at the end of a bold run it is bold.
    auto& styled = window->Add<StyledTextArea>("Styled", {20, 230, 200, 60});
    platform::TextStyle bold, italic;
    bold.bold = true;
    italic.italic = true;
    platform::StyledText text;
    text.Append("Dear ", bold);
    text.Append("Sir", italic);
    styled.SetStyledContent(text);
    styled.Select(5, 0);
    DH::TextEinsetzen(styled, "@Name@");
    const platform::StyledText after = styled.StyledContent();
    ASSERT_EQ(after.RunCount(), 2u);
    EXPECT_EQ(after.Runs()[0].text, "Dear @Name@");
    EXPECT_TRUE(after.Runs()[0].style.bold);
    EXPECT_EQ(after.Runs()[1].text, "Sir");
    EXPECT_EQ(styled.SelectionStart(), 5) << "the cursor does not move";

    auto& empty = window->Add<StyledTextArea>("Leer", {220, 230, 100, 60});
    DH::TextEinsetzen(empty, "x");
    EXPECT_EQ(empty.Text(), "") << "an area without style runs is left alone";
}

TEST_F(FelderTest, CostCentreFieldsAndTooltips) {
    TestPreferences prefs;
    prefs->SetKostStellAnzahl(3);
    DH::SetzeKostStellFeld(*field);
    EXPECT_EQ(field->Width(), 38);
    EXPECT_EQ(field->MaximumLength(), 3);
    EXPECT_EQ(field->Filter(), platform::gui::TextField::InputFilter::LettersAndDigits);
    EXPECT_EQ(DH::GetKostFeldVersatz(), 5);
    prefs->SetKostStellAnzahl(2);
    EXPECT_EQ(DH::GetKostFeldVersatz(), -3);

    window->Show();
    Application::DoEvents();
    DH::ToolTipAusgabe(*window, *field, "Account missing");
    EXPECT_EQ(Tooltip::CurrentText(), "Account missing");
    DH::ToolTipAusgabeFloating(*window, *field, "Split accounts differ");
    EXPECT_EQ(Tooltip::CurrentText(), "Split accounts differ");
}

// ---- With a database ----

class FelderDBTest : public testsupport::DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        RequireDisplay();
        prefs = std::make_unique<TestPreferences>(testsupport::kClientA);
        window = std::make_unique<Window>(Window::Kind::Document, 300, 100);
        field = &window->Add<TextField>("Feld", {10, 10, 200, 22});
    }
    void TearDown() override {
        window.reset();
        prefs.reset();
        DBFixture::TearDown();
    }
    std::vector<std::string> Laender(const std::string& client) {
        std::vector<std::string> out;
        auto rs = db().Select("SELECT Inhalt, Nummer, Kuerzel FROM FestTexte WHERE Mandant = ? AND TextName = ? "
                              "ORDER BY Nummer",
                              {platform::db::Value(client), platform::db::Value(std::string("Laender"))});
        for (; rs && !rs->AtEnd(); rs->MoveNext())
            out.push_back(std::to_string(rs->Int64Value("Nummer")) + " " + rs->StringValue("Inhalt") +
                          rs->StringValue("Kuerzel"));
        return out;
    }

    std::unique_ptr<TestPreferences> prefs;
    std::unique_ptr<Window> window;
    TextField* field = nullptr;
};

TEST_P(FelderDBTest, ShortAccountNumbersAreCompletedWhenTheAccountExists) {
    for (std::int64_t konto : {12, 7})
        Add("Konten", {{"ID", platform::db::Value("K" + std::to_string(konto))},
                       {"Konto", platform::db::Value(static_cast<long long>(konto))}});
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"12", "0012"}, {"7", "0007"}, {"13", "13"}, {"1234", "1234"}, {"", ""}};
    for (const auto& [typed, shown] : cases) {
        field->SetText(typed);
        DH::KorrigiereKontoStellen(*field);
        EXPECT_EQ(field->Text(), shown) << typed;
    }
}

TEST_P(FelderDBTest, FixedTextShortcutsExpandAsTheFieldChanges) {
    const auto text = [&](const std::string& id, std::int64_t nr, const std::string& kuerzel,
                          const std::string& inhalt) {
        AddFor(testsupport::kClientA, "FestTexte",
               {{"ID", platform::db::Value(id)},
                {"TextName", platform::db::Value(std::string("BuchungsText"))},
                {"Nummer", platform::db::Value(static_cast<long long>(nr))},
                {"Kuerzel", platform::db::Value(kuerzel)},
                {"Inhalt", platform::db::Value(inhalt)}});
    };
    text("F1", 1, "mi", "Miete");
    text("F2", 2, "", "no shortcut");
    text("F3", 3, "nk", "mi"); // expands into another shortcut
    text("F4", 4, "leer", ""); // an empty block never replaces
    text("F5", 5, "ab", "ba"); // two blocks that expand into each other
    text("F6", 6, "ba", "ab");
    std::vector<std::string> kuerzel;
    DH::FestTextPrepare("BuchungsText", kuerzel);
    EXPECT_EQ(kuerzel, (std::vector<std::string>{"mi", "nk", "leer", "ab", "ba"}));

    // The host window runs the expansion on every change of the field, as the booking window does.
    field->OnTextChange = [&] { DH::FestTextErsetzen("BuchungsText", *field, kuerzel); };
    field->SetText("MI");
    EXPECT_EQ(field->Text(), "Miete");
    EXPECT_EQ(field->SelectionStart(), 5);
    field->SetText("leer");
    EXPECT_EQ(field->Text(), "leer");
    field->SetText("nk");
    EXPECT_EQ(field->Text(), "mi") << "a block expanded into an earlier shortcut stays";
    field->SetText("ab");
    EXPECT_EQ(field->Text(), "ab") << "ab becomes ba, which the scan then turns back; no endless loop";

    std::vector<std::string> none;
    DH::FestTextPrepare("Anrede", none);
    EXPECT_TRUE(none.empty());
}

TEST_P(FelderDBTest, TheCountryListIsCreatedOnceAndOnlyWhenMissing) {
    AddFor(testsupport::kClientB, "FestTexte",
           {{"ID", platform::db::Value(std::string("L1"))},
            {"TextName", platform::db::Value(std::string("Laender"))},
            {"Nummer", platform::db::Value(1LL)},
            {"Inhalt", platform::db::Value(std::string("Own land"))}});
    DH::PruefeLaenderListe();
    ASSERT_TRUE(db().Commit());
    auto rows = Laender(testsupport::kClientA);
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows.front(), "1 Austria");
    EXPECT_EQ(rows[12], "13 Russian Federation");
    EXPECT_EQ(rows.back(), "17 United States");
    DH::PruefeLaenderListe();
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(Laender(testsupport::kClientA).size(), 17u);
    UseClient(testsupport::kClientB);
    DH::PruefeLaenderListe();
    EXPECT_EQ(Laender(testsupport::kClientB), (std::vector<std::string>{"1 Own land"}));
}

INSTANTIATE_BACKENDS(FelderDBTest);

} // namespace
