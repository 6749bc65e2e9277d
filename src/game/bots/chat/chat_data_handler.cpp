/*
 * Loads the groups of texts and emojis and the packs that sell them, then hands them out by group
 * and index. `awake` does all the loading and checking, so the getters need it to have run.
 * `holds` is the range test, for the packs here and for callers whose address comes from
 * elsewhere.
 */
#include "game/bots/chat/chat_data_handler.h"

#include "engine/core/resources.h"
#include "engine/ui/text/emoji.h"

namespace varlo::bots {
namespace {

render::TexturePtr faded(const render::TexturePtr& icon) {
    // Holds the icon by value, so the source lives as long as the painter does. Alpha is cut to a
    // third: 255 becomes 85.
    const auto paint = [icon] {
        render::Bitmap bitmap = icon->bitmap();
        for (render::Pixel& pixel : bitmap.pixels) pixel.a /= 3;
        return bitmap;
    };
    return std::make_shared<render::Texture>(icon->width(), icon->height(), paint, icon->sampling());
}

}  // namespace

void ChatDataHandler::awake() {
    const auto readGroups = [](const Record& list) {
        std::vector<Group> groups;
        for (const Record& row : list.items()) {
            groups.push_back({row["icon"].text(), row["entries"].as<std::vector<std::string>>()});
            // `holds` tests an index against this fixed size and not against the list, so a
            // shorter group would pass it and then throw in a getter.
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
    // Comes after the groups are read, since `holds` looks into them. A preview of 6 fails, as the
    // entries are 0 to 5.
    for (const ChatDataItem& pack : packs_.data)
        for (int preview : {pack.preview_1, pack.preview_2})
            if (!holds({pack.isEmoji(), pack.data_id, preview})) packs.fail(pack.name + " previews nothing");
}

// The attack marker, with -1 for both numbers, is not held.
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

render::TexturePtr ChatDataHandler::getChatIconForGroupID(int groupID) const {
    return faded(getPressedChatIconForGroupID(groupID));
}

render::TexturePtr ChatDataHandler::getPressedChatIconForGroupID(int groupID) const {
    return ui::emojiTexture(context(), chats_.at(groupID).icon);
}

render::TexturePtr ChatDataHandler::getEmojiIconForGroupID(int groupID) const {
    return faded(ui::emojiTexture(context(), emojis_.at(groupID).icon));
}

const std::vector<std::string>& ChatDataHandler::contentsOf(const ChatDataItem& pack) const {
    return pack.isEmoji() ? getAllEmojisForGroupID(pack.data_id) : getAllChatsForGroupID(pack.data_id);
}

}  // namespace varlo::bots
