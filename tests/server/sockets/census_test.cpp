#include "server/sockets/census.h"

#include <deque>

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace varlo::test {
namespace {

using boost::asio::ip::make_address;
using server::Census;

/// How many of `tries` connections, each from the address that `addressOf` gives for its number, find room.
int admitted(Census& census, std::deque<Census::Pass>& held, int tries,
             const std::function<std::string(int)>& addressOf) {
    int count = 0;
    for (int i = 0; i < tries; ++i)
        if (auto pass = census.admit(make_address(addressOf(i)))) {
            held.push_back(std::move(*pass));
            ++count;
        }
    return count;
}

TEST(Census, OneHouseholdsManyAddressesCannotFillTheServer) {
    constexpr int kMost = 3 * 4000 + 64;
    Census census{kMost};
    std::deque<Census::Pass> attacker;
    // Every /64 of one /48, as a tunnel gives one for nothing: first connections that never open, then whole ones.
    const auto inOneNetwork = [](int i) { return fmt::format("2001:db8:1:{:x}::{:x}", i % 65536, 1 + i / 65536); };
    EXPECT_LE(admitted(census, attacker, 4096, inOneNetwork), 32);
    for (Census::Pass& pass : attacker) pass.opening.reset();
    EXPECT_LE(admitted(census, attacker, 20000, inOneNetwork), 400);

    // The players of another network, on four addresses of their own, still come in, as do those of IPv4.
    std::deque<Census::Pass> players;
    EXPECT_EQ(admitted(census, players, 16, [](int i) { return fmt::format("2001:db8:2:{}::1", i % 4); }), 16);
    EXPECT_EQ(admitted(census, players, 8, [](int i) { return fmt::format("198.51.100.{}", i); }), 8);
    EXPECT_EQ(players.front().origin.address, "2001:db8:2::");
    EXPECT_EQ(players.front().origin.network, "2001:db8:2::");
}

TEST(Census, AnAddressHasAHundredConnectionsAndEightThatOpenAtOnce) {
    Census census{1000};
    std::deque<Census::Pass> held;
    const auto one = [](int) { return std::string{"198.51.100.7"}; };
    EXPECT_EQ(admitted(census, held, 20, one), 8);
    while (admitted(census, held, 1, one) == 1 || held.back().opening)
        for (Census::Pass& pass : held) pass.opening.reset();
    EXPECT_EQ(held.size(), 100U);
    held.clear();
    EXPECT_EQ(admitted(census, held, 8, one), 8);
}

TEST(Census, OnlyThisMachinesOwnAddressHasMoreThanAHundred) {
    Census census{1000};
    for (const auto& [address, most] : {std::pair{"127.0.0.1", 150}, {"::1", 150}, {"127.0.0.2", 100}}) {
        std::deque<Census::Pass> held;
        for (int i = 0; i < 150; ++i)
            if (auto pass = census.admit(make_address(address))) {
                pass->opening.reset();
                held.push_back(std::move(*pass));
            }
        EXPECT_EQ(std::ssize(held), most) << address;
        EXPECT_EQ(held.front().origin.local, most > 100) << address;
    }
}

}  // namespace
}  // namespace varlo::test
