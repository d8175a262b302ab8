#include "statements/AbrechnungNeuBerechnenFenster.h"

#include <algorithm>
#include <limits>

#include "platform/gui/Application.h"
#include "platform/gui/DialogSupport.h"
#include "platform/gui/Label.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/ProgressBar.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {

AbrechnungNeuBerechnenFenster*& Aktuell() {
    static AbrechnungNeuBerechnenFenster* aktuell = nullptr;
    return aktuell;
}

int BalkenWert(std::size_t wert) {
    return static_cast<int>(std::min<std::size_t>(wert, static_cast<std::size_t>(std::numeric_limits<int>::max())));
}

} // namespace

AbrechnungNeuBerechnen::Ergebnis
AbrechnungNeuBerechnenFenster::Starten(const std::vector<std::string>& abrechnungsIDs) {
    auto fenster = std::make_unique<AbrechnungNeuBerechnenFenster>();
    gui::ShowBlockingOthers(*fenster);
    Aktuell() = fenster.get();
    AbrechnungNeuBerechnen::Ergebnis ergebnis = fenster->Berechnen(abrechnungsIDs);
    Aktuell() = nullptr;
    fenster->Close();
    fenster.reset();
    if (const std::string meldung = ergebnis.Meldung(); !meldung.empty())
        gui::MsgBox(meldung);
    return ergebnis;
}

AbrechnungNeuBerechnenFenster* AbrechnungNeuBerechnenFenster::Offen() {
    return Aktuell();
}

AbrechnungNeuBerechnenFenster::AbrechnungNeuBerechnenFenster() : gui::Window(gui::Window::Kind::MovableModal, 348, 95) {
    SetTitle(AbrechnungNeuBerechnen::ResFensterTitel());
    SetMinimumSize(348, 95);
    SetMaximumSize(32000, 32000);
    SetResizable(false);
    SetCloseBox(false);
    SetMinimizeBox(false);
    SetMaximizeBox(false);
    SetPlacement(Placement::ParentCentre);
    hinweis_ = &Add<gui::Label>("Hinweis", {20, 20, 308, 18});
    hinweis_->SetText(AbrechnungNeuBerechnen::ResHinweis());
    hinweis_->SetAlignment(gui::Alignment::Left);
    balken_ = &Add<gui::ProgressBar>("FortschrittBalken", {20, 51, 308, 24});
    balken_->SetMaximum(0);
    balken_->SetValue(0);
}

AbrechnungNeuBerechnenFenster::~AbrechnungNeuBerechnenFenster() {
    if (Aktuell() == this)
        Aktuell() = nullptr;
}

void AbrechnungNeuBerechnenFenster::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this);
}

AbrechnungNeuBerechnen::Ergebnis
AbrechnungNeuBerechnenFenster::Berechnen(const std::vector<std::string>& abrechnungsIDs) {
    balken_->SetMaximum(BalkenWert(abrechnungsIDs.empty() ? 0 : abrechnungsIDs.size() - 1));
    return rechner_.Berechnen(abrechnungsIDs, [this](std::size_t index) {
        balken_->SetValue(BalkenWert(index));
        Refresh();
        // Between two statements only: nothing of a statement is computed or written meanwhile, and the
        // other windows take no input while this one is shown.
        gui::Application::DoEvents();
    });
}
