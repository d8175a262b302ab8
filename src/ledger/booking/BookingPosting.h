#pragma once
// The posting of the booking window's entry: OK hands the form to it once every check passes. It writes
// what the form holds in one transaction and answers true once that is committed; the form then resets
// itself for the next entry (DialogLoeschen). On false nothing was posted and the form stays as the
// user filled it.

class BookingEntryForm;

class BookingPosting {
public:
    virtual ~BookingPosting() = default;
    virtual bool Buche(BookingEntryForm& form) = 0;
};
