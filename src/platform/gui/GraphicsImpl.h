#pragma once
// Inside the toolkit layer only: the Cairo side of Graphics.

#include <gtkmm.h>

#include <string>
#include <vector>

#include "platform/gui/Graphics.h"

namespace platform::gui {

struct Graphics::Impl {
    Cairo::RefPtr<Cairo::Context> cr;
    Pango::FontDescription baseFont;
    int width = 0, height = 0;
    Color fore = Color::Black();
    std::string fontName;
    double fontSize = 0;
    bool bold = false, italic = false, underline = false;

    std::vector<Graphics::DrawnText> drawn;
    std::vector<Graphics::FilledRect> filled;

    Glib::RefPtr<Pango::Layout> Layout(const std::string& text) const;
    void UseColour() { cr->set_source_rgb(fore.red / 255.0, fore.green / 255.0, fore.blue / 255.0); }
};

} // namespace platform::gui
