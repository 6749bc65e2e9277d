#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/element.h"
#include "game/match/records/base_player.h"

namespace varlo::ui {
class Image;
class Text;
}  // namespace varlo::ui

namespace varlo::match {

struct MatchResult {
    bool isSinglePlayer = false;
    int winner = 0;
    /// The local player's, before this match; below 1 for none.
    int bestScore = 0;
    int localSeat = 0;
    int coinsWon = 0;
    int ticketsWon = 0;
};

/// What a participant's card says.
std::string soloResultText(int hits, int bestScore);
std::string onlineResultText(const BasePlayer& participant, bool isWinner);

/// The panel that ends every match.
class PostGamePanelHandler final : public ui::Element {
public:
    struct Card {
        /// Named "Player", the seat and "Panel". It carries the seat's chat.
        Ref<GameObject> root;
        /// These two take the participant's colour.
        Ref<ui::Image> info;
        Ref<ui::Image> cell;
        Ref<ui::Image> picture;
        Ref<ui::Text> name;
        Ref<ui::Text> result;
        Ref<GameObject> crown;
    };

    void showPanel(const MatchResult& result, const std::vector<Ref<BasePlayer>>& roster);
    void setLocalPlayerWon(bool won);
    /// At most five times, and more than five days apart, until the player has allowed push messages.
    void showPushNotificationPopupIfNeeded();
    static std::string idForColor(int color) { return std::string{colorName(color)}; }

    void onContinuePressed();
    void onEnablePushNotificationsPressed();
    void onNoThanksPushNotificationsPressed() { pushNotificationPopup->setActive(false); }
    void onSharePressed() {}

    /// What grows in; the object itself is the sheet that dims the match.
    Ref<GameObject> content;
    std::array<Card, kMaxSeats> cards;
    Ref<GameObject> wonImage;
    Ref<GameObject> lostImage;
    Ref<GameObject> earnedBackground;
    Ref<ui::Text> coinsText;
    Ref<ui::Text> ticketsText;
    Ref<GameObject> pushNotificationPopup;

private:
    void setPanelInfo(int seat, const MatchResult& result, const BasePlayer& participant, float x);
    /// The local card's chat picker opens over the cards beside it.
    void sendPlayerPanelToFront() { playerPanel_->moveToLastSibling(); }
    Routine showPanelWithAnimationTime(float duration);

    Ref<GameObject> playerPanel_;
};

}  // namespace varlo::match
