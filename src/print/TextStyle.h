#pragma once
// The floating text-style palette of the designer: the style bar bound to the selected dynamic element
// (address, info box, body), whose print style it sets. Keys typed into it go to the designer's canvas,
// so the arrow keys keep moving the selected element. One instance, made anew after it was closed.

#include <memory>

#include "platform/gui/Window.h"
#include "print/DragPic.h"

class StyleContainer;
class TextStylePalette;

class TextStyle : public platform::gui::Window {
public:
    static constexpr const char* kFensterName = "TextStyle";

    static TextStyle& Instance();
    static bool Exists();
    static void Release();
    // The palette as the designer's canvas uses it.
    static TextStylePalette* AlsPalette();

    TextStyle();
    ~TextStyle() override;

    void SetzeText(const DragPicPtr& element);
    void Event_Open() override;
    void Event_Close() override;
    bool Event_KeyDown(const platform::gui::KeyEvent& key) override;

    std::unique_ptr<StyleContainer> Stile;

private:
    class Element;
    std::unique_ptr<Element> element_;
};
