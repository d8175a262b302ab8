#pragma once
// The note editor of the documents panel: a title and a styled text with the text-style bar between
// them. Created anew for each note, filled with SetWerte for an existing one, shown modally and read
// back with GetWerte.

#include <memory>
#include <string>

#include "platform/LocalizedText.h"
#include "platform/gui/Window.h"

namespace platform::gui {
class Label;
class PushButton;
class StyledTextArea;
class TextField;
} // namespace platform::gui
class StyleContainer;

class NotizBearbeiten : public platform::gui::Window {
public:
    using Text = platform::LocalizedText::Constant;
    static constexpr Text ResFenstertitel{"NotizBearbeiten.ResFenstertitel", "Notice"};
    static constexpr Text ResTitelDP{"NotizBearbeiten.ResTitelDP", "Title:"};

    NotizBearbeiten();
    ~NotizBearbeiten() override;

    void SetWerte(const std::string& titel, const std::string& plainText, const std::string& styledText);
    bool GetWerte(std::string& titel, std::string& plainText, std::string& styledText) const;

    void OK_Action();
    void Abbrechen_Action();
    void Text_SelChange();

    std::string DiagTitel;
    std::string DiagPlainText;
    bool DiagOK = false;
    std::string DiagStyledText;

    platform::gui::Label* TitelText = nullptr;
    platform::gui::TextField* Titel = nullptr;
    std::unique_ptr<StyleContainer> Stile;
    platform::gui::Label* TextText = nullptr;
    platform::gui::StyledTextArea* TextFeld = nullptr; // the form's control "Text"
    platform::gui::PushButton* Abbrechen = nullptr;
    platform::gui::PushButton* OK = nullptr;

private:
    void CreateControls();
};
