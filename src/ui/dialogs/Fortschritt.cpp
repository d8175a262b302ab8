#include "ui/dialogs/Fortschritt.h"

#include <algorithm>
#include <limits>

#include "core/StringUtils.h"
#include "platform/gui/Application.h"
#include "platform/gui/DialogSupport.h"
#include "platform/gui/Label.h"
#include "platform/gui/ProgressBar.h"
#include "ui/helpers/DialogHilfsroutinen.h"

namespace gui = platform::gui;

namespace {
std::unique_ptr<Fortschritt>& Current() {
    static std::unique_ptr<Fortschritt> current;
    return current;
}
// The bar counts in int; counts beyond its range are held at its ends.
int BarValue(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
}
} // namespace

Fortschritt& Fortschritt::Instance() {
    auto& current = Current();
    if (!current || !current->IsOpen()) {
        current = std::make_unique<Fortschritt>();
        gui::ShowBlockingOthers(*current);
    }
    return *current;
}

bool Fortschritt::IsShown() {
    return Current() && Current()->IsOpen();
}

Fortschritt::Fortschritt() : gui::Window(gui::Window::Kind::Sheet, 348, 95) {
    SetResizable(false);
    SetCloseBox(false);
    SetPlacement(Placement::ParentCentre);
    hinweis_ = &Add<gui::Label>("Hinweis", {20, 20, 308, 18});
    hinweis_->SetSelectable(false);
    hinweis_->SetAlignment(gui::Alignment::Left);
    balken_ = &Add<gui::ProgressBar>("FortschrittBalken", {20, 51, 308, 24});
    balken_->SetMaximum(0);
    balken_->SetValue(0);
}

Fortschritt::~Fortschritt() = default;

void Fortschritt::Event_Open() {
    DialogHilfsroutinen::DialogPrepare(this);
    SetTitle(StringUtils::GetProgName());
}

void Fortschritt::SetzeStart(const std::string& hinweis, std::int64_t maximum) {
    hinweis_->SetText(hinweis);
    counter_.Start(maximum);
    balken_->SetMaximum(BarValue(maximum));
    balken_->SetValue(0);
    Yield();
    Repaint();
}

void Fortschritt::Weiter() {
    if (counter_.Step()) {
        balken_->SetValue(BarValue(counter_.Value()));
        Repaint();
    }
    Yield();
}

void Fortschritt::SetzeAktWert(std::int64_t wert) {
    counter_.SetValue(wert);
    balken_->SetValue(BarValue(wert));
}

void Fortschritt::Bewege() {
    if (counter_.Move())
        Repaint();
    Yield();
}

void Fortschritt::SetzeRefreshRate(std::int64_t rate) {
    counter_.SetRefreshRate(rate);
}

void Fortschritt::Repaint() {
    ++repaints_;
    Refresh();
}

void Fortschritt::Yield() {
    gui::Application::DoEvents();
}
