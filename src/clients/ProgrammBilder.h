#pragma once
// The program's two pictures of the resources folder beside the executable: "Muehle.png" (the program's
// picture) and "SchriftzugLin.png" (the lettering of its name), shown by the start dialog and the About
// window. A missing or unreadable file leaves its canvas empty.

#include <optional>
#include <string>

#include "platform/Picture.h"

namespace platform::gui {
class Canvas;
}

namespace ProgrammBilder {

std::optional<platform::Picture> Lade(const std::string& datei);
// Paints the picture of the file into the canvas, at its top-left corner.
void Zeige(platform::gui::Canvas& canvas, const std::string& datei);

inline constexpr const char* kMuehle = "Muehle.png";
inline constexpr const char* kSchriftzugLin = "SchriftzugLin.png";

} // namespace ProgrammBilder
