#include "platform/gui/Timer.h"

#include "platform/gui/Internal.h"

namespace platform::gui {

struct Timer::Impl {
    sigc::connection connection;
    unsigned generation = 0;
};

Timer::Timer() : impl_(std::make_unique<Impl>()) {}
Timer::~Timer() {
    Stop();
}

void Timer::SetMode(Mode mode) {
    mode_ = mode;
    Stop();
    if (mode_ != Mode::Off)
        Start();
}

void Timer::SetPeriod(unsigned milliseconds) {
    periodMs_ = milliseconds;
    if (mode_ != Mode::Off) {
        Stop();
        Start();
    }
}

void Timer::Reset() {
    if (mode_ != Mode::Off) {
        Stop();
        Start();
    }
}

void Timer::Start() {
    ++impl_->generation;
    impl_->connection = Glib::signal_timeout().connect([this] { return Tick(); }, std::max(1u, periodMs_));
}

void Timer::Stop() {
    ++impl_->generation;
    impl_->connection.disconnect();
}

bool Timer::Tick() {
    bool repeat = mode_ == Mode::Multiple;
    if (!repeat)
        mode_ = Mode::Off;
    // The action may change the mode or period, which stops or replaces this timer source.
    unsigned generation = impl_->generation;
    detail::Guard([this] {
        if (OnAction)
            OnAction();
    });
    if (generation != impl_->generation)
        return false;
    return repeat && mode_ == Mode::Multiple;
}

} // namespace platform::gui
