#include <algorithm>
#include <cstdio>

#include "platform/gui/Internal.h"

namespace platform::gui::detail {

namespace {
const char* const kControlKey = "linvexa-control";

std::string Hex(Color c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.red, c.green, c.blue);
    return buffer;
}

// Font sizes are written as whole tenths of a point without the C library's number formatting.
std::string Points(double points) {
    long tenths = static_cast<long>(points * 10 + 0.5);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10)
        text += "." + std::to_string(tenths % 10);
    return text + "pt";
}
} // namespace

void RegisterWidget(Gtk::Widget& widget, ControlImpl& control) {
    widget.set_data(kControlKey, &control);
}

ControlImpl* ControlOfWidget(Gtk::Widget* widget) {
    for (; widget; widget = widget->get_parent())
        if (auto* control = static_cast<ControlImpl*>(widget->get_data(kControlKey)))
            return control;
    return nullptr;
}

ControlImpl::~ControlImpl() = default;

void ControlImpl::ApplyStyle() {
    std::string rules;
    if (!fontName.empty() && fontName != "System")
        rules += "font-family: \"" + fontName + "\";";
    if (textSize > 0)
        rules += "font-size: " + Points(textSize) + ";";
    if (bold)
        rules += "font-weight: bold;";
    if (italic)
        rules += "font-style: italic;";
    if (textColor)
        rules += "color: " + Hex(*textColor) + ";";
    if (backgroundColor)
        rules += "background-color: " + Hex(*backgroundColor) + "; background-image: none;";
    auto context = Inner().get_style_context();
    if (!css) {
        css = Gtk::CssProvider::create();
        context->add_provider(css, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 10);
    }
    std::string node = StyleNode();
    std::string text = "* {" + rules + "}";
    if (!node.empty())
        text += " " + node + " {" + rules + "}";
    try {
        css->load_from_data(text);
    } catch (const Glib::Error&) {
        // An unknown font name or similar leaves the control with the desktop's look.
    }
}

bool ControlImpl::Live() const {
    return !window || !window->Impl().destroying;
}

void ControlImpl::AttachCommonSignals() {
    Gtk::Widget& w = Inner();
    RegisterWidget(Outer(), *this);
    if (&w != &Outer())
        RegisterWidget(w, *this);
    w.add_events(Gdk::FOCUS_CHANGE_MASK | Gdk::BUTTON_PRESS_MASK);
    w.signal_focus_in_event().connect(
        [this](GdkEventFocus*) {
            if (!Live())
                return false;
            Guard([this] {
                if (owner->OnGotFocus)
                    owner->OnGotFocus();
            });
            return false;
        },
        false);
    w.signal_focus_out_event().connect(
        [this](GdkEventFocus*) {
            if (!Live())
                return false;
            Guard([this] {
                if (owner->OnLostFocus)
                    owner->OnLostFocus();
            });
            return false;
        },
        false);
    w.signal_button_press_event().connect(
        [this](GdkEventButton* event) {
            if (event->type != GDK_BUTTON_PRESS || !owner->OnMouseDown || !Live())
                return false;
            bool context = gdk_event_triggers_context_menu(reinterpret_cast<GdkEvent*>(event));
            int x = static_cast<int>(event->x), y = static_cast<int>(event->y);
            return Guard([&] { return owner->OnMouseDown(x, y, context); });
        },
        false);
}

// ----- containers -----

ContainerImpl::ContainerImpl() : layout(std::make_unique<FormLayout>(*this)) {
    layout->show();
}

ContainerImpl::~ContainerImpl() {
    for (auto* child : children)
        child->parent = nullptr;
}

void ContainerImpl::Add(ControlImpl& control) {
    children.push_back(&control);
    control.Outer().set_size_request(std::max(1, control.local.width), std::max(1, control.local.height));
    layout->put(control.Outer(), std::max(0, control.local.left), std::max(0, control.local.top));
    control.Outer().set_visible(control.visible);
    if (width >= 0)
        AllocateChild(control);
    SortFocusChain();
}

void ContainerImpl::Remove(ControlImpl& control) {
    children.erase(std::remove(children.begin(), children.end(), &control), children.end());
    if (control.Outer().get_parent() == layout.get())
        layout->remove(control.Outer());
    control.parent = nullptr;
}

