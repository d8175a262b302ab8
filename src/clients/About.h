#pragma once
// The About window and the start-up splash: the program's picture and lettering, the version line and
// the maker's line with the program's year. As the About window it is shown modally and closed with OK;
// as the splash (SetzeStart) it shows "Starting..." in place of OK while the program starts. One
// implicit instance: closing it destroys it, and the next use makes a fresh one.

#include <string>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class Canvas;
class Label;
class PushButton;
} // namespace platform::gui

class About : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"About.ResFensterTitel", "About..."};
    static constexpr Text ResStarte{"About.ResStarte", "Starting..."};
    static constexpr Text ResCopyright{"About.ResCopyright", "Brenlow ^0"};

    // The version line: the version text, and with `suffix` "-" and the build counter.
    static std::string VersionsZeile(bool suffix);

    static About& Instance();
    static bool Exists();
    // The About command: the instance shown modally.
    static void Zeige();
    // The splash of the start-up: shown without waiting, in splash mode; and closed (destroyed).
    static void ZeigeSplash();
    static void SchliesseSplash();

    About();

    void Event_Open() override;
    void Version_Open();
    void Copyright_Open();
    void OK_Action();
    void SetzeStart();

    platform::gui::Canvas* MuehlenBild = nullptr;
    platform::gui::Canvas* SchriftLin = nullptr;
    platform::gui::Label* Version = nullptr;
    platform::gui::Label* Copyright = nullptr;
    platform::gui::Label* StartText = nullptr;
    platform::gui::PushButton* OK = nullptr;

private:
    void CreateControls();
};
