#include "core/ProgressDisplay.h"

#include <utility>

namespace ProgressDisplay {

namespace {

Hooks& Current() {
    static Hooks hooks;
    return hooks;
}

} // namespace

Hooks Connect(Hooks hooks) {
    return std::exchange(Current(), std::move(hooks));
}

void Show() {
    if (Current().show)
        Current().show();
}

void Start(const std::string& text, std::int64_t maximum) {
    if (Current().start)
        Current().start(text, maximum);
}

void Step() {
    if (Current().step)
        Current().step();
}

void Close() {
    if (Current().close)
        Current().close();
}

void Message(const std::string& text) {
    if (Current().message)
        Current().message(text);
}

} // namespace ProgressDisplay
