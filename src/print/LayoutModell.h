#pragma once
// The six page layouts of statements, economic plans and reminders (title page and following pages of
// each), their fixed elements with their default places, sizes and texts, and the moves between the
// designer's canvases and table Layout: filling a canvas from storage with defaults for what is not
// stored, storing a canvas, setting one element from outside and copying one element to other layouts.
//
// Layout index = 2 x document (0 statement, 1 economic plan, 2 reminder) + page (0 title, 1 following).
// Places and sizes are pixels of the designer's page, 865 wide and 1229 high.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LocalizedText.h"
#include "platform/Picture.h"
#include "print/DragPic.h"

class DragCanvas;

namespace LayoutModell {

inline constexpr int kAnzahl = 6;
inline constexpr std::int64_t kSeitenBreite = 865;
inline constexpr std::int64_t kSeitenHoehe = 1229;

// An element of a layout with its defaults.
struct Vorgabe {
    const char* name;
    std::int64_t left, top, width, height;
    bool editierbar;
    platform::LocalizedText::Constant text;
};

// "AbrechTitel" ... "MahnungFolge"; the empty text outside 0 to 5.
std::string Art(int index);
// The index of a layout kind, letter case ignored.
std::optional<int> Index(std::string_view art);
bool IstTitelSeite(int index);
// The elements of the layout in their order (the canvas's first stacking order and the file's order).
const std::vector<Vorgabe>& Elemente(int index);

// Puts the layout's elements on the canvas in their order: each as stored for the current client, or
// with its defaults when it is not stored.
void Fuellen(DragCanvas& papier, int index);
// One element: stored values taken whole, else the defaults. A stored text the RTF reader refuses shows
// the error text in its place; a text that cannot be rendered at its size stays as stored, without a
// picture, so that storing writes it back unchanged.
void AddElement(DragCanvas& papier, const std::string& art, const std::string& name, std::int64_t left,
                std::int64_t top, std::int64_t width, std::int64_t height, bool editierbar,
                const std::string& vorgabeText);

// Writes every element of the canvas's layout for the current client (inserting or updating its row).
// Commits nothing of its own inside the caller's transaction scope; a failed write dooms the scope and
// ends the storing there (false), the connection keeping the database's message.
bool Speichern(const DragCanvas& papier, int index);
void SaveFelder(const DragCanvas& papier, const std::string& art, const std::string& name);

// Sets the element of that name on the canvas (nothing when the canvas has none): place and size, and
// either the text, rendered anew at the new size, or no text and the picture. False when the text is no
// readable RTF: the element then keeps the new place, size and text and its former picture.
bool SetzeElement(DragCanvas& papier, const std::string& name, std::int64_t left, std::int64_t top, std::int64_t width,
                  std::int64_t height, const std::string& text, const std::optional<platform::Picture>& bild);

// Gives the copy's place, size, picture and text to the element of its name on each chosen canvas.
void Kopieren(const std::array<DragCanvas*, kAnzahl>& papiere, const DragPic& kopie,
              const std::array<bool, kAnzahl>& ziele);

} // namespace LayoutModell