int ContainerImpl::OriginX() const {
    if (!panel)
        return 0;
    return panel->parent ? panel->parent->OriginX() + panel->local.left + offsetX : panel->local.left + offsetX;
}

int ContainerImpl::OriginY() const {
    if (!panel)
        return 0;
    return panel->parent ? panel->parent->OriginY() + panel->local.top + offsetY : panel->local.top + offsetY;
}

void ContainerImpl::Allocated(int newWidth, int newHeight) {
    if (width < 0) {
        if (panel && !originKnown) {
            // The page's place inside its panel is only known once the panel is laid out; the children
            // were given in window coordinates of the design and are now made relative to the page.
            int px = 0, py = 0;
            layout->translate_coordinates(panel->Outer(), 0, 0, px, py);
            offsetX = px;
            offsetY = py;
            auto panelAllocation = panel->Outer().get_allocation();
            designWidth = std::max(0, panel->designBounds.width - (panelAllocation.get_width() - newWidth));
            designHeight = std::max(0, panel->designBounds.height - (panelAllocation.get_height() - newHeight));
            int originX = panel->designBounds.left + offsetX, originY = panel->designBounds.top + offsetY;
            for (auto* child : children) {
                if (child->pending) {
                    child->local = {child->pending->left - originX, child->pending->top - originY,
                                    child->pending->width, child->pending->height};
                    child->pending.reset();
                }
            }
            originKnown = true;
        }
        width = designWidth >= 0 ? designWidth : newWidth;
        height = designHeight >= 0 ? designHeight : newHeight;
    }
    int dx = newWidth - width, dy = newHeight - height;
    width = newWidth;
    height = newHeight;
    for (auto* child : children) {
        if (dx) {
            if (child->locks & LockRight) {
                if (child->locks & LockLeft)
                    child->local.width += dx;
                else
                    child->local.left += dx;
            }
        }
        if (dy) {
            if (child->locks & LockBottom) {
                if (child->locks & LockTop)
                    child->local.height += dy;
                else
                    child->local.top += dy;
            }
        }
        AllocateChild(*child);
    }
    if (onResized && (dx || dy || !notifiedOnce)) {
        notifiedOnce = true;
        onResized(newWidth, newHeight);
    }
}

void ContainerImpl::Resize(int newWidth, int newHeight) {
    if (width >= 0) {
        Allocated(newWidth, newHeight);
        return;
    }
    // Not laid out yet: the children move from the design size now, and the first allocation starts
    // from the new size instead of the design size.
    const int dx = newWidth - designWidth, dy = newHeight - designHeight;
    if (designWidth < 0 || (!dx && !dy))
        return;
    for (auto* child : children) {
        if (dx && (child->locks & LockRight)) {
            if (child->locks & LockLeft)
                child->local.width += dx;
            else
                child->local.left += dx;
        }
        if (dy && (child->locks & LockBottom)) {
            if (child->locks & LockTop)
                child->local.height += dy;
            else
                child->local.top += dy;
        }
        ChildChanged(*child);
    }
    designWidth = newWidth;
    designHeight = newHeight;
}

void ContainerImpl::AllocateChild(ControlImpl& child) {
    Gtk::Widget& w = child.Outer();
    if (!child.visible)
        return;
    const Rect& r = child.local;
    bool show = r.width > 0 && r.height > 0;
    w.set_child_visible(show);
    if (!show)
        return;
    // The request keeps the layout's own allocation pass at the form's size, so that a control does
    // not see a passing allocation at its natural size first.
    int requestWidth = 0, requestHeight = 0;
    w.get_size_request(requestWidth, requestHeight);
    if (requestWidth != r.width || requestHeight != r.height)
        w.set_size_request(std::max(1, r.width), std::max(1, r.height));
    int minimum = 0, natural = 0;
    w.get_preferred_width(minimum, natural);
    w.get_preferred_height_for_width(r.width, minimum, natural);
    Gtk::Allocation allocation(r.left, r.top, r.width, r.height);
    w.size_allocate(allocation);
}

