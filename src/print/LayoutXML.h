#pragma once
// The print-layout file: all six layouts as XML on one line. After the declaration comes "Layout" with
// one kind node per element (the kind repeated for each of its elements, 45 in all, in the order of the
// layouts and their elements), each holding its element node with the values "Links", "Oben", "Breite",
// "Hoehe" and, when not empty, "Image" (the picture as JPEG in Base64, for an element without text) and
// "Text" (its RTF, with "&", "<", ">", line ends and the characters beyond ASCII as character
// references).
//
// Reading is a function of the file's bytes. It takes the file as the export writes it or indented, and
// gives the elements to apply in file order: those of the six kinds (names compared without regard to
// case) whose width and height are above 0. It stops at the first thing it cannot read: bytes that are no
// XML or more than kHoechstGroesse, a value node without a value, a number beyond the range of the
// table's columns, or an "Image" that holds no readable picture. What it read up to there is given back
// all the same, marked unreadable.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Picture.h"

class DragCanvas;

namespace LayoutXML {

inline constexpr std::size_t kHoechstGroesse = 64u * 1024u * 1024u;

// The whole file, from the six canvases by layout index (an element no canvas holds is written with
// four zeros and nothing else).
std::string Schreiben(const std::array<const DragCanvas*, 6>& papiere);
// One kind node with its element, and one value node (nothing for an empty value), appended.
void ExportXMLObjekt(std::string& ausgabe, const DragCanvas* papier, const std::string& art, const std::string& name);
void ExportXMLElement(std::string& ausgabe, const std::string& tag, const std::string& wert, bool umwandeln);

struct Eintrag {
    int index = 0; // layout index
    std::string name;
    std::int64_t left = -1, top = -1, width = -1, height = -1;
    std::string text;
    std::optional<platform::Picture> bild;
};

struct Gelesen {
    std::vector<Eintrag> eintraege;
    bool lesbar = true;
    // What stopped the reading, for the debug log.
    std::string fehler;
};

Gelesen Lesen(std::string_view bytes);

} // namespace LayoutXML
