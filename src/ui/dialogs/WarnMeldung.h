#pragma once
// A numbered notice with a headline, a message and the choice whether to show it again; the choice is
// stored per client under the notice's number when the user presses OK.

#include <cstdint>
#include <string>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class CheckBox;
class Label;
class PushButton;
} // namespace platform::gui

class WarnMeldung : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"WarnMeldung.ResFensterTitel", "Warning"};
    static constexpr Text ResAnzeige{"WarnMeldung.ResAnzeige", "Meldung anzeigen"};

    WarnMeldung();

    platform::gui::Label& TitelText() { return *titelText_; }
    platform::gui::Label& MeldungsText() { return *meldungsText_; }
    platform::gui::CheckBox& Anzeigen() { return *anzeigen_; }
    platform::gui::PushButton& OK() { return *ok_; }

    void OK_Action();
    void SetzeWert(const std::string& titel, const std::string& meldung, std::int64_t nummer);

private:
    std::int64_t MeldungsNr = 0;
    platform::gui::Label* titelText_ = nullptr;
    platform::gui::Label* meldungsText_ = nullptr;
    platform::gui::CheckBox* anzeigen_ = nullptr;
    platform::gui::PushButton* ok_ = nullptr;
};