void ContainerImpl::ChildChanged(ControlImpl& child) {
    if (child.Outer().get_parent() == layout.get())
        layout->move(child.Outer(), std::max(0, child.local.left), std::max(0, child.local.top));
    if (width >= 0) {
        AllocateChild(child);
        layout->queue_draw();
    }
}

void ContainerImpl::SortFocusChain() {
    bool any = std::any_of(children.begin(), children.end(), [](auto* c) { return c->tabIndex >= 0 || !c->tabStop; });
    if (!any)
        return;
    std::vector<ControlImpl*> order;
    for (auto* c : children)
        if (c->tabStop)
            order.push_back(c);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) {
        int x = a->tabIndex < 0 ? 1 << 30 : a->tabIndex, y = b->tabIndex < 0 ? 1 << 30 : b->tabIndex;
        return x < y;
    });
    GList* list = nullptr;
    for (auto* c : order)
        list = g_list_append(list, c->Outer().gobj());
    // The tab order of a form is given by the tab indexes of its table, not by the places of the
    // controls; GTK 3 still honours an explicit focus chain.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_container_set_focus_chain(GTK_CONTAINER(layout->gobj()), list);
    G_GNUC_END_IGNORE_DEPRECATIONS
    g_list_free(list);
}

void FormLayout::on_size_allocate(Gtk::Allocation& allocation) {
    Gtk::Layout::on_size_allocate(allocation);
    Guard([&] { owner_.Allocated(allocation.get_width(), allocation.get_height()); });
}

void FormLayout::get_preferred_width_vfunc(int& minimum, int& natural) const {
    minimum = natural = fixedWidth;
}

void FormLayout::get_preferred_height_vfunc(int& minimum, int& natural) const {
    minimum = natural = fixedHeight;
}

} // namespace platform::gui::detail

