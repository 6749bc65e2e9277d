#include <gtest/gtest.h>

#include "drive/driver.h"
#include "game/account/player_handler.h"
#include "game/net/game_network_manager.h"
#include "game/shell/store/item_detail.h"

namespace varlo::drive {
namespace {

using namespace std::chrono_literals;

struct Store : testing::Test {
    account::PlayerHandler& player() { return ada.find<account::PlayerHandler>("Player"); }
    void enterWith(int coins) {
        player().addCoins(coins);
        ada.wait(1).tap("StoreButton").waitScene("StoreSceneNew");
    }
    void watchAdvert() { ada.tap("WatchAdButton").waitText("Collect").tap("CollectRewardButton").wait(3); }

    Driver driver;
    Device& ada = driver.regular("Ada");
};

TEST_F(Store, TooFewCoinsLeadToTheCoinPanelWhereEachProviderPaysFive) {
    ada.tap("StoreButton").tap("RectangleMalletCard").tap("BuyButton").tap("BuyMoreButton").tap("CancelButton");
    for (const char* balance : {"5", "10", "15"}) {
        watchAdvert();
        EXPECT_EQ(ada.textOf("PanelCoins"), balance);
        EXPECT_EQ(ada.textOf("CoinsAmountText"), balance);
    }
    EXPECT_EQ(ada.logged("The ad was successfully shown."), 1);

    ada.tap("WatchAdButton").tap("SkipAdButton").wait(3);
    EXPECT_EQ(player().playerCoins, 15);
    EXPECT_TRUE(ada.tap("BackButton").has("BuyButton"));
    ada.tap("BackButton").waitScene("HomeScene");
}

TEST_F(Store, AnAdvertPaysAfterTheStoreHasBeenLeft) {
    ada.tap("GetCoinsButton").tap("WatchAdButton").world().loadScene("HomeScene");
    ada.waitText("Collect").tap("CollectRewardButton");
    EXPECT_EQ(ada.textOf("CoinsAmountText"), "5");
}

TEST_F(Store, BackLeavesAStoreThatWasOpenedOnItsCoinPanel) {
    EXPECT_TRUE(ada.tap("GetCoinsButton").has("WatchAdButton"));
    ada.tap("BackButton").waitScene("HomeScene", 1);
}

TEST_F(Store, WhatIsBoughtIsThereAfterARestartAndInTheNextMatch) {
    enterWith(100);
    ada.tap("RectangleMalletCard").tap("BuyButton").waitText("Owned");
    ada.tap("BallsTab").tap("StripedBallCard").tap("BuyButton").wait(1);
    EXPECT_EQ(ada.textOf("SelectButton"), "Selected");
    ada.tap("BasicBallCard").tap("Select").tap("StripedBallCard").tap("Select");
    ada.tap("ChatsTab").tap("Chat1Card").tap("BuyButton").waitText("Purchased");
    ada.tap("Emoji1Card").tap("BuyButton").waitText("Purchased");

    ada.quit();
    EXPECT_EQ(driver.regular("Ada").textOf("CoinsAmountText"), "10");
    EXPECT_EQ(ada.textOf("BallIcon"), "Striped");
    ada.tap("PublicButton").tap("CourseProfessional").tap("OneOnOneButton").waitScene("ColorSelectionScreen");
    ada.tap("BlueButton").waitText("Start Game").tap("Start Game").waitScene("MainGameSceneProfessional").wait(2);
    const auto& network = ada.find<net::GameNetworkManager>("NetworkManager");
    const match::BasePlayer& seat = network.participant(network.localPlayerPosition);
    EXPECT_EQ(seat.ballType, "StripedBall");
    EXPECT_EQ(seat.malletType, "RectangleMallet");
    ada.tap("ChatIcon").tap("Whoops").wait(1).waitText("Whoops", 1);
    ada.wait(10).tap("ChatIcon").tap("EmojiTabButton").tap("😎").wait(1).waitText("😎", 1);
}

TEST_F(Store, OnePurchaseRunsAtATime) {
    enterWith(200);
    ada.network().delay = 1s;
    ada.tap("RectangleMalletCard").tap("BuyButton").tap("MericaMalletCard").tap("BuyButton").wait(4);
    EXPECT_EQ(player().playerCoins, 175);
    EXPECT_EQ(ada.textOf("DetailTitle"), "Brick");
    ada.tap("MericaMalletCard").tap("BuyButton").wait(4);
    EXPECT_EQ(player().playerCoins, 125);
}

TEST_F(Store, OnlyADragOnTheModelTurnsIt) {
    const GameObject& anchor = *ada.tap("StoreButton").find<shell::ItemDetail>("Detail").positionForDetail;
    ada.drag({400, 400}, {300, 400}, 0.1f);
    EXPECT_EQ(anchor.euler().y, 0);
    ada.drag({1100, 400}, {1000, 400}, 0.1f).tap("BallsTab");
    EXPECT_NEAR(anchor.euler().y, 10, 0.01f);
}

}  // namespace
}  // namespace varlo::drive
