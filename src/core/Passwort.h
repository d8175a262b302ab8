#pragma once
// The users' passwords (column Passwort of table Benutzer): stored as crypt(3) yescrypt strings, the
// form the user editor writes and the start dialog and the new-client dialog check. A stored value that
// does not begin with "$" is a plain password left by an older database: it matches the typed text
// exactly, and the login replaces it by its hash.

#include <string>

namespace Passwort {

// The hash to store for the password. Throws std::runtime_error when the system cannot make one, so a
// password is never stored in the clear by mistake.
std::string Verschluesseln(const std::string& klartext);
// Whether the typed text is the password of the stored value (hash, or plain legacy value compared
// exactly). Capital letters count.
bool Pruefe(const std::string& eingabe, const std::string& gespeichert);
// A plain legacy value that a successful login should replace by its hash. An empty value stays as it
// is: it stands for "no password", and other readers of the database (the new-client dialog of an
// older release) take it so.
bool IstKlartext(const std::string& gespeichert);

} // namespace Passwort
