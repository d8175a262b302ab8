// The designer's copy dialog, text editor and style palette under the virtual display: the boxes the
// copy dialog offers and what it hands back, the editor's RTF and variable menus, and the palette bound
// to a dynamic element.

#include <gtest/gtest.h>

#include "core/GlobaleDaten.h"
#include "core/Voreinstellungen.h"
#include "platform/StyledText.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Simulate.h"
#include "platform/gui/StyledTextArea.h"
#include "print/DruckLayoutTexte.h"
#include "print/KopierAuswahl.h"
#include "print/TextEingabe.h"
#include "print/TextStyle.h"
#include "print/TextStylePalette.h"
#include "support/DBFixture.h"
#include "support/ModalDriver.h"
#include "support/TestEnv.h"
#include "ui/StyleContainer.h"

namespace gui = platform::gui;
using testsupport::RunModal;

namespace {

class DesignerDialogeTest : public testsupport::DBFixture {
protected:
    void SetUp() override {
        RequireDisplay();
        DBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        vorher_ = GlobaleDaten::VorEin;
        GlobaleDaten::VorEin = std::make_shared<Voreinstellungen>();
        GlobaleDaten::FensterStatusSpeichern = true;
    }
    void TearDown() override {
        gui::MenuItem::SetPopUpResponder(nullptr);
        TextStyle::Release();
        GlobaleDaten::VorEin = vorher_;
        DBFixture::TearDown();
    }
    // Picks the menu entry whose text begins with `anfang` when a pop-up menu is shown; none for "".
    void Waehle(const std::string& anfang) {
        gui::MenuItem::SetPopUpResponder([anfang](const gui::MenuItem& root) -> std::shared_ptr<gui::MenuItem> {
            for (std::size_t i = 0; i < root.Count() && !anfang.empty(); ++i)
                if (root.Child(i)->Text().rfind(anfang, 0) == 0)
                    return root.Child(i);
            return nullptr;
        });
    }
    std::shared_ptr<Voreinstellungen> vorher_;
};

TEST_P(DesignerDialogeTest, TheCopyDialogOffersTheLayoutsThatCanHoldTheElement) {
    struct Fall {
        std::int64_t index;
        const char* name;
        std::array<bool, 6> frei;
        std::array<bool, 6> nachPlus;
    };
    const Fall faelle[] = {
        {0, "Kopfzeile", {false, true, true, true, true, true}, {false, true, true, true, true, true}},
        {2, "Logo", {true, false, false, false, true, false}, {true, false, false, false, true, false}},
        {5, "Seite", {true, true, true, true, true, false}, {true, true, true, true, true, false}},
    };
    for (const Fall& f : faelle) {
        KopierAuswahl d;
        d.SetzeWert(f.index, f.name);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(d.KopierZiele[i]->Enabled(), f.frei[i]) << f.name << " " << i;
            EXPECT_FALSE(d.KopierZiele[i]->Value());
        }
        EXPECT_FALSE(d.OK->Enabled());
        d.AufKlappen_Action();
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(d.KopierZiele[i]->Value(), f.nachPlus[i]) << f.name << " " << i;
        EXPECT_TRUE(d.OK->Enabled());
        d.ZuKlappen_Action();
        EXPECT_FALSE(d.OK->Enabled());
    }
    KopierAuswahl d;
    EXPECT_EQ(d.Title(), "Copy");
    EXPECT_EQ(d.Width(), 495);
    EXPECT_EQ(d.Height(), 175);
    d.SetzeWert(1, "Zusatz");
    EXPECT_TRUE(RunModal(d, [&d] {
        d.KopierZiele[0]->SetValue(true);
        d.KopierZiele[4]->SetValue(true);
        d.KopierZiele[4]->SetValue(false);
        d.KopierZiele[4]->SetValue(true);
        gui::Simulate::PressKey(d, "Return");
    }));
    std::array<bool, 6> ziel{};
    d.LeseWert(ziel);
    EXPECT_EQ(ziel, (std::array<bool, 6>{true, false, false, false, true, false}));

    KopierAuswahl abbruch;
    abbruch.SetzeWert(0, "Kopfzeile");
    EXPECT_TRUE(RunModal(abbruch, [&abbruch] {
        abbruch.KopierZiele[3]->SetValue(true);
        gui::Simulate::PressKey(abbruch, "Escape");
    }));
    abbruch.LeseWert(ziel);
    EXPECT_EQ(ziel, (std::array<bool, 6>{})) << "Cancel hands back six false values";
}

