#pragma once
// What the designer's canvas needs of the floating style palette of dynamic elements: while a dynamic
// element is selected the palette is shown and bound to it, and its style changes go into the element's
// RTF; while an editable element is selected it is closed. The palette is the program's window TextStyle,
// unless a test installs another.

#include <functional>

#include "print/DragPic.h"

class TextStylePalette {
public:
    virtual ~TextStylePalette() = default;

    // Whether the palette is open in this program now (not a flag stored by an earlier run).
    virtual bool IstOffen() const = 0;
    virtual void Show() = 0;
    virtual void Close() = 0;
    // Binds the palette to the element; binding the element it already holds changes nothing.
    virtual void SetzeText(const DragPicPtr& element) = 0;

    // The single instance (made on first use), or the one a test installed.
    static TextStylePalette* Instanz();
    static void SetzeZugriff(std::function<TextStylePalette*()> zugriff);
};
