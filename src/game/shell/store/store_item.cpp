/*
 * Turns mallet, ball and chat rows into one StoreItem, so that cards, the detail and purchases can
 * treat them alike. Whether an item is owned or equipped is not stored in it but worked out from
 * the player at each call.
 */
#include "game/shell/store/store_item.h"

#include "engine/core/text.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "game/account/player_handler.h"
#include "game/bots/chat/chat_data.h"
#include "game/match/records/item_catalogue.h"

namespace varlo::shell {
namespace {

template <class Row>
StoreItem onSale(ItemKind kind, std::string id, const Row& row) {
    // The values follow the order of StoreItem's fields, and picture and stats keep their
    // defaults.
    return {kind, std::move(id), row.name, row.price, row.currency, row.catalog_version};
}

}  // namespace

StoreItem StoreItem::of(const match::MalletDataItem& mallet) {
    StoreItem item = onSale(ItemKind::Mallet, mallet.data_name, mallet);
    item.picture = match::malletImage(mallet);
    item.stats = {{{"Aim", mallet.aim}, {"Time", mallet.time}, {"Force", mallet.force}}};
    return item;
}

StoreItem StoreItem::of(const match::BallDataItem& ball) {
    StoreItem item = onSale(ItemKind::Ball, ball.data_name, ball);
    item.picture = match::ballImage(ball);
    item.stats = {{{"Aim", ball.aim}, {"Time", ball.time}, {"Mass", ball.mass}}};
    return item;
}

StoreItem StoreItem::of(const bots::ChatDataItem& pack) {
    return onSale(pack.isEmoji() ? ItemKind::Emoji : ItemKind::Chat, std::to_string(pack.data_id), pack);
}

const char* StoreItem::purchaseType() const {
    // Indexed by ItemKind, so the order must match the enum: Emoji is 3 and gives the fourth name.
    constexpr std::array kTypes{"Mallet", "Ball", "Chat", "Emoji"};
    return kTypes.at(static_cast<size_t>(kind));
}

bool StoreItem::ownedBy(const account::PlayerHandler& player) const {
    // Equipped gear counts as owned even when hasItem does not list it.
    if (kind == ItemKind::Mallet || kind == ItemKind::Ball) return equippedBy(player) || player.hasItem(id);
    const std::vector<int>& groups = kind == ItemKind::Emoji ? player.unlockedEmojis : player.unlockedChats;
    // The id is turned back into the number it was made from, so "7" looks for group 7.
    return std::ranges::find(groups, parseInt(id)) != groups.end();
}

bool StoreItem::equippedBy(const account::PlayerHandler& player) const {
    return (kind == ItemKind::Mallet && id == player.malletType) || (kind == ItemKind::Ball && id == player.ballType);
}

void StatBars::show(const StoreItem& item) const {
    for (size_t i = 0; i < item.stats.size(); ++i) {
        labels[i]->setText(item.stats[i].label);
        // Converted before the division, which would otherwise drop the fraction: 75 gives 0.75,
        // not 0.
        fills[i]->anchorMax.x = static_cast<float>(item.stats[i].value) / 100;
    }
}

void PriceLabel::show(const StoreItem& item) const {
    amount->setNumber(item.price);
    if (item.currency == "CN") icon->setPicture("Icons/Coin");
    if (item.currency == "RT") icon->setPicture("Icons/Ticket");
    if (item.currency == "GT") icon->setPicture("Icons/GoldTicket");
}

}  // namespace varlo::shell
