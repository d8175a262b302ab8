#include "ui/dialogs/BuchKontoAuswahl.h"

#include "core/StringUtils.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

BuchKontoAuswahl::BuchKontoAuswahl() : gui::Window(gui::Window::Kind::MovableModal, 394, 174) {
    CreateControls();
}

void BuchKontoAuswahl::CreateControls() {
    SetTitle(ResFensterTitel());
    SetResizable(false);
    SetCloseBox(false);
    SetPlacement(Placement::ParentCentre);

    ui::DialogParts::AddCautionIcon(*this, 20, 20);
    // Three lines of the case message and two of the hint fit above the buttons at the distributions'
    // text sizes.
    meldungstext_ = &Add<gui::Label>("Meldungstext", {61, 14, 313, 56});
    meldungstext_->SetMultiline(true);
    meldungstext_->SetSelectable(false);
    hinweisText_ = &Add<gui::Label>("HinweisText", {61, 80, 313, 40});
    hinweisText_->SetMultiline(true);
    hinweisText_->SetSelectable(false);
    hinweisText_->SetText(ResMeldung2());

    soll_ = &Add<gui::PushButton>("Soll", {174, 134, 90, 20}, gui::LockRight | gui::LockBottom);
    soll_->SetCaption(ResSoll());
    soll_->OnAction = [this] { Soll_Action(); };
    haben_ = &Add<gui::PushButton>("Haben", {284, 134, 90, 20}, gui::LockRight | gui::LockBottom);
    haben_->SetCaption(ResHaben());
    haben_->OnAction = [this] { Haben_Action(); };
    // Escape answers debit; Return presses neither button, so the answer is always a deliberate one.
    SetCancelButton(soll_);
}

void BuchKontoAuswahl::Soll_Action() {
    SollGedrueckt = true;
    ui::DialogParts::EndDialog(*this);
}

void BuchKontoAuswahl::Haben_Action() {
    SollGedrueckt = false;
    ui::DialogParts::EndDialog(*this);
}

void BuchKontoAuswahl::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this);
}

void BuchKontoAuswahl::Event_Close() {}

void BuchKontoAuswahl::SetzeAufwand() {
    meldungstext_->SetText(StringUtils::ErsetzeText(ResMeldungAufWand()));
}

void BuchKontoAuswahl::SetzeBestand() {
    meldungstext_->SetText(StringUtils::ErsetzeText(ResMeldungBestand()));
}
