#pragma once
// Driving modal dialogs in window tests: what the user does is queued before the dialog is shown and
// runs once its modal loop is going. A dialog still open after a while is closed, so a test whose keys
// did not end the dialog fails instead of hanging.

#include <functional>
#include <memory>

#include "platform/gui/Application.h"
#include "platform/gui/Window.h"

namespace testsupport {

// Shows the dialog modally and runs the user's part once it is up. True when the dialog was closed by
// what the user did, false when it had to be closed by force.
inline bool RunModal(platform::gui::Window& dialog, std::function<void()> user, unsigned limitMs = 3000) {
    struct State {
        bool alive = true;
        bool forced = false;
    };
    auto state = std::make_shared<State>();
    // Key presses reach a window only once the desktop has mapped it, so the user's part waits a moment.
    // The time limit counts from the user's part on: on a busy machine the dialog may take longer than
    // the limit to come up, and a limit counted from before would close it under the user's hands.
    platform::gui::Application::CallLater(
        [state, &dialog, limitMs, user = std::move(user)] {
            if (!state->alive)
                return;
            platform::gui::Application::DoEvents();
            if (!state->alive)
                return;
            platform::gui::Application::CallLater(
                [state, &dialog] {
                    if (state->alive && dialog.IsOpen()) {
                        state->forced = true;
                        dialog.Close();
                    }
                },
                limitMs);
            user();
        },
        100);
    dialog.ShowModal();
    state->alive = false;
    return !state->forced;
}

} // namespace testsupport
