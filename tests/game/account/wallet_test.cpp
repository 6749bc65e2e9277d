/*
 * Buys, exchanges, pays fees and takes refunds on simulated devices while the link to the account
 * server is cut or slow, then compares the balances and items of both sides. An order without a
 * known answer is kept in the device's settings and sent again by a later login, which also merges
 * the balances. Most tests therefore bring a balance to the server, break the link at a chosen
 * moment, act, restore the link or relaunch, and expect both sides to agree with no order left.
 * Tests that expect an order to stay repeat the login, to show that nothing is paid or taken
 * twice.
 */
#include "engine/core/resources.h"
#include "engine/device/platform.h"
#include "engine/ui/widgets/text.h"
#include "game/account/records.h"
#include "game/account/wallet/purchases.h"
#include "game/match/records/level_info.h"
#include "game/net/popups/error_popup.h"
#include "server/accounts/shop.h"
#include "support/account_steps.h"
#include "support/older_server.h"

namespace varlo::test {
namespace {

using namespace std::chrono_literals;
using account::OfflinePurchaseItem;
using testing::ElementsAre;

/// The purchases and fees whose answer it does not know yet.
std::vector<account::Order> ordersOf(Device& device) {
    // Reads the stored settings rather than the running player, so a test sees what a relaunch
    // would find.
    return account::Orders::fromJson(device.settings().getString("player_orders")).value().orders;
}

struct Wallet : testing::Test {
    // Records the item's id for a success and "no" for a refusal, in the order in which the
    // answers come, so that tests can check both.
    void buy(int cost, const char* currency, const char* item, const char* type, const char* version = "1.0.1") {
        playerOf(ann).makePurchase(cost, currency, item, type, version, [this](bool success, const std::string& id) {
            answers.push_back(success ? id : "no");
        });
    }
    void exchange() { buy(1, "GT", "gold_ticket_for_coins", "CurrencyExchange"); }
    void goOffline() {
        // The first wait lets earlier requests go out before the cut; the second lets the device
        // notice that the link is gone, so that what follows is made offline.
        ann.wait(0.1f).network().reach = Reach::Cut;
        ann.wait(0.1f);
    }
    /// From its next start, the device speaks to a server of the version before this one, or to this one again.
    Device& behindAnOlderServer(Device& device, bool older = true) {
        // The device is stopped before its link wrapper changes. A null wrapper means a plain
        // link, which is how a test returns to the current server.
        device.quit();
        device.throughLinks = nullptr;
        if (older)
            device.throughLinks = [](std::unique_ptr<wire::Link> link) {
                return std::make_unique<OlderServerLink>(std::move(link));
            };
        return driver.regular(device.name()).wait(0.5f);
    }
    int linksLost() const { return ann.logged("Lost the account server"); }
    /// bea, with 40 coins, links ann's device to her account while it is off; it is launched again with its link back.
    Device& takenOverByBea(const std::string& deviceId) {
        Device& bea = named(driver, "bea");
        playerOf(bea).addCoins(40);
        bool linked = false;
        bea.context().get<backend::Backend>().linkDevice(backend::DeviceKind::Android, deviceId, true,
                                                         [&](const auto&) { linked = true; });
        // The callback reports any answer, not just a success; the comparison of the two ids below
        // is what proves that the link was made.
        driver.waitUntil("the link", [&] { return linked; });
        ann.network() = {};
        Device& later = driver.regular("ann").wait(5);
        EXPECT_EQ(playerOf(later).playfabID, playerOf(bea).playfabID);
        return later;
    }

