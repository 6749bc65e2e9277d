#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/element.h"

namespace varlo::shell {
class PageScrollController;
}

namespace varlo::bots {

class ChatDataHandler;

/// The local player's picker of texts and emojis: two tabs, each with a page for every group that the player owns.
/// While it is open, touches do not aim.
class ChatSelectionPanelController final : public ui::Element {
public:
    struct Tab {
        bool isEmoji = false;
        Ref<GameObject> area;
        Ref<GameObject> button;
        Ref<shell::PageScrollController> pager;
        Ref<GameObject> iconStrip;

        /// The group and the object of each page.
        std::vector<int> pageIDs;
        std::vector<Ref<GameObject>> cells;
        int activePage = -1;
    };

    void showChatPicker();
    void hideChatPicker(bool showButton);
    void showChatTab() { showTab(chatTab, emojiTab); }
    void showEmojiTab() { showTab(emojiTab, chatTab); }
    void onSelectedChat(int pageID, int indexID) { send(false, pageID, indexID); }
    void onSelectedEmoji(int pageID, int indexID) { send(true, pageID, indexID); }

    Ref<GameObject> chatButton;
    Tab chatTab{.isEmoji = false};
    Tab emojiTab{.isEmoji = true};

private:
    void start() override;
    void onDisable() override { setOpen(false); }

    void enableChatPicker();
    void buildPages(Tab& tab, const std::vector<int>& unlockedGroups);
    /// Pages are filled when they or a neighbour become current.
    void setNewActivePage(Tab& tab, int page);
    void fillPage(const Tab& tab, int page);
    void showTab(const Tab& shown, const Tab& hidden);
    void send(bool isEmoji, int group, int index);
    void setOpen(bool open);
    Routine grow();
    Routine shrink(bool showButton);

    Ref<ChatDataHandler> chatDataHandler_;
    bool open_ = false;
};

}  // namespace varlo::bots
