/*
 * Shows a text or an emoji in a bubble, and `showChat` drops what arrives while one is up. Each
 * showing goes through `open`, whose fade in also closes the bubble after its time, except for the
 * attack marker, which waits for `hideCurrentChat`. For the local player the chat icon gives way
 * to the bubble and comes back after it.
 */
#include "game/bots/chat/user_chat_handler.h"

#include "engine/core/animator.h"
#include "engine/ui/widgets/text.h"
#include "game/bots/chat/chat_data_handler.h"
#include "game/shell/widgets/text_background_content_size_fitter.h"

namespace varlo::bots {
namespace {

constexpr float kFadeTime = 0.3f;
constexpr float kShowTime = 5;

}  // namespace

void UserChatHandler::awake() {
    emojiChatObject->setActive(false);
    chatPanel->setActive(false);
}

void UserChatHandler::showChat(int groupID, int chatID, bool isEmoji) {
    if (busy()) return;
    // Must come before the catalogue is asked, which holds no group -1 and would drop the marker.
    if (ChatAddress{isEmoji, groupID, chatID}.isAttackMarker()) return showPlaceAttackEmoji();
    isEmoji ? showEmoji(groupID, chatID) : showChat(groupID, chatID);
}

void UserChatHandler::showChat(int groupID, int chatID) {
    if (!catalogue().holds({false, groupID, chatID})) return;
    chatText->object().getInParents<shell::TextBackgroundContentSizeFitter>()->setNewText(
        catalogue().getChatForGroupAndIndex(groupID, chatID));
    open(*chatPanel, true);
}

void UserChatHandler::showEmoji(int groupID, int emojiID) {
    if (busy() || !catalogue().holds({true, groupID, emojiID})) return;
    emojiImage->setText(catalogue().getEmojiForGroupAndIndex(groupID, emojiID));
    open(*emojiChatObject, true);
}

void UserChatHandler::showPlaceAttackEmoji() {
    emojiImage->setText(catalogue().getAttackEmoji());
    open(*emojiChatObject, false);
}

void UserChatHandler::hideCurrentChat() {
    // The marker is the one bubble that does not close itself, and it uses the emoji object.
    run(fadeOut(emojiChatObject));
}

const ChatDataHandler& UserChatHandler::catalogue() const {
    return *Ref{ChatDataHandler::find(world())};
}

bool UserChatHandler::busy() const {
    return emojiChatObject->activeSelf() || chatPanel->activeSelf();
}

void UserChatHandler::open(GameObject& bubble, bool closesItself) {
    // Set before the routine runs, as `fadeIn` reads it once the bubble is up.
    closeChatAfterCompletion = closesItself;
    stopRoutines();
    run(fadeIn(bubble));
}

Routine UserChatHandler::fadeIn(Ref<GameObject> bubble) {
    if (chatIcon && isLocalPlayer) chatIcon->setActive(false);
    ui::Rect* rect = &ui::rectOf(bubble->setActive(true));
    co_await tween(kFadeTime, [rect](float t) {
        rect->opacity = t;
        // An eased value of 0.5 gives a scale of 0.8.
        rect->setScale(0.6f + 0.4f * ease::pop(t));
    });
    if (!closeChatAfterCompletion) co_return;
    co_await seconds(kShowTime);
    co_await fadeOut(bubble);
}

Routine UserChatHandler::fadeOut(Ref<GameObject> bubble) {
    ui::Rect* rect = &ui::rectOf(*bubble);
    co_await tween(kFadeTime, [rect](float t) { rect->opacity = 1 - t; });
    // Must precede the test below: `busy` looks at this same object, and while it is active the
    // icon would stay hidden.
    bubble->setActive(false);
    if (chatIcon && isLocalPlayer && !busy()) chatIcon->setActive(true);
}

}  // namespace varlo::bots
