#pragma once

#include "engine/core/game_object.h"

namespace varlo::ui {
class Text;
}

namespace varlo::bots {

class ChatDataHandler;

/// The speech bubbles of one participant's panel or results card. It shows one at a time, and drops what arrives
/// meanwhile.
class UserChatHandler final : public Component {
public:
    /// An address outside the catalogue shows nothing.
    void showChat(int groupID, int chatID, bool isEmoji);
    void showChat(int groupID, int chatID);
    void showEmoji(int groupID, int emojiID);
    /// The marker stays until `hideCurrentChat`.
    void showPlaceAttackEmoji();
    void hideCurrentChat();
    void setIsLocalPlayer(bool local) { isLocalPlayer = local; }

    /// The button that opens the picker; the local player's is hidden while a bubble shows. May be null.
    Ref<GameObject> chatIcon;
    Ref<GameObject> emojiChatObject;
    Ref<ui::Text> emojiImage;
    Ref<GameObject> chatPanel;
    Ref<ui::Text> chatText;
    bool isLocalPlayer = false;
    bool closeChatAfterCompletion = true;

private:
    void awake() override;

    const ChatDataHandler& catalogue() const;
    bool busy() const;
    void open(GameObject& bubble, bool closesItself);
    Routine fadeIn(Ref<GameObject> bubble);
    Routine fadeOut(Ref<GameObject> bubble);
};

}  // namespace varlo::bots
