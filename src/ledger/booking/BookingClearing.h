#pragma once
// The open-item clearing window as the booking window's clearing button uses it.

class BookingClearing {
public:
    virtual ~BookingClearing() = default;
    // Whether the clearing window is open in this program (never a stored flag).
    virtual bool IstOffen() const = 0;
    // Shows the clearing window, creating it on first use, and has it rebuild its lists.
    virtual void Zeige() = 0;
};
