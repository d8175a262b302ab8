#pragma once
// A timer whose action runs from the event loop, once or repeatedly.

#include <functional>
#include <memory>

namespace platform::gui {

class Timer {
public:
    enum class Mode { Off, Single, Multiple };

    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    Mode GetMode() const { return mode_; }
    // Switching to Single or Multiple starts the period anew; Off stops the timer.
    void SetMode(Mode mode);
    unsigned Period() const { return periodMs_; }
    void SetPeriod(unsigned milliseconds);
    void Reset();

    std::function<void()> OnAction;

private:
    void Start();
    void Stop();
    bool Tick();

    Mode mode_ = Mode::Off;
    unsigned periodMs_ = 1000;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform::gui
