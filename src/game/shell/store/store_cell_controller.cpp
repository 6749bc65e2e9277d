/*
 * Fills a card from a StoreItem. Both kinds of card go through setup for name and price, and the
 * card keeps its own copy of the item for StoreController to read back.
 */
#include "game/shell/store/store_cell_controller.h"

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace varlo::shell {

void StoreCellController::setup(const StoreItem& shown) {
    item = shown;
    title->setText(item.name);
    price.show(item);
}

void StoreCellController::setupGearCell(const StoreItem& gear) {
    setup(gear);
    object().setName(gear.id + "Card");
    picture->setPicture(gear.picture);
    stats.show(gear);
}

void StoreCellController::setupPackCell(const StoreItem& pack, const std::array<std::string, 2>& samples) {
    setup(pack);
    object().setName(pack.purchaseType() + pack.id + "Card");
    // There can be at most two previews, as samples.at throws beyond that.
    for (size_t i = 0; i < previews.size(); ++i) previews[i]->setText(samples.at(i));
}

void StoreCellController::setUnlocked() {
    priceBadge->setActive(false);
    ownedBadge->setActive(true);
}

}  // namespace varlo::shell
