#include "ui/dialogs/WarnMeldung.h"

#include "core/GlobaleDaten.h"
#include "core/Resourcen.h"
#include "core/Voreinstellungen.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/dialogs/DialogParts.h"

namespace gui = platform::gui;

// Not passed through the dialog preparation: the notice keeps the look of its form.
WarnMeldung::WarnMeldung() : gui::Window(gui::Window::Kind::MovableModal, 412, 188) {
    SetTitle(ResFensterTitel());
    SetResizable(false);
    SetCloseBox(false);
    SetPlacement(Placement::ParentCentre);

    ui::DialogParts::AddCautionIcon(*this, 20, 20);
    titelText_ = &Add<gui::Label>("TitelText", {61, 20, 331, 20});
    titelText_->SetBold(true);
    titelText_->SetSelectable(false);
    titelText_->SetText("Meldung");
    meldungsText_ = &Add<gui::Label>("MeldungsText", {61, 48, 331, 53});
    meldungsText_->SetMultiline(true);
    meldungsText_->SetSelectable(false);
    meldungsText_->SetText("Meldung");
    anzeigen_ = &Add<gui::CheckBox>("Anzeigen", {61, 109, 331, 20});
    anzeigen_->SetCaption(ResAnzeige());
    anzeigen_->SetValue(true);
    ok_ = &Add<gui::PushButton>("OK", {302, 148, 90, 20}, gui::LockRight | gui::LockBottom);
    ok_->SetCaption(Resourcen::ResOK());
    ok_->OnAction = [this] { OK_Action(); };
    SetDefaultButton(ok_);
}

void WarnMeldung::SetzeWert(const std::string& titel, const std::string& meldung, std::int64_t nummer) {
    titelText_->SetText(titel);
    meldungsText_->SetText(ui::MessageLines(meldung));
    MeldungsNr = nummer;
    anzeigen_->SetValue(GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWarnMeldung(nummer) : true);
}

void WarnMeldung::OK_Action() {
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetWarnMeldung(MeldungsNr, anzeigen_->Value());
    ui::DialogParts::EndDialog(*this);
}
