#include "platform/gui/Clipboard.h"

#include "platform/gui/Internal.h"

namespace platform::gui::Clipboard {

void SetText(const std::string& text) {
    auto clipboard = Gtk::Clipboard::get();
    clipboard->set_text(text);
    clipboard->store();
}

std::string Text() {
    auto clipboard = Gtk::Clipboard::get();
    if (!clipboard->wait_is_text_available())
        return {};
    return clipboard->wait_for_text();
}

bool HasText() {
    return Gtk::Clipboard::get()->wait_is_text_available();
}

void Clear() {
    Gtk::Clipboard::get()->clear();
    // The server must know before anyone else asks for the clipboard.
    if (auto display = Gdk::Display::get_default())
        display->sync();
}

} // namespace platform::gui::Clipboard
