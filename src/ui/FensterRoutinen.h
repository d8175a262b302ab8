#pragma once
// Window places and open flags, list columns built from the stored settings, and the month-range check.
// Every list window and edit dialog restores its place when it opens and stores it when it closes,
// under its window name; the open flag lets the next start reopen the same windows, and the Window menu
// lists a window while it is open. The column rules themselves are in FensterRoutinenSpalten.h.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/Types.h"
#include "ui/FensterRoutinenSpalten.h"

namespace platform::gui {
class BevelButton;
class ListBox;
class TextField;
class Window;
} // namespace platform::gui

namespace FensterRoutinen {

// A resizable window: stored place (when on a screen) and size (at least the minimum); open flag and
// Window-menu entry in any case.
void LadeFensterInfo(platform::gui::Window& window, const std::string& fensterName);
// A dialog: stored place only; it keeps its designed size.
void LadeDialogInfo(platform::gui::Window& window, const std::string& fensterName);
// Stores place and size; while the application keeps window states, clears the open flag and hides the
// window; removes the Window-menu entry in any case.
void SpeichereFensterInfo(platform::gui::Window& window, const std::string& fensterName);

// Lets go of a window name without closing the window: its open flag is cleared and the Window-menu
// entry of the title removed, as when a dialog is re-targeted to another mode.
void VergissFenster(const std::string& fensterName, const std::string& titel);
// Whether the top-left corner lies in the usable area of a screen; width and height are not used.
bool IsInScreen(std::int64_t& left, std::int64_t& top, std::int64_t& width, std::int64_t& height);
bool IsInScreen(std::int64_t left, std::int64_t top, const std::vector<platform::gui::Rect>& available);

// This desktop has no frame window around the others, so there is no place of one to keep.
void SpeichereMDIPos();
void LadeMDIPos();

// The Window menu belongs to the application shell, which installs its add and remove commands (by
// window title); without them windows are simply not listed.
void SetFensterMenue(std::function<void(const std::string&)> add, std::function<void(const std::string&)> remove);

// The list's columns from its header text, the window's stored shown flags and bookkeeping mode.
void SetzeSpaltenTitel(platform::gui::ListBox& list, const std::string& header, const std::string& fensterName);
// The column widths stored for the window's list number n.
void SetzeSpaltenWerte(const std::string& fensterName, std::int64_t n, platform::gui::ListBox& list);

// Checks a from-month and to-month pair, marks the invalid field, and selects both months in their
// menus when they are valid. The busy flag is set while the check runs.
bool MonateTesten(platform::gui::TextField& von, platform::gui::TextField& bis, platform::gui::BevelButton& vonMenue,
                  platform::gui::BevelButton& bisMenue, bool& busy);

} // namespace FensterRoutinen