TEST_P(DesignerDialogeTest, TheTextEditorHandsBackTheRTFOnlyAfterOK) {
    const std::string rtf = DruckLayoutTexte::DefaultKopf();
    {
        TextEingabe d;
        d.SetText(rtf);
        EXPECT_TRUE(RunModal(d, [&d] {
            EXPECT_EQ(d.Title(), "Text input");
            EXPECT_EQ(d.Width(), 660);
            EXPECT_FALSE(d.FormelPop->AcceptsFocus());
            // Return belongs to the text area, which takes line breaks.
            d.OK->Push();
        }));
        std::string aus;
        EXPECT_TRUE(d.GetText(aus));
        EXPECT_EQ(aus.find('\xFF'), std::string::npos);
        EXPECT_EQ(platform::StyledText::FromRTF(aus).Text(), platform::StyledText::FromRTF(rtf).Text());
    }
    {
        TextEingabe d;
        d.SetText(rtf);
        EXPECT_TRUE(RunModal(d, [&d] {
            d.TextFeld->SetText("geaendert");
            d.Abbrechen->Push();
        }));
        std::string aus = "x";
        EXPECT_FALSE(d.GetText(aus));
        EXPECT_EQ(aus, "");
    }
}

TEST_P(DesignerDialogeTest, TheVariableMenusInsertTheirVariables) {
    Add("Konstanten", {{"ID", "1"}, {"Name", "FLAECH"}, {"Ebene", 1}, {"Textfeld", "Flaeche"}});
    Add("Zaehler", {{"ID", "2"}, {"Name", "WASSER"}, {"Ebene", 1}, {"Textfeld", "Wasser"}});
    TextEingabe d;
    d.TextFeld->SetText("ab");
    d.TextFeld->Select(1, 0);
    Waehle("");
    d.FormelPop_MouseDown();
    d.StandardText_MouseDown();
    EXPECT_EQ(d.TextFeld->Text(), "ab") << "picking nothing changes nothing";
    Waehle("FLAECH ");
    d.FormelPop_MouseDown();
    EXPECT_EQ(d.TextFeld->Text(), "a@FLAECH@b");
    d.TextFeld->SetText("xy");
    d.TextFeld->Select(0, 1);
    Waehle("WASSERC");
    d.FormelPop_MouseDown();
    EXPECT_EQ(d.TextFeld->Text(), "@WASSERC@y") << "a meter's consumption has seven characters";
    EXPECT_EQ(d.TextFeld->SelectedText(), "@WASSERC@") << "the replaced selection stays selected";
    d.TextFeld->SetText("xy");
    d.TextFeld->Select(0, 1);
    Waehle("@Betrag@");
    d.StandardText_MouseDown();
    EXPECT_EQ(d.TextFeld->Text(), "@Betrag@xy") << "a fixed variable goes in front of the selection";
}

TEST_P(DesignerDialogeTest, ThePaletteShowsTheStyleOfItsElementAndSwallowsKeys) {
    TextStylePalette* palette = TextStylePalette::Instanz();
    ASSERT_NE(palette, nullptr);
    EXPECT_FALSE(palette->IstOffen());
    auto element = std::make_shared<DragPic>();
    element->Name = "Adresse";
    platform::TextStyle stil;
    stil.font = "Serif";
    stil.size = 14;
    stil.bold = true;
    element->Text = platform::StyleCarrier(stil);
    palette->Show();
    palette->SetzeText(element);
    EXPECT_TRUE(palette->IstOffen());
    auto& fenster = TextStyle::Instance();
    EXPECT_EQ(fenster.Width(), 577);
    EXPECT_EQ(fenster.Height(), 44);
    EXPECT_TRUE(fenster.Stile->BoldButton->Value());
    // A style change goes into the element's RTF.
    fenster.Stile->ItalicButton->Push();
    platform::TextStyle neu;
    platform::StyleOfSingleRun(element->Text, neu);
    EXPECT_TRUE(neu.italic);
    EXPECT_TRUE(neu.bold);
    gui::KeyEvent taste;
    taste.key = "a";
    EXPECT_TRUE(fenster.Event_KeyDown(taste));
    palette->Close();
    EXPECT_FALSE(palette->IstOffen());
}

INSTANTIATE_BACKENDS(DesignerDialogeTest);

} // namespace
