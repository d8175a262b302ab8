#include "platform/gui/BevelButton.h"

#include "platform/PictureFile.h"
#include "platform/gui/Internal.h"

namespace platform::gui {

using detail::ControlImpl;
using detail::Guard;

Glib::RefPtr<Gdk::Pixbuf> detail::PixbufOf(const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0)
        return {};
    auto pixbuf = Gdk::Pixbuf::create(Gdk::COLORSPACE_RGB, true, 8, picture.width, picture.height);
    guint8* pixels = pixbuf->get_pixels();
    int stride = pixbuf->get_rowstride();
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.Pixel(0, y), static_cast<std::size_t>(picture.width) * 4,
                    pixels + static_cast<std::ptrdiff_t>(y) * stride);
    return pixbuf;
}

std::optional<Picture> detail::PictureOf(const Glib::RefPtr<Gdk::Pixbuf>& from) {
    if (!from || from->get_width() <= 0 || from->get_height() <= 0 || from->get_bits_per_sample() != 8 ||
        from->get_colorspace() != Gdk::COLORSPACE_RGB)
        return std::nullopt;
    const auto pixbuf = from->get_has_alpha() ? from : from->add_alpha(false, 0, 0, 0);
    Picture picture(pixbuf->get_width(), pixbuf->get_height());
    const guint8* data = pixbuf->get_pixels();
    const int stride = pixbuf->get_rowstride();
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(data + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(picture.width) * 4,
                    picture.Pixel(0, y));
    return picture;
}

struct BevelButtonImpl : ControlImpl {
    Gtk::ToggleButton button;
    Gtk::Image image;
    Gtk::Image arrow;
    std::string caption;
    std::vector<std::string> rows;
    int menuValue = -1;
    bool pressed = false;
    bool updating = false;
    bool hasMenu = false;
    BevelButton::ButtonType type = BevelButton::ButtonType::Push;
    std::unique_ptr<Gtk::Menu> menu;
    BevelButtonImpl() {
        button.set_always_show_image(true);
        button.set_can_focus(false);
        button.set_focus_on_click(false);
        button.add_events(Gdk::ENTER_NOTIFY_MASK);
        arrow.set_from_icon_name("pan-down-symbolic", Gtk::ICON_SIZE_MENU);
    }
    Gtk::Widget& Outer() override { return button; }
    void ShowPressed() {
        updating = true;
        button.set_active(pressed);
        updating = false;
    }
    // A picture wins over the menu arrow; the arrow shows only on a menu button without a caption.
    void ShowContent() {
        button.set_label(caption);
        if (image.get_storage_type() != Gtk::IMAGE_EMPTY)
            button.set_image(image);
        else if (hasMenu && caption.empty())
            button.set_image(arrow);
        else
            gtk_button_set_image(GTK_BUTTON(button.gobj()), nullptr);
    }
};

static BevelButtonImpl& V(ControlImpl& i) {
    return static_cast<BevelButtonImpl&>(i);
}

BevelButton::BevelButton() : Control(std::make_unique<BevelButtonImpl>()) {
    auto& d = V(*impl_);
    d.button.signal_toggled().connect([this, &d] {
        if (d.updating)
            return;
        if (d.rows.empty()) {
            // GTK's toggle button has flipped its look already; the button's type decides what stays.
            if (d.hasMenu) {
                d.ShowPressed();
                return;
            }
            if (d.type == ButtonType::Toggle)
                d.pressed = !d.pressed;
            else if (d.type == ButtonType::Sticky)
                d.pressed = true;
            d.ShowPressed();
            Guard([this] {
                if (OnAction)
                    OnAction();
            });
            return;
        }
        d.ShowPressed();
        d.menu = std::make_unique<Gtk::Menu>();
        for (int i = 0; i < static_cast<int>(d.rows.size()); ++i) {
            const auto& text = d.rows[static_cast<std::size_t>(i)];
            Gtk::MenuItem* item;
            if (text == "-") {
                item = Gtk::manage(new Gtk::SeparatorMenuItem());
            } else {
                auto* check = Gtk::manage(new Gtk::CheckMenuItem(text));
                check->set_draw_as_radio(false);
                check->set_active(i == d.menuValue);
                item = check;
                item->signal_activate().connect([this, i] { ChooseRow(i); });
            }
            item->show();
            d.menu->append(*item);
        }
        d.menu->attach_to_widget(d.button);
        d.menu->popup_at_widget(&d.button, Gdk::GRAVITY_SOUTH_WEST, Gdk::GRAVITY_NORTH_WEST, nullptr);
    });
    d.button.signal_enter_notify_event().connect(
        [this](GdkEventCrossing*) {
            Guard([this] {
                if (OnMouseEnter)
                    OnMouseEnter();
            });
            return false;
        },
        false);
}

BevelButton::ButtonType BevelButton::Type() const {
    return V(*impl_).type;
}
void BevelButton::SetType(ButtonType type) {
    V(*impl_).type = type;
}
bool BevelButton::HasMenu() const {
    return V(*impl_).hasMenu;
}
void BevelButton::SetHasMenu(bool hasMenu) {
    V(*impl_).hasMenu = hasMenu;
    V(*impl_).ShowContent();
}

const std::string& BevelButton::Caption() const {
    return V(*impl_).caption;
}
void BevelButton::SetCaption(std::string caption) {
    auto& d = V(*impl_);
    d.caption = std::move(caption);
    d.ShowContent();
}
bool BevelButton::SetPicture(const std::filesystem::path& file) {
    // Read as every picture file is, within the picture limits.
    const auto picture = PictureFile::Read(file);
    if (!picture)
        return false;
    SetPicture(*picture);
    return true;
}
void BevelButton::SetPicture(const Picture& picture) {
    auto& d = V(*impl_);
    d.image.set(detail::PixbufOf(picture));
    d.ShowContent();
}
std::optional<Picture> BevelButton::ShownPicture() const {
    auto& d = V(*impl_);
    if (d.image.get_storage_type() != Gtk::IMAGE_PIXBUF)
        return std::nullopt;
    return detail::PictureOf(d.image.get_pixbuf());
}
void BevelButton::ClearPicture() {
    auto& d = V(*impl_);
    d.image.clear();
    d.ShowContent();
}
bool BevelButton::Value() const {
    return V(*impl_).pressed;
}
void BevelButton::SetValue(bool pressed) {
    V(*impl_).pressed = pressed;
    V(*impl_).ShowPressed();
}
void BevelButton::AddRow(const std::string& text) {
    V(*impl_).rows.push_back(text);
}
void BevelButton::AddSeparator() {
    V(*impl_).rows.push_back("-");
}
void BevelButton::RemoveAllRows() {
    V(*impl_).rows.clear();
    V(*impl_).menuValue = -1;
}
int BevelButton::RowCount() const {
    return static_cast<int>(V(*impl_).rows.size());
}
std::string BevelButton::RowText(int index) const {
    auto& d = V(*impl_);
    return index >= 0 && index < RowCount() ? d.rows[static_cast<std::size_t>(index)] : std::string();
}
int BevelButton::MenuValue() const {
    return V(*impl_).menuValue;
}
void BevelButton::SetMenuValue(int index) {
    V(*impl_).menuValue = index >= 0 && index < RowCount() ? index : -1;
}
void BevelButton::ChooseRow(int index) {
    if (index < 0 || index >= RowCount() || RowText(index) == "-")
        return;
    V(*impl_).menuValue = index;
    Guard([this] {
        if (OnAction)
            OnAction();
    });
}
void BevelButton::Push() {
    if (Enabled() && Visible())
        V(*impl_).button.clicked();
}

} // namespace platform::gui
