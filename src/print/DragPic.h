#pragma once
// One element of a page layout on the designer's canvas: a text element (RTF, shown as its rendering), a
// picture element, a blank element (neither), or a dynamic element whose content the printing supplies
// (not editable; its RTF only carries the print style). Places and sizes are pixels of the designer's
// page. The canvas holds its elements as shared objects, so that whoever is handed an element changes
// the canvas's own.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Picture.h"

struct DragPic {
    // The rendered text of a text element, the picture of a picture element; none for a blank element.
    std::optional<platform::Picture> Image;
    std::int64_t Top = 0;
    std::int64_t Left = 0;
    std::int64_t Height = 0;
    std::int64_t Width = 0;
    // Selected.
    bool Klicked = false;
    // False for dynamic elements: the user places them but does not edit their content.
    bool Editierbar = false;
    std::string Name;
    // RTF; empty for picture and blank elements.
    std::string Text;
};

using DragPicPtr = std::shared_ptr<DragPic>;
