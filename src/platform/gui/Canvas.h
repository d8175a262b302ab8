#pragma once
// A canvas: a control the window paints itself, with mouse events. Painting gets a drawing surface
// clipped to the canvas, with (0, 0) at its top-left corner.

#include <functional>

#include "platform/Picture.h"
#include "platform/gui/Control.h"
#include "platform/gui/Graphics.h"

namespace platform::gui {

enum class StockIcon { Caution, Note, Stop, Question };

class Canvas : public Control {
public:
    Canvas();
    std::function<void(Graphics& g)> OnPaint;
    std::function<void(int x, int y)> OnMouseUp;
    std::function<void(int x, int y)> OnMouseDrag;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseExit;
    std::function<void()> OnDoubleClick;

    // Draws one of the desktop's icons at a place and size.
    static void DrawStockIcon(Graphics& g, StockIcon icon, int x, int y, int size = 32);
    static void DrawPicture(Graphics& g, const Picture& picture, int x, int y);
};

} // namespace platform::gui
