/*
 * Tests the account hub by handing it encoded requests directly and recording what it sends back,
 * with no sockets between. A HubBed joins the hub to a database and a virtual clock, and opens
 * links from whatever address a test names. Most tests spend an allowance with requests, check the
 * refusal and then advance the clock by just the time that brings one back. Others measure
 * database steps, rows and bytes, to show that work and storage stay bounded however much one
 * address sends.
 */
#include "server/accounts/account_hub.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "server/sockets/census.h"
#include "services/wire/codec.h"

namespace varlo::test {
namespace {

using namespace std::chrono_literals;
using server::ClientId;
using wire::Request;
using wire::Response;

/// The server's end of a link, which keeps what it was sent.
struct Recorder final : server::Peer {
    // A message that does not decode as a response is dropped, so tests see only answers, in the
    // order they came.
    void send(server::Bytes message, server::Delivery) override {
        if (const auto response = wire::decodeResponse(*message)) received.push_back(response->body);
    }
    void close() override { closed = true; }

    std::vector<Response::Body> received;
    bool closed = false;
};

// The two purchases differ in item and price: the free one can be ordered without coins, while the
// other takes 10 each time.
const backend::Purchase kFreeFee{"Level_0", "CN", 0, "1.0.2"};
const backend::Purchase kFee{"Level_1", "CN", 10, "1.0.2"};

server::Catalogue catalogue() {
    return {{kFreeFee.itemId, {kFreeFee, true, 0, true}}, {kFee.itemId, {kFee, true, 0, true}}};
}

/// The account hub without a network in front of it, so that its links may come from any address.
struct HubBed {
    struct Link {
        ClientId id;
        std::shared_ptr<Recorder> peer;
    };

    // Ids start at 1 and are not reused within a bed. The link shares its peer with the hub, so
    // the answers can still be read after the link has closed. The address must be a valid IP
    // address in text, or parsing it throws.
    Link open(const std::string& address) {
        Link link{++lastClient, std::make_shared<Recorder>()};
        hub.opened(link.id, link.peer, server::originOf(boost::asio::ip::make_address(address)));
        return link;
    }
    void send(const Link& link, Request::Body body) {
        hub.received(link.id, wire::encode(Request{1, std::move(body)}));
    }
    /// What it was answered, if it was.
    std::optional<Response::Body> ask(const Link& link, Request::Body body) {
        // An answer is recognised by the record having grown during the send. That works because
        // the hub's workers run inline: whatever a request leads to has happened when the call
        // returns. Should several messages arrive, the last one counts.
        const size_t before = link.peer->received.size();
        send(link, std::move(body));
        if (link.peer->received.size() == before) return std::nullopt;
        return link.peer->received.back();
    }
    /// A new account on a new device, or the refusal's number.
    int makeAccount(const std::string& address) { return refusalOfANewAccount(address).number; }
    /// Number 0 for a new account made.
    ServiceError refusalOfANewAccount(const std::string& address) {
        const Link link = open(address);
        // The device number is new on each call, so each login asks for an account that does not
        // exist yet.
        const auto answer = ask(link, wire::DeviceLogin{backend::DeviceKind::Android, std::to_string(++devices), true});
        // Closing the link leaves the address's allowance as it is: it counts accounts made, not
        // links that are open.
        hub.closed(link.id);
        const auto* error = answer ? std::get_if<ServiceError>(&*answer) : nullptr;
        return error ? *error : ServiceError{0};
    }
    /// Logged in to the account of the device, new or not, and signed in to the cloud.
    Link member(const std::string& address, const std::string& device = "") {
        // Passing the same device name again opens another link to the same account; without a
        // name, each call gets a device of its own. The login's answer is the first in the peer's
        // record, which some tests read from there.
        const Link link = open(address);
        ask(link,
            wire::DeviceLogin{backend::DeviceKind::Android, device.empty() ? std::to_string(++devices) : device, true});
        ask(link, wire::CloudSignIn{});
        return link;
    }
    // SQLite's page count includes pages that are free for reuse, so deleting rows does not by
    // itself lower this figure.
    int64_t bytesInDatabase() { return database.number("PRAGMA page_count") * database.number("PRAGMA page_size"); }

