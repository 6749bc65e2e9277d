/*
 * Notes addresses for two accounts, closes the database, and asks a new Homes over the same file
 * which of them it still holds. One clock serves both, so time runs on across the reopening.
 */
#include "server/accounts/homes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/temp_folder.h"

namespace varlo::test {
namespace {

using namespace std::chrono_literals;
using server::Database;
using server::Homes;

TEST(Homes, EachAccountKeepsItsOwnNewestFewForAMonthAndAcrossARestart) {
    const TempFolder folder;
    const auto file = folder.path() / "server.db";
    VirtualClock clock;
    {
        Database database{file};
        Homes homes{database, clock};
        for (int address = 0; address < 9; ++address, clock.advance(1s))
            homes.note("ann", fmt::format("10.0.0.{}", address));
        // Noted again, the oldest of the rest is the one that makes way.
        homes.note("ann", "10.0.0.1");
        // Of 0 to 8 the first has gone, 1 was renewed just above, and 9 pushes out 2, which leaves
        // eight: 1 and 3 to 9.
        homes.note("ann", "10.0.0.9");
        // Bob's hundred would push out all of ann's if the accounts shared one limit.
        for (int address = 0; address < 100; ++address) homes.note("bob", fmt::format("10.0.1.{}", address));
    }
    Database database{file};
    const Homes homes{database, clock};
    for (const int gone : {0, 2}) EXPECT_FALSE(homes.contains("ann", fmt::format("10.0.0.{}", gone))) << gone;
    for (const int kept : {1, 3, 8, 9}) EXPECT_TRUE(homes.contains("ann", fmt::format("10.0.0.{}", kept))) << kept;
    EXPECT_FALSE(homes.contains("bob", "10.0.0.9"));
    clock.shiftDate(std::chrono::days{31});
    EXPECT_FALSE(homes.contains("ann", "10.0.0.9"));
}

}  // namespace
}  // namespace varlo::test
