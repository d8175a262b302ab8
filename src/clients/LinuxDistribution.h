#pragma once
// The distribution choice of the first start: the desktop draws its controls differently on each
// distribution, so the dialogs take their text sizes from the one the user confirms here. The detected
// distribution is preselected; OK stores it as the program-wide setting LinuxDistribution.

#include <cstdint>
#include <string>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class Canvas;
class Graphics;
class Label;
class PopupMenu;
class PushButton;
} // namespace platform::gui

class LinuxDistribution : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFenstertitel{"LinuxDistribution.ResFenstertitel", "Select distribution"};
    static constexpr Text ResHinweis{
        "LinuxDistribution.ResHinweis",
        "There are some differences, each distribution shows the controls. To give you the best view, select your "
        "distribution here. \n\nIf your distribution is not listed here, please select a similar one first. Then you "
        "can test the other available ones in the settings."};

    // The item (1 Ubuntu, 2 Mint, 3 Suse, 4 Manjaro) a description of the running system names: the first
    // of the four it contains, letter case ignored; Ubuntu when it names none.
    static std::int64_t Erkenne(const std::string& beschreibung);

    // Shows a new dialog modally.
    static void Zeige();

    LinuxDistribution();

    void LinuxDistribution_Open();
    void Canvas1_Paint(platform::gui::Graphics& g);
    void Event_Open() override;
    void OK_Action();

    platform::gui::Canvas* Canvas1 = nullptr;
    platform::gui::Label* Hinweistext = nullptr;
    platform::gui::Label* LinuxDistributionText = nullptr;
    // The control "LinuxDistribution", the pop-up of the four distributions.
    platform::gui::PopupMenu* Distributionen = nullptr;
    platform::gui::PushButton* OK = nullptr;

private:
    void CreateControls();
};
