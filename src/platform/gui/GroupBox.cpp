#include "platform/gui/GroupBox.h"
#include "platform/gui/UpDownArrows.h"

#include "platform/gui/Internal.h"

namespace platform::gui {

using detail::ControlImpl;
using detail::Guard;

struct GroupBoxImpl : ControlImpl {
    Gtk::Frame frame;
    std::string caption;
    GroupBoxImpl() { frame.set_shadow_type(Gtk::SHADOW_ETCHED_IN); }
    Gtk::Widget& Outer() override { return frame; }
};

static GroupBoxImpl& G(ControlImpl& i) {
    return static_cast<GroupBoxImpl&>(i);
}

GroupBox::GroupBox() : Control(std::make_unique<GroupBoxImpl>()) {
    // The frame never takes the focus or the clicks meant for the controls laid over it.
    G(*impl_).frame.set_can_focus(false);
}

const std::string& GroupBox::Caption() const {
    return G(*impl_).caption;
}

void GroupBox::SetCaption(std::string caption) {
    auto& d = G(*impl_);
    d.caption = std::move(caption);
    d.frame.set_label(d.caption);
}

struct UpDownArrowsImpl : ControlImpl {
    Gtk::Box box{Gtk::ORIENTATION_VERTICAL};
    Gtk::Button up, down;
    Gtk::Image upImage, downImage;
    UpDownArrowsImpl() {
        upImage.set_from_icon_name("pan-up-symbolic", Gtk::ICON_SIZE_MENU);
        downImage.set_from_icon_name("pan-down-symbolic", Gtk::ICON_SIZE_MENU);
        for (auto [button, image] : {std::make_pair(&up, &upImage), std::make_pair(&down, &downImage)}) {
            Gtk::Button& b = *button;
            b.set_image(*image);
            b.set_relief(Gtk::RELIEF_NONE);
            b.set_can_focus(false);
            b.set_focus_on_click(false);
            b.set_size_request(1, 1);
            box.pack_start(b, Gtk::PACK_EXPAND_WIDGET);
        }
        box.set_homogeneous(true);
        box.show_all();
    }
    Gtk::Widget& Outer() override { return box; }
};

static UpDownArrowsImpl& A(ControlImpl& i) {
    return static_cast<UpDownArrowsImpl&>(i);
}

UpDownArrows::UpDownArrows() : Control(std::make_unique<UpDownArrowsImpl>()) {
    A(*impl_).up.signal_clicked().connect([this] { PushUp(); });
    A(*impl_).down.signal_clicked().connect([this] { PushDown(); });
}

void UpDownArrows::PushUp() {
    if (!Enabled() || !Visible())
        return;
    Guard([this] {
        if (OnUp)
            OnUp();
    });
}

void UpDownArrows::PushDown() {
    if (!Enabled() || !Visible())
        return;
    Guard([this] {
        if (OnDown)
            OnDown();
    });
}

} // namespace platform::gui
