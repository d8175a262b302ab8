#pragma once
// The common shape of the confirmation boxes: caution icon, message, Cancel and OK at the bottom right
// (OK the default button, Cancel pressed by Escape), and whether OK closed the box.

#include <string>

#include "platform/gui/Window.h"

namespace platform::gui {
class Label;
class PushButton;
} // namespace platform::gui

namespace ui {

class ConfirmDialog : public platform::gui::Window {
public:
    platform::gui::Label& Meldungstext() { return *meldungstext_; }
    platform::gui::PushButton& OK() { return *ok_; }
    platform::gui::PushButton& Abbrechen() { return *abbrechen_; }

    void OK_Action();
    void Abbrechen_Action();
    void Event_Open() override;
    bool GetOKGedrueckt() const { return OkGedrueckt; }

protected:
    struct Form {
        int width, height;
        int messageTop, messageWidth, messageHeight;
        int okWidth;
        std::string okCaption;
    };
    explicit ConfirmDialog(const Form& form);

private:
    bool OkGedrueckt = false;
    platform::gui::Label* meldungstext_ = nullptr;
    platform::gui::PushButton* ok_ = nullptr;
    platform::gui::PushButton* abbrechen_ = nullptr;
};

// Message texts break lines at carriage returns as well as at line feeds.
std::string MessageLines(const std::string& text);

} // namespace ui
