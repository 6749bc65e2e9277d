#pragma once

#include "engine/core/game_object.h"

namespace varlo::shell {

class StoreController;

/// The way around the store: its tabs, its coin panel and Back. It starts before the `StoreController` beside it.
class StoreTabController final : public Component {
public:
    static constexpr const char* kObjectName = "StoreController";

    void setTab(int tab);
    void showPurchaseCoinsView();
    void hidePurchaseCoinsView();
    void onBackButtonPressed();

    Ref<StoreController> storeController;
    Ref<GameObject> purchaseCoinsView;
    /// The lists and the detail, whose place the coin panel takes.
    Ref<GameObject> itemsView;
    bool isInPurchaseCoinsView = false;
    bool didShowCoinsOnLoad = false;
    /// The tab last chosen with its button.
    int enabledTab = 0;

private:
    void start() override;
    void setCoinPanelShown(bool shown);
};

}  // namespace varlo::shell