    server::Database database{{}};
    server::Secrets secrets{1};
    VirtualClock clock;
    Log log;
    // Declared after the database, secrets, clock and log it is given, so that they are built
    // before it and destroyed after it. The inline mode is what lets a test read an answer
    // straight after sending.
    server::AccountHub hub{{catalogue(), {}, server::Workers::Mode::Inline}, database, secrets, clock, log};
    ClientId lastClient = 0;
    int devices = 0;
};

TEST(AccountHub, NewAccountsFromOneAddressOrNetworkAreAsManyAsAHouseholdNeedsInADay) {
    HubBed bed;
    const auto made = [&](const std::string& address, int tries) {
        int accounts = 0;
        for (int i = 0; i < tries; ++i) accounts += bed.makeAccount(address) == 0 ? 1 : 0;
        return accounts;
    };
    for (const auto& [address, accounts] : {std::pair{"203.0.113.7", 10}, {"127.0.0.2", 10}, {"127.0.0.1", 30}})
        EXPECT_EQ(made(address, 30), accounts) << address;
    EXPECT_EQ(bed.makeAccount("203.0.113.7"), ServiceError::TooManyRequests);
    // The neighbouring address has an allowance of its own, so one household's use does not shut
    // out the next.
    EXPECT_EQ(made("203.0.113.8", 1), 1);

    // The /64s of one /48 share what it may make.
    for (int subnet = 0; subnet < 5; ++subnet)
        EXPECT_EQ(made(fmt::format("2001:db8:1:{}::", subnet), 10), subnet < 4 ? 10 : 0) << subnet;
    EXPECT_EQ(made("2001:db8:2::", 1), 1);

    // A full day brings back all that was spent: ten for the address, and 40 for the /48, which a
    // /64 not used before can then draw on.
    bed.clock.advance(24h);
    EXPECT_EQ(made("203.0.113.7", 10), 10);
    EXPECT_EQ(made("2001:db8:1:7::", 10), 10);
}

TEST(AccountHub, ARefusedNewAccountIsToldWhoMadeTooManyAndWhenTheNextMayBeMade) {
    HubBed bed;
    for (int i = 0; i < 10; ++i) bed.makeAccount("203.0.113.7");
    // One comes back every 2.4 hours.
    EXPECT_EQ(bed.refusalOfANewAccount("203.0.113.7").message,
              "Too many new accounts from here; try again in 2 hours and 24 minutes");
    // One minute short of the 2 hours and 24 minutes, so the message must count down to what is
    // left and not repeat the whole interval.
    bed.clock.advance(2h + 23min);
    EXPECT_EQ(bed.refusalOfANewAccount("203.0.113.7").message,
              "Too many new accounts from here; try again in 1 minute");
    bed.clock.advance(1min);
    EXPECT_EQ(bed.makeAccount("203.0.113.7"), 0);

    // A /64 that has made none, in a /48 that has made its share, is told that it is the network.
    for (int subnet = 0; subnet < 4; ++subnet)
        for (int i = 0; i < 10; ++i) bed.makeAccount(fmt::format("2001:db8:1:{}::", subnet));
    // The /48 may make 40 accounts in 24 hours, which is one every 36 minutes. The /64 asking here
    // has its own ten untouched, so only the network can be the reason.
    EXPECT_EQ(bed.refusalOfANewAccount("2001:db8:1:9::").message,
              "Too many new accounts from this network; try again in 36 minutes");
}

TEST(AccountHub, ARefusedLoginIsToldWhoseAttemptsAreSpentAndWhenToTryAgain) {
    using Identifier = backend::Identifier;
    /// Asks once more than an allowance holds, and tells what the last was refused with.
    using Attempts = std::function<std::string(HubBed&)>;
    // Sends the attempt a given number of times without looking at the answers, then once more,
    // and returns the message of that last answer. Callers that have already spent the allowance
    // in their own way pass 0.
    const auto refusalOfTheLast = [](HubBed& bed, const HubBed::Link& link, const Request::Body& attempt, int before) {
        for (int i = 0; i < before; ++i) bed.send(link, attempt);
        const auto answer = bed.ask(link, attempt);
        const auto* error = answer ? std::get_if<ServiceError>(&*answer) : nullptr;
        return error ? error->message : "not refused";
    };
    /// Ann has the password "secret", and has logged in from 198.51.100.1 only.
    const auto withAnnsPassword = [](HubBed& bed) {
        const HubBed::Link ann = bed.member("198.51.100.1");
        bed.send(ann, wire::AddPassword{"ann1", "ann@example.org", "secret"});
        bed.hub.tick();
        return ann;
    };
    const wire::PasswordLogin wrong{Identifier::Username, "ann1", "wrong!"};
    // Each case spends one allowance and stays within the others that cover the same request, so
    // that the message names the right one.
    const std::vector<std::tuple<const char*, Attempts, std::string>> cases{
        {"the guesses of one address",
         [&](HubBed& bed) {
             const HubBed::Link link = bed.open("203.0.113.7");
             // Every guess is at a different name, so no single account collects enough of them to
             // be the reason for the refusal.
             for (int guess = 0; guess < 30; ++guess)
                 bed.send(link, wire::PasswordLogin{Identifier::Username, fmt::format("nobody{}", guess), "wrong!"});
             return refusalOfTheLast(bed, link, wire::PasswordLogin{Identifier::Username, "nobody", "wrong!"}, 0);
         },
         "Too many password attempts from here; try again in 5 seconds"},
        {"the guesses of one address at one account",
         [&](HubBed& bed) {
             withAnnsPassword(bed);
             // Ten guesses are well under the 30 that the address may make, so the narrower limit
             // on one address at one account is met first.
             return refusalOfTheLast(bed, bed.open("203.0.113.7"), wrong, 10);
         },
         "Too many password attempts at this account from here; try again in 1 minute"},
        {"the guesses of every address at one account",
         [&](HubBed& bed) {
             withAnnsPassword(bed);
             // Each address guesses once, and the last guess comes from an address that has made
             // none, so only the account's own total can refuse it.
             for (int address = 0; address < 30; ++address)
                 bed.send(bed.open(fmt::format("203.0.113.{}", address)), wrong);
             return refusalOfTheLast(bed, bed.open("203.0.113.99"), wrong, 0);
         },
         "Too many password attempts at this account; try again in 10 seconds"},
        {"the device logins of one address",
         [&](HubBed& bed) {
             return refusalOfTheLast(bed, bed.open("203.0.113.7"),
                                     wire::DeviceLogin{backend::DeviceKind::Android, "unknown", false}, 200);
         },
         "Too many device logins from here; try again in a second"},
        {"the recovery mails of one account",
         [&](HubBed& bed) {
             return refusalOfTheLast(bed, withAnnsPassword(bed), wire::SendRecoveryEmail{"ann@example.org"}, 3);
         },
         "Too many recovery mails for this account; try again in 20 minutes"},
    };
    for (const auto& [spent, attempts, refusal] : cases) {
        // A bed for each case keeps the attempts of one from counting in the next.
        HubBed bed;
        EXPECT_EQ(attempts(bed), refusal) << spent;
    }
}

TEST(AccountHub, TheLinksOfOneAddressShareOneAllowanceAndOthersAreAnsweredAllAlong) {
    constexpr int kLinks = 20;
    constexpr int kReadsEach = 1000;
    HubBed bed;
    const auto answeredReads = [&](const std::string& address) {
        std::vector<HubBed::Link> links;
        // All the links log in as the same device, and so they read from one account at one
        // address.
        for (int i = 0; i < kLinks; ++i) links.push_back(bed.member(address, "reader at " + address));
        // This link comes from another address and must be answered throughout, whatever the
        // readers are doing.
        const HubBed::Link honest = bed.member("198.51.100.9");
        int answered = 0;
        int honestAnswers = 0;
        for (int read = 0; read < kReadsEach; ++read) {
            for (const HubBed::Link& link : links) {
                // The hub may close a link that asks too much; it then sends nothing more, and its
                // answers so far still count.
                if (link.peer->closed) continue;
                answered += bed.ask(link, wire::ReadNode{{cloud::kIsOnlineQueue}}) ? 1 : 0;
            }
            if (read % 100 == 0) {
                honestAnswers += bed.ask(honest, wire::GetInventory{}) ? 1 : 0;
                // The clock moves 100 ms in every hundred rounds, so the 1000 rounds take one
                // virtual second, in which 20 links ask 20,000 times.
                bed.clock.advance(100ms);
            }
        }
        EXPECT_FALSE(honest.peer->closed);
        EXPECT_EQ(honestAnswers, kReadsEach / 100);
        return answered;
    };
    // A link alone may ask this much, but what the links of one address together may ask is a household's.
    EXPECT_LT(answeredReads("203.0.113.7"), kLinks * kReadsEach / 2);
    EXPECT_EQ(answeredReads("127.0.0.1"), kLinks * kReadsEach);
}

TEST(AccountHub, TheSharedNodeOfOnlineNoticesCostsAReaderTheSameWhateverOthersLeftThere) {
    HubBed bed;
    const HubBed::Link ann = bed.member("203.0.113.7");
    // The cost is the number of database steps that one request takes, which unlike elapsed time
    // does not depend on the machine.
    const auto workOf = [&](Request::Body request) {
        const uint64_t before = bed.database.steps();
        bed.ask(ann, std::move(request));
        return bed.database.steps() - before;
    };
    const auto workOfAReadAndARemoval = [&] {
        // The answer to a push is the new child's key, which the removal below needs. As the child
        // is taken out again, both measurements start with none of ann's notices in the node.
        const std::string key = std::get<std::string>(*bed.ask(ann, wire::PushChild{{cloud::kIsOnlineQueue}, "{}"}));
        const uint64_t read = workOf(wire::ReadNode{{cloud::kIsOnlineQueue}});
        // The snapshot must hold ann's own notice alone, also when the node is full of what others
        // wrote.
        EXPECT_EQ(std::get<cloud::Snapshot>(ann.peer->received.back()).children.size(), 1U);
        return std::pair{read, workOf(wire::RemoveChild{{cloud::kIsOnlineQueue}, key})};
    };
    const auto [read, removal] = workOfAReadAndARemoval();
    // Puts in 5000 notices, each by a different writer, straight into the table, past the hub and
    // its allowances.
    bed.database.run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)
                        INSERT INTO cloud_children (section, owner, writer, value) SELECT 'isOnlineQueue', '',
                        printf('%016X', i), '{"friendIDs":[]}' FROM n)");
    const auto [crowdedRead, crowdedRemoval] = workOfAReadAndARemoval();
    // A margin of 50 steps is far below the 5000 rows added, so going through them all would show.
    EXPECT_LT(crowdedRead, read + 50);
    EXPECT_LT(crowdedRemoval, removal + 50);
}

