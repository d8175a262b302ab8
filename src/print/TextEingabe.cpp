#include "print/TextEingabe.h"

#include "core/FormulaFields.h"
#include "core/PopMenues.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/MenuItem.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/StyledTextArea.h"
#include "print/TextEingabeDialog.h"
#include "ui/DialogHilfsroutinenFelder.h"
#include "ui/DialogHilfsroutinenLook.h"
#include "ui/FensterRoutinen.h"
#include "ui/StyleContainer.h"
#include "ui/helpers/CMRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace {

constexpr const char* kFensterName = "TextEingabe";
constexpr int kBreite = 660;
constexpr int kHoehe = 225;

} // namespace

TextEingabe::TextEingabe() : Window(Kind::MovableModal, kBreite, kHoehe) {
    CreateControls();
}

TextEingabe::~TextEingabe() = default;

void TextEingabe::CreateControls() {
    using namespace platform::gui;
    SetTitle(ResFensterTitel());
    SetCloseBox(false);
    SetMinimizeBox(false);
    SetMaximizeBox(false);
    // Taller only: the text area grows, its width stays.
    SetResizable(true);
    SetMinimumSize(kBreite, kHoehe);
    SetMaximumSize(kBreite, 32000);

    Stile = std::make_unique<StyleContainer>(*this, "Stile", 20, 12);
    FormelPop = &Add<BevelButton>("FormelPop", {590, 10, 22, 22});
    FormelPop->SetCaption("V");
    FormelPop->SetAcceptsFocus(false);
    FormelPop->SetTabStop(false);
    FormelPop->OnMouseDown = [this](int, int, bool) { return FormelPop_MouseDown(); };
    StandardText = &Add<BevelButton>("StandardText", {618, 10, 22, 22});
    StandardText->SetCaption("V");
    StandardText->SetAcceptsFocus(false);
    StandardText->SetTabStop(false);
    StandardText->OnMouseDown = [this](int, int, bool) { return StandardText_MouseDown(); };
    DialogHilfsroutinen::SetzeBevelDarkButton(*FormelPop);
    DialogHilfsroutinen::SetzeBevelDarkButton(*StandardText);

    TextFeld = &Add<StyledTextArea>("Text", {20, 40, 620, 140}, LockAll);
    TextFeld->SetFontName("System");
    TextFeld->SetTextSize(12);
    TextFeld->SetAcceptsTab(false);
    TextFeld->SetSpellChecking(true);
    TextFeld->SetTabIndex(1);
    TextFeld->OnSelectionChange = [this] { Text_SelChange(); };
    TextFeld->OnMouseDown = [this](int, int, bool context) { return Text_MouseDown(context); };
    DialogHilfsroutinen::SetzeDarkMode(*TextFeld);

    // Cancel stands left of OK in the form; the dialog preparation puts OK first when the window opens.
    Abbrechen = &Add<PushButton>("Abbrechen", {468, 191, 80, 24}, LockRight | LockBottom);
    Abbrechen->SetCaption(Resourcen::ResAbbrechen());
    Abbrechen->SetTabIndex(2);
    Abbrechen->OnAction = [this] { Abbrechen_Action(); };
    OK = &Add<PushButton>("OK", {560, 191, 80, 24}, LockRight | LockBottom);
    OK->SetCaption(Resourcen::ResOK());
    OK->SetTabIndex(3);
    OK->OnAction = [this] { OK_Action(); };
    SetDefaultButton(OK);
    SetCancelButton(Abbrechen);
}

void TextEingabe::SetText(const std::string& rtf) {
    TextFeld->SetRTF(StringUtils::KorrLinuxToRTF(rtf));
    OKPressed = false;
}

bool TextEingabe::GetText(std::string& rtf) const {
    rtf = DialogText;
    return OKPressed;
}

void TextEingabe::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this, OK, Abbrechen);
    // The preparation lets bevel buttons take the focus; these small menu buttons stay out of it.
    FormelPop->SetAcceptsFocus(false);
    StandardText->SetAcceptsFocus(false);
    FensterRoutinen::LadeFensterInfo(*this, kFensterName);
    Stile->SetzeText(*TextFeld);
}

void TextEingabe::Event_Close() {
    FensterRoutinen::SpeichereFensterInfo(*this, kFensterName);
}

void TextEingabe::Text_SelChange() {
    Stile->SetStyleInfo();
}

bool TextEingabe::Text_MouseDown(bool contextClick) {
    CMRoutinen::CMEditModal(*TextFeld, contextClick);
    return false;
}

bool TextEingabe::StandardText_MouseDown() {
    auto menue = PopMenues::ErstellePopVariablenStatisch();
    if (!menue)
        return false;
    auto gewaehlt = menue->PopUp(this);
    if (!gewaehlt || !gewaehlt->Enabled())
        return false;
    // In front of the selection, in the style of the text there.
    DialogHilfsroutinen::TextEinsetzen(*TextFeld, gewaehlt->Text());
    return false;
}

bool TextEingabe::FormelPop_MouseDown() {
    auto menue = PopMenues::ErstellePopVariablenDynamisch(true, false, false);
    if (!menue)
        return false;
    auto gewaehlt = menue->PopUp(this);
    if (!gewaehlt || !gewaehlt->Enabled())
        return false;
    const std::string name = FormulaFields::VariablenName(gewaehlt->Text());
    if (!name.empty())
        DialogHilfsroutinen::TextEinsetzen(*TextFeld, name, 0, "@");
    return false;
}

void TextEingabe::OK_Action() {
    DialogText = StringUtils::KorrLinuxFromRTF(TextFeld->RTF());
    OKPressed = true;
    Close();
}

void TextEingabe::Abbrechen_Action() {
    Close();
}

namespace {

class TextEingabeFenster : public TextEingabeDialog {
public:
    void SetText(const std::string& rtf) override { fenster_.SetText(rtf); }
    void ShowModal() override { fenster_.ShowModal(); }
    bool GetText(std::string& rtf) override { return fenster_.GetText(rtf); }

private:
    TextEingabe fenster_;
};

} // namespace

std::unique_ptr<TextEingabeDialog> TextEingabe::AlsDialog() {
    return std::make_unique<TextEingabeFenster>();
}
