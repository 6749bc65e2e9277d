/*
 * Builds a page for each unlocked group that the catalogue holds, fills the pages as they come
 * near, and sends the chosen entry over the network. `start` builds both tabs once, from what the
 * player owns at that moment. The panel is then shown and hidden by its scale, with one routine at
 * a time growing or shrinking it. `open_` changes at the start of that routine and is mirrored in
 * the game controller's `chatShowing`.
 */
#include "game/bots/chat/chat_selection_panel_controller.h"

#include "engine/ui/builder.h"
#include "engine/ui/text/emoji.h"
#include "game/account/player_handler.h"
#include "game/bots/chat/chat_data_handler.h"
#include "game/match/game_controller.h"
#include "game/net/game_network_manager.h"
#include "game/shell/widgets/page_scroll_controller.h"

namespace varlo::bots {
namespace {

constexpr float kAnimationTime = 0.3f;

}  // namespace

void ChatSelectionPanelController::start() {
    chatDataHandler_ = ChatDataHandler::find(world());
    enableChatPicker();
    showChatTab();
    rect().setScale(0);
}

void ChatSelectionPanelController::enableChatPicker() {
    const Ref player{account::PlayerHandler::find(world())};
    buildPages(chatTab, player->unlockedChats);
    buildPages(emojiTab, player->unlockedEmojis);
}

void ChatSelectionPanelController::buildPages(Tab& tab, const std::vector<int>& unlockedGroups) {
    const ChatDataHandler& catalogue = *chatDataHandler_;
    std::vector<render::TexturePtr> current;
    std::vector<render::TexturePtr> plain;
    // A group that the catalogue lacks gets no page, so a page number is not a group: with 0, 99
    // and 2 unlocked and no group 99, page 1 shows group 2. `pageIDs` and `cells` must grow
    // together, since `fillPage` uses one number for both.
    for (int group : unlockedGroups) {
        if (!catalogue.holds({tab.isEmoji, group, 0})) continue;
        tab.pageIDs.push_back(group);
        if (tab.isEmoji) {
            tab.cells.emplace_back(world().instantiate(catalogue.emojiSelectionPage));
            current.push_back(ui::emojiTexture(context(), catalogue.getEmojiForGroupAndIndex(group, 0)));
            plain.push_back(catalogue.getEmojiIconForGroupID(group));
        } else {
            tab.cells.emplace_back(world().instantiate(catalogue.chatSelectionPage));
            current.push_back(catalogue.getPressedChatIconForGroupID(group));
            plain.push_back(catalogue.getChatIconForGroupID(group));
        }
    }
    const std::vector<float> squares(tab.cells.size(), 1);
    tab.pager->setCells(tab.cells, guarded(*this, [this, &tab](int page) { setNewActivePage(tab, page); }),
                        std::move(current), std::move(plain), squares, *tab.iconStrip, tab.isEmoji);
    // Fills the first pages without waiting for a scroll; if the pager has already reported page
    // 0, this returns at once.
    setNewActivePage(tab, 0);
}

// With four pages, a move from 1 to 3 fills 3 and 2 and skips 4, which does not exist. An empty
// tab fills nothing.
void ChatSelectionPanelController::setNewActivePage(Tab& tab, int page) {
    if (std::exchange(tab.activePage, page) == page) return;
    for (int near : {page, page - 1, page + 1})
        if (near >= 0 && near < std::ssize(tab.cells)) fillPage(tab, near);
}

void ChatSelectionPanelController::fillPage(const Tab& tab, int page) {
    const int group = tab.pageIDs[page];
    const auto& entries =
        tab.isEmoji ? chatDataHandler_->getAllEmojisForGroupID(group) : chatDataHandler_->getAllChatsForGroupID(group);
    const auto onSelected =
        tab.isEmoji ? &ChatSelectionPanelController::onSelectedEmoji : &ChatSelectionPanelController::onSelectedChat;
    for (int index = 0; index < std::ssize(entries); ++index) {
        // The page template needs a child for each entry, in the same order.
        const ui::Builder cell{tab.cells[page]->child(index)};
        cell.onClick(*this, onSelected, group, index).get<ui::Text>().setText(entries[index]);
    }
}

void ChatSelectionPanelController::showTab(const Tab& shown, const Tab& hidden) {
    shown.area->setActive(true);
    hidden.area->setActive(false);
    ui::Builder{*shown.button}.tone(ui::Tone::Secondary);
    ui::Builder{*hidden.button}.tone(ui::Tone::Plain);
}

void ChatSelectionPanelController::showChatPicker() {
    chatButton->setActive(false);
    // A shrink still under way would go on setting the scale against the new routine.
    stopRoutines();
    run(grow());
}

void ChatSelectionPanelController::hideChatPicker(bool showButton) {
    stopRoutines();
    run(shrink(showButton));
}

void ChatSelectionPanelController::send(bool isEmoji, int group, int index) {
    // The button comes back when the bubble has faded.
    hideChatPicker(false);
    if (auto* network = net::GameNetworkManager::find(world())) network->sendChatMessage(isEmoji, group, index);
}

// Only a change reaches the game, so closing again, as when the panel is disabled after it has
// shrunk, does nothing more.
void ChatSelectionPanelController::setOpen(bool open) {
    if (std::exchange(open_, open) == open) return;
    if (auto* game = match::GameController::find(world())) game->chatShowing = open;
}

Routine ChatSelectionPanelController::grow() {
    setOpen(true);
    co_await tween(kAnimationTime, [this](float t) { rect().setScale(t); });
    for (const Tab* tab : {&chatTab, &emojiTab}) tab->pager->returnToCurrentPage();
}

Routine ChatSelectionPanelController::shrink(bool showButton) {
    setOpen(false);
    // Starts from the present scale, so a picker closed when half grown shrinks from 0.5 and does
    // not jump to full size first.
    const float from = rect().scale().x;
    co_await tween(kAnimationTime, [this, from](float t) { rect().setScale(from * (1 - t)); });
    if (showButton) chatButton->setActive(true);
}

}  // namespace varlo::bots
