#pragma once
// The text-style bar: font, size, bold, italic, underline and colour of styled text, one row high. Bound
// to a styled text area it changes the area's selection and mirrors the selection's style whenever the
// host reports a selection change; bound to a print-layout element it rebuilds the element's style text
// (RTF of one run of a placeholder word) from its own state at every change.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/gui/Types.h"

namespace platform::gui {
class BevelButton;
class Canvas;
class Container;
class Graphics;
class Label;
class PagePanel;
class StyledTextArea;
} // namespace platform::gui

class StyleContainer {
public:
    // What the bar needs of a print-layout element: its style text, read and replaced whole.
    class Element {
    public:
        virtual ~Element() = default;
        virtual std::string Text() const = 0;
        virtual void SetText(const std::string& text) = 0;
    };

    static constexpr int kWidth = 551;
    static constexpr int kHeight = 20;
    // The sizes the size menu offers, in order.
    static constexpr const char* kGroessen = "8;9;10;11;12;13;14;16;18;24;36;48;72";

    // Places the bar on the host at the given place (window coordinates); its open steps run now.
    StyleContainer(platform::gui::Container& host, const std::string& name, int left, int top,
                   unsigned locks = platform::gui::LockLeftTop);
    ~StyleContainer();
    StyleContainer(const StyleContainer&) = delete;
    StyleContainer& operator=(const StyleContainer&) = delete;

    void SetzeText(platform::gui::StyledTextArea& area);
    void SetzeText(Element& element);
    void SetStyleInfo();
    void ErstelleSchriften();
    void ErstelleGroessen();
    void SetzeSchrift(const std::string& name);
    void SetzeGroesse(std::int64_t size);
    void AktualisiereBild();

    void ColorButton_Paint(platform::gui::Graphics& g);
    void ColorButton_MouseDown();
    void BoldButton_Action();
    void ItalicButton_Action();
    void UnderLineButton_Action();
    void FontMenuPop_Action();
    void SizeMenuPop_Action();

    // The print-layout designer installs the repaint of the page it shows; the bar runs it after an
    // element changed while the designer is open.
    static void SetDesignerRepaint(std::function<void()> repaint);

    platform::gui::StyledTextArea* TextFeld = nullptr;
    platform::gui::Color Farbe;
    Element* Bild = nullptr;

    platform::gui::PagePanel* Panel = nullptr;
    platform::gui::Label* FontMenuText = nullptr;
    platform::gui::BevelButton* FontMenuPop = nullptr;
    platform::gui::Label* SizeMenuText = nullptr;
    platform::gui::BevelButton* SizeMenuPop = nullptr;
    platform::gui::BevelButton* BoldButton = nullptr;
    platform::gui::BevelButton* ItalicButton = nullptr;
    platform::gui::BevelButton* UnderLineButton = nullptr;
    platform::gui::Label* ColorButtonText = nullptr;
    platform::gui::Canvas* ColorButton = nullptr;

private:
    void CreateControls(platform::gui::Container& host, const std::string& name, int left, int top, unsigned locks);
    void Open();
    void ToggleAction(platform::gui::BevelButton& button, void (platform::gui::StyledTextArea::*toggle)());
};
