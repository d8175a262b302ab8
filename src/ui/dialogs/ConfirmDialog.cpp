#include "ui/dialogs/ConfirmDialog.h"

#include "core/Resourcen.h"
#include "platform/gui/Label.h"
#include "platform/gui/PushButton.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace ui {

ConfirmDialog::ConfirmDialog(const Form& f) : gui::Window(gui::Window::Kind::MovableModal, f.width, f.height) {
    SetResizable(false);
    SetCloseBox(false);
    SetPlacement(Placement::ParentCentre);

    DialogParts::AddCautionIcon(*this, 20, 20);
    meldungstext_ = &Add<gui::Label>("Meldungstext", {61, f.messageTop, f.messageWidth, f.messageHeight});
    meldungstext_->SetMultiline(true);
    meldungstext_->SetSelectable(false);

    // As the form lays them out: Cancel left of OK, 20 pixels apart, OK 20 pixels from the right edge.
    const int top = f.height - 40;
    const int okLeft = f.width - 20 - f.okWidth;
    abbrechen_ = &Add<gui::PushButton>("Abbrechen", {okLeft - 20 - 90, top, 90, 20}, gui::LockRight | gui::LockBottom);
    abbrechen_->SetCaption(Resourcen::ResAbbrechen());
    abbrechen_->OnAction = [this] { Abbrechen_Action(); };
    ok_ = &Add<gui::PushButton>("OK", {okLeft, top, f.okWidth, 20}, gui::LockRight | gui::LockBottom);
    ok_->SetCaption(f.okCaption);
    ok_->OnAction = [this] { OK_Action(); };
    SetDefaultButton(ok_);
    SetCancelButton(abbrechen_);
}

void ConfirmDialog::OK_Action() {
    OkGedrueckt = true;
    DialogParts::EndDialog(*this);
}

void ConfirmDialog::Abbrechen_Action() {
    OkGedrueckt = false;
    DialogParts::EndDialog(*this);
}

void ConfirmDialog::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this, ok_, abbrechen_);
}

std::string MessageLines(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == '\r')
            c = '\n';
    return out;
}

} // namespace ui
