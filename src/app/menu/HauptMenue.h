#pragma once
// The program's one menu bar: File, Edit, Master data, Reports, Window and Help, built item by item
// (name, localized text, shortcut) once, on the first request. The application and every window that
// shows a bar take this same object, so enabled states, texts and the Window menu's entries show in
// all of them. Items are found by name from the bar down.

#include <memory>
#include <string_view>

#include "platform/gui/MenuItem.h"

class HauptMenue : public platform::gui::MenuItem {
public:
    // The shared bar; the first request builds it.
    static std::shared_ptr<HauptMenue> Instance();
    // Builds a bar of its own, for tests that must not share state with the program's bar.
    static std::shared_ptr<HauptMenue> Neu();

    HauptMenue();

    // The six builders, in the order of the menus.
    void Untitled0(); // File
    void Untitled1(); // Edit
    void Untitled2(); // Master data
    void Untitled3(); // Reports
    void Untitled4(); // Window
    void Untitled5(); // Help

private:
    void Constructor();
    // Appends an item below the item named `parent` (the bar itself when empty). A shortcut text that
    // comes from a localized text is set only when that text is not empty.
    std::shared_ptr<platform::gui::MenuItem> Eintrag(std::string_view parent, std::string_view name,
                                                     const std::string& text, const std::string& shortcut = {});
    std::shared_ptr<platform::gui::MenuItem> Titel(std::string_view name, const std::string& text);
    void Trenner(std::string_view parent, std::string_view name);
};
