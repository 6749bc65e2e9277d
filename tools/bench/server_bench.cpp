/*
 * Starts a real server process, loads it over TLS from this process, and reports relay delays,
 * lost events, purchases per second and the server's peak memory. The relay comes first: players
 * are seated in rooms of four, send poses and turns at a fixed rate, and time what comes back. The
 * purchases follow on the same server with fresh connections. Nothing arrives by itself: both
 * parts poll through Rig::runUntil, and the callbacks that update the counters depend on the
 * deliver calls made there.
 */
#include <deque>
#include <thread>

#include <CLI/CLI.hpp>

#include "bench/bench.h"
#include "engine/core/log.h"
#include "engine/core/temp_folder.h"
#include "server/sockets/descriptors.h"
#include "services/backend/backend_client.h"
#include "services/rooms/room_client.h"
#include "services/wire/tls_transport.h"
#include "spawn/server_process.h"

namespace varlo::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kSeats = 4;
constexpr int kPosesPerSecond = 34;
/// One reliable event goes with every so many poses.
constexpr int kPosesPerTurn = 17;
constexpr uint8_t kPose = 2;
constexpr uint8_t kTurn = 12;
constexpr int kClientThreads = 3;
/// The server lets one address open only a few connections at a time, and every client here is on this machine.
constexpr long kMostConnecting = 6;

struct Load {
    int players = 2000;
    int seconds = 10;
};

/// The clients' side of a run.
struct Rig {
    explicit Rig(const wire::ServerAddress& address) {
        for (int i = 0; i < kClientThreads; ++i) transports.emplace_back(address);
    }

    wire::Transport& transportFor(size_t client) { return transports[client % transports.size()]; }
    // Counted from the rig's start so that it fits an int, which lasts for about 35 minutes of
    // microseconds.
    int microseconds() const { return static_cast<int>((clock.elapsed() - start) / 1us); }

    /// Calls `step` about once a millisecond until it says that it is done; false when that took too long.
    bool runUntil(Duration patience, const std::function<bool()>& step) const {
        // The step runs before the deadline is looked at, so it is called at least once, even with
        // no patience left.
        for (const Duration deadline = clock.elapsed() + patience; !step(); std::this_thread::sleep_for(500us))
            if (clock.elapsed() > deadline) return false;
        return true;
    }

    SystemClock clock;
    Duration start = clock.elapsed();
    Log log;
    std::deque<wire::TlsTransport> transports;
    std::vector<double> relayTimes;
    long turnsReceived = 0;
};

// One seat of a room. Its address is registered as the listener, so a player must stay where it
// was built; the deque that holds the players does not move them as it grows.
class Player final : public Referable, private rooms::RoomListener {
public:
    // Indices 4 to 7 all give the room name "1", which is how four players meet without talking to
    // each other.
    Player(Rig& rig, size_t index)
        : client(rig.transportFor(index), rig.clock, rig.log), rig_(rig), room_(std::to_string(index / kSeats)) {
        client.addListener(*this, *this);
        client.connect("bench");
    }

    void sendPose() {
        using rooms::Value;
        // The send time must stay first in the list, because onEvent reads it from there. Sender
        // and receiver share the rig's clock, so the difference is the true delay.
        client.raiseEvent(
            kPose,
            Value::List{rig_.microseconds(), Value::Floats{1.1f, 2.2f, 3.3f}, Value::Floats{0.1f, 0.2f, 0.3f, 0.9f}},
            {.reliable = false});
    }

    rooms::RoomClient client;

private:
    void onConnectedToMaster() override { client.createRoom({.name = room_, .seats = kSeats, .visible = false}); }
    // All four players try to create their room. Those who come after the first are refused
    // because it exists, and join it instead.
    void onCreateRoomFailed(rooms::RequestId) override { client.joinRoom(room_, ""); }
    void onEvent(uint8_t code, const rooms::Value& content, int) override {
        if (code == kTurn) ++rig_.turnsReceived;
        if (code != kPose) return;
        const int sentAt = *content.as<rooms::Value::List>()->front().as<int>();
        rig_.relayTimes.push_back((rig_.microseconds() - sentAt) / 1000.0);
    }

    Rig& rig_;
    std::string room_;
};

/// Returns how many are in a room.
long deliverAll(std::deque<Player>& players) {
    return std::ranges::count_if(players, [](Player& player) {
        player.client.deliver();
        return player.client.room() != nullptr;
    });
}

void seatPlayers(Rig& rig, std::deque<Player>& players, long count) {
    const bool seated = rig.runUntil(25s, [&] {
        const long inRooms = deliverAll(players);
        // Keeps at most six players on their way to a room: with 10 seated, new ones are added
        // until there are 16. Each one that gets seated makes way for another.
        while (std::ssize(players) < std::min(count, inRooms + kMostConnecting))
            players.emplace_back(rig, players.size());
        return inRooms == count;
    });
    if (!seated) throw std::runtime_error("not every player found a room in time");
}

