#pragma once
// What the bank sources store when a booking filled from one of their lines is posted: the learned
// assignment rule of the line and its booked mark. They run inside the posting's transaction, before the
// first line is written, while the mode, the split rows and the ticks still hold the entry; a write that
// fails answers false and the whole posting is rolled back with it.

class BookingEntryForm;
class BookingSideModes;

class BookingBankWriteBack {
public:
    virtual ~BookingBankWriteBack() = default;
    // True when every write-back worked (or there was nothing to write back).
    virtual bool SchreibeZurueck(const BookingEntryForm& form, const BookingSideModes& modi) {
        (void)form;
        (void)modi;
        return true;
    }
};