TEST(AccountHub, AnAddressRefusedForItsNetworksSakeKeepsItsOwnAllowance) {
    HubBed bed;
    for (int subnet = 0; subnet < 4; ++subnet)
        for (int i = 0; i < 10; ++i) bed.makeAccount(fmt::format("2001:db8:1:{}::", subnet));
    // Ten refusals are as many as the address's whole allowance, so charging them to it would
    // leave nothing for the login after the wait.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(bed.refusalOfANewAccount("2001:db8:1:9::").message,
                  "Too many new accounts from this network; try again in 36 minutes");
    // The network has one again; the address, refused each time, spent none of its own.
    bed.clock.advance(36min);
    EXPECT_EQ(bed.makeAccount("2001:db8:1:9::"), 0);
    // The single account that came back to the network has just been used, so another /64 in it
    // has to wait the full 36 minutes again.
    EXPECT_EQ(bed.refusalOfANewAccount("2001:db8:1:8::").message,
              "Too many new accounts from this network; try again in 36 minutes");
}

TEST(AccountHub, OneAddressThatMakesAccountsAndFillsThemGrowsTheDatabaseByABoundedAmount) {
    constexpr int kAccounts = 40;
    HubBed bed;
    const int64_t before = bed.bytesInDatabase();
    // A list of about 8 kB, made of one very long id.
    const std::string list = R"({"friendIDs":[")" + std::string(8000, '0') + R"("]})";
    for (int account = 0; account < kAccounts; ++account) {
        const HubBed::Link link = bed.member("203.0.113.7");
        // The two updates use different keys, 16 in all with 2000 characters each, so the second
        // adds to the first instead of replacing it.
        for (int half = 0; half < 2; ++half) {
            backend::UserDataUpdate update;
            for (int key = 0; key < 8; ++key) update.write[fmt::format("key{}{}", half, key)] = std::string(2000, 'x');
            bed.send(link, wire::UpdateUserData{update});
        }
        const auto& answers = link.peer->received;
        // The player's id is needed to name the node below. A link whose login was refused has
        // none and skips that step, but still sends the rest.
        const auto* login = answers.empty() ? nullptr : std::get_if<wire::Login>(&answers[0]);
        if (login) bed.send(link, wire::SetNode{{cloud::kConfirmedFriends, login->playerId}, list});
        for (int notice = 0; notice < 8; ++notice) bed.send(link, wire::PushChild{{cloud::kIsOnlineQueue}, list});
        bed.hub.closed(link.id);
        // The 40 rounds take 80 s together, far less than the 2.4 hours that bring back one
        // account, so no more than ten are made.
        bed.clock.advance(2s);
    }
    // Ten accounts a day, each storing what it may.
    EXPECT_LT(bed.bytesInDatabase() - before, 2 * 10 * (64 << 10));
}

