#include "platform/gui/TabPanel.h"

#include "platform/gui/Internal.h"

namespace platform::gui {

using detail::ControlImpl;
using detail::Guard;

struct TabPanelImpl : ControlImpl {
    Gtk::Notebook notebook;
    std::vector<std::string> captions;
    bool updating = false;
    Gtk::Widget& Outer() override { return notebook; }
};

static TabPanelImpl& N(ControlImpl& i) {
    return static_cast<TabPanelImpl&>(i);
}

TabPage::TabPage(TabPanel& panel) : panel_(panel) {
    auto& page = *containerImpl_;
    page.panel = &panel.Impl();
    page.originKnown = false;
}

Window& TabPage::OwnerWindow() {
    Window* window = panel_.OwnerWindow();
    if (!window)
        throw std::logic_error("a tab panel gets its pages after it has been placed in a window");
    return *window;
}

TabPanel::TabPanel() : Control(std::make_unique<TabPanelImpl>()) {
    auto& d = N(*impl_);
    d.notebook.set_scrollable(true);
    d.notebook.signal_switch_page().connect(
        [this, &d](Gtk::Widget*, guint) {
            if (d.updating)
                return;
            Guard([this] {
                if (OnChange)
                    OnChange();
            });
        },
        true);
}

TabPanel::~TabPanel() {
    // Pages hold no controls of their own (the window owns them); their layouts leave the notebook
    // before the notebook goes.
    auto& d = N(*impl_);
    d.updating = true;
    for (auto& page : pages_)
        if (page->ContainerImpl().layout->get_parent() == &d.notebook)
            d.notebook.remove(*page->ContainerImpl().layout);
}

TabPage& TabPanel::AddPage(const std::string& caption) {
    auto& d = N(*impl_);
    pages_.push_back(std::make_unique<TabPage>(*this));
    d.captions.push_back(caption);
    d.updating = true;
    d.notebook.append_page(*pages_.back()->ContainerImpl().layout, caption);
    d.updating = false;
    return *pages_.back();
}

int TabPanel::PageCount() const {
    return static_cast<int>(pages_.size());
}
TabPage& TabPanel::Page(int index) const {
    return *pages_.at(static_cast<std::size_t>(index));
}
std::string TabPanel::Caption(int index) const {
    auto& d = N(*impl_);
    return index >= 0 && index < PageCount() ? d.captions[static_cast<std::size_t>(index)] : std::string();
}
void TabPanel::SetCaption(int index, const std::string& caption) {
    auto& d = N(*impl_);
    if (index < 0 || index >= PageCount())
        return;
    d.captions[static_cast<std::size_t>(index)] = caption;
    d.notebook.set_tab_label_text(*Page(index).ContainerImpl().layout, caption);
}
int TabPanel::Value() const {
    return N(*impl_).notebook.get_current_page();
}
void TabPanel::SetValue(int index) {
    if (index >= 0 && index < PageCount())
        N(*impl_).notebook.set_current_page(index);
}
bool TabPanel::TabsVisible() const {
    return N(*impl_).notebook.get_show_tabs();
}
void TabPanel::SetTabsVisible(bool visible) {
    auto& d = N(*impl_);
    d.notebook.set_show_tabs(visible);
    d.notebook.set_show_border(visible);
}

PagePanel::PagePanel() {
    SetTabsVisible(false);
}

} // namespace platform::gui
