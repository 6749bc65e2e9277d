#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include <boost/asio/ip/address.hpp>

#include "server/core/origin.h"

namespace varlo::server {

/// Where a connection from that address comes from, as the hubs count it.
Origin originOf(const boost::asio::ip::address& from);

/// Counts connections by where they come from. Safe on any thread.
class Census {
public:
    /// The connection counts for as long as `whole` is held, and as one that is opening while `opening` is.
    struct Pass {
        std::shared_ptr<const std::string> whole;
        std::shared_ptr<const std::string> opening;
        /// What the hubs are told.
        Origin origin;
    };

    explicit Census(size_t most) : most_(most) {}

    /// Nothing when there is no room for it.
    std::optional<Pass> admit(const boost::asio::ip::address& from);

private:
    /// Connections from each address, and from each network wider than one address.
    struct Counts {
        std::multiset<std::string> byOrigin;
        std::multiset<std::string> byNetwork;
    };

    /// Under the lock. Both entries are given back when the pointer goes.
    std::shared_ptr<const std::string> hold(Counts& counts, const std::string& origin, const std::string& network);

    size_t most_;
    std::mutex mutex_;
    Counts whole_;
    Counts opening_;
};

}  // namespace varlo::server
