#include "platform/gui/StyledTextArea.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "platform/gui/Internal.h"

namespace platform::gui {

namespace {

// Each style attribute is a tag of its own, so that changing one attribute of a selection leaves the
// others of every character as they were.
const std::string kFont = "lv-font:";
const std::string kSize = "lv-size:";
const std::string kColour = "lv-colour:";
const std::string kBold = "lv-bold";
const std::string kItalic = "lv-italic";
const std::string kUnderline = "lv-underline";

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::string SizeText(double points) {
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, points);
    return std::string(buffer, r.ptr);
}

double SizeOf(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string ColourText(const platform::RgbColour& c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02x%02x%02x", c.red, c.green, c.blue);
    return buffer;
}

platform::RgbColour ColourOf(const std::string& text) {
    const auto part = [&](std::size_t at) {
        unsigned value = 0;
        if (text.size() >= at + 2)
            std::from_chars(text.data() + at, text.data() + at + 2, value, 16);
        return static_cast<std::uint8_t>(value);
    };
    return {part(0), part(2), part(4)};
}

Glib::RefPtr<Gtk::TextTag> TagNamed(const Glib::RefPtr<Gtk::TextBuffer>& buffer, const std::string& name) {
    auto table = buffer->get_tag_table();
    if (auto tag = table->lookup(name))
        return tag;
    auto tag = Gtk::TextTag::create(name);
    if (StartsWith(name, kFont)) {
        tag->property_family() = name.substr(kFont.size());
    } else if (StartsWith(name, kSize)) {
        tag->property_size_points() = SizeOf(name.substr(kSize.size()));
    } else if (StartsWith(name, kColour)) {
        const platform::RgbColour c = ColourOf(name.substr(kColour.size()));
        Gdk::RGBA rgba;
        rgba.set_rgba_u(static_cast<gushort>(c.red * 257), static_cast<gushort>(c.green * 257),
                        static_cast<gushort>(c.blue * 257));
        tag->property_foreground_rgba() = rgba;
    } else if (name == kBold) {
        tag->property_weight() = Pango::WEIGHT_BOLD;
    } else if (name == kItalic) {
        tag->property_style() = Pango::STYLE_ITALIC;
    } else if (name == kUnderline) {
        tag->property_underline() = Pango::UNDERLINE_SINGLE;
    }
    table->add(tag);
    return tag;
}

std::vector<Glib::ustring> TagNames(const platform::TextStyle& style) {
    std::vector<Glib::ustring> names;
    if (!style.font.empty())
        names.emplace_back(kFont + style.font);
    if (style.size > 0)
        names.emplace_back(kSize + SizeText(style.size));
    if (style.colour != platform::RgbColour{})
        names.emplace_back(kColour + ColourText(style.colour));
    if (style.bold)
        names.emplace_back(kBold);
    if (style.italic)
        names.emplace_back(kItalic);
    if (style.underline)
        names.emplace_back(kUnderline);
    return names;
}

platform::TextStyle StyleAt(const Gtk::TextIter& at) {
    platform::TextStyle style;
    for (const auto& tag : at.get_tags()) {
        const std::string name = tag->property_name().get_value();
        if (StartsWith(name, kFont))
            style.font = name.substr(kFont.size());
        else if (StartsWith(name, kSize))
            style.size = SizeOf(name.substr(kSize.size()));
        else if (StartsWith(name, kColour))
            style.colour = ColourOf(name.substr(kColour.size()));
        else if (name == kBold)
            style.bold = true;
        else if (name == kItalic)
            style.italic = true;
        else if (name == kUnderline)
            style.underline = true;
    }
    return style;
}

// Runs f over the stretches of [start, end) within which no tag starts or ends.
template <class F> void ForSegments(Gtk::TextIter start, const Gtk::TextIter& end, F f) {
    while (start < end) {
        Gtk::TextIter next = start;
        next.forward_to_tag_toggle(Glib::RefPtr<Gtk::TextTag>());
        if (next > end)
            next = end;
        f(start, next);
        start = next;
    }
}

void RemovePrefixed(const Glib::RefPtr<Gtk::TextBuffer>& buffer, const std::string& prefix, const Gtk::TextIter& start,
                    const Gtk::TextIter& end) {
    std::vector<Glib::RefPtr<Gtk::TextTag>> tags;
    buffer->get_tag_table()->foreach ([&](const Glib::RefPtr<Gtk::TextTag>& tag) {
        if (StartsWith(tag->property_name().get_value(), prefix))
            tags.push_back(tag);
    });
    for (const auto& tag : tags)
        buffer->remove_tag(tag, start, end);
}

Gtk::TextView& ViewOf(const Control& control) {
    return dynamic_cast<Gtk::TextView&>(control.Impl().Inner());
}

} // namespace

StyledTextArea::StyledTextArea() {
    auto buffer = ViewOf(*this).get_buffer();
    // Before the buffer takes the text: what goes beyond the limit is left out.
    buffer->signal_insert().connect(
        [this, buffer](const Gtk::TextIter& position, const Glib::ustring& text, int) {
            if (maximumLength_ <= 0 || loading_ || trimming_)
                return;
            const int room = maximumLength_ - buffer->get_char_count();
            if (static_cast<int>(text.size()) <= room)
                return;
            g_signal_stop_emission_by_name(buffer->gobj(), "insert-text");
            if (room > 0) {
                trimming_ = true;
                buffer->insert(position, text.substr(0, static_cast<Glib::ustring::size_type>(room)));
                trimming_ = false;
            }
        },
        false);
    // After: typed or pasted text continues the style of the character before it.
    buffer->signal_insert().connect(
        [this, buffer](const Gtk::TextIter& end, const Glib::ustring& text, int) {
            if (loading_)
                return;
            Gtk::TextIter start = end;
            start.backward_chars(static_cast<int>(text.size()));
            if (start.is_start())
                return;
            Gtk::TextIter before = start;
            before.backward_char();
            for (const auto& tag : before.get_tags())
                if (StartsWith(tag->property_name().get_value(), "lv-"))
                    buffer->apply_tag(tag, start, end);
        },
        true);
}

platform::StyledText StyledTextArea::StyledContent() const {
    auto buffer = ViewOf(*this).get_buffer();
    platform::StyledText result;
    ForSegments(buffer->begin(), buffer->end(), [&](const Gtk::TextIter& a, const Gtk::TextIter& b) {
        result.Append(buffer->get_text(a, b, true).raw(), StyleAt(a));
    });
    return result;
}

void StyledTextArea::SetStyledContent(const platform::StyledText& text) {
    auto buffer = ViewOf(*this).get_buffer();
    loading_ = true;
    buffer->set_text("");
    for (const auto& run : text.Runs()) {
        const auto names = TagNames(run.style);
        for (const auto& name : names)
            TagNamed(buffer, name);
        if (names.empty())
            buffer->insert(buffer->end(), run.text);
        else
            buffer->insert_with_tags_by_name(buffer->end(), run.text, names);
    }
    loading_ = false;
    buffer->place_cursor(buffer->begin());
}

platform::TextStyle StyledTextArea::SelectionStyle() const {
    auto buffer = ViewOf(*this).get_buffer();
    Gtk::TextIter start, end;
    buffer->get_selection_bounds(start, end);
    platform::TextStyle style;
    if (start == end) {
        Gtk::TextIter before = start;
        if (!before.is_start())
            before.backward_char();
        style = StyleAt(before);
    } else {
        style = StyleAt(start);
        ForSegments(start, end, [&](const Gtk::TextIter& a, const Gtk::TextIter&) {
            const platform::TextStyle s = StyleAt(a);
            style.bold = style.bold && s.bold;
            style.italic = style.italic && s.italic;
            style.underline = style.underline && s.underline;
        });
    }
    if (style.font.empty())
        style.font = FontName().empty() ? "System" : FontName();
    if (style.size <= 0)
        style.size = TextSize();
    return style;
}

namespace {

template <class Apply> void OnSelection(const Control& control, Apply apply) {
    auto buffer = ViewOf(control).get_buffer();
    Gtk::TextIter start, end;
    if (!buffer->get_selection_bounds(start, end))
        return;
    apply(buffer, start, end);
}

void ToggleFlag(const Control& control, const std::string& name, bool platform::TextStyle::*flag) {
    OnSelection(control, [&](const Glib::RefPtr<Gtk::TextBuffer>& buffer, const Gtk::TextIter& start,
                             const Gtk::TextIter& end) {
        bool all = true;
        ForSegments(start, end, [&](const Gtk::TextIter& a, const Gtk::TextIter&) { all = all && StyleAt(a).*flag; });
        if (all)
            buffer->remove_tag(TagNamed(buffer, name), start, end);
        else
            buffer->apply_tag(TagNamed(buffer, name), start, end);
    });
}

void Replace(const Control& control, const std::string& prefix, const std::string& value) {
    OnSelection(control,
                [&](const Glib::RefPtr<Gtk::TextBuffer>& buffer, const Gtk::TextIter& start, const Gtk::TextIter& end) {
                    RemovePrefixed(buffer, prefix, start, end);
                    if (!value.empty())
                        buffer->apply_tag(TagNamed(buffer, prefix + value), start, end);
                });
}

} // namespace

void StyledTextArea::SetSelectionFont(const std::string& font) {
    Replace(*this, kFont, font);
}

void StyledTextArea::SetSelectionSize(double points) {
    Replace(*this, kSize, points > 0 ? SizeText(points) : std::string());
}

void StyledTextArea::SetSelectionColour(const Color& colour) {
    const platform::RgbColour c{colour.red, colour.green, colour.blue};
    // Black is every character's colour unless it has another, so it needs no tag.
    Replace(*this, kColour, c == platform::RgbColour{} ? std::string() : ColourText(c));
}

void StyledTextArea::ToggleSelectionBold() {
    ToggleFlag(*this, kBold, &platform::TextStyle::bold);
}

void StyledTextArea::ToggleSelectionItalic() {
    ToggleFlag(*this, kItalic, &platform::TextStyle::italic);
}

void StyledTextArea::ToggleSelectionUnderline() {
    ToggleFlag(*this, kUnderline, &platform::TextStyle::underline);
}

bool StyledTextArea::AcceptsTab() const {
    return ViewOf(*this).get_accepts_tab();
}

void StyledTextArea::SetAcceptsTab(bool accepts) {
    ViewOf(*this).set_accepts_tab(accepts);
}

int StyledTextArea::MaximumLength() const {
    return maximumLength_;
}

void StyledTextArea::SetMaximumLength(int characters) {
    maximumLength_ = characters < 0 ? 0 : characters;
}

} // namespace platform::gui
