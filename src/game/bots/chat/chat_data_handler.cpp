#include "game/bots/chat/chat_data_handler.h"

#include "engine/core/resources.h"

namespace varlo::bots {

void ChatDataHandler::awake() {
    const auto readGroups = [](const Record& list) {
        std::vector<Group> groups;
        for (const Record& row : list.items()) {
            groups.push_back({row["icon"].text(), row["entries"].as<std::vector<std::string>>()});
            if (groups.back().entries.size() != kEntriesPerGroup) row["entries"].fail("must hold six entries");
        }
        return groups;
    };
    const Record groups = service<Resources>().textRecord("ChatGroups");
    chats_ = readGroups(groups["chats"]);
    emojis_ = readGroups(groups["emojis"]);
    attackEmoji_ = groups["attackEmoji"].text();

    const Record packs = service<Resources>().textRecord("ChatsData");
    packs_ = ChatData::read(packs);
    for (const ChatDataItem& pack : packs_.data)
        for (int preview : {pack.preview_1, pack.preview_2})
            if (!holds({pack.isEmoji(), pack.data_id, preview})) packs.fail(pack.name + " previews nothing");
}

bool ChatDataHandler::holds(const ChatAddress& address) const {
    return address.group >= 0 && address.group < std::ssize(address.isEmoji ? emojis_ : chats_) && address.index >= 0 &&
           address.index < kEntriesPerGroup;
}

const std::string& ChatDataHandler::getChatForGroupAndIndex(int groupID, int index) const {
    return getAllChatsForGroupID(groupID).at(index);
}

const std::string& ChatDataHandler::getEmojiForGroupAndIndex(int groupID, int index) const {
    return getAllEmojisForGroupID(groupID).at(index);
}

const std::vector<std::string>& ChatDataHandler::contentsOf(const ChatDataItem& pack) const {
    return pack.isEmoji() ? getAllEmojisForGroupID(pack.data_id) : getAllChatsForGroupID(pack.data_id);
}

}  // namespace varlo::bots
