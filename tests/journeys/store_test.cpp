/*
 * Drives the store on one device, from the taps on its cards to the balance, the backend and the
 * next match. The fixture logs Ada in and offers ways to bring coins in, and the tests then
 * compare the device's own view with what the server holds. Several tests change the link's delay
 * or cut it, to see how a purchase behaves while its answer is outstanding.
 */
#include <gtest/gtest.h>

#include "content/items/item_models.h"
#include "drive/driver.h"
#include "engine/render/pictures.h"
#include "engine/ui/widgets/text.h"
#include "game/account/player_handler.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/match/records/item_catalogue.h"
#include "game/net/game_network_manager.h"
#include "game/shell/store/item_detail.h"
#include "game/shell/store/store_cell_controller.h"
#include "game/shell/store/store_controller.h"
#include "services/backend/backend.h"

namespace varlo::drive {
namespace {

using namespace std::chrono_literals;

struct Store : testing::Test {
    account::PlayerHandler& player() { return ada.find<account::PlayerHandler>("Player"); }
    // The coins are added through the player, not written to its balance, so the backend learns of
    // them too; the purchases that follow depend on that.
    void enterWith(int coins) {
        player().addCoins(coins);
        ada.wait(1).tap("StoreButton").waitScene("StoreSceneNew");
    }
    void watchAdvert() { ada.tap("WatchAdButton").waitText("Collect").tap("CollectRewardButton").wait(3); }

