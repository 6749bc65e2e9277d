/*
 * Runs the server as a process of its own and judges it by what clients hear and by what it still
 * holds when started again on the same folder. A ServiceBed carries the process, its folder, the
 * clock and the clients; a test lets users act and then waits with hear or until for the outcome.
 * MuteConnection goes below the transports with a bare socket, for a peer that never speaks.
 */
#include <csignal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "services/wire/codec.h"
#include "support/service_bed.h"

namespace varlo::test {
namespace {

using backend::Backend;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(ServerProcess, AnAddressWithoutItsFingerprintIsRefused) {
    ServiceBed bed{Carrier::Tls};
    for (const std::string& fingerprint : {std::string(64, 'a'), std::string{}}) {
        wire::ServerAddress address = bed.process->address();
        address.fingerprint = fingerprint;
        ServiceUser& user = bed.users.emplace_back(std::make_unique<wire::TlsTransport>(address), bed.clock());
        user.rooms().connect("1");
        EXPECT_THAT(bed.hear(user, "disconnected"), ElementsAre("connect failed", "disconnected"));
        // The log has to name the certificate, since a server that could not be reached might
        // sound the same to the user.
        EXPECT_THAT(user.logged, HasSubstr("certificate"));
    }
}

TEST(ServerProcess, ItTurnsAwayOneTooManyStopsCleanlyAndKeepsItsIdentity) {
    ServiceBed bed{Carrier::Tls, {"--max-players", "1"}};
    ServiceUser& first = bed.guest();
    ServiceUser& second = bed.stranger();
    second.rooms().connect("1");
    EXPECT_THAT(bed.hear(second, "disconnected"), ElementsAre("full", "disconnected"));

    EXPECT_EQ(bed.process->stop(SIGTERM), 0) << bed.process->log();
    EXPECT_THAT(bed.hear(first, "disconnected"), ElementsAre("lost", "disconnected"));
    // A second process on the same folder has to come up with the first one's identity, so that
    // must be kept there and not made anew at each start.
    EXPECT_EQ(spawn::ServerProcess{bed.folder.path()}.address().identity(), bed.process->address().identity());
}

TEST(ServerProcess, ItPrintsWhatStartsTheGameWithItsAddressFromTheFolderOfTheGame) {
    ServiceBed bed{Carrier::Tls};
    // Built in the game's folder, as its README has it, where the game's own script starts the game.
    EXPECT_EQ(bed.process->announcement(),
              "Give this to your friends: scripts/play --server " + bed.process->address().text());
}

/// A TCP connection from another address of this machine, which never begins its TLS handshake.
class MuteConnection {
public:
    explicit MuteConnection(uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The fields not named are zero, and port 0 lets the system choose one. Binding to this
        // address before connecting is what makes the connection come from 127.0.0.2.
        sockaddr_in from{.sin_family = AF_INET};
        inet_pton(AF_INET, "127.0.0.2", &from.sin_addr);
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        const bool made = ::bind(socket_, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
                          ::connect(socket_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
        if (!made) throw std::runtime_error("cannot connect from 127.0.0.2");
    }
    // Each object owns its descriptor, and a copy would close it a second time. A std::deque can
    // still hold them, as its emplace_back builds in place and never moves the others.
    MuteConnection(const MuteConnection&) = delete;
    MuteConnection& operator=(const MuteConnection&) = delete;
    ~MuteConnection() { ::close(socket_); }

    bool closedByServer() const {
        char byte = 0;
        const ssize_t got = ::recv(socket_, &byte, 1, MSG_DONTWAIT);
        // With MSG_DONTWAIT an open but silent connection gives EAGAIN at once. Zero is an orderly
        // end, and another error, such as a reset, counts as ended too; a byte received does not.
        return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    int socket_;
};

TEST(ServerProcess, ConnectionsThatNeverShakeHandsHoldFewPlacesAndNotForLong) {
    // As many as the server has places for, when it is for ten players.
    constexpr int kMute = 3 * 10 + 64;
    ServiceBed bed{Carrier::Tls, {"--max-players", "10"}};
    std::deque<MuteConnection> mute;
    for (int i = 0; i < kMute; ++i) mute.emplace_back(bed.process->address().port);
    bed.pass(500ms);
    const Duration start = bed.clock().elapsed();

    ServiceUser& player = bed.stranger();
    player.rooms().connect("1");
    bed.until("an outcome", [&] { return !player.heard.empty(); });
    // All 94 mute connections were opened first, so "master" as the first thing heard shows that
    // they did not keep the player out.
    EXPECT_EQ(player.heard.front(), "master");
    bed.until(
        "the last mute connection to end", [&] { return std::ranges::all_of(mute, &MuteConnection::closedByServer); },
        20s);
    // The wait above allows 20 seconds, so a server that lets go a little late fails here, with
    // the time it took.
    EXPECT_LT(bed.clock().elapsed() - start, 6s);
}

TEST(ServerProcess, KilledDuringPurchasesItKeepsAllThatItAcknowledgedAndNoHalves) {
    constexpr int kFunds = 1000;
    constexpr int kBuyers = 40;
    // All five together cost 580, within the funds of 1000, so no purchase fails for want of
    // money.
    const std::map<std::string, int> prices{{"Cat", 30}, {"Fox", 50}, {"Pirate", 80}, {"Robot", 120}, {"Queen", 300}};
    ServiceBed bed{Carrier::Tls};
    for (int i = 0; i < kBuyers; ++i)
        bed.ask(bed.member(fmt::format("buyer{}", i)).backend(), &Backend::addCurrency, "CN", kFunds);

    // Each buyer asks for the next item when the last is answered, and the axe falls in the middle of them all.
    std::vector<std::vector<std::string>> acknowledged(kBuyers);
    int answers = 0;
    // A std::function, so that the callback can call it again for the next item. The callbacks
    // hold it and the counters by reference, so the test must not leave before the last answer.
    std::function<void(int, decltype(prices.begin()))> buy = [&](int buyer, auto item) {
        if (item == prices.end()) return;
        bed.users[buyer].backend().purchase({item->first, "CN", item->second, "1.0.2"}, "",
                                            [&, buyer, item](auto receipt) {
                                                if (receipt) acknowledged[buyer].push_back(item->first);
                                                // Failures count as answers too. The kill comes at
                                                // the 100th of 200, and each buyer still goes
                                                // through the remaining items, or the wait below
                                                // would not be met.
                                                if (++answers == 5 * kBuyers / 2) bed.process->stop(SIGKILL);
                                                buy(buyer, std::next(item));
                                            });
    };
    for (int i = 0; i < kBuyers; ++i) buy(i, prices.begin());
    bed.until("every answer", [&] { return answers == 5 * kBuyers; });

    bed.users.clear();
    bed.process.emplace(bed.folder.path());
    for (int i = 0; i < kBuyers; ++i) {
        const auto inventory = bed.ask(bed.member(fmt::format("buyer{}", i)).backend(), &Backend::getInventory);
        // A superset, since a purchase may have been stored whose answer was lost in the kill.
        EXPECT_THAT(inventory->items, testing::IsSupersetOf(acknowledged[i]));
        int spent = 0;
        for (const std::string& item : inventory->items) spent += prices.at(item);
        // An item without its payment, or the reverse, breaks this sum: a buyer with Cat and Fox
        // must have 1000 - 80 = 920 left.
        EXPECT_EQ(inventory->currencies.at("CN"), kFunds - spent);
    }
}

using Abuse = Contract;
INSTANTIATE_TEST_SUITE_P(Over, Abuse, bothCarriers());

TEST_P(Abuse, AMalformedOrFloodingClientIsDroppedAndNobodyElseNotices) {
    using rooms::Value;
    ServiceUser& bystander = guest();
    const auto request = [](wire::Request::Body body) { return encode(wire::Request{0, std::move(body)}); };
    const std::pair<std::string, int> attacks[]{{"not a message", 1},
                                                {std::string(2000, '\x91'), 1},
                                                {"\xdd\xff\xff\xff\xff", 1},
                                                {request(wire::Hello{"\xff\xfe"}), 1},
                                                {request(wire::Hello{std::string(5000, 'x')}), 1},
                                                {request(wire::RaiseEvent{1, Value::List{0, Value::List{}}}), 1},
                                                {request(wire::Hello{std::string(1900, 'x')}), 2000}};
    const auto way = transport();
    for (const auto& [message, times] : attacks) {
        // Each attack needs a new link, because the one before it has ended.
        const auto link = way->open(wire::Channel::Rooms);
        for (int i = 0; i < times; ++i) link->send(message);
        // Less than the silence for which it would be dropped anyway.
        until(
            "the drop", [&] { return link->take().ended.has_value(); }, 7s);
    }
    // Made before the first attack, the bystander must still be served, with no "lost" among what
    // it hears.
    bystander.rooms().joinLobby();
    EXPECT_THAT(hear(bystander, "lobby"), ElementsAre("lobby"));
}

}  // namespace
}  // namespace varlo::test
