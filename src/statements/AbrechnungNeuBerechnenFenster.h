#pragma once
// The small window of the statement recalculation: a line of text and a bar that advances once per
// statement of the list. It does its whole work while it is shown: the other windows take no input
// meanwhile, the user cannot cancel, and it closes itself at the end. The statements that could not be
// recalculated, and the booked ones that were left alone, are then named in one message.

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Window.h"
#include "statements/AbrechnungNeuBerechnen.h"

namespace platform::gui {
class Label;
class ProgressBar;
} // namespace platform::gui

class AbrechnungNeuBerechnenFenster : public platform::gui::Window {
public:
    // The statement list's recalculate command: shows the window, recalculates the listed statements in
    // the list's order, refreshes the open windows, closes the window and tells what was left out.
    static AbrechnungNeuBerechnen::Ergebnis Starten(const std::vector<std::string>& abrechnungsIDs);
    // The window while a run shows it; none otherwise.
    static AbrechnungNeuBerechnenFenster* Offen();

    AbrechnungNeuBerechnenFenster();
    ~AbrechnungNeuBerechnenFenster() override;

    platform::gui::Label& Hinweis() { return *hinweis_; }
    platform::gui::ProgressBar& FortschrittBalken() { return *balken_; }

    void Event_Open() override;

    // The run on the shown window: the bar's maximum is the last index of the list, its value the index
    // of the statement at hand; the window repaints between statements.
    AbrechnungNeuBerechnen::Ergebnis Berechnen(const std::vector<std::string>& abrechnungsIDs);

private:
    AbrechnungNeuBerechnen rechner_;
    platform::gui::Label* hinweis_ = nullptr;
    platform::gui::ProgressBar* balken_ = nullptr;
};
