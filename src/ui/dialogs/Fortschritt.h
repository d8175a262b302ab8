#pragma once
// The progress window of long runs: a message and a bar, no buttons. There is one at a time, reached
// through Fortschritt::Instance(), so code deep inside a run moves the same bar. Every step yields to
// the event loop so the program keeps painting; while the window is shown the other windows take no
// input, so no command can start in the middle of a run.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gui/Window.h"
#include "ui/dialogs/DialogLogic.h"

namespace platform::gui {
class Label;
class ProgressBar;
} // namespace platform::gui

class Fortschritt : public platform::gui::Window {
public:
    // The open progress window, or a new one, shown at once, when none is open.
    static Fortschritt& Instance();
    // Whether a progress window is open now.
    static bool IsShown();

    Fortschritt();
    ~Fortschritt() override;

    platform::gui::Label& Hinweis() { return *hinweis_; }
    platform::gui::ProgressBar& FortschrittBalken() { return *balken_; }

    void Event_Open() override;
    void Event_Close() override {}

    void SetzeStart(const std::string& hinweis, std::int64_t maximum);
    void Weiter();
    void SetzeAktWert(std::int64_t wert);
    void Bewege();
    void SetzeRefreshRate(std::int64_t rate);

    std::int64_t RefreshRate() const { return counter_.RefreshRate(); }
    std::int64_t RefreshValue() const { return counter_.RefreshValue(); }
    // Repaints asked for since the window was created.
    std::int64_t RepaintRequests() const { return repaints_; }

private:
    void Repaint();
    void Yield();

    ui::DialogLogic::ProgressCounter counter_;
    std::int64_t repaints_ = 0;
    platform::gui::Label* hinweis_ = nullptr;
    platform::gui::ProgressBar* balken_ = nullptr;
};
