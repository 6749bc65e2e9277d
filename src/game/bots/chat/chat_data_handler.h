#pragma once

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "game/bots/chat/chat_data.h"

namespace varlo::bots {

/// Everything that can be said, on the persistent object "ChatData". An emoji is the text of that one character, which
/// any label draws from the colour emoji font.
class ChatDataHandler final : public Component {
public:
    static constexpr const char* kObjectName = "ChatData";
    static constexpr int kEntriesPerGroup = 6;

    static ChatDataHandler* find(const World& world) { return world.find<ChatDataHandler>(kObjectName); }

    /// The getters throw for an address that this does not hold.
    bool holds(const ChatAddress& address) const;
    const std::string& getChatForGroupAndIndex(int groupID, int index) const;
    const std::vector<std::string>& getAllChatsForGroupID(int groupID) const { return chats_.at(groupID).entries; }
    const std::string& getEmojiForGroupAndIndex(int groupID, int index) const;
    const std::vector<std::string>& getAllEmojisForGroupID(int groupID) const { return emojis_.at(groupID).entries; }
    /// The icons of the picker's pages. The plain ones are faded.
    render::TexturePtr getChatIconForGroupID(int groupID) const;
    render::TexturePtr getPressedChatIconForGroupID(int groupID) const;
    render::TexturePtr getEmojiIconForGroupID(int groupID) const;
    const std::string& getAttackEmoji() const { return attackEmoji_; }

    const std::vector<ChatDataItem>& packs() const { return packs_.data; }
    /// The six texts or emojis that a pack unlocks.
    const std::vector<std::string>& contentsOf(const ChatDataItem& pack) const;

    /// Templates of one page of the picker.
    std::string chatSelectionPage;
    std::string emojiSelectionPage;

private:
    struct Group {
        std::string icon;
        std::vector<std::string> entries;
    };

    /// Reads the text resources "ChatGroups" and "ChatsData".
    void awake() override;
    void start() override { object().keepAcrossScenes(); }

    std::vector<Group> chats_;
    std::vector<Group> emojis_;
    std::string attackEmoji_;
    ChatData packs_;
};

}  // namespace varlo::bots
