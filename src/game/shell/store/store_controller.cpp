/*
 * Builds a list of cards per tab from the catalogues, then keeps one selected card per tab and one
 * shown tab, which decide what the detail shows and what is bought or equipped. Choosing a tab or
 * a card goes through select, and selecting, equipping and a successful purchase all lead to
 * refreshMarks, which asks the player again what is owned. Cards must exist before a tab is
 * enabled, because enabling a tab selects a card in it.
 */
#include "game/shell/store/store_controller.h"

#include "engine/core/analytics.h"
#include "engine/core/log.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text.h"
#include "game/account/player_handler.h"
#include "game/bots/chat/chat_data_handler.h"
#include "game/match/records/item_catalogue.h"
#include "game/shell/ads/ad_manager.h"
#include "game/shell/sound/sounds_controller.h"
#include "game/shell/startup/last_scene_type.h"
#include "game/shell/store/item_detail.h"
#include "game/shell/store/store_cell_controller.h"
#include "game/shell/store/store_tab_controller.h"
#include "game/shell/widgets/coin_count_up.h"

namespace varlo::shell {
namespace {

constexpr int kCoinsPerAd = 5;

const bots::ChatDataHandler& chatsOf(const World& world) {
    return *Ref<bots::ChatDataHandler>{bots::ChatDataHandler::find(world)};
}

}  // namespace

// The player is found first, because addGear asks it what is equipped and refreshMarks what is
// owned.
void StoreController::start() {
    player_ = account::PlayerHandler::find(world());
    player_->friendsUpdateListener = nullptr;
    updatePlayerCoinsText();

    addMallets();
    addBalls();
    addChats();
    playClick(world());

    const LastSceneType* stack = LastSceneType::find(world());
    setNewTabEnabled(stack && stack->store_type_id == "balls" ? kBallsTab : kMalletsTab);
    // This has to follow setNewTabEnabled, which switches the model stage on for mallets and
    // balls.
    if (object().require<StoreTabController>().didShowCoinsOnLoad) hideModels();
}

StoreCellController& StoreController::addCard(int tab, const std::string& family) {
    Tab& list = tabs.at(tab);
    // The size before the append is the new card's index. Even indices take the Left prefab and
    // odd ones the Right, so the third mallet, index 2, is a StoreSceneGOCellLeft.
    const int index = static_cast<int>(list.cards.size());
    GameObject& content = list.scrollView->require<ui::ScrollView>().content->object();
    auto& card =
        world().instantiate(family + (index % 2 == 0 ? "Left" : "Right"), &content).require<StoreCellController>();
    card.button->onClick = guarded(*this, [this, tab, index] { select(tab, index); });
    list.cards.emplace_back(card);
    return card;
}

void StoreController::addGear(int tab, const StoreItem& gear) {
    // Read before addCard appends, so the size is the index this item is about to get: equipped
    // gear that follows two cards gives 2. With no match the tab starts on card 0.
    if (gear.equippedBy(*player_)) tabs.at(tab).selectedIndex = static_cast<int>(tabs.at(tab).cards.size());
    addCard(tab, "StoreSceneGOCell").setupGearCell(gear);
}

void StoreController::addMallets() {
    for (const auto& mallet : context().shared<match::ItemCatalogue>().mallets())
        addGear(kMalletsTab, StoreItem::of(mallet));
}

void StoreController::addBalls() {
    for (const auto& ball : context().shared<match::ItemCatalogue>().balls()) addGear(kBallsTab, StoreItem::of(ball));
}

void StoreController::addChats() {
    const bots::ChatDataHandler& chats = chatsOf(world());
    for (const bots::ChatDataItem& pack : chats.packs()) {
        const std::vector<std::string>& contents = chats.contentsOf(pack);
        // Both preview numbers must lie within the pack's contents, or at throws.
        addCard(kChatsTab, pack.isEmoji() ? "StoreSceneEmojiCell" : "StoreSceneChatCell")
            .setupPackCell(StoreItem::of(pack), {contents.at(pack.preview_1), contents.at(pack.preview_2)});
    }
}

const StoreItem& StoreController::itemAt(int tab, int index) const {
    return tabs.at(tab).cards.at(index)->item;
}

void StoreController::setNewTabEnabled(int type) {
    for (int tab = 0; tab < std::ssize(tabs); ++tab) {
        tabs[tab].enabledLook->setActive(tab == type);
        tabs[tab].disabledLook->setActive(tab != type);
    }
    // A type outside the tabs, such as -1, gives every tab its disabled look and leaves the list
    // and the detail as they were.
    if (type < 0 || type >= std::ssize(tabs)) return;
    for (const Tab& tab : tabs) tab.scrollView->setActive(&tab == &tabs[type]);
    detail->showModels(type != kChatsTab);
    select(type, tabs[type].selectedIndex);
}

void StoreController::hideModels() {
    detail->showModels(false);
}

void StoreController::select(int tab, int index) {
    const StoreItem& item = itemAt(tab, index);
    shownTab_ = tab;
    tabs[tab].selectedIndex = index;
    if (tab == kChatsTab) {
        const bots::ChatDataHandler& chats = chatsOf(world());
        // A card's index is also its pack's, since addChats adds one card per pack in this order.
        detail->showPack(item, chats.contentsOf(chats.packs().at(index)));
    } else {
        detail->showGear(item);
    }
    refreshMarks();
}

void StoreController::refreshMarks() {
    for (const Tab& tab : tabs) {
        for (const Ref<StoreCellController>& card : tab.cards) {
            const bool lookedAt = card == tab.cards[tab.selectedIndex];
            card->highlight->setActive(lookedAt);
            if (card->item.ownedBy(*player_)) card->setUnlocked();
            // A pack cannot be equipped, so there the mark follows the one that is looked at.
            const bool marked = &tab == &tabs[kChatsTab] ? lookedAt : card->item.equippedBy(*player_);
            marked ? card->showSelectedButton() : card->hideSelectedButton();
        }
    }
    detail->showOffer(itemAt(shownTab_, tabs[shownTab_].selectedIndex), *player_);
}

void StoreController::equip(int tab, int index) {
    const StoreItem& item = itemAt(tab, index);
    playClick(world());
    if (item.kind == ItemKind::Mallet) player_->setPlayerMallet(item.id);
    if (item.kind == ItemKind::Ball) player_->setPlayerBall(item.id);
    // A purchase may finish after the player has moved to another card of the same tab, and the
    // detail then returns to the bought one. If another tab is shown, the detail stays on its
    // item.
    if (tab == shownTab_ && index != tabs[tab].selectedIndex) return select(tab, index);
    refreshMarks();
}

void StoreController::onPurchasePressed() {
    if (activePurchaseIndex_) return;
    const int tab = shownTab_;
    // Set before the call, so that the callback finds it even if it runs at once. The tab is
    // captured as well, since the player may change tabs before the answer.
    activePurchaseIndex_ = tabs[tab].selectedIndex;
    const StoreItem& item = itemAt(tab, *activePurchaseIndex_);
    player_->makePurchase(
        item.price, item.currency, item.id, item.purchaseType(), item.catalogVersion,
        guarded(*this, [this, tab](bool success, const std::string&) { onPurchaseCallback(tab, success); }));
}

void StoreController::onPurchaseCallback(int tab, bool success) {
    // Cleared before the result is looked at, so a failed purchase also lets the next press
    // through.
    const int index = std::exchange(activePurchaseIndex_, std::nullopt).value();
    if (!success) return log().info("Not enough coins");
    tab == kChatsTab ? refreshMarks() : equip(tab, index);
    updatePlayerCoinsText();
}

void StoreController::updatePlayerCoinsText() {
    // StoreTabController::start can get here through showPurchaseCoinsView before start has found
    // the player.
    if (!player_) return;
    playerCoinsTextPurchasePanel->setNumber(player_->playerCoins);
    playerGTicketsTextPurchasePanel->setNumber(player_->playerTicketsGold);
}

void StoreController::watchAdForCoin() {
    // The reward is the player's whether or not the store is still there to see the answer.
    player_->object().require<AdManager>().showVideoAd(
        [player = player_, self = Ref<StoreController>{*this}](bool watched) {
            if (!watched || !player) return;
            player->service<Analytics>().send("Watched Ad to Earn Coin");
            player->addCoins(kCoinsPerAd);
            if (self) self->showReward(kCoinsPerAd);
        });
}

// The coins must be in the wallet by now, because countUpCurrency takes a balance that includes
// them: 125 after a reward of 5 counts up from 120.
void StoreController::showReward(int coins) {
    updatePlayerCoinsText();
    countUp->countUpCurrency(coins, player_->playerCoins, watchAdCoinIcon->screenCentre(),
                             coinsCounterIcon->screenCentre());
}

}  // namespace varlo::shell
