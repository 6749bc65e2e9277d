#pragma once

#include <array>
#include <string>

#include "engine/core/ref.h"

namespace varlo::ui {
class Image;
class Rect;
class Text;
}  // namespace varlo::ui

namespace varlo::match {
struct BallDataItem;
struct MalletDataItem;
}  // namespace varlo::match

namespace varlo::bots {
struct ChatDataItem;
}

namespace varlo::account {
class PlayerHandler;
}

namespace varlo::shell {

enum class ItemKind { Mallet, Ball, Chat, Emoji };

/// A row of any catalogue, in the terms in which the store shows and sells it.
struct StoreItem {
    struct Stat {
        const char* label = "";
        int value = 0;  ///< A bar is full at 100.
    };

    static StoreItem of(const match::MalletDataItem& mallet);
    static StoreItem of(const match::BallDataItem& ball);
    static StoreItem of(const bots::ChatDataItem& pack);

    const char* purchaseType() const;
    bool ownedBy(const account::PlayerHandler& player) const;
    bool equippedBy(const account::PlayerHandler& player) const;

    ItemKind kind = ItemKind::Mallet;
    /// A mallet's or a ball's type, or a pack's group in decimal.
    std::string id;
    std::string name;
    int price = 0;
    std::string currency;
    std::string catalogVersion;
    /// Packs have neither of these.
    std::string picture;
    std::array<Stat, 3> stats;
};

/// An item's three bars with their labels.
struct StatBars {
    void show(const StoreItem& item) const;

    std::array<Ref<ui::Text>, 3> labels;
    std::array<Ref<ui::Rect>, 3> fills;
};

/// An item's price beside the picture of its currency.
struct PriceLabel {
    void show(const StoreItem& item) const;

    Ref<ui::Image> icon;
    Ref<ui::Text> amount;
};

}  // namespace varlo::shell
