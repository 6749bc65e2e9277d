#pragma once

#include <string>
#include <vector>

namespace varlo {
class Record;
}

namespace varlo::bots {

/// A pack on sale, which unlocks one group of texts or emojis.
struct ChatDataItem {
    std::string name;
    std::string catalog_version;
    std::string currency;
    int type = 0;     ///< 0 for texts.
    int data_id = 0;  ///< The group.
    int price = 0;
    /// The entries of the group that its store card shows.
    int preview_1 = 0;
    int preview_2 = 0;

    bool isEmoji() const { return type != 0; }
};

/// The text resource "ChatsData".
struct ChatData {
    std::vector<ChatDataItem> data;

    static ChatData read(const Record& record);
};

/// Names one text or emoji.
struct ChatAddress {
    bool isEmoji = false;
    int group = 0;
    int index = 0;

    /// What a player shows while placing an attack.
    static constexpr ChatAddress attackMarker() { return {true, -1, -1}; }
    constexpr bool isAttackMarker() const { return isEmoji && group < 0 && index < 0; }
};

}  // namespace varlo::bots
