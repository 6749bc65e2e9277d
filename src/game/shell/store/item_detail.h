#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "game/shell/store/store_item.h"

namespace varlo::shell {

/// The side of the store that shows the item being looked at: a model with its bars, or what a pack holds.
class ItemDetail final : public Component {
public:
    void showGear(const StoreItem& gear);
    void showPack(const StoreItem& pack, const std::vector<std::string>& contents);
    /// Buy, select or neither, as the item is owned and equipped.
    void showOffer(const StoreItem& item, const account::PlayerHandler& player);

    /// The model's stage draws every frame while it is shown.
    void showModels(bool shown) { stage->setActive(shown); }
    /// Turns the model about the vertical. The turn outlasts the model.
    void shiftDetail(float angle);

    Ref<GameObject> stage;
    /// A model hangs under it, centred and one unit in radius.
    Ref<GameObject> positionForDetail;
    Ref<GameObject> currentModel;

    Ref<ui::Text> detailTitleText;
    Ref<GameObject> baseDetailInfo;
    StatBars stats;
    Ref<GameObject> chatDetailInfo;
    std::vector<Ref<ui::Text>> chatSlots;
    Ref<GameObject> emojiDetailInfo;
    std::vector<Ref<ui::Text>> emojiSlots;

    PriceLabel price;
    Ref<GameObject> detailViewPriceCoin;
    Ref<GameObject> detailViewBuyButton;
    Ref<GameObject> detailSelectButton;
    Ref<GameObject> purchasedIcon;

private:
    void showBlock(const StoreItem& item);
    void hangModel(const StoreItem& gear);
};

}  // namespace varlo::shell
