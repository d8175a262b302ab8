#include "ui/helpers/CMRoutinen.h"
#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/Application.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/TextField.h"
#include "platform/gui/Window.h"
#include "support/TestEnv.h"
#include "support/TestPreferences.h"

#include <gtest/gtest.h>

namespace gui = platform::gui;

namespace {

// What a shown context menu offered, entry by entry, and which entry the "user" picks.
struct MenuSpy {
    std::vector<std::string> entries; // text, "-" for separators, "(name)" for menu-bar entries
    std::vector<bool> enabled;
    int shown = 0;
    std::function<std::shared_ptr<gui::MenuItem>(const gui::MenuItem&)> pick;

    MenuSpy() {
        gui::MenuItem::SetPopUpResponder([this](const gui::MenuItem& root) -> std::shared_ptr<gui::MenuItem> {
            ++shown;
            entries.clear();
            enabled.clear();
            for (std::size_t i = 0; i < root.Count(); ++i) {
                auto item = root.Child(i);
                entries.push_back(item->IsSeparator()    ? "-"
                                  : item->Name().empty() ? item->Text()
                                                         : "(" + item->Name() + ")");
                enabled.push_back(item->Enabled());
            }
            return pick ? pick(root) : nullptr;
        });
    }
    ~MenuSpy() { gui::MenuItem::SetPopUpResponder(nullptr); }

    static std::function<std::shared_ptr<gui::MenuItem>(const gui::MenuItem&)> Text(std::string text) {
        return [text](const gui::MenuItem& root) -> std::shared_ptr<gui::MenuItem> {
            for (std::size_t i = 0; i < root.Count(); ++i)
                if (root.Child(i)->Text() == text)
                    return root.Child(i);
            return nullptr;
        };
    }
    static std::function<std::shared_ptr<gui::MenuItem>(const gui::MenuItem&)> Name(std::string name) {
        return [name](const gui::MenuItem& root) { return root.FindItem(name); };
    }
};

class TestApp : public gui::Application {};

class CMRoutinenTest : public ::testing::Test {
protected:
    std::unique_ptr<TestPreferences> prefs;
    static void SetUpTestSuite() {
        if (!gui::Application::Instance())
            app_ = new TestApp;
    }
    void SetUp() override {
        RequireDisplay();
        prefs = std::make_unique<TestPreferences>("Erster", GlobaleDaten::BuchungsJahr);
        GlobaleDaten::VorEin->SetBuchhaltung(true);
        // A menu bar with the items the standard entries name, and the application's handlers.
        auto bar = gui::MenuItem::Create("", "");
        auto ablage = gui::MenuItem::Create("Ablage", "File");
        for (const char* name : {"AblageZeitraumwechseln", "AblageZeitraumzurueck", "AblageZeitraumvor",
                                 "AblageDrucken", "AblageImportieren", "AblageExportieren", "AblageBeenden"})
            ablage->Append(gui::MenuItem::Create(name, std::string(name) + " text"));
        auto bearbeiten = gui::MenuItem::Create("Bearbeiten", "Edit");
        for (const char* name :
             {"BearbeitenKosten", "BearbeitenZaehler", "BearbeitenZahlungen", "BearbeitenAbrechnungen",
              "BearbeitenBuchen", "StammdatenKontenplan", "StammdatenPersonenkonten", "AuswertungJournal",
              "HelpMenueDoku", "BrenlowWeb", "BrenlowMail", "MacVexaWeb", "AppleAbout"})
            bearbeiten->Append(gui::MenuItem::Create(name, std::string(name) + " text"));
        bar->Append(ablage);
        bar->Append(bearbeiten);
        gui::Application::Instance()->SetMenuBar(bar);
        gui::Application::Instance()->AddMenuHandler("BearbeitenKosten", [this] {
            ++kostenRuns;
            return true;
        });
    }
    void TearDown() override {
        gui::Application::Instance()->SetMenuBar(nullptr);
        prefs.reset();
    }

