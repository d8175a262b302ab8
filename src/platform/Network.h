#pragma once
// What the program asks of the computer's network interfaces.

#include <string>

namespace platform::Network {

// The hardware address of the computer's first network interface: the first interface by name that is
// not the loopback and has an address other than all zeros, as six lower-case hexadecimal pairs
// separated by ":" ("00:1a:2b:3c:4d:5e"). The empty text when there is none. One computer always gives
// the same text as long as its interfaces stay as they are.
std::string HardwareAddress();

} // namespace platform::Network