    drive::Driver driver;
    // Has to follow driver, from which it is initialised: members are initialised in the order of
    // their declaration.
    Device& ann = named(driver, "ann");
    std::vector<std::string> answers;
};

TEST_F(Wallet, OverlappingPurchasesEachGetTheirOwnAnswerAndAreStored) {
    playerOf(ann).addCoins(50);
    playerOf(ann).addGoldTickets(1);
    exchange();
    exchange();
    buy(15, "CN", "1", "Chat");
    // The first fee offers 9, which takes nothing: the total below subtracts 10 alone. The second
    // is asked from within the first one's callback, so it starts after that answer.
    playerOf(ann).payForRoom(1, 9, [&](bool) {
        playerOf(ann).payForRoom(1, 10, [&](bool paid) { answers.emplace_back(paid ? "fee" : "no"); });
    });
    ann.wait(0.5f);
    // The one ticket is the first exchange's until its answer comes.
    EXPECT_THAT(answers, ElementsAre("no", "gold_ticket_for_coins", "1", "fee"));
    // The exchange pays out its own coins.
    EXPECT_EQ(ann.settings().getInt("player_coins"), 50 + 5 - 15 - 10);
    EXPECT_EQ(ann.settings().getInt("player_tickets_g", -1), 0);
    EXPECT_EQ(ann.settings().getString("unlocked_chats"), "0,1");
    // The server names the chat by type and number, while the device keeps bare numbers in its own
    // list.
    EXPECT_THAT(inventoryOnServer(ann).items, ElementsAre("Chat_1"));
}

TEST_F(Wallet, AReplayWhoseAnswerWasLostIsNeitherPaidAgainNorRefunded) {
    playerOf(ann).addGoldTickets(3);
    goOffline();
    exchange();
    // The delay applies in each direction: a request arrives after about 0.2 seconds and its
    // answer after about 0.4, so a cut 0.3 seconds after sending falls between the two.
    ann.network() = {.delay = 200ms};
    driver.waitUntil("the replay", [&] { return !ordersOf(ann).empty() && ordersOf(ann)[0].sent; });
    ann.wait(0.3f).network().reach = Reach::Cut;
    ann.wait(0.1f).network() = {};
    // Of 3 tickets, 2 are left: 1 would mean that the repeated order was charged again, and 3 that
    // it was given back.
    EXPECT_EQ(inventoryOnServer(relaunch(ann)).currencies.at("GT"), 2);
    EXPECT_TRUE(ordersOf(ann).empty());
}

TEST_F(Wallet, WhatWasWonOfflinePaysForWhatWasBoughtOffline) {
    playerOf(ann).addCoins(5);
    goOffline();
    playerOf(ann).addCoins(30);
    buy(30, "CN", "Cat", "ProfilePicture", "1.0.2");
    ann.network() = {};
    // The device reconnects without a relaunch and must report the 30 coins won offline before it
    // sends the purchase, as the server's own 5 would not cover it. 5 + 30 - 30 leaves 5.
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
    // The server holds none of the 45 coins, so neither the 15 nor the 30 can be paid. Both goods
    // are put away, and their coins stay with the waiting orders instead of returning to the
    // balance; the second login must change nothing.
    for (int login = 0; login < 2; ++login) {
        EXPECT_THAT(playerOf(relaunch(ann)).unlockedChats, ElementsAre(0));
        EXPECT_EQ(playerOf(ann).playerCoins, 0);
        EXPECT_EQ(ordersOf(ann).size(), 2U);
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

    // The picture is now owned through the second purchase, so the first order cannot be carried
    // out any more. It is dropped and its 30 coins come back, while the picture stays.
    EXPECT_EQ(playerOf(relaunch(ann)).playerCoins, 30);
    EXPECT_TRUE(playerOf(ann).hasItem("Cat"));
    EXPECT_TRUE(ordersOf(ann).empty());
}

TEST_F(Wallet, APurchaseAndAnExchangeWhoseAnswersWereLostArePaidOnceOnBothSides) {
    for (const bool relaunches : {false, true}) {
        SCOPED_TRACE(relaunches ? "after a relaunch" : "once the link is back");
        Device& device = named(driver, relaunches ? "bea" : "cal");
        account::PlayerHandler& player = playerOf(device);
        player.addCoins(50);
        player.addGoldTickets(2);
        device.wait(0.5f).network() = {.delay = 200ms};
        // This callback accepts either outcome; what counts is the state once the orders have been
        // settled.
        player.makePurchase(30, "CN", "Cat", "ProfilePicture", "1.0.2", [&](bool, const auto&) {});
        player.makePurchase(1, "GT", "gold_ticket_for_coins", "CurrencyExchange", "1.0.1",
                            [&](bool paid, const auto&) { EXPECT_FALSE(paid); });
        // Both have reached the server, and their answers are on the way back.
        device.wait(0.3f).network().reach = Reach::Cut;
        device.wait(0.1f).network() = {};
        EXPECT_TRUE(device.shows("No Answer"));
        // An unanswered purchase is not yet taken from the balance shown: it is still 50, although
        // the server has already charged 30.
        EXPECT_EQ(player.playerCoins, 50);

        Device& later = relaunches ? relaunch(device) : device.wait(5);
        const backend::Inventory inventory = inventoryOnServer(later);
        EXPECT_THAT(inventory.items, ElementsAre("Cat"));
        EXPECT_TRUE(playerOf(later).hasItem("Cat"));
        constexpr int kCoinsForATicket = 5;
        // 50 - 30 + 5 gives 25 on both sides, and one of the two tickets is left. A second charge
        // or payout would show in these sums.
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
    // The chat is sold for 15 in the other tests, so an offer of 14 is refused; the second case
    // names a picture that the catalogue lacks.
    for (const auto& [what, refused] : {Refusal{"a changed price", {"1", "Chat", "CN", "1.0.1", 14}},
                                        Refusal{"an unknown item", {"Nobody", "ProfilePicture", "CN", "1.0.2", 10}}}) {
        SCOPED_TRACE(what);
        // Naming the device after the item type gives each case an account of its own.
        Device& device = named(driver, refused.item_type);
        account::PlayerHandler& player = playerOf(device);
        player.addCoins(refused.cost + 30);
        device.wait(0.1f).network().reach = Reach::Cut;
        device.wait(0.1f);
        player.makePurchase(refused.cost, refused.currency_type, refused.item_id, refused.item_type,
                            refused.catalog_version, {});
        player.makePurchase(30, "CN", "Cat", "ProfilePicture", "1.0.2", {});
        // Both purchases are granted offline: for the chat, 14 + 30 coins are all spent. After the
        // relaunch the refused 14 return, and the 30 for the picture stay spent.
        EXPECT_EQ(player.playerCoins, 0);

        device.network() = {};
        const backend::Inventory inventory = inventoryOnServer(relaunch(device));
        EXPECT_THAT(inventory.items, ElementsAre("Cat"));
        EXPECT_EQ(inventory.currencies.at("CN"), refused.cost);
        EXPECT_EQ(playerOf(device).playerCoins, refused.cost);
        EXPECT_FALSE(playerOf(device).hasItem("Nobody"));
        EXPECT_THAT(playerOf(device).unlockedChats, ElementsAre(0));
        EXPECT_TRUE(ordersOf(device).empty());
    }
}

TEST_F(Wallet, AnExchangeRefusedForGoodTakesBackTheCoinsThatItPaidOut) {
    constexpr int kTickets = 2;  // at a price of one each, which the catalogue does not sell
    playerOf(ann).addGoldTickets(kTickets);
    goOffline();
    playerOf(ann).makePurchase(kTickets, "GT", "gold_ticket_for_coins", "CurrencyExchange", "1.0.1", {});
    // The exchange pays out at once while offline, 5 coins for each of the 2 tickets. The refusal
    // must take back all 10 and return both tickets.
    EXPECT_EQ(playerOf(ann).playerCoins, 5 * kTickets);

    ann.network() = {};
    relaunch(ann);
    EXPECT_EQ(playerOf(ann).playerCoins, 0);
    EXPECT_EQ(playerOf(ann).playerTicketsGold, kTickets);
    EXPECT_EQ(inventoryOnServer(ann).currencies.at("CN"), 0);
    EXPECT_TRUE(ordersOf(ann).empty());
}

TEST_F(Wallet, AQueuedPurchaseRefusedForGoodIsPutAwayAsWellAsPaidBack) {
    // Each at a price that the server no longer asks, and in use when the server refuses it.
    const struct {
        OfflinePurchaseItem item;
        // Points to the player's field that holds the item in use, so that one loop can check
        // mallet, ball and picture alike.
        std::string account::PlayerHandler::*inUse;
        const char* fallback;
    } cases[] = {
        {{"WhiteRabbitMallet", "Mallet", "CN", "1.0.1", 140}, &account::PlayerHandler::malletType, "BasicMallet"},
        {{"BeachBall", "Ball", "CN", "1.0.1", 55}, &account::PlayerHandler::ballType, "BasicBall"},
        {{"Gardener", "ProfilePicture", "CN", "1.0.2", 5}, &account::PlayerHandler::profilePicName, "DefaultFemale"},
    };
    for (const auto& [item, inUse, fallback] : cases) {
        SCOPED_TRACE(item.item_id);
        Device& device = named(driver, item.item_type);
        account::PlayerHandler& player = playerOf(device);
        player.addCoins(item.cost);
        device.wait(0.1f).network().reach = Reach::Cut;
        device.wait(0.1f);
        player.makePurchase(item.cost, item.currency_type, item.item_id, item.item_type, item.catalog_version, {});
        // The item is put to use before the server has seen its order. The refusal then has to
        // replace it with the fallback, or the player would keep using something that is no longer
        // owned.
        if (item.item_type == "Mallet") player.setPlayerMallet(item.item_id);
        if (item.item_type == "Ball") player.setPlayerBall(item.item_id);
        if (item.item_type == "ProfilePicture") player.setProfilePicture(item.item_id);

        device.network() = {};
        account::PlayerHandler& later = playerOf(relaunch(device));
        EXPECT_EQ(later.playerCoins, item.cost);
        EXPECT_FALSE(later.hasItem(item.item_id));
        EXPECT_EQ(later.*inUse, fallback);
        // The second relaunch shows that the fallback itself was stored and not just put in place
        // for one run.
        EXPECT_EQ(playerOf(relaunch(device)).*inUse, fallback);
    }
}

/// An exchange that the server refuses for good, as one whose catalogue it no longer sells.
constexpr const char* kWithdrawnCatalogue = "1.0.0";

TEST_F(Wallet, AnExchangeRefusedForGoodLeavesBothSidesWithTheTicketAndWithoutItsCoins) {
    playerOf(ann).addCoins(10);
    playerOf(ann).addGoldTickets(1);
    goOffline();
    buy(1, "GT", "gold_ticket_for_coins", "CurrencyExchange", kWithdrawnCatalogue);
    // 10 + 5 coins, paid out before the server has been asked.
    EXPECT_EQ(playerOf(ann).playerCoins, 15);

    ann.network() = {};
    // The second run would show a refusal applied twice, as 5 coins or 2 tickets.
    for (int run = 0; run < 2; ++run) {
        const backend::Inventory inventory = inventoryOnServer(relaunch(ann));
        EXPECT_EQ(playerOf(ann).playerCoins, 10);
        EXPECT_EQ(playerOf(ann).playerTicketsGold, 1);
        EXPECT_EQ(inventory.currencies.at("CN"), 10);
        EXPECT_EQ(inventory.currencies.at("GT"), 1);
    }
}

TEST_F(Wallet, WhatTheCoinsOfARefusedExchangeBoughtIsTakenBackWithThem) {
    playerOf(ann).addCoins(5);
    playerOf(ann).addGoldTickets(1);
    goOffline();
    buy(1, "GT", "gold_ticket_for_coins", "CurrencyExchange", kWithdrawnCatalogue);
    buy(10, "CN", "Gardener", "ProfilePicture", "1.0.2");
    // 5 + 5 coins pay exactly the 10 for the picture, so half of its price comes from the exchange
    // that will be refused.
    EXPECT_EQ(playerOf(ann).playerCoins, 0);
    EXPECT_TRUE(playerOf(ann).hasItem("Gardener"));

    ann.network() = {};
    const backend::Inventory inventory = inventoryOnServer(relaunch(ann));
    // With the exchange's 5 coins gone, the picture cannot be paid for. Its 10 coins come back and
    // the 5 are taken away, which leaves the 5 that the player began with.
    EXPECT_EQ(playerOf(ann).playerCoins, 5);
    EXPECT_EQ(playerOf(ann).playerTicketsGold, 1);
    EXPECT_FALSE(playerOf(ann).hasItem("Gardener"));
    EXPECT_EQ(inventory.currencies.at("CN"), 5);
    EXPECT_TRUE(inventory.items.empty());
}

TEST_F(Wallet, AnOrderIsSentUnderItsOwnAccountOnly) {
    playerOf(ann).addCoins(30);
    // The wait brings the 30 coins to the server before the link is slowed; otherwise the purchase
    // could find nothing to pay with.
    ann.wait(0.5f).network() = {.delay = 200ms};
    buy(30, "CN", "Cat", "ProfilePicture", "1.0.2");
    // The purchase has reached the server, and its answer is on the way.
    ann.wait(0.3f).network().reach = Reach::Cut;
    const std::string deviceId = ann.wait(0.1f).context().get<device::DeviceInfo>().id;
    ann.quit();

    // Meanwhile another account takes this device, which logs in to it at the next launch.
    Device& later = takenOverByBea(deviceId);
    const backend::Inventory inventory = inventoryOnServer(later);
    // All 40 of bea's coins are still there and she owns nothing: ann's unanswered order was not
    // charged to the account that the device now logs in to.
    EXPECT_EQ(inventory.currencies.at("CN"), 40);
    EXPECT_TRUE(inventory.items.empty());
}

TEST_F(Wallet, WhatAnEarlierVersionLeftQueuedOrUnansweredIsSettledOnce) {
    playerOf(ann).addCoins(30);
    // Taken by the server, whose answer the earlier version never heard.
    std::optional<Result<backend::Receipt>> taken;
    // The order id is given by hand, so that the settings written below can refer to a purchase
    // that the server has already carried out: 30 - 10 leaves it 20 coins and the first picture.
    ann.wait(0.1f).context().get<backend::Backend>().purchase({"Gardener", "CN", 10, "1.0.2"}, "lost-1",
                                                              [&](const auto& receipt) { taken = receipt; });
    driver.waitUntil("the purchase", [&] { return taken.has_value(); });
    // The first star opens the optional; the Result inside it then says whether the purchase
    // succeeded.
    ASSERT_TRUE(*taken);
    ann.quit();
    ann.settings().setString("player_unanswered_orders",
                             R"({"orders":[{"order_id":"lost-1","item_id":"Gardener","item_type":"ProfilePicture",)"
                             R"("currency_type":"CN","catalog_version":"1.0.2","cost":10,"refund":false}]})");
    ann.settings().setString("player_offline_purchases",
                             R"({"purchases":[{"item_id":"Captain","item_type":"ProfilePicture",)"
                             R"("currency_type":"CN","catalog_version":"1.0.2","cost":10}]})");
    // The device shows 30 - 10 for the queued picture, which it already treats as owned. The
    // unanswered one has not been deducted here.
    ann.settings().setInt("player_coins", 20);
    ann.settings().setInt("StoreItemID_Captain", 1);

    // The unanswered order is recognised by its id and costs the server nothing more, while the
    // queued one costs it 10: 20 - 10. The device deducts the first order, also 20 - 10. Removing
    // the old settings keeps a second run from settling them again.
    for (int run = 0; run < 2; ++run) {
        const backend::Inventory inventory = inventoryOnServer(relaunch(ann));
        EXPECT_EQ(playerOf(ann).playerCoins, 10);
        EXPECT_EQ(inventory.currencies.at("CN"), 10);
        EXPECT_THAT(inventory.items, ElementsAre("Gardener", "Captain"));
        EXPECT_TRUE(playerOf(ann).hasItem("Gardener"));
        EXPECT_FALSE(ann.settings().has("player_unanswered_orders"));
        EXPECT_FALSE(ann.settings().has("player_offline_purchases"));
        EXPECT_TRUE(ordersOf(ann).empty());
    }
}

TEST_F(Wallet, AFeePaidWithoutTheAccountLinkIsAnOrderThatTheNextLoginSettles) {
    const struct {
        const char* when;
        bool relaunches;
        // The first case leaves this field out of its initializer, which makes it false.
        bool refunded;
    } cases[] = {{"once the link is back", false},
                 {"after a relaunch", true, false},
                 {"refunded before the link is back", true, true}};
    for (const auto& [when, relaunches, refunded] : cases) {
        SCOPED_TRACE(when);
        Device& device = named(driver, when);
        playerOf(device).addCoins(100);
        device.wait(0.1f).network().reach = Reach::Cut;
        device.wait(0.1f);
        // The fee is shared, so the refund refers to the same payment and can see how far it has
        // got.
        const auto fee = std::make_shared<account::RoomFee>(account::RoomFee{.roomID = 1, .cost = 10});
        bool paid = false;
        playerOf(device).payForRoom(fee, [&](bool success) { paid = success; });
        // Without a link the fee is granted at once; the flag is already set, with no wait in
        // between.
        EXPECT_TRUE(paid);
        EXPECT_EQ(playerOf(device).playerCoins, 90);
        if (refunded) playerOf(device).refundRoomFee(fee);

        // The fee takes 10 of the 100 coins, unless it was refunded before the server ever heard
        // of it.
        const int left = refunded ? 100 : 90;
        device.network() = {};
        Device& later = relaunches ? relaunch(device) : device.wait(5);
        EXPECT_EQ(inventoryOnServer(later).currencies.at("CN"), left);
        EXPECT_EQ(playerOf(later).playerCoins, left);
        EXPECT_TRUE(ordersOf(later).empty());
    }
}

TEST_F(Wallet, ARefundLostWithTheLinkReachesTheServerOnceEvenWhereTheFeeLeftItNothing) {
    const struct {
        const char* lost;
        bool answerLost;
        bool relaunches;
    } cases[] = {{"the request, then the link is back", false, false},
                 {"the request, then a relaunch", false, true},
                 {"the answer, then the link is back", true, false},
                 {"the answer, then a relaunch", true, true}};
    for (const auto& [lost, answerLost, relaunches] : cases) {
        SCOPED_TRACE(lost);
        Device& device = named(driver, lost);
        playerOf(device).addCoins(10);
        const auto fee = std::make_shared<account::RoomFee>(account::RoomFee{.roomID = 1, .cost = 10});
        bool paid = false;
        // The wait lets the coins reach the server first, so that the fee is paid online and
        // empties the account there.
        playerOf(device.wait(0.5f)).payForRoom(fee, [&](bool success) { paid = success; });
        driver.waitUntil("the fee", [&] { return paid; });
        ASSERT_EQ(inventoryOnServer(device).currencies.at("CN"), 0);

        if (answerLost) {
            // The refund reaches the server, and its answer is on the way back when the link breaks.
            device.network() = {.delay = 200ms};
            playerOf(device).refundRoomFee(fee);
            device.wait(0.3f).network().reach = Reach::Cut;
        } else {
            device.network().reach = Reach::Cut;
            // The cut comes before the refund here, so the request itself never arrives; in the
            // other branch the server has it and just the answer is lost.
            playerOf(device.wait(0.1f)).refundRoomFee(fee);
        }
        EXPECT_EQ(playerOf(device).playerCoins, 10);
        EXPECT_EQ(ordersOf(device).size(), 1U) << "the refund is kept until the server has answered";
        device.wait(0.1f).network() = {};

        Device& later = relaunches ? relaunch(device) : device.wait(5);
        // Exactly 10: 0 would mean a lost refund, and 20 one that was paid both when first sent
        // and when repeated.
        EXPECT_EQ(inventoryOnServer(later).currencies.at("CN"), 10);
        EXPECT_EQ(playerOf(later).playerCoins, 10);
        EXPECT_TRUE(ordersOf(later).empty());
    }
}

TEST_F(Wallet, AServerOfTheVersionBeforeGivesFeesBackAndExchangesTicketsAsItKnowsHowAndKeepsTheLink) {
    playerOf(ann).addCoins(20);
    playerOf(ann).addGoldTickets(2);
    behindAnOlderServer(ann);
    // Each round pays 10 and gets it back, then turns one ticket into 5 coins. From 20 coins and 2
    // tickets, two rounds lead to 30 coins and no ticket.
    for (const bool waits : {false, true}) {
        SCOPED_TRACE(waits ? "made while the link was down" : "made online");
        const auto fee = std::make_shared<account::RoomFee>(account::RoomFee{.roomID = 1, .cost = 10});
        bool paid = false;
        playerOf(ann).payForRoom(fee, [&](bool success) { paid = success; });
        driver.waitUntil("the fee", [&] { return paid; });
        // Just the second round goes offline, after its fee was paid online, so the refund and the
        // exchange have to wait for a login.
        if (waits) goOffline();
        playerOf(ann).refundRoomFee(fee);
        exchange();
        ann.wait(0.5f).network() = {};
        // Logins come and go as the link stays, each settling what waits.
        ann.wait(15);
        // The single loss is the cut made by the test. A higher count would mean that the older
        // server broke the link over a request.
        EXPECT_EQ(linksLost(), waits ? 1 : 0);
        EXPECT_TRUE(ordersOf(ann).empty());
    }
    EXPECT_THAT(answers, ElementsAre("gold_ticket_for_coins", "gold_ticket_for_coins"));
    // The same totals are expected when the current server takes over, so what the older one
    // settled is not paid again.
    for (const bool older : {true, false}) {
        SCOPED_TRACE(older ? "on the older server" : "once this version's has replaced it");
        const backend::Inventory inventory = inventoryOnServer(behindAnOlderServer(ann, older).wait(5));
        EXPECT_EQ(inventory.currencies.at("CN"), 30);
        EXPECT_EQ(inventory.currencies.at("GT"), 0);
        EXPECT_EQ(playerOf(ann).playerCoins, 30);
        EXPECT_EQ(playerOf(ann).playerTicketsGold, 0);
        EXPECT_TRUE(ordersOf(ann).empty());
    }
    EXPECT_EQ(linksLost(), 1);
}

TEST_F(Wallet, WhatAnOlderServerTookWithoutItsAnswerIsPaidOnceByTheServerThatReplacesIt) {
    const struct {
        const char* lost;
        bool exchanges;
        int coins;
        int tickets;
    } cases[] = {{"an exchange's answer", true, 25, 1}, {"a refund's answer", false, 20, 2}};
    // The exchange gives 20 + 5 coins and leaves 1 ticket; the refund gives 20 - 10 + 10 coins and
    // leaves both tickets.
    for (const auto& [lost, exchanges, coins, tickets] : cases) {
        SCOPED_TRACE(lost);
        Device& device = named(driver, lost);
        playerOf(device).addCoins(20);
        playerOf(device).addGoldTickets(2);
        behindAnOlderServer(device);
        const auto fee = std::make_shared<account::RoomFee>(account::RoomFee{.roomID = 1, .cost = 10});
        if (!exchanges) {
            bool paid = false;
            playerOf(device).payForRoom(fee, [&](bool success) { paid = success; });
            // The fee must be answered before the link is slowed, so that the refund is the one
            // request whose answer gets lost.
            driver.waitUntil("the fee", [&] { return paid; });
        }
        device.network() = {.delay = 200ms};
        if (exchanges) {
            playerOf(device).makePurchase(1, "GT", "gold_ticket_for_coins", "CurrencyExchange", "1.0.1", {});
        } else {
            playerOf(device).refundRoomFee(fee);
        }
        // It has reached the server, and its answer is on the way back.
        device.wait(0.3f).network().reach = Reach::Cut;
        device.wait(0.1f).network() = {};
        // The restart goes to the current server, which receives an order that the older one has
        // already carried out and has to recognise it.
        const backend::Inventory inventory = inventoryOnServer(behindAnOlderServer(device, false).wait(5));
        EXPECT_EQ(inventory.currencies.at("GT"), tickets);
        EXPECT_EQ(inventory.currencies.at("CN"), coins);
        EXPECT_EQ(playerOf(device).playerTicketsGold, tickets);
        EXPECT_EQ(playerOf(device).playerCoins, coins);
        EXPECT_TRUE(ordersOf(device).empty());
    }
}

TEST_F(Wallet, AFeeOwedBackBeforeItsAnswerCameIsGivenBackOnceItsReceiptComes) {
    playerOf(ann).addCoins(10);
    ann.wait(0.5f).network() = {.delay = 200ms};
    const auto fee = std::make_shared<account::RoomFee>(account::RoomFee{.roomID = 1, .cost = 10});
    playerOf(ann).payForRoom(fee, {});
    // The fee has reached the server and its answer is lost; its match ends in "Connection Error", which owes it back.
    ann.wait(0.3f).network().reach = Reach::Cut;
    // The fee has no answer yet, so it is not known whether there is anything to give back. The
    // debt is noted and settled when the receipt arrives.
    playerOf(ann.wait(0.1f)).refundRoomFee(fee);

    // The next login asks for the fee again and has its receipt; what follows it is lost.
    ann.network() = {.delay = 200ms};
    // The fee's state turns to Refunded as soon as the receipt is in. The cut right after it loses
    // whatever was to tell the server, and the relaunch has to send that again.
    driver.waitUntil("the receipt", [&] { return fee->state == account::RoomFee::State::Refunded; });
    ann.network().reach = Reach::Cut;
    ann.wait(0.5f).network() = {};

    const backend::Inventory inventory = inventoryOnServer(relaunch(ann));
    // Back to the 10 coins from before the fee: 0 would mean that the refund was lost, 20 that it
    // was given twice.
    EXPECT_EQ(inventory.currencies.at("CN"), 10);
    EXPECT_EQ(playerOf(ann).playerCoins, 10);
    EXPECT_TRUE(ordersOf(ann).empty());
}

TEST_F(Wallet, TheDebugResetForgetsTheOrdersAndGroupsThatItHeld) {
    playerOf(ann).addCoins(60);
    goOffline();
    buy(30, "CN", "Cat", "ProfilePicture", "1.0.2");
    buy(15, "CN", "1", "Chat");
    playerOf(ann).resetPurchases();
    EXPECT_FALSE(playerOf(ann).hasItem("Cat"));

    // The 60 coins cover all three purchases, 30 + 15 + 15. Chat 1 must not reappear beside chat
    // 2, in the unlocked list or among the orders.
    buy(15, "CN", "2", "Chat");
    EXPECT_EQ(ann.settings().getString("unlocked_chats"), "0,2");
    const std::vector<account::Order> orders = ordersOf(ann);
    ASSERT_EQ(orders.size(), 1U);
    EXPECT_EQ(orders[0].item.item_id, "2");
}

TEST_F(Wallet, TheCoinsOfAnExchangeReachTheServerOnceWhereverTheLinkBreaks) {
    for (const bool relaunches : {false, true}) {
        SCOPED_TRACE(relaunches ? "after a relaunch" : "once the link is back");
        Device& device = named(driver, relaunches ? "bea" : "cal");
        playerOf(device).addGoldTickets(1);
        device.wait(0.5f).network() = {.delay = 200ms};
        playerOf(device).makePurchase(1, "GT", "gold_ticket_for_coins", "CurrencyExchange", "1.0.1", {});
        // The receipt has come, and whatever the device sends now is lost.
        driver.waitUntil("the receipt", [&] { return playerOf(device).playerTicketsGold == 0; });
        // The ticket leaves the balance when the receipt is handled, which makes it the sign for
        // this cut.
        device.network().reach = Reach::Cut;
        device.wait(0.5f).network() = {};

        Device& later = relaunches ? relaunch(device) : device.wait(5);
        const backend::Inventory inventory = inventoryOnServer(later);
        // 5 on both sides: 0 would mean that the payout depended on a later message from the
        // device, and 10 that it was paid again after the reconnect.
        EXPECT_EQ(inventory.currencies.at("CN"), 5);
        EXPECT_EQ(playerOf(later).playerCoins, 5);
        EXPECT_EQ(inventory.currencies.at("GT"), 0);
    }
}

TEST_F(Wallet, AnExchangeThatAnEarlierVersionQueuedAndSentIsCreditedOnce) {
    playerOf(ann).addCoins(10);
    playerOf(ann).addGoldTickets(1);
    // The earlier version's merge told the server of the exchange's coins, then its replay went unanswered.
    auto& server = ann.wait(0.5f).context().get<backend::Backend>();
    std::optional<Result<backend::Receipt>> taken;
    // Stands for the earlier version's own report of the payout: the server goes from 10 to 15
    // coins, and the purchase that follows takes its ticket.
    server.addCurrency("CN", 5, {});
    server.purchase({"gold_ticket_exchange", "GT", 1, "1.0.1"}, "lost-2",
                    [&](const auto& receipt) { taken = receipt; });
    driver.waitUntil("the purchase", [&] { return taken.has_value(); });
    ASSERT_TRUE(*taken);
    ann.quit();
    ann.settings().setString("player_offline_purchases",
                             R"({"purchases":[{"item_id":"gold_ticket_exchange","item_type":"CurrencyExchange",)"
                             R"("currency_type":"GT","catalog_version":"1.0.1","cost":1}]})");
    // Ties the queued exchange to the order id that the server already knows, so that sending it
    // again finds the old receipt.
    ann.settings().setString("player_offline_order", "lost-2");
    ann.settings().setInt("player_coins", 15);
    ann.settings().setInt("player_tickets_g", 0);

    for (int run = 0; run < 2; ++run) {
        const backend::Inventory inventory = inventoryOnServer(relaunch(ann).wait(1));
        // The 15 coins already include the payout; 20 would mean that the exchange was credited
        // once more.
        EXPECT_EQ(playerOf(ann).playerCoins, 15);
        EXPECT_EQ(inventory.currencies.at("CN"), 15);
        EXPECT_EQ(inventory.currencies.at("GT"), 0);
        EXPECT_EQ(playerOf(ann).playerTicketsGold, 0);
        EXPECT_TRUE(ordersOf(ann).empty());
    }
}

TEST_F(Wallet, WhatAnUnansweredPurchaseMayHaveCostCannotBeSpentAgain) {
    playerOf(ann).addCoins(50);
    ann.wait(0.5f).network() = {.delay = 200ms};
    buy(30, "CN", "Cat", "ProfilePicture", "1.0.2");
    // The purchase has reached the server, and its answer is lost.
    ann.wait(0.3f).network().reach = Reach::Cut;
    ann.wait(0.1f);
    // The device still shows 50 coins, but 30 of them may be gone, so just 20 can be spent and the
    // offer of 50 is refused without asking the server.
    buy(50, "CN", "Fox", "ProfilePicture", "1.0.2");
    // The first "no" is for the Cat, whose answer was lost although the server had sold it; it
    // turns up in the inventory after the reconnect.
    EXPECT_THAT(answers, ElementsAre("no", "no"));
    EXPECT_TRUE(ann.has("NotEnoughCoinsPopup(Clone)"));
    EXPECT_FALSE(playerOf(ann).hasItem("Fox"));

    ann.network() = {};
    const backend::Inventory inventory = inventoryOnServer(ann.wait(5));
    EXPECT_THAT(inventory.items, ElementsAre("Cat"));
    EXPECT_EQ(inventory.currencies.at("CN"), 20);
    EXPECT_EQ(playerOf(ann).playerCoins, 20);
    EXPECT_FALSE(playerOf(ann).hasItem("Fox"));
}

TEST_F(Wallet, TheMergeWaitsForWhatIsBoughtWhileTheOrdersOfTheLoginAreOnTheirWay) {
    playerOf(ann).addCoins(90);
    ann.wait(0.5f).network() = {.delay = 200ms};
    buy(30, "CN", "Cat", "ProfilePicture", "1.0.2");
    ann.wait(0.3f).network().reach = Reach::Cut;
    // Restores the reach alone and keeps the 200 ms delay, unlike assigning a fresh network; the
    // repeated order is thus still under way when the next purchase is made.
    ann.wait(0.5f).network().reach = Reach::Reachable;
    // The link is back, and the Cat is asked for again.
    auto& backend = ann.context().get<backend::Backend>();
    driver.waitUntil("the login", [&] { return backend.loggedIn(); });
    // Bought between the login and the answer to the repeated order. A merge at this point would
    // compare balances that do not yet contain both purchases.
    buy(10, "CN", "Gardener", "ProfilePicture", "1.0.2");

    const backend::Inventory inventory = inventoryOnServer(ann.wait(3));
    EXPECT_THAT(inventory.items, ElementsAre("Cat", "Gardener"));
    // 90 - 30 - 10 gives 50, with each purchase counted once on both sides.
    EXPECT_EQ(inventory.currencies.at("CN"), 50);
    EXPECT_EQ(playerOf(ann).playerCoins, 50);
}

TEST_F(Wallet, AnOrderMadeBeforeAnyLoginBelongsToTheAccountOfTheCachedProfile) {
    playerOf(ann).addCoins(30);
    const std::string annId = playerOf(ann).playfabID;
    const std::string deviceId = ann.context().get<device::DeviceInfo>().id;
    ann.quit();
    // Offline from launch, the device buys for ann.
    ann.network().reach = Reach::Cut;
    // Launched without a link, the device has no login to take the account from, so the order
    // carries the id of the profile stored earlier.
    playerOf(driver.regular("ann").wait(0.5f)).makePurchase(30, "CN", "Cat", "ProfilePicture", "1.0.2", {});
    ASSERT_TRUE(playerOf(ann).hasItem("Cat"));
    ann.quit();

    // Meanwhile bea takes the device, which logs in to her at the next launch.
    Device& later = takenOverByBea(deviceId);
    const backend::Inventory inventory = inventoryOnServer(later);
    EXPECT_EQ(inventory.currencies.at("CN"), 40);
    EXPECT_TRUE(inventory.items.empty());
    // The order is neither sent for bea nor thrown away: it stays on the device under ann's id.
    ASSERT_EQ(ordersOf(later).size(), 1U);
    EXPECT_EQ(ordersOf(later)[0].account, annId);
}

TEST_F(Wallet, AKeptOrderKeepsItsPlaceWithoutHoldingBackThoseAfterIt) {
    // The server holds coins but no gold ticket, so the exchange made offline is kept at every login.
    playerOf(ann).addCoins(100);
    goOffline();
    playerOf(ann).addGoldTickets(1);
    exchange();
    buy(15, "CN", "1", "Chat");
    buy(30, "CN", "Cat", "ProfilePicture", "1.0.2");
    EXPECT_EQ(playerOf(ann).playerCoins, 100 + 5 - 15 - 30);

    ann.network() = {};
    for (int login = 0; login < 3; ++login) {
        const backend::Inventory inventory = inventoryOnServer(relaunch(ann));
        EXPECT_THAT(inventory.items, ElementsAre("Chat_1", "Cat"));
        // The server stands at 55 and the device at 60. The difference is the 5 coins of the
        // exchange that is still waiting, and it must not grow or vanish over three logins.
        EXPECT_EQ(inventory.currencies.at("CN"), 100 - 15 - 30);
        EXPECT_EQ(playerOf(ann).playerCoins, 100 + 5 - 15 - 30);
        EXPECT_THAT(playerOf(ann).unlockedChats, ElementsAre(0, 1));
        EXPECT_TRUE(playerOf(ann).hasItem("Cat"));
        const std::vector<account::Order> orders = ordersOf(ann);
        ASSERT_EQ(orders.size(), 1U);
        EXPECT_EQ(orders[0].item.item_type, "CurrencyExchange");
    }
}

TEST_F(Wallet, WhatTheCoinsOfAKeptExchangeBoughtWaitsBehindItAndSaysSo) {
    playerOf(ann).addCoins(10);
    goOffline();
    playerOf(ann).addGoldTickets(1);
    exchange();
    buy(15, "CN", "1", "Chat");
    // 10 + 5 coins pay for the chat at 15, so it depends on an exchange that the server cannot
    // carry out yet.
    EXPECT_EQ(playerOf(ann).playerCoins, 0);

    // The server has neither the ticket nor the coins that it paid for the chat with.
    ann.network() = {};
    for (int login = 0; login < 2; ++login) {
        const backend::Inventory inventory = inventoryOnServer(relaunch(ann).wait(1));
        EXPECT_THAT(playerOf(ann).unlockedChats, ElementsAre(0));
        EXPECT_EQ(playerOf(ann).playerCoins, 0);
        EXPECT_EQ(ordersOf(ann).size(), 2U);
        EXPECT_TRUE(inventory.items.empty());
        EXPECT_EQ(inventory.currencies.at("CN"), 10);
        // Told once, when the chat is put away.
        EXPECT_EQ(ann.shows("Purchase Waiting"), login == 0);
        if (login == 0) {
            // The popup's message has to fit its box in full, since it is shown this one time.
            EXPECT_FALSE(ann.find<net::ErrorPopup>("ErrorPopup(Clone)").message->truncated());
        }
    }

    // A ticket won online reaches the server, and the exchange goes first, then the chat that its coins bought.
    playerOf(ann).addGoldTickets(1);
    // The order matters: the exchange brings the server from 10 to 15 coins, which is just what
    // the chat costs.
    const backend::Inventory inventory = inventoryOnServer(relaunch(ann).wait(1));
    EXPECT_THAT(inventory.items, ElementsAre("Chat_1"));
    EXPECT_THAT(playerOf(ann).unlockedChats, ElementsAre(0, 1));
    EXPECT_EQ(inventory.currencies.at("CN"), 0);
    EXPECT_EQ(playerOf(ann).playerCoins, 0);
    // Two tickets were won in all and one was exchanged, so one is left on each side.
    EXPECT_EQ(inventory.currencies.at("GT"), 1);
    EXPECT_EQ(playerOf(ann).playerTicketsGold, 1);
    EXPECT_TRUE(ordersOf(ann).empty());
    EXPECT_FALSE(ann.shows("Purchase Waiting"));
}

TEST_F(Wallet, AnExchangeWhoseAnswerWasLostLeavesTheNextOneFreeToBeMade) {
    for (const bool relaunches : {false, true}) {
        SCOPED_TRACE(relaunches ? "after a relaunch" : "once the link is back");
        Device& device = named(driver, relaunches ? "bea" : "cal");
        account::PlayerHandler& player = playerOf(device);
        player.addGoldTickets(3);
        std::vector<bool> paid;
        const auto exchange = [&] {
            player.makePurchase(1, "GT", "gold_ticket_for_coins", "CurrencyExchange", "1.0.1",
                                [&](bool success, const auto&) { paid.push_back(success); });
        };
        device.wait(0.5f).network() = {.delay = 200ms};
        exchange();
        // The exchange has reached the server, and its answer is lost.
        device.wait(0.3f).network().reach = Reach::Cut;
        device.wait(0.1f);
        exchange();
        // The first exchange is reported as failed because its answer was lost; the second is made
        // offline and succeeds at once.
        EXPECT_THAT(paid, ElementsAre(false, true));
        // One ticket is deducted from the 3, for the second exchange; the first stays in the
        // balance shown until its outcome is known.
        EXPECT_EQ(player.playerTicketsGold, 2);

        device.network() = {};
        Device& later = relaunches ? relaunch(device) : device.wait(5);
        const backend::Inventory inventory = inventoryOnServer(later);
        // Once both are settled, 3 - 2 leaves 1 ticket, and the two payouts make 10 coins.
        EXPECT_EQ(inventory.currencies.at("GT"), 1);
        EXPECT_EQ(playerOf(later).playerTicketsGold, 1);
        EXPECT_EQ(inventory.currencies.at("CN"), 10);
        EXPECT_EQ(playerOf(later).playerCoins, 10);
        EXPECT_TRUE(ordersOf(later).empty());
    }
}

TEST_F(Wallet, DailyTicketsGrowToFiveAndFallBackAfterAGap) {
    std::vector<int> claimed;
    // The gap of 49 hours skips at least one whole calendar day, which puts the count back to 1;
    // five days in a row reach the limit, where the sixth stays.
    for (const auto wait : {0h, 24h, 24h, 24h, 24h, 24h, 49h, 24h}) {
        driver.shiftDate(wait);
        auto& player = playerOf(relaunch(ann));
        // Claims what is available and keeps the number; emplace_back returns the stored element,
        // so both use one value.
        player.onUsedDailyTickets(claimed.emplace_back(player.availableTickets()));
        EXPECT_EQ(player.availableTickets(), 0);
    }
    EXPECT_THAT(claimed, ElementsAre(1, 2, 3, 4, 5, 5, 1, 2));

    ann.quit();
    // Built on the settings of the stopped device, so it reads the reminders that were stored. A
    // single one is left after eight claims, due the next day.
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
            // The same player object is used throughout with no relaunch, so the available tickets
            // must follow the calendar while the game runs.
            driver.shiftDate(shift);
            const int tickets = claimed.emplace_back(player.availableTickets());
            if (tickets > 0) player.onUsedDailyTickets(tickets);
        }
        EXPECT_EQ(claimed, expected) << moves;
    }
}

TEST(RoomFees, CostOnTheServerWhatTheGameShowsAndAnExchangePaysWhatTheCalendarSays) {
    const server::Catalogue catalogue = server::loadCatalogue(Resources{});
    // Ties the two price lists together by index: course 0 is the item Level_0, and so on. A price
    // changed on one side alone would have the server refuse the fee that the game shows.
    for (size_t course = 0; course < match::LevelInfo::roomPrices.size(); ++course)
        EXPECT_EQ(catalogue.at(fmt::format("Level_{}", course)).terms.price, match::LevelInfo::roomPrices[course]);
    const server::Offer& exchange = catalogue.at(account::Purchases::kExchangeItem);
    // The device pays out coins by its own constant while offline and the server by its catalogue;
    // if the two differed, the balances would drift apart with each exchange.
    EXPECT_EQ(exchange.coins, account::kCoinsPerGoldTicket * exchange.terms.price);
}

}  // namespace
}  // namespace varlo::test
