#pragma once
// The property field of the unit list's filter and of the unit editor: three digits, a menu button that
// lists the client's properties and a label that shows the named property's text.
//
// A typed number is judged by an exact lookup of the client's properties, not by what the menu happens to
// show after its text filter: "001" names property 1, "1" names nothing. The label shows the property's
// text from its menu entry (the menu is refilled for the number, which lists every property), or a blank.
// A failed lookup names nothing.

#include <cstdint>
#include <optional>

namespace platform::gui {
class BevelButton;
class Label;
class TextField;
} // namespace platform::gui

namespace ObjektFeld {

// The property the field names; nothing when it names none (or the lookup failed). An empty field names
// none either; the label then shows a blank.
std::optional<std::int64_t> Testen(platform::gui::TextField& feld, platform::gui::BevelButton& menue,
                                   platform::gui::Label& anzeige);

// The menu refilled for the field's text: every property for an empty text or a number of a property,
// else those whose number begins with the digits or whose text contains the text.
void FuelleMenue(platform::gui::TextField& feld, platform::gui::BevelButton& menue);

// The number of the chosen menu entry, put into the field (its first three characters); false when no
// entry is chosen.
bool Uebernimm(platform::gui::TextField& feld, platform::gui::BevelButton& menue);

} // namespace ObjektFeld