/// What the accounts of one device add to the database in 20 s of ordering as fast as their links may ask: the rows of
/// orders, and the bytes.
std::pair<int64_t, int64_t> growthOfOrdering(int accounts,
                                             const std::function<void(HubBed&, const HubBed::Link&, int)>& order) {
    // Even a single account is given four links, so that the load is spread and no link passes its
    // own allowance: 4000 requests in 20 s over four links are 50 a second for each.
    const int links = std::max(accounts, 4);
    HubBed bed;
    std::vector<HubBed::Link> open;
    for (int i = 0; i < links; ++i) {
        // The remainder shares the accounts out among the links: with one account, all four log in
        // as device 0.
        open.push_back(bed.member("203.0.113.7", fmt::format("device {}", i % accounts)));
        bed.send(open.back(), wire::AddCurrency{"CN", 2'000'000'000});
    }
    // Measured after the logins and the coins, so that only what the orders add is counted.
    const int64_t before = bed.bytesInDatabase();
    for (int sent = 0; sent < 4000; ++sent) {
        order(bed, open[sent % links], sent);
        // 4000 steps of 5 ms make the 20 s over which the allowances refill.
        bed.clock.advance(5ms);
    }
    for (const HubBed::Link& link : open) EXPECT_FALSE(link.peer->closed) << "within the link's allowance";
    return {bed.database.number("SELECT count(*) FROM orders"), bed.bytesInDatabase() - before};
}

TEST(AccountHub, OrdersAndTakeBacksFromOneAddressGrowTheDatabaseByABoundedAmount) {
    using Order = std::function<void(HubBed&, const HubBed::Link&, int)>;
    // Each order has an id of its own, as a repeated id would count as a repeat and not as a new
    // order.
    const Order freeFee = [](HubBed& bed, const HubBed::Link& link, int sent) {
        bed.send(link, wire::Buy{kFreeFee, fmt::format("order {}", sent)});
    };
    struct Way {
        const char* name;
        int accounts;
        Order order;
        /// 100 at once and one every 20 s for an account, 400 and one every 5 s for an address.
        int mostRows;
    };
    // In 20 s one account may place 100 orders and one more, 101. Ten accounts could place 1010 by
    // that rule, but the address they share stops them at 400 and four more, 404.
    const std::vector<Way> ways{
        {"the free fee under new ids", 1, freeFee, 101},
        {"the free fee, each taken back", 1,
         [](HubBed& bed, const HubBed::Link& link, int sent) {
             // Even steps buy and odd steps take back the order of the step before. The two go out
             // on neighbouring links, which works because all the links here belong to one
             // account.
             if (sent % 2 == 0) return bed.send(link, wire::Buy{kFreeFee, fmt::format("order {}", sent)});
             bed.send(link, wire::TakeBack{fmt::format("order {}", sent - 1)});
         },
         101},
        {"a fee paid with coins that the client added", 1,
         [](HubBed& bed, const HubBed::Link& link, int sent) {
             bed.send(link, wire::Buy{kFee, fmt::format("order {}", sent)});
         },
         101},
        {"the free fee, by ten accounts of one device", 10, freeFee, 404},
    };
    for (const Way& way : ways) {
        const auto [rows, bytes] = growthOfOrdering(way.accounts, way.order);
        EXPECT_LE(rows, way.mostRows) << way.name;
        // Allows 1000 bytes for each permitted order, so 101,000 for a single account.
        EXPECT_LT(bytes, way.mostRows * 1000) << way.name << ": " << rows << " orders";
    }
}

TEST(AccountHub, AHouseholdThatBuysAsPlayersDoIsNeverRefusedAnOrderNorATakeBack) {
    HubBed bed;
    std::vector<HubBed::Link> players;
    for (int i = 0; i < 4; ++i) players.push_back(bed.member("203.0.113.7"));
    int orders = 0;
    int refused = 0;
    const auto order = [&](const HubBed::Link& player, bool takenBack) {
        // The counter is shared by all the players, so no id comes up twice.
        const std::string id = fmt::format("order {}", ++orders);
        // The purchase goes first and the take-back of the same id second; the loop stops after
        // the purchase if the order is to be kept.
        for (const Request::Body& request : std::vector<Request::Body>{wire::Buy{kFee, id}, wire::TakeBack{id}}) {
            const auto answer = bed.ask(player, request);
            // Anything but a receipt counts as refused, no answer included.
            refused += answer && std::holds_alternative<backend::Receipt>(*answer) ? 0 : 1;
            if (!takenBack) break;
        }
    };
    for (const HubBed::Link& player : players) {
        // A player places 770 orders at 10 coins, 7700 at most, so lack of coins is never the
        // reason for a refusal.
        bed.send(player, wire::AddCurrency{"CN", 100'000});
        // What a long offline streak paid for comes at the login, and then a visit to the store.
        for (int fee = 0; fee < 40; ++fee) order(player, fee % 3 == 0);
        // With the 14 take-backs, a player sends 64 requests at once and the household 256, within
        // the 100 and the 400 that they may.
        for (int purchase = 0; purchase < 10; ++purchase) order(player, false);
    }
    // A match every two minutes, for a day, each with its fee, and now and then one given back.
    for (int match = 0; match < 24 * 30; ++match) {
        for (const HubBed::Link& player : players) order(player, match % 3 == 0);
        bed.clock.advance(2min);
    }
    EXPECT_EQ(refused, 0);
}

TEST(AccountHub, AnOrderBeyondTheAllowanceIsRefusedAndARepeatOfAnAnsweredOneIsAnsweredAsBefore) {
    HubBed bed;
    const HubBed::Link ann = bed.member("203.0.113.7");
    bed.send(ann, wire::AddCurrency{"CN", 2000});
    const auto buy = [&](const std::string& id) { return *bed.ask(ann, wire::Buy{kFee, id}); };
    for (int order = 0; order < 100; ++order)
        ASSERT_TRUE(std::holds_alternative<backend::Receipt>(buy(std::to_string(order))));
    // The 101st order at the same moment is refused, though half of the 2000 coins are left to pay
    // for it.
    const auto refusal = std::get<ServiceError>(buy("one more"));
    EXPECT_EQ(refusal.number, ServiceError::TooManyRequests);
    EXPECT_EQ(refusal.message, "Too many orders from this player; try again in 20 seconds");
    // A take-back draws on the same allowance as an order, so it is refused as well.
    EXPECT_TRUE(std::holds_alternative<ServiceError>(*bed.ask(ann, wire::TakeBack{"0"})));

    // The repeats of answered orders and take-backs are answered with their receipts, and charge nothing again.
    bed.clock.advance(20s);
    // The 20 s bring back one request, and this take-back uses it.
    EXPECT_TRUE(std::holds_alternative<backend::Receipt>(*bed.ask(ann, wire::TakeBack{"0"})));
    // The clock stands still here, so 100 receipts in a row show that repeats draw nothing from
    // the allowance. Order 0 is among them although it has been taken back.
    for (int order = 0; order < 100; ++order)
        EXPECT_EQ(std::get<backend::Receipt>(buy(std::to_string(order))).unitPrice, 10);
    EXPECT_EQ(std::get<backend::Receipt>(*bed.ask(ann, wire::TakeBack{"0"})).unitPrice, 10);
    // 100 orders were paid for and one was given back, which leaves 2000 - 990 = 1010 coins.
    EXPECT_EQ(std::get<backend::Inventory>(*bed.ask(ann, wire::GetInventory{})).currencies.at("CN"), 2000 - 99 * 10);
    // A refused order took nothing and left nothing, so it may be sent again.
    EXPECT_EQ(std::get<ServiceError>(buy("one more")).number, ServiceError::TooManyRequests);
    bed.clock.advance(20s);
    EXPECT_EQ(std::get<backend::Receipt>(buy("one more")).unitPrice, 10);
}

}  // namespace
}  // namespace varlo::test
