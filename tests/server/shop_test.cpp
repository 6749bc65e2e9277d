#include "server/accounts/shop.h"

#include <gmock/gmock.h>

namespace varlo::server {
namespace {

TEST(Shop, ARepeatedOrderIsAnsweredAsTheFirstEvenAfterThePriceHasChanged) {
    Database database{{}};
    const backend::Purchase ball{"StripedBall", "CN", 30, "1.0.1"};
    Shop{database, {{ball.itemId, {ball}}}}.addCurrency("ann", "CN", 50);
    EXPECT_EQ(Shop(database, {{ball.itemId, {ball}}}).buy("ann", ball, "first").unitPrice, 30);

    backend::Purchase dearer = ball;
    dearer.price = 40;
    Shop shop{database, {{ball.itemId, {dearer}}}};
    EXPECT_EQ(shop.buy("ann", ball, "first").unitPrice, 30);
    EXPECT_THROW(shop.buy("ann", ball, "second"), std::exception);
    EXPECT_EQ(shop.inventory("ann").currencies.at("CN"), 20);
    EXPECT_THAT(shop.inventory("ann").items, testing::ElementsAre("StripedBall"));
}

}  // namespace
}  // namespace varlo::server
