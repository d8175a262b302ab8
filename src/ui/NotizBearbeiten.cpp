#include "ui/NotizBearbeiten.h"

#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/StyledTextArea.h"
#include "platform/gui/TabPanel.h"
#include "platform/gui/TextField.h"
#include "ui/DialogHilfsroutinenLook.h"
#include "ui/StyleContainer.h"
#include "ui/helpers/DialogHilfsroutinen.h"

using namespace platform::gui;

NotizBearbeiten::NotizBearbeiten() : Window(Kind::MovableModal, 591, 297) {
    SetTitle(ResFenstertitel());
    SetResizable(false);
    SetCloseBox(false);
    CreateControls();
    // The opening steps run at creation, before a stored note is filled in.
    DialogHilfsroutinen::DialogPrepare(this, OK, Abbrechen);
    Stile->SetzeText(*TextFeld);
    Titel->SetFocus();
}

NotizBearbeiten::~NotizBearbeiten() {
    // The text area goes with the window, after the bar; its last selection changes reach nobody.
    TextFeld->OnSelectionChange = nullptr;
    Stile.reset();
}

void NotizBearbeiten::CreateControls() {
    TitelText = &Add<Label>("TitelText", {20, 20, 48, 18});
    TitelText->SetText(ResTitelDP());
    Titel = &Add<TextField>("Titel", {57, 18, 514, 22});
    Titel->SetMaximumLength(250);
    Titel->SetTabIndex(0);
    Stile = std::make_unique<StyleContainer>(*this, "Stile", 20, 50);
    Stile->Panel->SetTabIndex(1);
    TextText = &Add<Label>("TextText", {20, 82, 33, 18});
    TextText->SetText(Resourcen::ResTextDP());
    TextFeld = &Add<StyledTextArea>("Text", {57, 80, 514, 159});
    TextFeld->SetAcceptsTab(false);
    TextFeld->SetMaximumLength(2048);
    TextFeld->SetSpellChecking(true);
    TextFeld->SetTabIndex(2);
    TextFeld->OnSelectionChange = [this] { Text_SelChange(); };
    DialogHilfsroutinen::SetzeDarkMode(*TextFeld);
    Abbrechen = &Add<PushButton>("Abbrechen", {399, 257, 90, 20});
    Abbrechen->SetCaption(Resourcen::ResAbbrechen());
    Abbrechen->SetCancel(true);
    Abbrechen->SetTabIndex(3);
    Abbrechen->OnAction = [this] { Abbrechen_Action(); };
    OK = &Add<PushButton>("OK", {509, 257, 62, 20});
    OK->SetCaption("OK");
    OK->SetDefault(true);
    OK->SetTabIndex(4);
    OK->OnAction = [this] { OK_Action(); };
}

void NotizBearbeiten::SetWerte(const std::string& titel, const std::string& plainText, const std::string& styledText) {
    Titel->SetText(titel);
    if (!styledText.empty())
        TextFeld->SetRTF(StringUtils::KorrLinuxToRTF(styledText));
    else
        TextFeld->SetText(plainText);
}

bool NotizBearbeiten::GetWerte(std::string& titel, std::string& plainText, std::string& styledText) const {
    titel = DiagTitel;
    plainText = DiagPlainText;
    styledText = DiagStyledText;
    return DiagOK;
}

void NotizBearbeiten::Text_SelChange() {
    if (Stile)
        Stile->SetStyleInfo();
}

void NotizBearbeiten::OK_Action() {
    DiagTitel = Titel->Text();
    DiagPlainText = TextFeld->Text();
    DiagStyledText = StringUtils::KorrLinuxFromRTF(TextFeld->RTF());
    DiagOK = true;
    Close();
}

void NotizBearbeiten::Abbrechen_Action() {
    DiagTitel.clear();
    DiagPlainText.clear();
    DiagStyledText.clear();
    DiagOK = false;
    Close();
}
