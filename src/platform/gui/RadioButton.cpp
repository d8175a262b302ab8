#include "platform/gui/RadioButton.h"

#include "platform/gui/Internal.h"

namespace platform::gui {

using detail::ControlImpl;
using detail::Guard;

namespace {

struct RadioButtonImpl : ControlImpl {
    // GTK never lets the last selected button of a group be cleared, so each button shares its GTK
    // group with a hidden partner only; selecting the partner clears the button. Which buttons exclude
    // each other is decided by us, from the container and the group name.
    Gtk::RadioButton none;
    Gtk::RadioButton button;
    std::string caption;
    std::string group;
    Gtk::Widget& Outer() override { return button; }
};

RadioButtonImpl& R(ControlImpl& i) {
    return static_cast<RadioButtonImpl&>(i);
}

void ClearOthers(RadioButtonImpl& self) {
    if (!self.parent)
        return;
    // A copy: the handlers of the cleared buttons may add controls to the container.
    const auto siblings = self.parent->children;
    for (ControlImpl* child : siblings) {
        auto* other = dynamic_cast<RadioButtonImpl*>(child);
        if (other && other != &self && other->group == self.group && other->button.get_active())
            other->none.set_active(true);
    }
}

} // namespace

RadioButton::RadioButton() : Control(std::make_unique<RadioButtonImpl>()) {
    auto& d = R(*impl_);
    // Joining the partner's group leaves the partner selected and the button clear.
    d.button.join_group(d.none);
    d.none.set_active(true);
    d.button.signal_toggled().connect([this] {
        auto& d = R(*impl_);
        const bool on = d.button.get_active();
        if (on)
            ClearOthers(d);
        Guard([this, on] {
            if (OnValueChange)
                OnValueChange();
            if (on && OnAction)
                OnAction();
        });
    });
}

const std::string& RadioButton::Caption() const {
    return R(*impl_).caption;
}

void RadioButton::SetCaption(std::string caption) {
    auto& d = R(*impl_);
    d.caption = std::move(caption);
    d.button.set_label(detail::MnemonicText(d.caption));
    d.button.set_use_underline(true);
}

bool RadioButton::Value() const {
    return R(*impl_).button.get_active();
}

void RadioButton::SetValue(bool value) {
    auto& d = R(*impl_);
    if (value == d.button.get_active())
        return;
    if (value)
        d.button.set_active(true);
    else
        d.none.set_active(true);
}

const std::string& RadioButton::Group() const {
    return R(*impl_).group;
}

void RadioButton::SetGroup(std::string group) {
    auto& d = R(*impl_);
    d.group = std::move(group);
    // A selected button moving into a group keeps the group at one selection.
    if (d.button.get_active())
        ClearOthers(d);
}

} // namespace platform::gui
