#pragma once

#include <string>

namespace varlo::server {

/// Where a link comes from, as the server counts links and places.
struct Origin {
    /// The address, or the /64 of an IPv6 address, which one household has to itself.
    std::string address;
    /// The /48 of an IPv6 address, which anyone can have through a tunnel; empty for an address that is its own.
    std::string network;
    /// This machine's own address, whose tools may hold many links.
    bool local = false;

    /// What is counted as one place where several households may be: the network, or the address that is its own.
    const std::string& widest() const { return network.empty() ? address : network; }
};

}  // namespace varlo::server
