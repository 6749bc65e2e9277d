#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "game/shell/store/store_item.h"

namespace varlo::shell {

class CoinCountUp;
class ItemDetail;
class StoreCellController;

/// The store's three lists of cards, and buying, equipping and earning coins. What the cards and the detail show is
/// always read back from the player, so they cannot disagree with what is owned.
class StoreController final : public Component {
public:
    static constexpr int kMalletsTab = 0;
    static constexpr int kBallsTab = 1;
    static constexpr int kChatsTab = 2;

    struct Tab {
        Ref<GameObject> enabledLook;
        Ref<GameObject> disabledLook;
        Ref<GameObject> scrollView;
        /// In the order of the catalogue.
        std::vector<Ref<StoreCellController>> cards;
        /// The card that is being looked at.
        int selectedIndex = 0;
    };

    void setNewTabEnabled(int type);
    /// These show that item in the detail.
    void selectMalletAtIndex(int index) { select(kMalletsTab, index); }
    void selectBallAtIndex(int index) { select(kBallsTab, index); }
    void selectChatAtIndex(int index) { select(kChatsTab, index); }
    void hideModels();

    /// These act on the item in the detail. One purchase runs at a time, and further presses are ignored.
    void onPurchasePressed();
    void onSelectPressed() { equip(shownTab_, tabs.at(shownTab_).selectedIndex); }

    void watchAdForCoin();
    /// Of the coin panel; the header's counters follow the wallet by themselves.
    void updatePlayerCoinsText();

    std::array<Tab, 3> tabs;
    Ref<ItemDetail> detail;
    Ref<ui::Text> playerCoinsTextPurchasePanel;
    Ref<ui::Text> playerGTicketsTextPurchasePanel;
    Ref<ui::Rect> watchAdCoinIcon;
    Ref<ui::Rect> coinsCounterIcon;
    Ref<CoinCountUp> countUp;

private:
    void start() override;
    void addMallets();
    void addBalls();
    void addChats();
    void addGear(int tab, const StoreItem& gear);
    StoreCellController& addCard(int tab, const std::string& family);
    const StoreItem& itemAt(int tab, int index) const;
    void select(int tab, int index);
    void equip(int tab, int index);
    void onPurchaseCallback(int tab, bool success);
    void showReward(int coins);
    void refreshMarks();

    Ref<account::PlayerHandler> player_;
    int shownTab_ = kMalletsTab;
    /// The card whose item is being bought.
    std::optional<int> activePurchaseIndex_;
};

}  // namespace varlo::shell
