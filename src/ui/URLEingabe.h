#pragma once
// The link entry of the documents panel: title, address and a one-line text; the title follows the
// address while it is typed. Created anew for each link, shown modally and read back with GetWerte.

#include <string>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class Label;
class PushButton;
class TextField;
} // namespace platform::gui

class URLEingabe : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFenstertitel{"URLEingabe.ResFenstertitel", "Enter URL"};
    static constexpr Text ResTitelDP{"URLEingabe.ResTitelDP", "Title:"};
    static constexpr Text ResURLDP{"URLEingabe.ResURLDP", "URL:"};

    URLEingabe();

    // Title, text and address, in this order.
    bool GetWerte(std::string& titel, std::string& text, std::string& url) const;

    void URL_TextChange();
    void OK_Action();
    void Abbrechen_Action();

    std::string DiagTitel;
    std::string DiagURL;
    std::string DiagText;
    bool DiagOK = false;

    platform::gui::Label* TitelText = nullptr;
    platform::gui::TextField* Titel = nullptr;
    platform::gui::Label* UrlText = nullptr;
    platform::gui::TextField* URL = nullptr;
    platform::gui::Label* TextText = nullptr;
    platform::gui::TextField* TextFeld = nullptr; // the form's control "Text"
    platform::gui::PushButton* Abbrechen = nullptr;
    platform::gui::PushButton* OK = nullptr;

private:
    void CreateControls();
};
