/*
 * Copies the rows under "data" into packs in their given order and leaves the check of groups and
 * previews to `ChatDataHandler`, which knows the groups.
 */
#include "game/bots/chat/chat_data.h"

#include "engine/core/record.h"

namespace varlo::bots {

ChatData ChatData::read(const Record& record) {
    ChatData packs;
    for (const Record& row : record["data"].items()) {
        // Designated initialisers must follow the order in which `ChatDataItem` declares its
        // fields.
        packs.data.push_back({.name = row["name"].text(),
                              .catalog_version = row["catalog_version"].text(),
                              .currency = row["currency"].text(),
                              .type = row["type"].integer(),
                              .data_id = row["data_id"].integer(),
                              .price = row["price"].integer(),
                              .preview_1 = row["preview_1"].integer(),
                              .preview_2 = row["preview_2"].integer()});
    }
    return packs;
}

}  // namespace varlo::bots
