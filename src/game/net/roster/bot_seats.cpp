/*
 * Puts bots into the free seats of a room, takes them out again and passes chat events on to them.
 * Names come from a pool that has to be filled first and may be dropped for good measure of a room
 * without bots. A bot's seat is its index in playersData, so a new one goes to the end of the
 * list, and removal is left to the roster, which renumbers the seats behind it.
 */
#include "game/net/roster/bot_seats.h"

#include "engine/core/random.h"
#include "game/bots/ai_controller.h"
#include "game/net/network_parts.h"

namespace varlo::net {
namespace {

/// A bot's player id is this plus its seat.
constexpr int kBotIDBase = 291;

}  // namespace

// Filling also lifts an earlier drop, so bots can be added again.
void BotSeats::fillBotNames() {
    availableBotNames_ = bots::AIController::getAllBotNames(net_.context());
    namesDropped_ = false;
}

void BotSeats::clearBotNames() {
    availableBotNames_.clear();
    namesDropped_ = true;
}

void BotSeats::addBot() {
    if (namesDropped_ || availableBotNames_.empty()) return;
    const std::string name = net_.random().pick(availableBotNames_);
    // The name leaves the pool, so two bots drawn from it do not share one.
    std::erase(availableBotNames_, name);
    addBot(name);
}

void BotSeats::addBot(const std::string& name) {
    const int seat = net_.seatCount();
    // A bot needs a free seat, a match that has not begun and a room without another human.
    if (seat >= match::kMaxSeats || parts().phase != MatchPhase::Gathering || !rooms().otherPlayers().empty()) return;

    GameObject& object = world().create("Bot");
    // The bot is seated before the match scene loads and has to survive that change.
    object.keepAcrossScenes();
    auto& bot = object.add<bots::AIController>();
    bot.sourceGameDelegate = &net_;
    bot.networkManager = net_;
    bot.playerPosition = seat;
    bot.setBotName(name);
    match::BasePlayer& record = *bot.basePlayer;
    record.photonPlayerID = kBotIDBase + seat;
    // The record must be in the list before the profile message is applied, since that message
    // names it by its seat.
    net_.playersData.emplace_back(record);
    bot.onNetworkManagerReady();
    parts().events.apply(ProfileInfoMsg{seat, name, record.malletType, record.ballType, record.profilePicName,
                                        record.gamesPlayed, record.playerPoints});
}

void BotSeats::removeBot(const Ref<match::BasePlayer>& bot) {
    const auto seat = std::ranges::find(net_.playersData, bot) - net_.playersData.begin();
    // For a bot that is not in the list, find returns the end and the seat equals the count, so
    // nothing is removed.
    if (!bot || seat >= net_.seatCount()) return;
    if (!namesDropped_) availableBotNames_.push_back(bot->playerName);
    parts().roster.removePlayerAtIndexInColorSelection(static_cast<int>(seat));
}

void BotSeats::removeAllBots() {
    // Loops over a copy, because removeBot erases from playersData.
    for (const auto& player : std::vector{net_.playersData})
        if (player->isBot) removeBot(player);
}

bool BotSeats::any() const {
    return std::ranges::any_of(net_.playersData, [](const auto& player) { return player->isBot; });
}

void BotSeats::respond(bots::AIChatResponseType event, int exceptSeat) const {
    for (int seat = 0; seat < net_.seatCount(); ++seat)
        if (const auto& bot = net_.participant(seat).aiController; bot && seat != exceptSeat)
            bot->respondToChatEvent(event);
}

}  // namespace varlo::net
