#pragma once
// The program's menu model: named items with texts, shortcut texts, flags and children. The menu bar is
// one such tree; every window that shows a bar draws its own copy of the shared tree, so a change of an
// item (enabled, text, children) shows in every window. Shortcuts are dispatched by the windows
// themselves, so a focused text field still receives Ctrl+C, Ctrl+V and Ctrl+X.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/Types.h"

namespace platform::gui {

class Window;

class MenuItem : public std::enable_shared_from_this<MenuItem> {
public:
    enum class Kind { Normal, Quit, Preferences, ApplicationMenu };
    // The text controls' own editing commands: when such an item is chosen while a text field or area
    // has the focus, that control performs it instead of any handler.
    enum class EditCommand { None, Cut, Copy, Paste, SelectAll };

    // A text of "-" makes a separator line. An "&" in the text marks the access key ("&&" is a
    // literal "&").
    explicit MenuItem(std::string name = {}, std::string text = {}, std::string shortcut = {});
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    static std::shared_ptr<MenuItem> Create(std::string name, std::string text, std::string shortcut = {});
    static std::shared_ptr<MenuItem> Separator(std::string name = {});

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    bool IsSeparator() const { return text_ == "-"; }
    // "Ctrl+N", "Ctrl+Shift+A", "F5", or a key alone ("Q", "+", "5"), which takes the Ctrl modifier as
    // menu shortcuts do on this desktop; empty for none.
    const std::string& Shortcut() const { return shortcut_; }
    void SetShortcut(std::string shortcut);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool AutoEnable() const { return autoEnable_; }
    void SetAutoEnable(bool autoEnable) { autoEnable_ = autoEnable; }
    Kind ItemKind() const { return kind_; }
    void SetKind(Kind kind) { kind_ = kind; }
    EditCommand Command() const { return command_; }
    void SetCommand(EditCommand command) { command_ = command; }
    Tag& ItemTag() { return tag_; }
    const Tag& ItemTag() const { return tag_; }
    void SetTag(Tag tag) { tag_ = std::move(tag); }

    // Children in their order. Names are compared without regard to letter case.
    std::size_t Count() const { return children_.size(); }
    std::shared_ptr<MenuItem> Child(std::size_t index) const;
    std::shared_ptr<MenuItem> Child(std::string_view name) const;
    // Searches the whole subtree below this item, depth first.
    std::shared_ptr<MenuItem> FindItem(std::string_view name) const;
    void Append(std::shared_ptr<MenuItem> item);
    void Insert(std::size_t index, std::shared_ptr<MenuItem> item);
    void Remove(std::size_t index);
    void Remove(const std::shared_ptr<MenuItem>& item);
    void RemoveAll();
    MenuItem* Parent() const { return parent_; }
    std::size_t IndexOf(const MenuItem* item) const;

    // The item's own action handler; returning true ends the routing of a choice.
    virtual bool Event_Action() { return false; }

    // Shows the children of this item as a pop-up menu at the mouse (or at the given window
    // coordinates) and waits until it closes. Returns the chosen item, or nothing when the menu was
    // dismissed. The chosen item's handlers are not run; the caller acts on the result.
    std::shared_ptr<MenuItem> PopUp(Window* window = nullptr);
    std::shared_ptr<MenuItem> PopUp(Window& window, int x, int y);

    // Counters of the whole tree this item belongs to, which the drawn copies compare to find out
    // whether they are stale.
    std::uint64_t TreeStructureVersion() const;
    std::uint64_t TreeStateVersion() const;

    // Test hook: when set, PopUp returns what the function answers instead of showing a menu.
    static void SetPopUpResponder(std::function<std::shared_ptr<MenuItem>(const MenuItem&)> responder);

private:
    void Changed(bool structure);

    std::string name_, text_, shortcut_;
    bool enabled_ = true, visible_ = true, checked_ = false, autoEnable_ = true;
    Kind kind_ = Kind::Normal;
    EditCommand command_ = EditCommand::None;
    Tag tag_;
    MenuItem* parent_ = nullptr;
    std::uint64_t structureVersion_ = 1, stateVersion_ = 1;
    std::vector<std::shared_ptr<MenuItem>> children_;
};

// A parsed shortcut text. Valid() is false for an empty or unreadable text.
struct Shortcut {
    unsigned keyval = 0;    // lower-case key code of the toolkit
    char32_t character = 0; // the character for printable keys, else 0
    bool control = false, shift = false, alt = false;
    bool Valid() const { return keyval != 0; }
    static Shortcut Parse(std::string_view text);
    bool Matches(const KeyEvent& key) const;
};

} // namespace platform::gui
