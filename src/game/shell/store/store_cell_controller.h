#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "game/shell/store/store_item.h"

namespace varlo::ui {
class Button;
}

namespace varlo::shell {

/// One card of the store's lists.
class StoreCellController final : public Component {
public:
    /// For a mallet or a ball.
    void setupGearCell(const StoreItem& gear);
    /// For a pack, with the two of its texts or emojis that the catalogue picks.
    void setupPackCell(const StoreItem& pack, const std::array<std::string, 2>& samples);
    void setUnlocked();
    void showSelectedButton() { selectedButton->setActive(true); }
    void hideSelectedButton() { selectedButton->setActive(false); }

    StoreItem item;
    Ref<ui::Button> button;
    Ref<ui::Text> title;
    Ref<ui::Image> picture;
    StatBars stats;
    std::vector<Ref<ui::Text>> previews;
    PriceLabel price;
    Ref<GameObject> priceBadge;
    Ref<GameObject> ownedBadge;
    Ref<GameObject> selectedButton;
    /// Frames the card whose item the detail shows.
    Ref<GameObject> highlight;

private:
    void setup(const StoreItem& shown);
};

}  // namespace varlo::shell