    int kostenRuns = 0;
    static TestApp* app_;
};
TestApp* CMRoutinenTest::app_ = nullptr;

TEST_F(CMRoutinenTest, APlainClickOpensNoMenu) {
    MenuSpy spy;
    gui::TextField field;
    CMRoutinen::CMEditDialog(field, false);
    CMRoutinen::CMStandard(false);
    EXPECT_EQ(CMRoutinen::CMListe(true, true, true, true, false), 0);
    EXPECT_FALSE(CMRoutinen::CMStatusButtons(false));
    EXPECT_EQ(spy.shown, 0);
}

TEST_F(CMRoutinenTest, ModalFormShowsTheEditEntriesAlone) {
    testenv::ClipboardLock clipboard;
    gui::Window window;
    auto& field = window.Add<gui::TextField>("Feld", {10, 10, 200, 20});
    field.SetText("abcdef");
    window.Show();
    field.Select(0, 0);
    gui::Clipboard::SetText("x");
    MenuSpy spy;
    CMRoutinen::CMEditModal(field, true);
    EXPECT_EQ(spy.entries, (std::vector<std::string>{"Cut", "Copy", "Insert"}));
    EXPECT_EQ(spy.enabled, (std::vector<bool>{false, false, true})) << "no selection, nothing to cut or copy";

    field.Select(2, 2);
    spy.pick = MenuSpy::Text("Cut");
    CMRoutinen::CMEditModal(field, true);
    EXPECT_EQ(spy.enabled, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(field.Text(), "abef");
    EXPECT_EQ(gui::Clipboard::Text(), "cd");
    window.Close();
}

TEST_F(CMRoutinenTest, CutInAReadOnlyFieldCopiesAndChangesNothing) {
    testenv::ClipboardLock clipboard;
    gui::Window window;
    auto& field = window.Add<gui::TextField>("Feld", {10, 10, 200, 20});
    field.SetText("abcdef");
    field.SetReadOnly(true);
    window.Show();
    field.Select(2, 2);
    // The clipboard is this program's before the menu opens: the menu's question whether there is text
    // to insert is then answered here, at once, and asks no other program. No event loop may run
    // between the selection and the cut: another test program selecting text takes the primary
    // selection, and a text field that loses it drops its own selection.
    gui::Clipboard::SetText("x");
    MenuSpy spy;
    spy.pick = MenuSpy::Text("Cut");
    CMRoutinen::CMEditModal(field, true);
    EXPECT_EQ(spy.enabled, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(field.Text(), "abcdef");
    EXPECT_EQ(field.SelectedText(), "cd") << "the selection stays";
    EXPECT_EQ(gui::Clipboard::Text(), "cd");
    window.Close();
}

TEST_F(CMRoutinenTest, DialogFormAddsTheMenuBarsItems) {
    gui::TextField field;
    MenuSpy spy;
    spy.pick = MenuSpy::Name("BearbeitenKosten");
    CMRoutinen::CMEditDialog(field, true);
    ASSERT_GE(spy.entries.size(), 5u);
    EXPECT_EQ(spy.entries[3], "-");
    EXPECT_EQ(spy.entries[4], "(AblageZeitraumwechseln)");
    EXPECT_EQ(kostenRuns, 1) << "a standard entry runs the menu bar's command";
}

TEST_F(CMRoutinenTest, ListMenu) {
    MenuSpy spy;
    spy.pick = MenuSpy::Text("Delete...");
    EXPECT_EQ(CMRoutinen::CMListe(true, false, true, false, true), 203);
    EXPECT_EQ((std::vector<std::string>(spy.entries.begin(), spy.entries.begin() + 4)),
              (std::vector<std::string>{"Insert...", "Delete...", "-", "(AblageZeitraumwechseln)"}));

    spy.pick = MenuSpy::Name("BearbeitenKosten");
    EXPECT_EQ(CMRoutinen::CMListe(false, false, false, false, true), 0);
    EXPECT_EQ(spy.entries.front(), "(AblageZeitraumwechseln)") << "no leading separator";
    EXPECT_EQ(kostenRuns, 1);

    spy.pick = nullptr;
    EXPECT_EQ(CMRoutinen::CMListe(true, true, true, true, true), 0) << "no choice";
}

TEST_F(CMRoutinenTest, StandardEntriesOutsideBookkeeping) {
    GlobaleDaten::VorEin->SetBuchhaltung(false);
    MenuSpy spy;
    CMRoutinen::CMStandard(true);
    for (const char* gone : {"(BearbeitenBuchen)", "(StammdatenKontenplan)", "(AuswertungJournal)"})
        EXPECT_EQ(std::count(spy.entries.begin(), spy.entries.end(), gone), 0) << gone;
    EXPECT_EQ(std::count(spy.entries.begin(), spy.entries.end(), "(StammdatenPersonenkonten)"), 1);
}

TEST_F(CMRoutinenTest, StatusButtonsSwitchTheirFlags) {
    MenuSpy spy;
    spy.pick = MenuSpy::Text("Help");
    EXPECT_TRUE(CMRoutinen::CMStatusButtons(true));
    EXPECT_EQ(spy.entries.size(), 10u);
    EXPECT_FALSE(GlobaleDaten::VorEin->GetStatusButtonAktiv("Help"));
    EXPECT_TRUE(CMRoutinen::CMStatusButtons(true));
    EXPECT_TRUE(GlobaleDaten::VorEin->GetStatusButtonAktiv("Help"));

    GlobaleDaten::VorEin->SetBuchhaltung(false);
    spy.pick = nullptr;
    EXPECT_FALSE(CMRoutinen::CMStatusButtons(true));
    EXPECT_EQ(std::count(spy.entries.begin(), spy.entries.end(), "Enter"), 0);
    EXPECT_EQ(spy.entries.size(), 9u);
}

} // namespace
