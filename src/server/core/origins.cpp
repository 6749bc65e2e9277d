/*
 * Groups origins for counting: an IPv6 address becomes its /48 written as text, while everything
 * else stays as it came.
 */
#include "server/core/origins.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/network_v6.hpp>

namespace varlo::server {
namespace {

namespace ip = boost::asio::ip;

constexpr int kNetworkBits = 48;

}  // namespace

bool isThisMachine(const std::string& origin) {
    return origin == "127.0.0.1" || origin == "::1";
}

std::string networkOf(const std::string& origin) {
    boost::system::error_code error;
    const ip::address address = ip::make_address(origin, error);
    // A device's name does not parse as an address, so it stands for itself.
    if (error || !address.is_v6() || address.is_loopback()) return origin;
    return ip::network_v6{address.to_v6(), kNetworkBits}.canonical().to_string();
}

}  // namespace varlo::server
