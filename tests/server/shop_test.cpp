/*
 * Orders are followed through a Shop: what a purchase costs, how a repeat of its order id is
 * answered, and when an order is given back or forgotten. Balances, items and orders live in the
 * Database that the Shop is given, so a second Shop over the same one takes up where the first
 * stopped. The tests age an order by moving the virtual clock.
 */
#include "server/accounts/shop.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/temp_folder.h"
#include "support/old_server_file.h"

namespace varlo::server {
namespace {

using namespace std::chrono_literals;

// The database, the clock and both purchases are declared before the shop, which is built from
// them and destroyed first.
struct ShopTest : testing::Test {
    const backend::Purchase ball{"StripedBall", "CN", 30, "1.0.1"};
    const backend::Purchase fee{"Level_1", "CN", 10, "1.0.2"};
    VirtualClock clock;
    Database database{{}};
    Shop shop{database, {{ball.itemId, {ball}}, {fee.itemId, {fee, true, 0, true}}}, clock};
};

TEST_F(ShopTest, AFeeIsGivenBackOnceHoweverOftenItsOrderIsTakenBack) {
    // 40 pays for the fee of 10 and the ball of 30 and leaves 0, so the 10 seen after each round
    // is the fee, given back a single time.
    shop.addCurrency("ann", "CN", 40);
    shop.buy("ann", fee, "fee");
    shop.buy("ann", ball, "ball");
    for (int asked = 0; asked < 2; ++asked) {
        const backend::Receipt receipt = shop.takeBack("ann", "fee");
        EXPECT_EQ(receipt.itemId, "Level_1");
        EXPECT_EQ(receipt.unitPrice, 10);
        EXPECT_EQ(shop.inventory("ann").currencies.at("CN"), 10);
    }
    // The fee is still known as paid: sent again, it is answered and costs nothing.
    EXPECT_EQ(shop.buy("ann", fee, "fee").unitPrice, 10);
    EXPECT_EQ(shop.inventory("ann").currencies.at("CN"), 10);

    // Nothing but a fee is given back, and only to its own account.
    for (const auto& [account, order] : {std::pair{"ann", "ball"}, {"ann", "never"}, {"bea", "fee"}, {"ann", ""}})
        EXPECT_THROW(shop.takeBack(account, order), std::exception) << account << " " << order;
    EXPECT_EQ(shop.inventory("ann").currencies.at("CN"), 10);
    EXPECT_THROW(shop.buy("ann", {"taken back: Level_1", "CN", -10, "1.0.2"}, "forged"), std::exception);
}

TEST_F(ShopTest, ARepeatedOrderIsAnsweredAsTheFirstEvenAfterThePriceHasChanged) {
    shop.addCurrency("ann", "CN", 50);
    EXPECT_EQ(shop.buy("ann", ball, "first").unitPrice, 30);

    backend::Purchase dearer = ball;
    dearer.price = 40;
    // Same database, new price list: the answer of 30 has to come from the stored order, as this
    // shop's own price is 40.
    Shop changed{database, {{ball.itemId, {dearer}}}, clock};
    EXPECT_EQ(changed.buy("ann", ball, "first").unitPrice, 30);
    // What the repeat says it costs changes nothing: the order is answered from what it was charged.
    EXPECT_EQ(changed.buy("ann", dearer, "first").unitPrice, 30);
    // An id not seen before is a new order, and it is refused without touching the 20 left of the
    // 50.
    EXPECT_THROW(changed.buy("ann", ball, "second"), std::exception);
    EXPECT_EQ(changed.inventory("ann").currencies.at("CN"), 20);
    EXPECT_THAT(changed.inventory("ann").items, testing::ElementsAre("StripedBall"));
}

TEST_F(ShopTest, AnOrderIsRememberedForItsAgeHoweverManyComeAfterIt) {
    shop.addCurrency("ann", "CN", 1000);
    shop.buy("ann", ball, "lost");
    // Forty fees of 10 and the ball make 430, which leaves 570 of the 1000.
    for (int order = 0; order < 40; ++order) shop.buy("ann", fee, fmt::format("fee {}", order));
    const int before = shop.inventory("ann").currencies.at("CN");
    EXPECT_EQ(shop.buy("ann", ball, "lost").unitPrice, 30);
    EXPECT_EQ(shop.inventory("ann").currencies.at("CN"), before);

    clock.advance(Shop::kOrderMemory + 1h);
    shop.buy("ann", fee, "much later");
    EXPECT_THROW(shop.buy("ann", ball, "lost"), std::exception) << "owned already, as a new order";
}

TEST(Shop, OrdersFromBeforeTheirTermsWereKeptAreStillRecognisedAndKept) {
    const TempFolder folder;
    const auto file = folder.path() / "server.db";
    const backend::Purchase ball{"StripedBall", "CN", 30, "1.0.1"};
    VirtualClock clock;
    {
        Database database{file};
        Shop{database, {{ball.itemId, {ball}}}, clock}.addCurrency("ann", "CN", 50);
        // As a server that kept only the orders' ids left its file.
        test::asLeftByVersion(database, 4);
        database.run("INSERT INTO items VALUES ('ann', 'StripedBall')");
        // The order's row holds an account, an id and an item, but no price.
        database.run("INSERT INTO orders VALUES ('ann', 'old', 'StripedBall')");
    }
    Database database{file};
    const backend::Purchase fee{"Level_1", "CN", 10, "1.0.2"};
    Shop shop{database, {{ball.itemId, {ball}}, {fee.itemId, {fee, true}}}, clock};
    clock.advance(Shop::kOrderMemory - 1h);
    shop.buy("ann", fee, "new");
    EXPECT_EQ(shop.buy("ann", ball, "old").unitPrice, 30);
    // 50 less the fee of 10; the old order is answered with 30 and charged nothing.
    EXPECT_EQ(shop.inventory("ann").currencies.at("CN"), 40);
}

}  // namespace
}  // namespace varlo::server
