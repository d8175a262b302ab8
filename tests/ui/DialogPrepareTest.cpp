#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/TextArea.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Window.h"
#include "support/TestEnv.h"
#include "ui/helpers/DialogHilfsroutinen.h"

#include <gtest/gtest.h>

namespace gui = platform::gui;

namespace {

// A form as the dialogs lay them out: Cancel left of OK, and controls with and without a size.
class Form : public gui::Window {
public:
    Form() : gui::Window(gui::Window::Kind::MovableModal, 412, 158) {
        plain = &Add<gui::Label>("Plain", {20, 20, 100, 20});
        plain->SetHelpTag("plain tip");
        big = &Add<gui::Label>("Hinweis", {20, 50, 300, 40});
        big->SetTextSize(30);
        big->SetFontName("Serif");
        popup = &Add<gui::PopupMenu>("Auswahl", {20, 100, 100, 20});
        popup->SetTextSize(10);
        area = &Add<gui::TextArea>("Text", {130, 100, 100, 40});
        area->SetFontName("Monospace");
        field = &Add<gui::TextField>("Feld", {240, 100, 100, 20});
        field->SetHelpTag("field tip");
        radio = &Add<gui::RadioButton>("Wahl", {20, 125, 100, 20});
        radio->SetHelpTag("radio tip");
        list = &Add<gui::ListBox>("Liste", {20, 150, 100, 40});
        list->SetHelpTag("list tip");
        bevel = &Add<gui::BevelButton>("Kalender", {350, 100, 22, 22});
        bevel->SetTextSize(8);
        tabs = &Add<gui::TabPanel>("Seiten", {130, 150, 200, 80});
        tabs->AddPage("One");
        auto& second = tabs->AddPage("Two");
        onPage = &second.Add<gui::Label>("AufSeite", {140, 180, 100, 20});
        onPage->SetHelpTag("page tip");
        abbrechen = &Add<gui::PushButton>("Abbrechen", {182, 118, 90, 20});
        ok = &Add<gui::PushButton>("OK", {292, 118, 100, 20});
        ok->SetHelpTag("ok tip");
    }
    gui::Label *plain, *big, *onPage;
    gui::BevelButton* bevel;
    gui::TabPanel* tabs;
    gui::PopupMenu* popup;
    gui::TextArea* area;
    gui::TextField* field;
    gui::RadioButton* radio;
    gui::ListBox* list;
    gui::PushButton *abbrechen, *ok;
};

class DialogPrepareTest : public ::testing::Test {
protected:
    void SetUp() override {
        RequireDisplay();
        GlobaleDaten::Mandant = "Erster";
        GlobaleDaten::VorEin.reset();
    }
    void TearDown() override { GlobaleDaten::VorEin.reset(); }
};

TEST_F(DialogPrepareTest, WithoutPreferencesSize12AndTagsKept) {
    Form form;
    DialogHilfsroutinen::DialogPrepare(&form, form.ok, form.abbrechen);
    EXPECT_EQ(form.ok->Left(), 182);
    EXPECT_EQ(form.abbrechen->Left(), 302);
    EXPECT_EQ(form.plain->TextSize(), 12);
    EXPECT_EQ(form.plain->FontName(), "System");
    EXPECT_EQ(form.big->TextSize(), 30);
    EXPECT_EQ(form.big->FontName(), "Serif");
    EXPECT_EQ(form.popup->TextSize(), 12);
    EXPECT_EQ(form.area->TextSize(), 12);
    EXPECT_EQ(form.area->FontName(), "Monospace");
    EXPECT_EQ(form.plain->HelpTag(), "plain tip");
    EXPECT_EQ(form.ok->HelpTag(), "ok tip");
}

TEST_F(DialogPrepareTest, DistributionAndHelpTagSettings) {
    struct Case {
        std::int64_t distribution;
        bool help;
        double size;
    } cases[] = {{1, true, 13}, {4, false, 13}, {2, true, 12}, {3, false, 12}, {0, true, 0}, {5, false, 0}};
    for (const auto& c : cases) {
        GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
        GlobaleDaten::VorEin->GetWechselMonat(); // the cache takes up the client at its first read
        GlobaleDaten::VorEin->SetLinuxDistribution(c.distribution);
        GlobaleDaten::VorEin->SetHilfeAusgeben(c.help);
        Form form;
        DialogHilfsroutinen::DialogPrepare(&form);
        EXPECT_EQ(form.plain->TextSize(), c.size) << c.distribution;
        EXPECT_EQ(form.plain->FontName(), "System") << c.distribution;
        EXPECT_EQ(form.popup->TextSize(), c.size) << c.distribution;
        EXPECT_EQ(form.big->TextSize(), 30);
        const std::string expectTag = c.help ? "plain tip" : "";
        EXPECT_EQ(form.plain->HelpTag(), expectTag);
        EXPECT_EQ(form.field->HelpTag(), c.help ? "field tip" : "");
        EXPECT_EQ(form.radio->TextSize(), c.size) << c.distribution;
        EXPECT_EQ(form.radio->HelpTag(), c.help ? "radio tip" : "");
        EXPECT_EQ(form.list->HelpTag(), c.help ? "list tip" : "");
        EXPECT_EQ(form.ok->HelpTag(), c.help ? "ok tip" : "");
        // A control on the second page of a tab panel is prepared like one on the window.
        EXPECT_EQ(form.onPage->TextSize(), c.size);
        EXPECT_EQ(form.onPage->FontName(), "System");
        EXPECT_EQ(form.onPage->HelpTag(), c.help ? "page tip" : "");
        EXPECT_EQ(form.tabs->TextSize(), c.size);
        // A bevel button keeps its own size and takes part in keyboard focus.
        EXPECT_EQ(form.bevel->TextSize(), 8);
        EXPECT_TRUE(form.bevel->AcceptsFocus());
        // One-argument form: the buttons stay where the form put them.
        EXPECT_EQ(form.ok->Left(), 292);
        // A second pass changes nothing.
        DialogHilfsroutinen::DialogPrepare(&form);
        EXPECT_EQ(form.plain->TextSize(), c.size);
        EXPECT_EQ(form.big->TextSize(), 30);
    }
}

TEST_F(DialogPrepareTest, ButtonsAloneOrOnlyOk) {
    Form form;
    DialogHilfsroutinen::DialogPrepare(nullptr, form.ok, form.abbrechen);
    EXPECT_EQ(form.ok->Left(), 182);
    EXPECT_EQ(form.abbrechen->Left(), 302);
    EXPECT_EQ(form.plain->TextSize(), 0) << "no window: no control is touched";

    Form other;
    DialogHilfsroutinen::DialogPrepare(&other, other.ok, nullptr);
    EXPECT_EQ(other.ok->Left(), 292);
    EXPECT_EQ(other.abbrechen->Left(), 182);
    EXPECT_EQ(other.plain->TextSize(), 12);
}

} // namespace
