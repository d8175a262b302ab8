#pragma once
// Pieces the small common dialogs share: the caution icon at the top left, the way a button ends a
// modal dialog, the highlight colour of chosen rows and the refresh of the open windows after a
// setting changed.

#include <functional>
#include <string>

#include "platform/LocalizedText.h"
#include "platform/gui/Types.h"

namespace platform::gui {
class Window;
}

namespace ui::DialogParts {

// The toolkit's caution symbol, 32 by 32 pixels, at the given place of the form.
void AddCautionIcon(platform::gui::Window& window, int left, int top);

// Hides the dialog, runs a menu-enabling cycle so the window behind gets its menu state back at once,
// then closes the dialog.
void EndDialog(platform::gui::Window& window);

// After a user action whose transaction failed: the database's message in a modal box, the given one or
// else the connection's last; without one it says that nothing was saved.
void ShowDatabaseError(const std::string& message = {});
inline constexpr platform::LocalizedText::Constant ResNichtGespeichert{"DialogParts.ResNichtGespeichert",
                                                                       "The changes could not be saved."};

// The colour the desktop marks chosen rows with.
platform::gui::Color HighlightColor();

// Leaves the window's controls without callbacks into it: the toolkit may still report a focus change or
// a text change while the window's controls are being destroyed, and the handlers would then reach
// controls that are gone. Windows call it first thing in their destructor.
void LoeseHandler(platform::gui::Window& window);
// Refreshes every open window and has the list windows rebuild their columns. The application shell
// installs what that means (its Aktualisieren with both flags set); without one nothing happens.
void RefreshOpenWindows();
void SetRefreshOpenWindows(std::function<void()> refresh);

} // namespace ui::DialogParts
