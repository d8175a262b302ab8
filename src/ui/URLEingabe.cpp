#include "ui/URLEingabe.h"

#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "ui/helpers/DialogHilfsroutinen.h"

using namespace platform::gui;

URLEingabe::URLEingabe() : Window(Kind::MovableModal, 445, 171) {
    SetTitle(ResFenstertitel());
    SetResizable(false);
    SetCloseBox(false);
    CreateControls();
    DialogHilfsroutinen::DialogPrepare(this, OK, Abbrechen);
    URL->SetFocus();
}

void URLEingabe::CreateControls() {
    const auto field = [this](const char* name, Rect r, int tab) {
        auto& f = Add<TextField>(name, r);
        f.SetMaximumLength(250);
        f.SetTabIndex(tab);
        return &f;
    };
    TitelText = &Add<Label>("TitelText", {20, 20, 48, 18});
    TitelText->SetText(ResTitelDP());
    Titel = field("Titel", {57, 18, 368, 22}, 0);
    UrlText = &Add<Label>("UrlText", {20, 50, 33, 18});
    UrlText->SetText(ResURLDP());
    URL = field("URL", {57, 48, 368, 22}, 1);
    URL->OnTextChange = [this] { URL_TextChange(); };
    TextText = &Add<Label>("TextText", {20, 80, 33, 18});
    TextText->SetText(Resourcen::ResTextDP());
    TextFeld = field("Text", {57, 78, 368, 22}, 2);
    Abbrechen = &Add<PushButton>("Abbrechen", {253, 131, 90, 20});
    Abbrechen->SetCaption(Resourcen::ResAbbrechen());
    Abbrechen->SetCancel(true);
    Abbrechen->SetTabIndex(3);
    Abbrechen->OnAction = [this] { Abbrechen_Action(); };
    OK = &Add<PushButton>("OK", {363, 131, 62, 20});
    OK->SetCaption("OK");
    OK->SetDefault(true);
    OK->SetTabIndex(4);
    OK->OnAction = [this] { OK_Action(); };
}

bool URLEingabe::GetWerte(std::string& titel, std::string& text, std::string& url) const {
    titel = DiagTitel;
    text = DiagText;
    url = DiagURL;
    return DiagOK;
}

// Every change of the address proposes the title anew, also over one the user typed.
void URLEingabe::URL_TextChange() {
    std::string titel;
    StringUtils::URL2Titel(URL->Text(), titel);
    Titel->SetText(titel);
}

void URLEingabe::OK_Action() {
    DiagTitel = Titel->Text();
    DiagURL = URL->Text();
    DiagText = TextFeld->Text();
    DiagOK = true;
    Close();
}

void URLEingabe::Abbrechen_Action() {
    DiagTitel.clear();
    DiagURL.clear();
    DiagText.clear();
    DiagOK = false;
    Close();
}
