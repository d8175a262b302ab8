#include "print/KopierAuswahl.h"

#include <memory>

#include "core/Resourcen.h"
#include "platform/gui/BevelButton.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"
#include "print/KopierAuswahlDialog.h"
#include "ui/DialogHilfsroutinenLook.h"
#include "ui/FensterRoutinen.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace {

constexpr const char* kFensterName = "KopierAuswahl";

} // namespace

bool KopierAuswahl::NurTitelseite(const std::string& name) {
    for (const char* n : {"Logo", "Absender", "Adresse", "Info", "Titelzeile"})
        if (name == n)
            return true;
    return false;
}

KopierAuswahl::KopierAuswahl() : Window(Kind::MovableModal, 495, 175) {
    CreateControls();
}

void KopierAuswahl::CreateControls() {
    using namespace platform::gui;
    SetTitle(ResFensterTitel());
    SetResizable(false);
    SetCloseBox(false);
    SetMinimizeBox(false);
    SetMaximizeBox(false);

    KopierenNach = &Add<Label>("KopierenNach", {20, 14, 200, 20});
    KopierenNach->SetText(ResKopierenNachDP());
    const Text texte[] = {ResAbrechnungTitel, ResAbrechnungFolge, ResWiPlanTitel,
                          ResWiPlanFolge,     ResMahnungTitel,    ResMahnungFolge};
    // Three rows by document kind, title pages left and following pages right.
    for (int i = 0; i < 6; ++i) {
        auto& box = Add<KopierZiel>("KopierZiel" + std::to_string(i), {40 + (i % 2) * 225, 40 + (i / 2) * 26, 220, 20});
        box.SetIndex(i);
        box.SetCaption(texte[i]());
        box.SetTabIndex(i);
        box.OnAction = [this, &box] { KopierZiel_Action(box); };
        KopierZiele[static_cast<std::size_t>(i)] = &box;
    }
    AufKlappen = &Add<BevelButton>("AufKlappen", {20, 140, 22, 22});
    AufKlappen->SetCaption("+");
    AufKlappen->SetBold(true);
    AufKlappen->SetHelpTag(HlpBlendetEin());
    AufKlappen->SetAcceptsFocus(false);
    AufKlappen->OnAction = [this] { AufKlappen_Action(); };
    ZuKlappen = &Add<BevelButton>("ZuKlappen", {46, 140, 22, 22});
    ZuKlappen->SetCaption("-");
    ZuKlappen->SetBold(true);
    ZuKlappen->SetHelpTag(HlpBlendetAus());
    ZuKlappen->SetAcceptsFocus(false);
    ZuKlappen->OnAction = [this] { ZuKlappen_Action(); };
    DialogHilfsroutinen::SetzeBevelDarkButton(*AufKlappen);
    DialogHilfsroutinen::SetzeBevelDarkButton(*ZuKlappen);

    // Cancel stands left of OK in the form; the dialog preparation puts OK first when the window opens.
    Abbrechen = &Add<PushButton>("Abbrechen", {303, 140, 80, 24});
    Abbrechen->SetCaption(Resourcen::ResAbbrechen());
    Abbrechen->SetTabIndex(6);
    Abbrechen->OnAction = [this] { Abbrechen_Action(); };
    OK = &Add<PushButton>("OK", {395, 140, 80, 24});
    OK->SetCaption(Resourcen::ResOK());
    OK->SetTabIndex(7);
    OK->OnAction = [this] { OK_Action(); };
    SetDefaultButton(OK);
    SetCancelButton(Abbrechen);
    DimOK();
}

void KopierAuswahl::SetzeWert(std::int64_t index, const std::string& name) {
    if (index >= 0 && index < 6)
        KopierZiele[static_cast<std::size_t>(index)]->SetEnabled(false);
    if (NurTitelseite(name))
        for (int i : {1, 3, 5})
            KopierZiele[static_cast<std::size_t>(i)]->SetEnabled(false);
    DimOK();
}

void KopierAuswahl::DimOK() {
    bool an = false;
    for (auto* box : KopierZiele)
        an = an || box->Value();
    OK->SetEnabled(an);
}

void KopierAuswahl::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this, OK, Abbrechen);
    // The preparation lets bevel buttons take the focus; these small menu buttons stay out of it.
    AufKlappen->SetAcceptsFocus(false);
    ZuKlappen->SetAcceptsFocus(false);
    FensterRoutinen::LadeDialogInfo(*this, kFensterName);
}

void KopierAuswahl::Event_Close() {
    FensterRoutinen::SpeichereFensterInfo(*this, kFensterName);
}

void KopierAuswahl::KopierZiel_Action(KopierZiel&) {
    DimOK();
}

void KopierAuswahl::AufKlappen_Action() {
    // The boxes' change events bring OK up to date.
    for (auto* box : KopierZiele)
        if (box->Enabled())
            box->SetValue(true);
}

void KopierAuswahl::ZuKlappen_Action() {
    for (auto* box : KopierZiele)
        if (box->Enabled())
            box->SetValue(false);
}

void KopierAuswahl::OK_Action() {
    if (!OK->Enabled())
        return;
    for (std::size_t i = 0; i < KopierZiele.size(); ++i)
        Ziel[i] = KopierZiele[i]->Value();
    Close();
}

void KopierAuswahl::Abbrechen_Action() {
    Hide();
    Close();
}

// The designer's view of the dialog.
namespace {

class KopierAuswahlFenster : public KopierAuswahlDialog {
public:
    void SetzeWert(std::int64_t index, const std::string& name) override { fenster_.SetzeWert(index, name); }
    void ShowModal() override { fenster_.ShowModal(); }
    void LeseWert(std::array<bool, 6>& ziel) const override { fenster_.LeseWert(ziel); }
    void Close() override {
        if (fenster_.IsOpen())
            fenster_.Close();
    }

private:
    KopierAuswahl fenster_;
};

} // namespace

std::unique_ptr<KopierAuswahlDialog> KopierAuswahl::AlsDialog() {
    return std::make_unique<KopierAuswahlFenster>();
}
