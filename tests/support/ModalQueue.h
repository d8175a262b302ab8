#pragma once
// Answering the modal dialogs that code under test opens by itself: each queued step waits until a
// dialog of its type is the front window, then acts on it as the user would (filling fields, pressing
// buttons). A dialog that no step answers within the limit is closed, so a test that expected a
// different dialog fails instead of hanging.

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/gui/Application.h"
#include "platform/gui/Window.h"

namespace testsupport {

class ModalQueue {
public:
    ModalQueue() : state_(std::make_shared<State>()) { Poll(state_); }
    ~ModalQueue() { state_->alive = false; }
    ModalQueue(const ModalQueue&) = delete;
    ModalQueue& operator=(const ModalQueue&) = delete;

    // The next dialog of type W is answered by act.
    template <class W> ModalQueue& Then(std::function<void(W&)> act) {
        state_->steps.push_back([act = std::move(act)](platform::gui::Window& w) {
            auto* dialog = dynamic_cast<W*>(&w);
            if (!dialog)
                return false;
            act(*dialog);
            return true;
        });
        return *this;
    }

    // Steps not yet run, and dialogs that had to be closed because no step fitted.
    std::size_t Pending() const { return state_->steps.size(); }
    int Forced() const { return state_->forced; }

private:
    struct State {
        bool alive = true;
        std::deque<std::function<bool(platform::gui::Window&)>> steps;
        platform::gui::Window* waiting = nullptr;
        int ticks = 0;
        int forced = 0;
    };

    static void Poll(std::shared_ptr<State> state) {
        platform::gui::Application::CallLater(
            [state] {
                if (!state->alive)
                    return;
                platform::gui::Window* front = platform::gui::Window::FrontWindow();
                if (front && front->IsModalKind() && front->IsOpen()) {
                    if (front != state->waiting) {
                        state->waiting = front;
                        state->ticks = 0;
                    } else if (!state->steps.empty() && state->steps.front()(*front)) {
                        state->steps.pop_front();
                        state->waiting = nullptr;
                    } else if (++state->ticks > 100) {
                        ++state->forced;
                        front->Close();
                        state->waiting = nullptr;
                    }
                }
                Poll(state);
            },
            30);
    }

    std::shared_ptr<State> state_;
};

} // namespace testsupport
