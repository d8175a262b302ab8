#pragma once
// The text-element editor of the designer: the styled text of a text element with the style bar, the
// menu of the fixed letter variables and the menu of the client's own variables. It reads and stores
// nothing; the designer renders the accepted text into its element.

#include <memory>
#include <string>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class BevelButton;
class PushButton;
class StyledTextArea;
} // namespace platform::gui
class StyleContainer;
class TextEingabeDialog;

class TextEingabe : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFensterTitel{"TextEingabe.ResFensterTitel", "Text input"};

    // A new editor as the designer's text command uses it.
    static std::unique_ptr<TextEingabeDialog> AlsDialog();

    TextEingabe();
    ~TextEingabe() override;

    void SetText(const std::string& rtf);
    bool GetText(std::string& rtf) const;

    void Event_Open() override;
    void Event_Close() override;
    void Text_SelChange();
    bool Text_MouseDown(bool contextClick);
    bool StandardText_MouseDown();
    bool FormelPop_MouseDown();
    void OK_Action();
    void Abbrechen_Action();

    bool OKPressed = false;
    std::string DialogText;

    std::unique_ptr<StyleContainer> Stile;
    platform::gui::BevelButton* FormelPop = nullptr;
    platform::gui::BevelButton* StandardText = nullptr;
    platform::gui::StyledTextArea* TextFeld = nullptr;
    platform::gui::PushButton* Abbrechen = nullptr;
    platform::gui::PushButton* OK = nullptr;

private:
    void CreateControls();
};
