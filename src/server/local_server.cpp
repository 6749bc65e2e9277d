/*
 * Runs the hubs in memory and joins them to devices through pairs of timed queues. A device's link
 * puts messages into its pipe's toServer queue; Network::run hands those that are due to the hub
 * of that channel and then ticks both hubs, whose answers go into toDevice. Nothing moves by
 * itself: run is called when a link takes its arrivals or is destroyed. A parcel without a message
 * marks the end of a link, in either direction. Whether accounts_ holds a hub tells whether the
 * server is running.
 */
#include "server/local_server.h"

#include <deque>

#include <SQLiteCpp/Exception.h>
#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "server/accounts/account_hub.h"
#include "server/rooms/room_hub.h"
#include "server/server_files.h"

namespace varlo::server {
namespace {

using Reach = LinkConditions::Reach;

/// A message under way, or the end of its link.
struct Parcel {
    Duration due;
    std::optional<std::string> message;
};

/// Both directions of one link.
struct Pipe final : Peer {
    Pipe(wire::Channel channel, std::shared_ptr<const LinkConditions> conditions, const Clock& clock, uint64_t seed)
        : channel(channel), conditions(std::move(conditions)), clock(clock), losses(seed) {}

    void send(Bytes message, Delivery delivery) override {
        // Only events towards the device are dropped here. Such a loss leaves the link whole,
        // unlike one caused by reach, which breaks it for good.
        if (delivery == Delivery::Unreliable && losses.real(0, 1) < conditions->unreliableLoss) return;
        dispatch(toDevice, *message);
    }
    void close() override { dispatch(toDevice, std::nullopt); }

    void dispatch(std::deque<Parcel>& way, std::optional<std::string> message) {
        // A link that has lost one message can never be whole again.
        broken |= reach() != Reach::Reachable;
        // The delay is fixed when a message is sent, so a later change does not touch what is
        // already under way. A broken link swallows its end marker as well.
        if (!broken) way.push_back({clock.elapsed() + conditions->delay, std::move(message)});
    }
    std::optional<Parcel> takeDue(std::deque<Parcel>& way) const {
        // Only the front is looked at, which keeps messages in order when the delay shrinks. One
        // sent at 0 s with a delay of 2 s holds back another sent at 1 s with none until 2 s.
        if (way.empty() || way.front().due > clock.elapsed()) return std::nullopt;
        Parcel parcel = std::move(way.front());
        way.pop_front();
        return parcel;
    }
    Reach reach() const {
        if (channel == wire::Channel::Rooms) return conditions->reach;
        // Relies on Reach being declared from best to worst, so that the greater value is the
        // worse one.
        return std::max(conditions->reach, conditions->accountReach);
    }
    void sever() {
        // Set first of all conditions for silence: nothing may be queued behind the end marker,
        // whose due time of Duration::min() lets the device see it at the next take, whatever the
        // delay.
        broken = true;
        toServer.clear();
        toDevice = {{Duration::min(), std::nullopt}};
    }

    wire::Channel channel;
    std::shared_ptr<const LinkConditions> conditions;
    const Clock& clock;
    // Seeded with the client's id, so the same links lose the same events in every run.
    Random losses;
    std::deque<Parcel> toServer;
    std::deque<Parcel> toDevice;
    bool broken = false;
};

class MemoryLink final : public wire::Link {
public:
    MemoryLink(std::shared_ptr<Pipe> pipe, std::function<void()> runServer)
        : pipe_(std::move(pipe)), runServer_(std::move(runServer)) {}
    ~MemoryLink() override {
        // The end travels like a message, behind those already sent and with the same delay.
        // Running the server at once lets the hub hear of it even if no device takes again soon.
        pipe_->dispatch(pipe_->toServer, std::nullopt);
        runServer_();
    }

    void send(std::string message) override { pipe_->dispatch(pipe_->toServer, std::move(message)); }

    wire::Arrivals take() override {
        // The server runs before the queue is read, so without a delay the answer to a message
        // sent earlier arrives in this same take.
        runServer_();
        wire::Arrivals arrivals;
        while (auto parcel = pipe_->takeDue(pipe_->toDevice)) {
            // Messages that came before the end are still handed over, together with the reason.
            if (!parcel->message) return {std::move(arrivals.messages), "the link was closed"};
            arrivals.messages.push_back(std::move(*parcel->message));
        }
        return arrivals;
    }

private:
    std::shared_ptr<Pipe> pipe_;
    std::function<void()> runServer_;
};

std::filesystem::path fileIn(const std::filesystem::path& folder, const char* name) {
    // No folder gives an empty path and creates nothing; openDatabase takes that path to mean
    // memory.
    if (folder.empty()) return {};
    create_directories(folder);
    return folder / name;
}

/// The game's own server must not keep the game from starting: on a disk that takes no writes it keeps this run's
/// accounts in memory, and the game plays on its cache as it would without a network.
std::unique_ptr<Database> openDatabase(const std::filesystem::path& file, Log& log) {
    try {
        return std::make_unique<Database>(file);
    } catch (const SQLite::Exception& error) {
        // The database in memory has itself failed, so there is nothing left to fall back on.
        if (file.empty()) throw;
        log.error("Error: The server cannot keep its database in {} ({}); it keeps it in memory for this run",
                  file.string(), error.what());
        return std::make_unique<Database>(std::filesystem::path{});
    }
}

}  // namespace

/// The hubs and the pipes that lead to them. Links keep it alive, so things may end in any order.
class LocalServer::Network {
public:
    Network(Options options, Catalogue catalogue, const Clock& clock, Log& log)
        : options_(std::move(options)),
          catalogue_(std::move(catalogue)),
          clock_(clock),
          log_(log),
          database_(openDatabase(fileIn(options_.dataFolder, kDatabaseFile), log)),
          secrets_(options_.testSeed) {}

