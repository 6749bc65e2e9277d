/*
 * Shows the result of a match as a row of cards, one per participant, and may then ask the player
 * to allow push notifications. showPanel fills the cards and the rewards, then starts a routine
 * that grows the content and afterwards decides about the popup. How often the player has been
 * asked, and when, is kept in the settings store, so the limits hold across matches.
 */
#include "game/match/results/post_game_panel_handler.h"

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/device/settings_store.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "game/account/player_handler.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/bots/chat/user_chat_handler.h"
#include "game/match/game_controller.h"
#include "game/net/game_network_manager.h"

namespace varlo::match {
namespace {

constexpr float kGrowTime = 0.3f;
constexpr float kSoloCardScale = 1.4f;

constexpr const char* kPushAllowedKey = "can_use_push_nots";
constexpr const char* kAskCountKey = "push_not_ask_count";
constexpr const char* kLastAskKey = "last_push_ask_date";
constexpr int kMostAsks = 5;
constexpr std::chrono::days kTimeBetweenAsks{5};

// Leaves chat only on a card that may use it. The widgets of other cards are destroyed, not just
// hidden, so a card that has lost them does not get them back here; the null checks let a later
// call pass over them.
void setUpChat(GameObject& card, bool canChat) {
    if (auto* chat = card.get<bots::UserChatHandler>()) chat->setIsLocalPlayer(canChat);
    if (canChat) return;
    for (const char* name : {"ChatSelectionPanel", "ChatIcon"})
        if (GameObject* widget = card.findChild(name)) destroy(widget->setActive(false));
}

}  // namespace

// Fewer hits are better, and a best score below 1 means that there is none yet. With a best of 12,
// 10 hits announce a new best and show 12 as the old score.
std::string soloResultText(int hits, int bestScore) {
    if (bestScore < 1) return fmt::format("New Best Score of {}!", hits);
    if (hits < bestScore) return fmt::format("New Best Score of {}!\nOld Score:{}", hits, bestScore);
    if (hits == bestScore) return fmt::format("Tied Best Score\nof {}!", bestScore);
    return fmt::format("Best Score: {}\nCurrent Score:{}", bestScore, hits);
}

std::string onlineResultText(const BasePlayer& participant, bool isWinner) {
    const std::string attacks = fmt::format("\n{} Attacks Used", participant.attacksUsed);
    if (isWinner) return "Winner" + attacks;
    if (participant.wicketProgress < 1) return fmt::format("Made {} Hits{}", participant.numberOfHits, attacks);
    return fmt::format("Reached Wicket {}{}", participant.wicketProgress, attacks);
}

void PostGamePanelHandler::showPanel(const MatchResult& result, const std::vector<Ref<BasePlayer>>& roster) {
    object().setActive(true);
    const int count = static_cast<int>(roster.size());
    // The first card's width serves as the spacing for all of them.
    const float width = ui::rectOf(*cards.front().root).width();
    for (int seat = 0; seat < kMaxSeats; ++seat) {
        cards[seat].root->setActive(seat < count);
        // Centres the row on zero. For three cards of width 200 the seats land at -200, 0 and 200;
        // for two, at -100 and 100. Seats beyond the roster are hidden and never read from it.
        if (seat < count)
            setPanelInfo(seat, result, *roster[seat], width * static_cast<float>(2 * seat + 1 - count) / 2);
    }
    earnedBackground->setActive(!result.isSinglePlayer);
    coinsText->setNumber(result.coinsWon);
    ticketsText->setNumber(result.ticketsWon);
    setLocalPlayerWon(result.localSeat == result.winner);
    sendPlayerPanelToFront();
    run(showPanelWithAnimationTime(kGrowTime));
}

void PostGamePanelHandler::setPanelInfo(int seat, const MatchResult& result, const BasePlayer& participant, float x) {
    const Card& card = cards[seat];
    // Remembered only when the local seat is in the roster; otherwise the former value stays.
    if (seat == result.localSeat) playerPanel_ = card.root;
    ui::rectOf(*card.root).anchoredPosition.x = x;
    // The picker is wider than a card, and would leave the screen from an outer one.
    if (GameObject* picker = card.root->findChild("ChatSelectionPanel")) ui::rectOf(*picker).anchoredPosition.x = -x;
    card.root->setLocalScale(result.isSinglePlayer ? kSoloCardScale : 1);
    // A participant without a colour gets red, the fallback of paintOf.
    card.info->color = card.cell->color = paintOf(participant.selectedColor);
    card.picture->setPicture(context().shared<account::PictureCatalogue>().image(participant.profilePicName));
    card.name->setText(participant.playerName);
    // A solo match shows no crown, even though its seat may equal the winner.
    card.crown->setActive(seat == result.winner && !result.isSinglePlayer);
    card.result->setText(result.isSinglePlayer ? soloResultText(participant.numberOfHits, result.bestScore)
                                               : onlineResultText(participant, seat == result.winner));
    setUpChat(*card.root, seat == result.localSeat && !result.isSinglePlayer);
}

void PostGamePanelHandler::setLocalPlayerWon(bool won) {
    wonImage->setActive(won);
    lostImage->setActive(!won);
}

Routine PostGamePanelHandler::showPanelWithAnimationTime(float duration) {
    // The popup check waits for the growth to finish, so the question does not appear over a panel
    // that is still opening.
    co_await tween(duration, [this](float t) { content->setLocalScale(t); });
    showPushNotificationPopupIfNeeded();
}

void PostGamePanelHandler::showPushNotificationPopupIfNeeded() {
    const auto* player = account::PlayerHandler::find(world());
    // Nothing is asked when there is no account player, when permission is already granted, or
    // when there is no network manager.
    if (!player || player->getHasPushNotificationPermission() || !net::GameNetworkManager::find(world())) return;
    auto& settings = service<device::SettingsStore>();
    const int asks = settings.getInt(kAskCountKey);
    // Counts 0 to 4 let the question through, so the fifth time it is shown is the last.
    if (settings.getInt(kPushAllowedKey) == 1 || asks >= kMostAsks) return;

    // A date that cannot be read counts as never.
    const LocalTime now = service<Clock>().localNow();
    const auto lastAsk = parseSortable(settings.getString(kLastAskKey));
    // More than five full days must have passed. If the clock was set back, the difference is
    // negative and the question waits too.
    if (lastAsk && now - *lastAsk <= kTimeBetweenAsks) return;
    pushNotificationPopup->setActive(true);
    settings.together([&] {
        // Recorded when the popup appears, not when it is answered, so ignoring it also uses up
        // one of the asks.
        settings.setInt(kAskCountKey, asks + 1);
        settings.setString(kLastAskKey, formatSortable(now));
    });
}

void PostGamePanelHandler::onContinuePressed() {
    if (auto* game = GameController::find(world())) game->onLeavePress();
}

void PostGamePanelHandler::onEnablePushNotificationsPressed() {
    // The popup closes first, whether or not a player is found to receive the request.
    pushNotificationPopup->setActive(false);
    if (auto* player = account::PlayerHandler::find(world())) player->getPushNotificationPermissions();
}

}  // namespace varlo::match
