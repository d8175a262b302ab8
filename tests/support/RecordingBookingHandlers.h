#pragma once
// The booking window's handlers as the form tests see them: every handler the form reaches is recorded
// by name, in order, and does nothing else (the cancel button's still closes the window).

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/BookingWindowHandlers.h"

class RecordingBookingHandlers : public BookingWindowHandlers {
public:
    explicit RecordingBookingHandlers(std::vector<std::string>& log) : log_(log) {}

    bool Saw(std::string_view name) const { return std::find(log_.begin(), log_.end(), name) != log_.end(); }

protected:
    void Reached(std::string_view handler) override { log_.emplace_back(handler); }

private:
    std::vector<std::string>& log_;
};