namespace platform::gui {

using detail::ControlImpl;

Control::Control(std::unique_ptr<ControlImpl> impl) : impl_(std::move(impl)) {
    impl_->owner = this;
    impl_->AttachCommonSignals();
}

Control::~Control() {
    if (impl_->parent)
        impl_->parent->Remove(*impl_);
}

const std::string& Control::Name() const {
    return impl_->name;
}
Window* Control::OwnerWindow() const {
    return impl_->window;
}
Container* Control::Parent() const {
    return impl_->parent ? impl_->parent->owner : nullptr;
}

int Control::Left() const {
    if (impl_->pending)
        return impl_->pending->left;
    return (impl_->parent ? impl_->parent->OriginX() : 0) + impl_->local.left;
}
int Control::Top() const {
    if (impl_->pending)
        return impl_->pending->top;
    return (impl_->parent ? impl_->parent->OriginY() : 0) + impl_->local.top;
}
int Control::Width() const {
    return impl_->pending ? impl_->pending->width : impl_->local.width;
}
int Control::Height() const {
    return impl_->pending ? impl_->pending->height : impl_->local.height;
}
Rect Control::Bounds() const {
    return {Left(), Top(), Width(), Height()};
}

void Control::SetBounds(Rect r) {
    if (impl_->pending) {
        *impl_->pending = r;
    } else {
        int ox = impl_->parent ? impl_->parent->OriginX() : 0, oy = impl_->parent ? impl_->parent->OriginY() : 0;
        impl_->local = {r.left - ox, r.top - oy, r.width, r.height};
    }
    if (impl_->parent)
        impl_->parent->ChildChanged(*impl_);
}
void Control::SetLeft(int left) {
    SetBounds({left, Top(), Width(), Height()});
}
void Control::SetTop(int top) {
    SetBounds({Left(), top, Width(), Height()});
}
void Control::SetWidth(int width) {
    SetBounds({Left(), Top(), width, Height()});
}
void Control::SetHeight(int height) {
    SetBounds({Left(), Top(), Width(), height});
}
unsigned Control::Locks() const {
    return impl_->locks;
}
void Control::SetLocks(unsigned locks) {
    impl_->locks = locks;
}

bool Control::Visible() const {
    return impl_->visible;
}
void Control::SetVisible(bool visible) {
    impl_->visible = visible;
    impl_->Outer().set_visible(visible);
    if (visible && impl_->parent)
        impl_->parent->ChildChanged(*impl_);
}
bool Control::Enabled() const {
    return impl_->enabled;
}
void Control::SetEnabled(bool enabled) {
    impl_->enabled = enabled;
    impl_->Outer().set_sensitive(enabled);
}
const std::string& Control::HelpTag() const {
    return impl_->helpTag;
}
void Control::SetHelpTag(std::string text) {
    impl_->helpTag = std::move(text);
    if (impl_->helpTag.empty())
        impl_->Inner().set_has_tooltip(false);
    else
        impl_->Inner().set_tooltip_text(impl_->helpTag);
}
int Control::TabIndex() const {
    return impl_->tabIndex;
}
void Control::SetTabIndex(int index) {
    impl_->tabIndex = index;
    if (impl_->parent)
        impl_->parent->SortFocusChain();
}
bool Control::TabStop() const {
    return impl_->tabStop;
}
void Control::SetTabStop(bool tabStop) {
    impl_->tabStop = tabStop;
    if (impl_->parent)
        impl_->parent->SortFocusChain();
}
bool Control::AcceptsFocus() const {
    return impl_->Inner().get_can_focus();
}
void Control::SetAcceptsFocus(bool accepts) {
    impl_->Inner().set_can_focus(accepts);
}
void Control::SetFocus() {
    impl_->Inner().grab_focus();
}
bool Control::HasFocus() const {
    auto* top = dynamic_cast<Gtk::Window*>(impl_->Inner().get_toplevel());
    return top && top->get_focus() && detail::ControlOfWidget(top->get_focus()) == impl_.get();
}
void Control::Refresh() {
    impl_->Outer().queue_draw();
}

const std::string& Control::FontName() const {
    return impl_->fontName;
}
void Control::SetFontName(std::string name) {
    impl_->fontName = std::move(name);
    impl_->ApplyStyle();
}
double Control::TextSize() const {
    return impl_->textSize;
}
void Control::SetTextSize(double points) {
    impl_->textSize = points;
    impl_->ApplyStyle();
}
bool Control::Bold() const {
    return impl_->bold;
}
void Control::SetBold(bool bold) {
    impl_->bold = bold;
    impl_->ApplyStyle();
}
bool Control::Italic() const {
    return impl_->italic;
}
void Control::SetItalic(bool italic) {
    impl_->italic = italic;
    impl_->ApplyStyle();
}
std::optional<Color> Control::TextColor() const {
    return impl_->textColor;
}
void Control::SetTextColor(std::optional<Color> color) {
    impl_->textColor = color;
    impl_->ApplyStyle();
}
std::optional<Color> Control::BackgroundColor() const {
    return impl_->backgroundColor;
}
void Control::SetBackgroundColor(std::optional<Color> color) {
    impl_->backgroundColor = color;
    impl_->ApplyStyle();
}
Tag& Control::ControlTag() {
    return impl_->tag;
}
void Control::SetTag(Tag tag) {
    impl_->tag = std::move(tag);
}

// ----- containers -----

Container::Container() : containerImpl_(std::make_unique<detail::ContainerImpl>()) {
    containerImpl_->owner = this;
}
Container::~Container() = default;

int Container::ContainerWidth() const {
    return containerImpl_->width >= 0 ? containerImpl_->width : containerImpl_->designWidth;
}
int Container::ContainerHeight() const {
    return containerImpl_->height >= 0 ? containerImpl_->height : containerImpl_->designHeight;
}

void Container::Adopt(std::unique_ptr<Control> control, std::string name, Rect bounds, unsigned locks) {
    Window& window = OwnerWindow();
    ControlImpl& impl = control->Impl();
    impl.name = std::move(name);
    impl.locks = locks;
    impl.window = &window;
    impl.designBounds = bounds;
    auto& container = *containerImpl_;
    impl.parent = &container;
    if (container.originKnown) {
        impl.local = {bounds.left - container.OriginX(), bounds.top - container.OriginY(), bounds.width, bounds.height};
    } else {
        impl.pending = bounds;
        int ox = container.panel ? container.panel->designBounds.left : 0;
        int oy = container.panel ? container.panel->designBounds.top : 0;
        impl.local = {bounds.left - ox, bounds.top - oy, bounds.width, bounds.height};
    }
    container.Add(impl);
    window.Impl().AdoptControl(std::move(control));
}

} // namespace platform::gui