void measureRelay(const wire::ServerAddress& address, const Load& load) {
    Rig rig{address};
    std::deque<Player> players;
    // Rounds down to full rooms, so 10 players become 2 rooms with 8 seats.
    const long roomCount = load.players / kSeats;
    seatPlayers(rig, players, roomCount * kSeats);

    // The rooms take turns evenly, as matches that know nothing of each other would.
    const long poses = roomCount * kPosesPerSecond * load.seconds;
    const Duration begin = rig.clock.elapsed();
    long posesSent = 0;
    long turnsDue = 0;
    rig.runUntil(std::chrono::seconds{load.seconds} + 5s, [&] {
        // The number owed follows from the time elapsed, so a late call catches up instead of
        // lowering the rate. With 500 rooms, 17 poses fall due each millisecond.
        const long due = std::min(poses, (rig.clock.elapsed() - begin) * roomCount * kPosesPerSecond / 1s);
        for (; posesSent < due; ++posesSent) {
            const long room = posesSent % roomCount;
            // Adding the room number staggers the turns, so the rooms do not all send their
            // reliable event in the same sweep. With 500 rooms, pose 1017 belongs to room 17 at
            // round 19: seat 1 strikes, which is player 69, and no turn is sent because 19 is not
            // a multiple of 17.
            const long round = posesSent / roomCount + room;
            Player& striker = players[room * kSeats + round / kPosesPerTurn % kSeats];
            striker.sendPose();
            if (round % kPosesPerTurn != 0) continue;
            striker.client.raiseEvent(kTurn, 0, {});
            // A turn is expected by the three others in the room, not by its sender.
            turnsDue += kSeats - 1;
        }
        deliverAll(players);
        // Ends early once everything has arrived. A lost pose keeps this false until the time runs
        // out, which is no error here: whatever is still absent is reported as lost.
        return posesSent == poses && std::ssize(rig.relayTimes) == poses * (kSeats - 1) &&
               rig.turnsReceived == turnsDue;
    });

    // This last delivery also takes in events that have just arrived, before the figures below are
    // worked out.
    report("players", deliverAll(players));
    report("poses_sent", posesSent);
    report("relay_ms_p50", percentile(rig.relayTimes, 0.5));
    report("relay_ms_p99", percentile(rig.relayTimes, 0.99));
    report("lost_unreliable", posesSent * (kSeats - 1) - std::ssize(rig.relayTimes));
    report("lost_reliable", turnsDue - rig.turnsReceived);
}

/// Pays room fees one after the other, each as soon as the last is acknowledged.
struct Buyer {
    Buyer(Rig& rig, size_t index) : link(rig.transportFor(index), rig.clock, rig.log) {
        backend.loginWithDevice(backend::DeviceKind::Custom, std::to_string(index), true, {});
        // A failed answer leaves ready false, and the wait for the buyers then times out. The
        // balance is far more than the 400 purchases at 10 coins need.
        backend.addCurrency(backend::kCoins, 1'000'000, [this](const Result<int>& balance) { ready = bool{balance}; });
    }

    void buy(int times) {
        if (times == 0) return;
        backend.purchase({"Level_1", backend::kCoins, 10, "1.0.2"}, "", [this, times](const auto& receipt) {
            if (!receipt) throw std::runtime_error("a purchase failed: " + receipt.error().message);
            ++bought;
            buy(times - 1);
        });
    }

    wire::AccountLink link;
    backend::BackendClient backend{link};
    bool ready = false;
    int bought = 0;
};

void measurePurchases(const wire::ServerAddress& address) {
    constexpr int kBuyers = 32;
    static constexpr int kPurchasesEach = 400;
    Rig rig{address};
    std::deque<Buyer> buyers;
    const auto runUntilAll = [&](Duration patience, auto done) {
        return rig.runUntil(patience, [&] {
            for (Buyer& buyer : buyers) buyer.link.deliver();
            return std::ranges::all_of(buyers, done);
        });
    };
    // Connects in batches of six and waits until the whole batch is ready before opening more; 32
    // buyers take five full batches and one of two.
    while (std::ssize(buyers) < kBuyers) {
        for (long i = 0; i < kMostConnecting && std::ssize(buyers) < kBuyers; ++i)
            buyers.emplace_back(rig, buyers.size());
        if (!runUntilAll(5s, &Buyer::ready)) throw std::runtime_error("the buyers could not log in");
    }

    const double elapsed = millisecondsOf([&] {
        for (Buyer& buyer : buyers) buyer.buy(kPurchasesEach);
        runUntilAll(10s, [](const Buyer& buyer) { return buyer.bought == kPurchasesEach; });
    });
    // Sums what was really bought, since the wait above may have run out first. For example, 12800
    // purchases in 4000 ms give 3200 per second.
    int bought = 0;
    for (const Buyer& buyer : buyers) bought += buyer.bought;
    report("purchases_per_s", std::lround(bought * 1000 / elapsed));
}

void run(const Load& load) {
    server::allowManyConnections();
    // Declared before the server, so the folder is removed only after the server object is gone.
    const TempFolder folder;
    const spawn::ServerProcess server{folder.path(), {"--max-players", std::to_string(load.players)}};
    measureRelay(server.address(), load);
    measurePurchases(server.address());
    report("server_rss_mb", peakResidentMegabytes(server.id()));
}

}  // namespace

void addServer(CLI::App& program) {
    // The options write into this object during parsing, after this function has returned; the
    // callback's copy of the pointer keeps it alive until then.
    const auto load = std::make_shared<Load>();
    CLI::App* command = program.add_subcommand("server", "A varlo-server on the loopback interface, under load");
    command->add_option("--players", load->players, "In rooms of four")->check(CLI::Range(4, 8000));
    command->add_option("--seconds", load->seconds, "Of play")->check(CLI::Range(1, 20));
    command->callback([load] { run(*load); });
}

}  // namespace varlo::bench
