#include "platform/gui/Canvas.h"

#include "platform/gui/GraphicsImpl.h"
#include "platform/gui/Icons.h"
#include "platform/gui/Internal.h"

namespace platform::gui {

using detail::ControlImpl;
using detail::Guard;

struct CanvasImpl : ControlImpl {
    Gtk::DrawingArea area;
    CanvasImpl() {
        area.add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK |
                        Gdk::BUTTON1_MOTION_MASK | Gdk::ENTER_NOTIFY_MASK | Gdk::LEAVE_NOTIFY_MASK);
    }
    Gtk::Widget& Outer() override { return area; }
};

static CanvasImpl& K(ControlImpl& i) {
    return static_cast<CanvasImpl&>(i);
}

Canvas::Canvas() : Control(std::make_unique<CanvasImpl>()) {
    auto& d = K(*impl_);
    d.area.signal_draw().connect([this, &d](const Cairo::RefPtr<Cairo::Context>& cr) {
        if (!OnPaint)
            return true;
        auto impl = std::make_unique<Graphics::Impl>();
        impl->cr = cr;
        impl->baseFont = d.area.get_style_context()->get_font();
        impl->width = d.area.get_allocated_width();
        impl->height = d.area.get_allocated_height();
        Graphics g(std::move(impl));
        cr->save();
        Guard([&] { OnPaint(g); });
        cr->restore();
        return true;
    });
    d.area.signal_button_press_event().connect([this](GdkEventButton* event) {
        if (event->type == GDK_2BUTTON_PRESS)
            Guard([this] {
                if (OnDoubleClick)
                    OnDoubleClick();
            });
        return true; // the canvas wants the release and drag events that follow
    });
    d.area.signal_button_release_event().connect([this](GdkEventButton* event) {
        Guard([&] {
            if (OnMouseUp)
                OnMouseUp(static_cast<int>(event->x), static_cast<int>(event->y));
        });
        return true;
    });
    d.area.signal_motion_notify_event().connect([this](GdkEventMotion* event) {
        if (event->state & GDK_BUTTON1_MASK)
            Guard([&] {
                if (OnMouseDrag)
                    OnMouseDrag(static_cast<int>(event->x), static_cast<int>(event->y));
            });
        return false;
    });
    d.area.signal_enter_notify_event().connect([this](GdkEventCrossing*) {
        Guard([this] {
            if (OnMouseEnter)
                OnMouseEnter();
        });
        return false;
    });
    d.area.signal_leave_notify_event().connect([this](GdkEventCrossing*) {
        Guard([this] {
            if (OnMouseExit)
                OnMouseExit();
        });
        return false;
    });
}

void Canvas::DrawStockIcon(Graphics& g, StockIcon icon, int x, int y, int size) {
    const char* name = "dialog-warning";
    switch (icon) {
    case StockIcon::Caution:
        name = "dialog-warning";
        break;
    case StockIcon::Note:
        name = "dialog-information";
        break;
    case StockIcon::Stop:
        name = "dialog-error";
        break;
    case StockIcon::Question:
        name = "dialog-question";
        break;
    }
    // Without the icon the place stays empty.
    if (auto picture = ThemeIcon(name, size))
        DrawPicture(g, *picture, x, y);
}

void Canvas::DrawPicture(Graphics& g, const Picture& picture, int x, int y) {
    auto pixbuf = detail::PixbufOf(picture);
    if (!pixbuf)
        return;
    auto& cr = g.Internal().cr;
    cr->save();
    Gdk::Cairo::set_source_pixbuf(cr, pixbuf, x, y);
    cr->paint();
    cr->restore();
}

} // namespace platform::gui
