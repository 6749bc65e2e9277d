#include "engine/core/resources.h"
#include "game/account/records.h"
#include "game/match/records/level_info.h"
#include "server/accounts/shop.h"
#include "support/account_steps.h"

namespace varlo::test {
namespace {

using namespace std::chrono_literals;
using account::OfflinePurchaseItem;
using testing::ElementsAre;

struct Wallet : testing::Test {
    void buy(int cost, const char* currency, const char* item, const char* type, const char* version = "1.0.1") {
        playerOf(ann).makePurchase(
            cost, currency, item, type, version, false,
            [this](bool success, const std::string& id) { answers.push_back(success ? id : "no"); });
    }
    void exchange() { buy(1, "GT", "gold_ticket_exchange", "CurrencyExchange"); }
    void goOffline() {
        ann.wait(0.1f).network().reach = Reach::Cut;
        ann.wait(0.1f);
    }

    drive::Driver driver;
    Device& ann = named(driver, "ann");
    std::vector<std::string> answers;
};

TEST_F(Wallet, OverlappingPurchasesEachGetTheirOwnAnswerAndAreStored) {
    playerOf(ann).addCoins(50);
    playerOf(ann).addGoldTickets(1);
    exchange();
    exchange();
    buy(15, "CN", "1", "Chat");
    playerOf(ann).payForRoom(1, 9, [&](bool) {
        playerOf(ann).payForRoom(1, 10, [&](bool paid) { answers.emplace_back(paid ? "fee" : "no"); });
    });
    ann.wait(0.5f);
    EXPECT_THAT(answers, ElementsAre("gold_ticket_exchange", "no", "1", "fee"));
    EXPECT_EQ(ann.settings().getInt("player_coins"), 25);
    EXPECT_EQ(ann.settings().getInt("player_tickets_g", -1), 0);
    EXPECT_EQ(ann.settings().getString("unlocked_chats"), "0,1");
    EXPECT_THAT(inventoryOnServer(ann).items, ElementsAre("Chat_1"));
}

TEST_F(Wallet, AReplayWhoseAnswerWasLostIsNeitherPaidAgainNorRefunded) {
    playerOf(ann).addGoldTickets(3);
    goOffline();
    exchange();
    ann.network() = {.delay = 200ms};
    driver.waitUntil("the replay", [&] { return ann.settings().has("player_offline_order"); });
    ann.wait(0.3f).network().reach = Reach::Cut;
    ann.wait(0.1f).network() = {};
    EXPECT_EQ(inventoryOnServer(relaunch(ann)).currencies.at("GT"), 2);
    EXPECT_EQ(ann.settings().getString("player_offline_purchases"), R"({"purchases":[]})");
}

TEST_F(Wallet, WhatWasWonOfflinePaysForWhatWasBoughtOffline) {
    playerOf(ann).addCoins(5);
    goOffline();
    playerOf(ann).addCoins(30);
    buy(30, "CN", "Cat", "ProfilePicture", "1.0.2");
    ann.network() = {};
    const backend::Inventory inventory = inventoryOnServer(ann.wait(5));
    EXPECT_THAT(inventory.items, ElementsAre("Cat"));
    EXPECT_EQ(inventory.currencies.at("CN"), 5);
    EXPECT_EQ(playerOf(ann).playerCoins, 5);
}

TEST_F(Wallet, AReplayThatTheBackendCannotCoverIsRevokedAndKeptForTheNextLogin) {
    goOffline();
    playerOf(ann).addCoins(45);
    buy(15, "CN", "1", "Chat");
    buy(30, "CN", "Cat", "ProfilePicture", "1.0.2");
    EXPECT_THAT(playerOf(ann).unlockedChats, ElementsAre(0, 1));
    ann.network() = {};
    for (int login = 0; login < 2; ++login) {
        EXPECT_THAT(playerOf(relaunch(ann)).unlockedChats, ElementsAre(0));
        EXPECT_EQ(playerOf(ann).playerCoins, 0);
        EXPECT_EQ(
            account::OfflinePurchases::fromJson(ann.settings().getString("player_offline_purchases"))->purchases.size(),
            2U);
        EXPECT_TRUE(inventoryOnServer(ann).items.empty());
    }
}

TEST_F(Wallet, AReplayOfWhatWasBoughtAgainOnlineGivesBackWhatItTookHere) {
    goOffline();
    playerOf(ann).addCoins(30);
    buy(30, "CN", "Cat", "ProfilePicture", "1.0.2");
    ann.network() = {};
    // The backend has nothing to pay with, so the picture goes back and its coins wait with the entry.
    EXPECT_FALSE(playerOf(relaunch(ann)).hasItem("Cat"));
    playerOf(ann).addCoins(30);
    buy(30, "CN", "Cat", "ProfilePicture", "1.0.2");
    EXPECT_TRUE(playerOf(ann.wait(0.5f)).hasItem("Cat"));

    EXPECT_EQ(playerOf(relaunch(ann)).playerCoins, 30);
    EXPECT_TRUE(playerOf(ann).hasItem("Cat"));
    EXPECT_EQ(ann.settings().getString("player_offline_purchases"), R"({"purchases":[]})");
}

TEST_F(Wallet, APurchaseAndAnExchangeWhoseAnswersWereLostArePaidOnceOnBothSides) {
    for (const bool relaunches : {false, true}) {
        SCOPED_TRACE(relaunches ? "after a relaunch" : "once the link is back");
        Device& device = named(driver, relaunches ? "bea" : "cal");
        account::PlayerHandler& player = playerOf(device);
        player.addCoins(50);
        player.addGoldTickets(2);
        device.wait(0.5f).network() = {.delay = 200ms};
        player.makePurchase(30, "CN", "Cat", "ProfilePicture", "1.0.2", false, [&](bool, const auto&) {});
        player.makePurchase(1, "GT", "gold_ticket_exchange", "CurrencyExchange", "1.0.1", false,
                            [&](bool paid, const auto&) { EXPECT_FALSE(paid); });
        // Both have reached the server, and their answers are on the way back.
        device.wait(0.3f).network().reach = Reach::Cut;
        device.wait(0.1f).network() = {};
        EXPECT_TRUE(device.shows("No Answer"));
        EXPECT_EQ(player.playerCoins, 50);

        Device& later = relaunches ? relaunch(device) : device.wait(5);
        const backend::Inventory inventory = inventoryOnServer(later);
        EXPECT_THAT(inventory.items, ElementsAre("Cat"));
        EXPECT_TRUE(playerOf(later).hasItem("Cat"));
        constexpr int kCoinsForATicket = 5;
        EXPECT_EQ(inventory.currencies.at("CN"), 50 - 30 + kCoinsForATicket);
        EXPECT_EQ(playerOf(later).playerCoins, 50 - 30 + kCoinsForATicket);
        EXPECT_EQ(inventory.currencies.at("GT"), 1);
        EXPECT_EQ(playerOf(later).playerTicketsGold, 1);
    }
}

TEST_F(Wallet, AReplayRefusedForGoodGivesItsCoinsBackAndTheNextOneGoesOn) {
    struct Refusal {
        const char* what;
        OfflinePurchaseItem refused;
    };
    for (const auto& [what, refused] : {Refusal{"a changed price", {"1", "Chat", "CN", "1.0.1", 14}},
                                        Refusal{"an unknown item", {"Nobody", "ProfilePicture", "CN", "1.0.2", 10}}}) {
        SCOPED_TRACE(what);
        Device& device = named(driver, refused.item_type);
        account::PlayerHandler& player = playerOf(device);
        player.addCoins(refused.cost + 30);
        device.wait(0.1f).network().reach = Reach::Cut;
        device.wait(0.1f);
        player.makePurchase(refused.cost, refused.currency_type, refused.item_id, refused.item_type,
                            refused.catalog_version, false, {});
        player.makePurchase(30, "CN", "Cat", "ProfilePicture", "1.0.2", false, {});
        EXPECT_EQ(player.playerCoins, 0);

        device.network() = {};
        const backend::Inventory inventory = inventoryOnServer(relaunch(device));
        EXPECT_THAT(inventory.items, ElementsAre("Cat"));
        EXPECT_EQ(inventory.currencies.at("CN"), refused.cost);
        EXPECT_EQ(playerOf(device).playerCoins, refused.cost);
        EXPECT_FALSE(playerOf(device).hasItem("Nobody"));
        EXPECT_THAT(playerOf(device).unlockedChats, ElementsAre(0));
        EXPECT_EQ(device.settings().getString("player_offline_purchases"), R"({"purchases":[]})");
    }
}

TEST_F(Wallet, AnExchangeRefusedForGoodTakesBackTheCoinsThatItPaidOut) {
    constexpr int kTickets = 2;  // at a price of one each, which the catalogue does not sell
    playerOf(ann).addGoldTickets(kTickets);
    goOffline();
    playerOf(ann).makePurchase(kTickets, "GT", "gold_ticket_exchange", "CurrencyExchange", "1.0.1", false,
                               [this](bool paid, const std::string&) {
                                   // As the calendar does.
                                   if (paid) playerOf(ann).addCoins(5 * kTickets);
                               });
    EXPECT_EQ(playerOf(ann).playerCoins, 5 * kTickets);

    ann.network() = {};
    relaunch(ann);
    EXPECT_EQ(playerOf(ann).playerCoins, 0);
    EXPECT_EQ(playerOf(ann).playerTicketsGold, kTickets);
    EXPECT_EQ(inventoryOnServer(ann).currencies.at("CN"), 0);
    EXPECT_EQ(ann.settings().getString("player_offline_purchases"), R"({"purchases":[]})");
}

TEST_F(Wallet, DailyTicketsGrowToFiveAndFallBackAfterAGap) {
    std::vector<int> claimed;
    for (const auto wait : {0h, 24h, 24h, 24h, 24h, 24h, 49h, 24h}) {
        driver.shiftDate(wait);
        auto& player = playerOf(relaunch(ann));
        player.onUsedDailyTickets(claimed.emplace_back(player.availableTickets()));
        EXPECT_EQ(player.availableTickets(), 0);
    }
    EXPECT_THAT(claimed, ElementsAre(1, 2, 3, 4, 5, 5, 1, 2));

    ann.quit();
    const auto reminders = device::Notifications{ann.settings(), driver.clock()}.scheduled();
    ASSERT_EQ(reminders.size(), 1U);
    EXPECT_EQ(dateOf(reminders[0].due), dateOf(driver.clock().localNow() + 24h));
}

TEST(DailyTickets, AreWonOnceADayWhicheverWayTheClockIsMoved) {
    // Each move of the calendar is followed by a match end, which claims whatever is available.
    const struct {
        const char* moves;
        std::vector<std::chrono::hours> shifts;
        std::vector<int> claimed;
    } cases[] = {
        {"back a day", {0h, -24h, 24h, 24h}, {1, 0, 0, 2}},
        {"forward and back", {24h, -24h, 24h, 24h}, {1, 0, 0, 2}},
        {"a real next day", {0h, 24h}, {1, 2}},
    };
    for (const auto& [moves, shifts, expected] : cases) {
        drive::Driver driver;
        auto& player = playerOf(named(driver, "ann"));
        std::vector<int> claimed;
        for (const auto shift : shifts) {
            driver.shiftDate(shift);
            const int tickets = claimed.emplace_back(player.availableTickets());
            if (tickets > 0) player.onUsedDailyTickets(tickets);
        }
        EXPECT_EQ(claimed, expected) << moves;
    }
}

TEST(RoomFees, CostOnTheServerWhatTheGameShows) {
    const server::Catalogue catalogue = server::loadCatalogue(Resources{});
    for (size_t course = 0; course < match::LevelInfo::roomPrices.size(); ++course)
        EXPECT_EQ(catalogue.at(fmt::format("Level_{}", course)).terms.price, match::LevelInfo::roomPrices[course]);
}

}  // namespace
}  // namespace varlo::test
