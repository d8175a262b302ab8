#pragma once
// What a long pass of the core shows the user: the progress window (message line and bar) and, rarely, a
// modal message. The core knows no window; the application connects the program's progress window and
// message box here at start-up. Until then, and in tests that connect nothing, every call is silent.

#include <cstdint>
#include <functional>
#include <string>

namespace ProgressDisplay {

struct Hooks {
    std::function<void()> show;                                               // show the window before a pass
    std::function<void(const std::string& text, std::int64_t maximum)> start; // new message, bar at 0
    std::function<void()> step;                                               // one step of the bar
    std::function<void()> close;                                              // close the window after the pass
    std::function<void(const std::string& text)> message;                     // a modal message box with OK
};

// Connects the displays; empty members stay silent. Returns the hooks connected before.
Hooks Connect(Hooks hooks);

void Show();
void Start(const std::string& text, std::int64_t maximum);
void Step();
void Close();
void Message(const std::string& text);

// Shows the window for its lifetime, closing it also when the pass ends by an exception.
class Shown {
public:
    Shown() { Show(); }
    ~Shown() { Close(); }
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;
};

} // namespace ProgressDisplay