    void start() {
        // Makes start a restart too: old links end before new hubs take over.
        stop();
        const MailSettings mail{.outbox = fileIn(options_.dataFolder, kOutboxFolder),
                                .publicUrl = fmt::format("https://localhost:{}", kDefaultPort)};
        const auto workers = options_.testSeed ? Workers::Mode::Inline : Workers::Mode::Threads;
        accounts_.emplace(AccountHub::Settings{catalogue_, mail, workers}, *database_, secrets_, clock_, log_);
        rooms_.emplace(options_.mostPlayers, secrets_, clock_, log_);
    }

    void stop() {
        // Links share their pipes and outlive this map, so each must be told of the end before the
        // map lets go. The hubs get no closed call, as they go next.
        for (const auto& [id, pipe] : pipes_) pipe->sever();
        pipes_.clear();
        accounts_.reset();
        rooms_.reset();
    }

    AccountHub& accounts() { return accounts_.value(); }
    std::string newAddress() { return fmt::format("device {}", ++devices_); }

    std::shared_ptr<Pipe> connect(wire::Channel channel, std::shared_ptr<const LinkConditions> conditions,
                                  const Origin& origin) {
        // Ids keep counting across stop and start, so an old link's id is not given out again.
        const ClientId id = ++lastClient_;
        auto pipe = std::make_shared<Pipe>(channel, std::move(conditions), clock_, id);
        if (accounts_) {
            pipes_[id] = pipe;
            hubOf(*pipe).opened(id, pipe, origin);
        } else {
            // While the server is stopped a link can still be opened, but its first take reports
            // it closed.
            pipe->sever();
        }
        return pipe;
    }

    void run() {
        if (!accounts_) return;
        // Messages go in before the ticks, so that a tick already sees what has just arrived.
        std::erase_if(pipes_, [this](const auto& entry) { return !carry(entry.first, entry.second); });
        accounts_->tick();
        rooms_->tick();
    }

private:
    Hub& hubOf(const Pipe& pipe) {
        return pipe.channel == wire::Channel::Rooms ? static_cast<Hub&>(*rooms_) : *accounts_;
    }

    /// Hands the hub what is due; false when the link has ended.
    bool carry(ClientId id, const std::shared_ptr<Pipe>& pipe) {
        Hub& hub = hubOf(*pipe);
        // Checked before the queue is read, so that messages which were due but not yet handed
        // over are lost with the link.
        if (pipe->reach() == Reach::Cut) {
            pipe->sever();
            hub.closed(id);
            return false;
        }
        while (const auto parcel = pipe->takeDue(pipe->toServer)) {
            if (!parcel->message) {
                hub.closed(id);
                return false;
            }
            hub.received(id, *parcel->message);
        }
        // When the map holds the last reference, nobody can send or take through the pipe any
        // more, and its entry goes.
        return pipe.use_count() > 1;
    }

    Options options_;
    Catalogue catalogue_;
    const Clock& clock_;
    Log& log_;
    // Declared after options_, which its initialiser reads, and before the hubs, so that it is
    // destroyed after them.
    std::unique_ptr<Database> database_;
    Secrets secrets_;
    std::optional<AccountHub> accounts_;
    std::optional<RoomHub> rooms_;
    std::map<ClientId, std::shared_ptr<Pipe>> pipes_;
    ClientId lastClient_ = 0;
    int devices_ = 0;
};

LocalServer::LocalServer(Options options, const Resources& resources, const Clock& clock, Log& log)
    : network_(std::make_shared<Network>(std::move(options), loadCatalogue(resources), clock, log)) {
    start();
}

LocalServer::~LocalServer() {
    // Transports and links may keep the network alive beyond this object, so their links are ended
    // here explicitly.
    stop();
}

void LocalServer::stop() {
    network_->stop();
}

void LocalServer::start() {
    network_->start();
}

AccountHub& LocalServer::accounts() {
    return network_->accounts();
}

MemoryTransport::MemoryTransport(LocalServer& server, std::string network)
    : network_(server.network_), origin_{network_->newAddress(), std::move(network)} {}

std::unique_ptr<MemoryTransport> MemoryTransport::beside(const MemoryTransport& neighbour) {
    // Shares the network and the origin but not the conditions, so one device can be cut off while
    // its neighbour plays on.
    return std::unique_ptr<MemoryTransport>{new MemoryTransport(neighbour.network_, neighbour.origin_)};
}

std::unique_ptr<wire::Link> MemoryTransport::open(wire::Channel channel) {
    // The pipe shares conditions_, so changes to them reach links that are already open. The
    // captured network keeps the hubs there for as long as the link lives.
    return std::make_unique<MemoryLink>(network_->connect(channel, conditions_, origin_),
                                        [network = network_] { network->run(); });
}

}  // namespace varlo::server
