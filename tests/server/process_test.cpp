#include <csignal>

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
    EXPECT_EQ(spawn::ServerProcess{bed.folder.path()}.address().identity(), bed.process->address().identity());
}

TEST(ServerProcess, KilledDuringPurchasesItKeepsAllThatItAcknowledgedAndNoHalves) {
    constexpr int kFunds = 1000;
    constexpr int kBuyers = 40;
    const std::map<std::string, int> prices{{"Cat", 30}, {"Fox", 50}, {"Pirate", 80}, {"Robot", 120}, {"Queen", 300}};
    ServiceBed bed{Carrier::Tls};
    for (int i = 0; i < kBuyers; ++i)
        bed.ask(bed.member(fmt::format("buyer{}", i)).backend(), &Backend::addCurrency, "CN", kFunds);

    // Each buyer asks for the next item when the last is answered, and the axe falls in the middle of them all.
    std::vector<std::vector<std::string>> acknowledged(kBuyers);
    int answers = 0;
    std::function<void(int, decltype(prices.begin()))> buy = [&](int buyer, auto item) {
        if (item == prices.end()) return;
        bed.users[buyer].backend().purchase({item->first, "CN", item->second, "1.0.2"}, "",
                                            [&, buyer, item](auto receipt) {
                                                if (receipt) acknowledged[buyer].push_back(item->first);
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
        EXPECT_THAT(inventory->items, testing::IsSupersetOf(acknowledged[i]));
        int spent = 0;
        for (const std::string& item : inventory->items) spent += prices.at(item);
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
        const auto link = way->open(wire::Channel::Rooms);
        for (int i = 0; i < times; ++i) link->send(message);
        // Less than the silence for which it would be dropped anyway.
        until(
            "the drop", [&] { return link->take().ended.has_value(); }, 7s);
    }
    bystander.rooms().joinLobby();
    EXPECT_THAT(hear(bystander, "lobby"), ElementsAre("lobby"));
}

}  // namespace
}  // namespace varlo::test
