#include "clients/MandantAuswaehlen.h"

#include <cmath>
#include <memory>

#include "clients/MandantWechsel.h"
#include "core/GlobaleDaten.h"
#include "core/PopMenues.h"
#include "core/Resourcen.h"
#include "core/StringUtils.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/TextField.h"
#include "ui/DialogHilfsroutinenLook.h"
#include "ui/FensterRoutinen.h"
#include "ui/helpers/CMRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace {

std::unique_ptr<MandantAuswaehlen>& Einzige() {
    static std::unique_ptr<MandantAuswaehlen> dialog;
    return dialog;
}

constexpr const char* kFensterName = "MandantAuswaehlen";
// The year menu lists the calendar year and five before it first.
constexpr std::int64_t kJahreDavor = 5;

} // namespace

std::int64_t MandantAuswaehlen::JahrAusText(const std::string& text) {
    const double wert = StringUtils::Text2Double(text);
    if (!std::isfinite(wert) || std::fabs(wert) > 1e15)
        return 0;
    return static_cast<std::int64_t>(std::trunc(wert));
}

bool MandantAuswaehlen::JahrGueltig(std::int64_t jahr) {
    return jahr > 1715 && jahr <= 9999;
}

MandantAuswaehlen& MandantAuswaehlen::Instance() {
    // A closed dialog is released: the next use fills the year menu and the client list anew.
    if (!Einzige() || !Einzige()->IsOpen())
        Einzige() = std::make_unique<MandantAuswaehlen>();
    return *Einzige();
}

bool MandantAuswaehlen::Exists() {
    return Einzige() != nullptr;
}

void MandantAuswaehlen::Release() {
    Einzige().reset();
}

void MandantAuswaehlen::Zeige() {
    Instance().ShowModal();
    if (Einzige() && !Einzige()->IsOpen())
        Einzige().reset();
}

MandantAuswaehlen::MandantAuswaehlen() : Window(Kind::MovableModal, 300, 134) {
    CreateControls();
    JahrEin_Open();
    JahrPop_Open();
    MandantPop_Open();
}

void MandantAuswaehlen::CreateControls() {
    using namespace platform::gui;
    SetTitle(ResFensterTitel());
    SetResizable(false);
    SetCloseBox(false);
    SetMinimizeBox(false);
    SetMaximizeBox(false);

    JahrText = &Add<Label>("JahrText", {14, 22, 80, 20});
    JahrText->SetText(Resourcen::ResJahrDP());
    JahrText->SetAlignment(Alignment::Right);
    JahrEin = &Add<TextField>("JahrEin", {100, 20, 60, 22});
    JahrEin->SetMaximumLength(4);
    JahrEin->SetFilter(TextField::InputFilter::Digits);
    JahrEin->SetTabIndex(0);
    JahrEin->OnTextChange = [this] { JahrEin_TextChange(); };
    JahrEin->OnMouseDown = [this](int, int, bool context) { return JahrEin_MouseDown(context); };
    JahrPop = &Add<BevelButton>("JahrPop", {162, 20, 22, 22});
    JahrPop->SetHasMenu(true);
    JahrPop->SetAcceptsFocus(false);
    JahrPop->SetTabStop(false);
    JahrPop->OnAction = [this] { JahrPop_Action(); };
    JahrPop->OnMouseDown = [this](int, int, bool) { return JahrPop_MouseDown(); };

    MandantText = &Add<Label>("MandantText", {14, 56, 80, 20});
    MandantText->SetText(ResMandantDP());
    MandantText->SetAlignment(Alignment::Right);
    MandantPop = &Add<PopupMenu>("MandantPop", {100, 54, 186, 24});
    MandantPop->SetTabIndex(1);
    MandantPop->OnChange = [this] { MandantPop_Change(); };

    // Cancel stands left of OK in the form; the dialog preparation puts OK first when the window opens.
    Abbrechen = &Add<PushButton>("Abbrechen", {116, 96, 80, 24});
    Abbrechen->SetCaption(Resourcen::ResAbbrechen());
    Abbrechen->SetTabIndex(2);
    Abbrechen->OnAction = [this] { Abbrechen_Action(); };
    OK = &Add<PushButton>("OK", {206, 96, 80, 24});
    OK->SetCaption(Resourcen::ResOK());
    OK->SetTabIndex(3);
    OK->OnAction = [this] { OK_Action(); };
    SetDefaultButton(OK);
    SetCancelButton(Abbrechen);
}

