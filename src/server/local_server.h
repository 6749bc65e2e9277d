#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/clock.h"
#include "server/core/origin.h"
#include "services/wire/transport.h"

namespace varlo {
class Log;
class Resources;
}  // namespace varlo

namespace varlo::server {

class AccountHub;

/// The server inside this process, for play without a network and for tests. Any number of devices may share it, each
/// through a `MemoryTransport`. It has no thread: it runs whenever a device looks for arrivals.
class LocalServer {
public:
    struct Options {
        /// Holds the database and the mail outbox. Without one the database lives in memory.
        std::filesystem::path dataFolder;
        /// For tests only: every run repeats exactly, and passwords are hashed cheaply and without threads.
        std::optional<uint64_t> testSeed;
        size_t mostPlayers = 1000;
    };

    LocalServer(Options options, const Resources& resources, const Clock& clock, Log& log);
    ~LocalServer();

    /// Ends every link and room. Only the database is there again after `start`.
    void stop();
    void start();

    /// While it is running.
    AccountHub& accounts();

private:
    friend class MemoryTransport;
    class Network;

    std::shared_ptr<Network> network_;
};

/// How the links of one device behave. They may be changed at any time.
struct LinkConditions {
    enum class Reach {
        Reachable,
        /// Links end, which both ends notice, and what was under way is lost.
        Cut,
        /// Everything is lost, and neither end is told.
        Silent,
    };

    Reach reach = Reach::Reachable;
    /// The account link alone, while the room link keeps `reach`; the worse of the two holds for it.
    Reach accountReach = Reach::Reachable;
    /// In each direction.
    Duration delay{};
    /// The share of unreliable events that never reach this device, 0 to 1.
    float unreliableLoss = 0;
};

/// One device's way to a `LocalServer`.
class MemoryTransport final : public wire::Transport {
public:
    /// A device of its own address, within `network` when one is named, as the phones of one carrier might be.
    explicit MemoryTransport(LocalServer& server, std::string network = {});
    /// A device behind the same address as `neighbour`, as those of a household, a school or a café are, with links
    /// of its own.
    static std::unique_ptr<MemoryTransport> beside(const MemoryTransport& neighbour);

    std::unique_ptr<wire::Link> open(wire::Channel channel) override;
    LinkConditions& conditions() { return *conditions_; }

private:
    MemoryTransport(std::shared_ptr<LocalServer::Network> network, Origin origin)
        : network_(std::move(network)), origin_(std::move(origin)) {}

    std::shared_ptr<LocalServer::Network> network_;
    std::shared_ptr<LinkConditions> conditions_ = std::make_shared<LinkConditions>();
    Origin origin_;
};

}  // namespace varlo::server
