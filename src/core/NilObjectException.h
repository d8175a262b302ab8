#pragma once
// Raised when code reaches for an object the program does not have at that moment, such as a query
// run before the database has been opened. It marks a fault of the calling code and is left to the
// application's handler of unhandled errors.

#include <stdexcept>
#include <string>

class NilObjectException : public std::logic_error {
public:
    explicit NilObjectException(const std::string& what) : std::logic_error(what) {}
};