    Driver driver;
    // Declared after the driver, which makes the device that this refers to.
    Device& ada = driver.regular("Ada");
};

TEST_F(Store, TooFewCoinsLeadToTheCoinPanelWhereEachProviderPaysFive) {
    ada.tap("StoreButton").tap("RectangleMalletCard").tap("BuyButton").tap("BuyMoreButton").tap("CancelButton");
    // Each round watches one advert and adds five coins, and the panel and the main balance must
    // agree each time.
    for (const char* balance : {"5", "10", "15"}) {
        watchAdvert();
        EXPECT_EQ(ada.textOf("PanelCoins"), balance);
        EXPECT_EQ(ada.textOf("CoinsAmountText"), balance);
    }
    EXPECT_EQ(ada.logged("The ad was successfully shown."), 1);

    // A skipped advert pays nothing, so the balance stays at 15.
    ada.tap("WatchAdButton").tap("SkipAdButton").wait(3);
    EXPECT_EQ(player().playerCoins, 15);
    EXPECT_TRUE(ada.tap("BackButton").has("BuyButton"));
    ada.tap("BackButton").waitScene("HomeScene");
}

TEST_F(Store, AnAdvertPaysAfterTheStoreHasBeenLeft) {
    // The scene is replaced while the advert is still running; the reward must not depend on the
    // store's objects being there.
    ada.tap("GetCoinsButton").tap("WatchAdButton").world().loadScene("HomeScene");
    ada.waitText("Collect").tap("CollectRewardButton");
    EXPECT_EQ(ada.textOf("CoinsAmountText"), "5");
}

TEST_F(Store, BackLeavesAStoreThatWasOpenedOnItsCoinPanel) {
    EXPECT_TRUE(ada.tap("GetCoinsButton").has("WatchAdButton"));
    ada.tap("BackButton").waitScene("HomeScene", 1);
}

TEST_F(Store, APurchaseThatTheServerRefusesOrNeverAnswersSaysSoInAPopup) {
    // The server holds none of the coins that this device believes it has, and has never been told.
    player().playerCoins = 100;
    ada.wait(1).tap("StoreButton").waitScene("StoreSceneNew");
    ada.tap("RectangleMalletCard").tap("BuyButton").waitText("Purchase Failed", 2);
    EXPECT_TRUE(ada.shows("too few coins or tickets"));
    ada.tap("OK").wait(0.5f);
    EXPECT_FALSE(ada.shows("Purchase Failed"));
    EXPECT_EQ(player().playerCoins, 100);

    ada.network() = {.delay = 200ms};
    // The link is cut 0.3 s after the tap, with the purchase under way, so only the device itself
    // can end the wait.
    ada.tap("BuyButton").wait(0.3f).network().reach = server::LinkConditions::Reach::Cut;
    ada.waitText("No Answer", 2).tap("OK");
    EXPECT_TRUE(ada.wait(0.5f).has("BuyButton"));
}

TEST_F(Store, WhatIsBoughtIsThereAfterARestartAndInTheNextMatch) {
    enterWith(100);
    ada.tap("RectangleMalletCard").tap("BuyButton").waitText("Owned");
    ada.tap("BallsTab").tap("StripedBallCard").tap("BuyButton").wait(1);
    EXPECT_EQ(ada.textOf("SelectButton"), "Selected");
    // Going back to the basic ball and then to the striped one shows that selecting works both
    // ways, and leaves the striped one chosen for the match below.
    ada.tap("BasicBallCard").tap("Select").tap("StripedBallCard").tap("Select");
    ada.tap("ChatsTab").tap("Chat1Card").tap("BuyButton").waitText("Purchased");
    ada.tap("Emoji1Card").tap("BuyButton").waitText("Purchased");

    ada.quit();
    // The four purchases cost 90 of the 100 coins together.
    EXPECT_EQ(driver.regular("Ada").textOf("CoinsAmountText"), "10");
    EXPECT_EQ(ada.textOf("BallIcon"), "Striped");
    ada.tap("PublicButton").tap("CourseProfessional").tap("OneOnOneButton").waitScene("ColorSelectionScreen");
    ada.tap("BlueButton").waitText("Start Game").tap("Start Game").waitScene("MainGameSceneProfessional").wait(2);
    const auto& network = ada.find<net::GameNetworkManager>("NetworkManager");
    // The seat is looked up by the local position, and holds type names such as StripedBall, where
    // the icon above shows the title Striped.
    const match::BasePlayer& seat = network.participant(network.localPlayerPosition);
    EXPECT_EQ(seat.ballType, "StripedBall");
    EXPECT_EQ(seat.malletType, "RectangleMallet");
    ada.tap("ChatIcon").tap("Whoops").wait(1).waitText("Whoops", 1);
    ada.wait(10).tap("ChatIcon").tap("EmojiTabButton").tap("😎").wait(1).waitText("😎", 1);
}

TEST_F(Store, EveryItemIsShownWholeAndBoughtFromTheBackendAtThePriceOnItsCard) {
    constexpr int kFortune = 100'000;
    enterWith(kFortune);
    // Looked up only after entering, since the controller belongs to the store scene.
    const auto& store = ada.find<shell::StoreController>("StoreController");
    int spent = 0;
    for (const auto& [button, tab] : {std::pair{"MalletsTab", 0}, {"BallsTab", 1}, {"ChatsTab", 2}}) {
        ada.tap(button);
        for (const Ref<shell::StoreCellController>& card : store.tabs.at(tab).cards) {
            // Free items are passed over, as there is nothing to pay for them.
            if (card->item.price == 0) continue;
            // A card's object name is also the name it is tapped by. The wait lets this purchase
            // finish before the next, as only one runs at a time.
            ada.tap(card->object().name()).tap("BuyButton").wait(0.2f);
            EXPECT_TRUE(card->item.ownedBy(player())) << card->item.name;
            for (const Ref<ui::Text>& line : store.detail->chatSlots) EXPECT_FALSE(line->truncated()) << line->text();
            spent += card->item.price;
        }
    }
    EXPECT_EQ(player().playerCoins, kFortune - spent);
    // A purchase that the backend never saw would have succeeded too, from the offline queue.
    std::optional<int> onBackend;
    // The answer comes through a callback, which runs during the wait that follows.
    ada.context().get<backend::Backend>().getInventory(
        [&](const Result<backend::Inventory>& inventory) { onBackend = inventory->currencies.at("CN"); });
    ada.wait(1);
    // An empty optional equals no number, so an answer that never came fails here too.
    EXPECT_EQ(onBackend, kFortune - spent);
}

// An unknown type gets the basic model and a missing picture an empty frame, so nothing else would notice.
TEST_F(Store, EveryNameInACatalogueHasItsOwnModelAndPicture) {
    auto& pictures = ada.context().shared<render::Pictures>();
    const auto& catalogue = ada.context().shared<match::ItemCatalogue>();
    for (const match::BallDataItem& ball : catalogue.balls()) {
        EXPECT_EQ(content::ballModel(ball.data_name).type, ball.data_name);
        EXPECT_TRUE(pictures.find(match::ballImage(ball))) << ball.name;
    }
    for (const match::MalletDataItem& mallet : catalogue.mallets()) {
        EXPECT_EQ(content::malletModel(mallet.data_name).type, mallet.data_name);
        EXPECT_TRUE(pictures.find(match::malletImage(mallet))) << mallet.name;
    }
    const auto& portraits = ada.context().shared<account::PictureCatalogue>();
    for (const account::ProfilePictureDataItem& portrait : portraits.pictures())
        EXPECT_TRUE(pictures.find(portraits.image(portrait.name))) << portrait.name;
}

TEST_F(Store, OnePurchaseRunsAtATime) {
    enterWith(200);
    ada.network().delay = 1s;
    // With a delay of 1 s, the second tap on the buy button comes while the first purchase is
    // still unanswered.
    ada.tap("RectangleMalletCard").tap("BuyButton").tap("MericaMalletCard").tap("BuyButton").wait(4);
    // Only the first mallet's 25 coins are gone; had both purchases run, the balance would be 125
    // already.
    EXPECT_EQ(player().playerCoins, 175);
    EXPECT_EQ(ada.textOf("DetailTitle"), "Brick");
    // The second mallet can be bought once the first purchase is over, and costs 50.
    ada.tap("MericaMalletCard").tap("BuyButton").wait(4);
    EXPECT_EQ(player().playerCoins, 125);
}

TEST_F(Store, OnlyADragOnTheModelTurnsIt) {
    const GameObject& anchor = *ada.tap("StoreButton").find<shell::ItemDetail>("Detail").positionForDetail;
    // This drag starts to the left of the model and must leave the angle at exactly zero.
    ada.drag({400, 400}, {300, 400}, 0.1f);
    EXPECT_EQ(anchor.euler().y, 0);
    ada.drag({1100, 400}, {1000, 400}, 0.1f).tap("BallsTab");
    // A drag of 100 to the left over the model gives 10, that is 0.1 for each unit, and the angle
    // outlasts the change of tab.
    EXPECT_NEAR(anchor.euler().y, 10, 0.01f);
}

}  // namespace
}  // namespace varlo::drive
