#include <charconv>
#include <cmath>

#include "platform/gui/Internal.h"

namespace platform::gui {

std::string TagText(const Tag& tag) {
    if (const auto* s = std::any_cast<std::string>(&tag))
        return *s;
    if (const auto* c = std::any_cast<const char*>(&tag))
        return *c ? *c : "";
    if (auto n = TagInt64(tag))
        return std::to_string(*n);
    return {};
}

std::optional<std::int64_t> TagInt64(const Tag& tag) {
    if (const auto* v = std::any_cast<std::int64_t>(&tag))
        return *v;
    if (const auto* v = std::any_cast<int>(&tag))
        return *v;
    if (const auto* v = std::any_cast<long>(&tag))
        return *v;
    if (const auto* v = std::any_cast<unsigned>(&tag))
        return *v;
    if (const auto* v = std::any_cast<bool>(&tag))
        return *v ? 1 : 0;
    std::string text;
    if (const auto* s = std::any_cast<std::string>(&tag))
        text = *s;
    else if (const auto* c = std::any_cast<const char*>(&tag))
        text = *c ? *c : "";
    else
        return std::nullopt;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

} // namespace platform::gui

namespace platform::gui::detail {

std::string Lower(std::string_view text) {
    // Names are ASCII; a full case fold through GLib keeps non-ASCII names comparable as well.
    // The ustring constructor with a length counts characters, not bytes; it gets the whole text.
    Glib::ustring folded = Glib::ustring(std::string(text)).lowercase();
    return folded.raw();
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() == b.size()) {
        bool same = true;
        for (std::size_t i = 0; i < a.size() && same; ++i) {
            unsigned char x = a[i], y = b[i];
            if (x >= 0x80 || y >= 0x80)
                return Lower(a) == Lower(b);
            same = std::tolower(x) == std::tolower(y);
        }
        if (same)
            return true;
    }
    return Lower(a) == Lower(b);
}

std::string MnemonicText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                out += '&';
                ++i;
            } else {
                out += '_';
            }
        } else if (c == '_') {
            out += "__";
        } else {
            out += c;
        }
    }
    return out;
}

void WheelDelta(const GdkEventScroll* event, int& deltaX, int& deltaY) {
    deltaX = deltaY = 0;
    switch (event->direction) {
    case GDK_SCROLL_UP:
        deltaY = -kWheelPixels;
        break;
    case GDK_SCROLL_DOWN:
        deltaY = kWheelPixels;
        break;
    case GDK_SCROLL_LEFT:
        deltaX = -kWheelPixels;
        break;
    case GDK_SCROLL_RIGHT:
        deltaX = kWheelPixels;
        break;
    case GDK_SCROLL_SMOOTH:
        deltaX = static_cast<int>(std::lround(event->delta_x * kWheelPixels));
        deltaY = static_cast<int>(std::lround(event->delta_y * kWheelPixels));
        break;
    }
}

KeyEvent MakeKeyEvent(const GdkEventKey* event) {
    KeyEvent key;
    key.keyval = event->keyval;
    key.shift = (event->state & GDK_SHIFT_MASK) != 0;
    key.control = (event->state & GDK_CONTROL_MASK) != 0;
    key.alt = (event->state & GDK_MOD1_MASK) != 0;
    auto code = [&](char c) { key.key = std::string(1, c); };
    switch (event->keyval) {
    case GDK_KEY_Return:
    case GDK_KEY_ISO_Enter:
        code(Keys::Return);
        break;
    case GDK_KEY_KP_Enter:
        code(Keys::Enter);
        break;
    case GDK_KEY_BackSpace:
        code(Keys::Backspace);
        break;
    case GDK_KEY_Tab:
    case GDK_KEY_ISO_Left_Tab:
    case GDK_KEY_KP_Tab:
        code(Keys::Tab);
        break;
    case GDK_KEY_Escape:
        code(Keys::Escape);
        break;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
        code(Keys::Left);
        break;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
        code(Keys::Right);
        break;
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
        code(Keys::Up);
        break;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
        code(Keys::Down);
        break;
    case GDK_KEY_Delete:
    case GDK_KEY_KP_Delete:
        code(Keys::Delete);
        break;
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home:
        code(Keys::Home);
        break;
    case GDK_KEY_End:
    case GDK_KEY_KP_End:
        code(Keys::End);
        break;
    case GDK_KEY_Page_Up:
    case GDK_KEY_KP_Page_Up:
        code(Keys::PageUp);
        break;
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Down:
        code(Keys::PageDown);
        break;
    default:
        if (event->keyval >= GDK_KEY_F1 && event->keyval <= GDK_KEY_F35) {
            key.key = "F" + std::to_string(event->keyval - GDK_KEY_F1 + 1);
        } else if (gunichar ch = gdk_keyval_to_unicode(event->keyval)) {
            char buffer[8] = {};
            int n = g_unichar_to_utf8(ch, buffer);
            key.key.assign(buffer, static_cast<std::size_t>(n));
        }
    }
    return key;
}

} // namespace platform::gui::detail
