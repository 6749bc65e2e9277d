#include "server/sockets/census.h"

#include <boost/asio/ip/network_v6.hpp>

namespace varlo::server {
namespace {

namespace ip = boost::asio::ip;

constexpr size_t kMostFromOneAddress = 100;
/// Connections that have not yet opened cost an attacker next to nothing, so one address, even this machine's, has few.
/// A household whose devices all start at once opens two each.
constexpr size_t kMostOpeningFromOneAddress = 8;
/// One household has a whole /64 to itself, and may have a /56 or a /48, which anyone can also have for nothing
/// through a tunnel. A network of that size is held to a few times what one address may have, so that one attacker
/// cannot fill the server, while the phones of many households on one carrier's network still fit.
constexpr int kNetworkBits = 48;
constexpr size_t kMostFromOneNetwork = 4 * kMostFromOneAddress;
constexpr size_t kMostOpeningFromOneNetwork = 4 * kMostOpeningFromOneAddress;

ip::address addressOf(const ip::address& address) {
    if (address.is_v4() || address.is_loopback()) return address;
    if (address.to_v6().is_v4_mapped()) return make_address_v4(ip::v4_mapped, address.to_v6());
    return ip::network_v6{address.to_v6(), 64}.network();
}

}  // namespace

Origin originOf(const ip::address& from) {
    const ip::address address = addressOf(from);
    // Only the address that this machine's own tools connect from: another of 127/8 counts as any address would.
    const bool local = address == ip::address_v4::loopback() || address == ip::address_v6::loopback();
    if (address.is_v4() || address.is_loopback()) return {address.to_string(), {}, local};
    return {address.to_string(), ip::network_v6{address.to_v6(), kNetworkBits}.network().to_string(), local};
}

std::optional<Census::Pass> Census::admit(const ip::address& from) {
    Origin origin = originOf(from);
    const std::string& name = origin.address;
    const std::string& network = origin.network;
    const std::scoped_lock lock{mutex_};
    const bool full = whole_.byOrigin.size() >= most_ ||
                      (!origin.local && whole_.byOrigin.count(name) >= kMostFromOneAddress) ||
                      whole_.byNetwork.count(network) >= kMostFromOneNetwork;
    const bool tooManyOpening = opening_.byOrigin.count(name) >= kMostOpeningFromOneAddress ||
                                opening_.byNetwork.count(network) >= kMostOpeningFromOneNetwork;
    if (full || tooManyOpening) return std::nullopt;
    return Pass{hold(whole_, name, network), hold(opening_, name, network), std::move(origin)};
}

std::shared_ptr<const std::string> Census::hold(Counts& counts, const std::string& origin, const std::string& network) {
    const auto entry = counts.byOrigin.insert(origin);
    const auto wider = network.empty() ? counts.byNetwork.end() : counts.byNetwork.insert(network);
    return {&*entry, [this, &counts, entry, wider](const std::string*) {
                const std::scoped_lock leaving{mutex_};
                counts.byOrigin.erase(entry);
                if (wider != counts.byNetwork.end()) counts.byNetwork.erase(wider);
            }};
}

}  // namespace varlo::server
