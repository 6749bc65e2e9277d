#pragma once

#include <string>

namespace varlo::server {

// An origin is where the hubs are told that a link comes from: an IPv4 address, the /64 of an IPv6 address, or the
// name of a device that reaches the server through memory.

/// This machine's own loopback address, from which its tools reach the server. Other addresses of the loopback
/// network are not exempt from anything, since a test may stand for a stranger there.
bool isThisMachine(const std::string& origin);

/// What one household, or one tunnel, may hold: an IPv4 address itself, the /48 around an IPv6 one.
std::string networkOf(const std::string& origin);

}  // namespace varlo::server
