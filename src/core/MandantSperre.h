#pragma once
// The client's lock for what must be unique within the client: drawn numbers (vouchers, bookings,
// clearings) and the names of formula variables. Taken inside the writing transaction of an action, it
// makes a second workstation checking the same number or name wait until the first one has committed or
// rolled back, so the two never both find it free.

#include <string>

namespace platform::db {
class Connection;
}

namespace MandantSperre {

// Opens the connection's writing transaction if needed and takes the client's lock, held until the
// transaction ends. False when the lock could not be had (another workstation held it too long).
bool Sperre(platform::db::Connection& db, const std::string& mandant);

} // namespace MandantSperre