void MandantAuswaehlen::JahrEin_Open() {
    JahrEin->SetText(StringUtils::Jahr2Text(GlobaleDaten::BuchungsJahr));
}

bool MandantAuswaehlen::JahrEin_MouseDown(bool contextClick) {
    CMRoutinen::CMEditDialog(*JahrEin, contextClick);
    return false;
}

void MandantAuswaehlen::JahrEin_TextChange() {
    if (TextAenderung)
        return;
    TextAenderung = true;
    const std::int64_t index = JahrAusText(JahrEin->Text()) - GlobaleDaten::BuchungsJahr + kJahreDavor;
    if (index >= 1 && index <= 20)
        JahrPop->SetMenuValue(static_cast<int>(index));
    CheckOK();
    TextAenderung = false;
}

void MandantAuswaehlen::JahrPop_Open() {
    DialogHilfsroutinen::SetzeBevelDarkMenu(*JahrPop);
    PopMenues::ErstelleBevelJahre(*JahrPop);
    JahrPop->SetMenuValue(static_cast<int>(kJahreDavor));
}

bool MandantAuswaehlen::JahrPop_MouseDown() {
    if (JahrPop->MenuValue() >= 0 && JahrPop->Enabled()) {
        JahrEin->SetText(JahrPop->RowText(JahrPop->MenuValue()));
        DialogHilfsroutinen::AllesSelektieren(*JahrEin);
    }
    return false;
}

void MandantAuswaehlen::JahrPop_Action() {
    if (JahrPop->MenuValue() < 0 || !JahrPop->Enabled() || TextAenderung)
        return;
    JahrEin->SetText(JahrPop->RowText(JahrPop->MenuValue()));
    CheckOK();
    DialogHilfsroutinen::AllesSelektieren(*JahrEin);
}

void MandantAuswaehlen::MandantPop_Open() {
    // Only the clients the logged-in user may open; the current one selected.
    PopMenues::ErstellePopMandanten(*MandantPop, GlobaleDaten::Mandant, false);
}

void MandantAuswaehlen::MandantPop_Change() {
    if (TextAenderung || MandantPop->ListIndex() < 0 || !MandantPop->Enabled())
        return;
    TextAenderung = true;
    CheckOK();
    TextAenderung = false;
}

void MandantAuswaehlen::CheckOK() {
    const bool gueltig = JahrGueltig(JahrAusText(JahrEin->Text()));
    DialogHilfsroutinen::SetzeTextFehler(*JahrEin, gueltig);
    // Without a chosen client there is nothing to switch to (the current client is not in the list when
    // the user may no longer open it).
    OK->SetEnabled(gueltig && MandantPop->ListIndex() >= 0);
}

void MandantAuswaehlen::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this, OK, Abbrechen);
    // The preparation lets bevel buttons take the focus; these small menu buttons stay out of it.
    JahrPop->SetAcceptsFocus(false);
    FensterRoutinen::LadeDialogInfo(*this, kFensterName);
    OK->SetEnabled(MandantPop->ListIndex() >= 0);
    TextAenderung = false;
}

void MandantAuswaehlen::Abbrechen_Action() {
    Close();
}

void MandantAuswaehlen::OK_Action() {
    if (!OK->Enabled() || MandantPop->ListIndex() < 0)
        return;
    const std::int64_t jahr = JahrAusText(JahrEin->Text());
    if (!JahrGueltig(jahr))
        return;
    MandantWechsel::Optionen o;
    o.mandant = MandantPop->Text();
    o.jahr = jahr;
    o.fortschrittText = ResFortschritt();
    // The dialog stays in front until the last step; it hides before the menus are adjusted.
    MandantWechsel::Wechsle(o);
    Hide();
    Close();
}

void MandantAuswaehlen::Event_Close() {
    TextAenderung = false;
    FensterRoutinen::SpeichereFensterInfo(*this, kFensterName);
    // The application's DimControls hook has no effect.
}
