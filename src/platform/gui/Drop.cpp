#include "platform/gui/Drop.h"

#include "platform/gui/Internal.h"

namespace platform::gui::Drop {

namespace {

using Handler = std::function<void(const DropItem&)>;
const char* const kHandlerKey = "linvexa-drop-handler";

Handler* HandlerOf(Gtk::Widget& widget) {
    return static_cast<Handler*>(widget.get_data(kHandlerKey));
}

DropItem ItemOf(const Gtk::SelectionData& data) {
    DropItem item;
    const std::string target = data.get_target();
    if (target == "text/uri-list") {
        for (const auto& uri : data.get_uris()) {
            if (uri.rfind("file:", 0) == 0) {
                try {
                    item.files.emplace_back(Glib::filename_from_uri(uri));
                    continue;
                } catch (const Glib::Error&) {
                }
            }
            item.texts.push_back(uri);
        }
    } else if (target.rfind("image/", 0) == 0) {
        item.picture = true;
    } else {
        const std::string text = data.get_text();
        if (!text.empty())
            item.texts.push_back(text);
    }
    return item;
}

} // namespace

void Accept(Control& control, std::function<void(const DropItem&)> onDrop) {
    Gtk::Widget& widget = control.Impl().Inner();
    const bool first = HandlerOf(widget) == nullptr;
    widget.set_data(kHandlerKey, new Handler(std::move(onDrop)), [](void* p) { delete static_cast<Handler*>(p); });
    if (!first)
        return;
    // The address list comes first so that dragged files arrive as files rather than as their names.
    std::vector<Gtk::TargetEntry> targets = {Gtk::TargetEntry("text/uri-list"),
                                             Gtk::TargetEntry("UTF8_STRING"),
                                             Gtk::TargetEntry("text/plain;charset=utf-8"),
                                             Gtk::TargetEntry("text/plain"),
                                             Gtk::TargetEntry("image/png"),
                                             Gtk::TargetEntry("image/jpeg")};
    widget.drag_dest_set(targets, Gtk::DEST_DEFAULT_ALL, Gdk::ACTION_COPY | Gdk::ACTION_LINK | Gdk::ACTION_MOVE);
    widget.signal_drag_data_received().connect(
        [&widget](const Glib::RefPtr<Gdk::DragContext>& context, int, int, const Gtk::SelectionData& data, guint,
                  guint time) {
            detail::Guard([&] {
                if (Handler* handler = HandlerOf(widget); handler && *handler)
                    (*handler)(ItemOf(data));
            });
            context->drag_finish(true, false, time);
            widget.signal_drag_data_received().emission_stop();
        },
        false);
}

bool Deliver(Control& control, const DropItem& item) {
    Handler* handler = HandlerOf(control.Impl().Inner());
    if (!handler || !*handler)
        return false;
    detail::Guard([&] { (*handler)(item); });
    return true;
}

} // namespace platform::gui::Drop
