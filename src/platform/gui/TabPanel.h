#pragma once
// Tab panels and page panels: containers with several pages of which one is shown. A page panel has
// no tabs and no frame; the program switches its pages. Controls on a page are placed with window
// coordinates, as the form tables give them, and anchored to the edges of their page.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Control.h"

namespace platform::gui {

class TabPanel;

class TabPage : public Container {
public:
    explicit TabPage(TabPanel& panel);
    Window& OwnerWindow() override;
    TabPanel& Panel() const { return panel_; }

private:
    TabPanel& panel_;
};

class TabPanel : public Control {
public:
    TabPanel();
    ~TabPanel() override;
    // Appends a page and returns it; controls are added to it with Add.
    TabPage& AddPage(const std::string& caption = {});
    int PageCount() const;
    TabPage& Page(int index) const;
    std::string Caption(int index) const;
    void SetCaption(int index, const std::string& caption);
    // The page shown, from 0. Setting it fires OnChange when it changes.
    int Value() const;
    void SetValue(int index);
    bool TabsVisible() const;
    void SetTabsVisible(bool visible);

    std::function<void()> OnChange;

private:
    std::vector<std::unique_ptr<TabPage>> pages_;
};

class PagePanel : public TabPanel {
public:
    PagePanel();
};

} // namespace platform::gui
