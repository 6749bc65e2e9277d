/*
 * Gives a bot what makes it pass for a player: a picture, a score, a ball and mallet, a
 * temperament, a colour and replies in the chat. `makeProfile` fills the player record at once,
 * while `enterRoom` sets difficulty and aggressiveness straight away and leaves the colour to a
 * delayed routine. Chat replies are delayed too. After either wait the seat is looked up afresh,
 * because the bot may have left the roster meanwhile.
 */
#include "game/bots/profile/bot_persona.h"

#include <array>

#include "engine/core/log.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/match/records/item_catalogue.h"

namespace varlo::bots {
namespace {

constexpr int kMostPoints = 15000;
constexpr int kPointsPerGame = 100;
constexpr int kStrongMalletForce = 70;
constexpr std::array kWeakMallets{"BasicMallet", "MericaMallet", "RectangleMallet", "FlamingoMallet",
                                  "WhiteRabbitMallet"};
// Indexed by the number of the event, so the order has to follow the enumerators of
// `AIChatResponseType`.
constexpr std::array kEventNames{"Negative", "Greeting", "PostGame", "Scared", "AgressivePositive"};

// Group and index are not checked here; an address outside the catalogue shows no bubble.
constexpr ChatAddress emoji(int group, int index) {
    return {true, group, index};
}

constexpr ChatAddress text(int group, int index) {
    return {false, group, index};
}

// A reply that is listed twice comes twice as often.
constexpr std::array kNegative{emoji(1, 1), emoji(2, 0), emoji(2, 1), emoji(2, 2), emoji(2, 4), emoji(3, 5),
                               emoji(4, 2), text(8, 5),  text(8, 0),  text(7, 3),  text(5, 5),  text(5, 4),
                               text(5, 1),  text(4, 1),  text(3, 3),  text(1, 1)};
constexpr std::array kGreeting{emoji(0, 0), emoji(0, 1), emoji(1, 5), text(0, 0), text(1, 0), text(3, 0), text(5, 0)};
// Eleven entries, with text (2, 4) among them twice, so that one comes up in 2 of 11 draws.
constexpr std::array kPostGame{emoji(4, 4), emoji(3, 0), emoji(1, 5), emoji(0, 0), emoji(0, 4), text(0, 1),
                               text(0, 4),  text(2, 4),  text(3, 5),  text(2, 4),  text(7, 4)};
constexpr std::array kScared{emoji(2, 1), emoji(2, 5), emoji(3, 3), emoji(3, 5), emoji(4, 2), text(8, 5),
                             text(8, 0),  text(5, 4),  text(5, 1),  text(2, 3),  text(1, 1),  text(5, 4)};

}  // namespace

// The spans point at constants and stay valid. An event without replies gives an empty one, which
// must be ruled out before picking from it.
std::span<const ChatAddress> chatResponsesTo(AIChatResponseType event) {
    switch (event) {
        case AIChatResponseType::Negative:
            return kNegative;
        case AIChatResponseType::Greeting:
            return kGreeting;
        case AIChatResponseType::PostGame:
            return kPostGame;
        case AIChatResponseType::Scared:
            return kScared;
        case AIChatResponseType::AgressivePositive:
            break;
    }
    return {};
}

void BotPersona::makeProfile() {
    match::BasePlayer& player = *bot_.basePlayer;
    player.profilePicName = random().pick(bot_.context().shared<account::PictureCatalogue>().pictures()).name;
    player.playerPoints = random().integer(0, kMostPoints);
    // Derived from the points so that the two agree: 12345 points make 123 games, as the division
    // drops the rest.
    player.gamesPlayed = player.playerPoints / kPointsPerGame;
    setPlayerBall();
    setPlayerMallet();
}

void BotPersona::setPlayerBall() {
    // The last ball of the catalogue is for people only.
    const auto& balls = bot_.context().shared<match::ItemCatalogue>().balls();
    // With ten balls the upper bound is 9, and the draw has to leave it out to spare the last one.
    bot_.basePlayer->ballType = balls.at(random().integer(0, static_cast<int>(balls.size()) - 1)).data_name;
}

void BotPersona::setPlayerMallet() {
    const auto& items = bot_.context().shared<match::ItemCatalogue>();
    const auto* local = items.findMallet(bot_.context().shared<BotKnowledge>().localPlayerMalletName);
    // A mallet name that the catalogue does not know counts as weak. At a force of 70 the bot may
    // draw any mallet, weak ones included; at 69 it gets one of the weak list.
    const bool strong = local && local->force >= kStrongMalletForce;
    bot_.basePlayer->malletType = strong ? random().pick(items.mallets()).data_name : random().pick(kWeakMallets);
}

void BotPersona::enterRoom() {
    setDifficulty();
    setAggressiveness();
    bot_.run(chooseColorAfterTime(random().real(1, 5)));
}

// `BotSwing::plan` scales its final aiming error by 1 minus this value, so 1 aims true and lower
// values stray more at long range.
void BotPersona::setDifficulty() {
    const std::string& course = net().levelID;
    if (course == "Backyard" || course == "Moon" || (course == "Beach" && net().multiplayerTypeIsOneOnOne)) {
        bot_.difficulty = 1;
    } else {
        bot_.difficulty = course == "Professional" ? random().real(0.5f, 0.95f) : random().real(0.9f, 1);
    }
}

// This is the upper end of the draws by which a bot goes for an attack platform and decides to use
// an attack, so a higher value makes both likelier.
void BotPersona::setAggressiveness() {
    bot_.aggressiveness = random().real(0.5f, 1);
    if (net().levelID == "Beach") bot_.aggressiveness = 1;
}

Routine BotPersona::chooseColorAfterTime(float time) {
    co_await seconds(time);
    // A bot that made way meanwhile has no seat, and whoever came in its place chooses for themselves.
    const int seat = seatInRoster();
    // Asked for after the wait, so colours that others took in the meantime are no longer offered.
    const std::vector<int> free = queries().getAvailableColors();
    // It was given a colour if the match began meanwhile.
    if (seat < 0 || free.empty() || match::isColor(bot_.basePlayer->selectedColor)) co_return;
    net().onBotColorSelected(random().pick(free), seat);
}

void BotPersona::respondToChatEvent(AIChatResponseType event) {
    // Testing for replies first also spares a draw for events that have none, and guarantees
    // `showChatAfterTime` something to pick from.
    if (chatResponsesTo(event).empty() || !shouldRespondToChatEvent()) return;
    bot_.log().info("Responding to chat event:{}", kEventNames.at(static_cast<size_t>(event)));
    const bool postGame = event == AIChatResponseType::PostGame;
    bot_.run(showChatAfterTime(event, postGame ? getTimeToRespondToChatPostGame() : getTimeToRespondToChat()));
}

bool BotPersona::shouldRespondToChatEvent() {
    // Draws from 0.5 to 0.75 pass, so about one event in three gets an answer.
    return random().real(0, 0.75f) >= 0.5f;
}

// The two factors together range from 0.8 to 3.2: a time of 2 seconds becomes 1.6 to 6.4.
float BotPersona::stretched(float time) {
    time *= random().real(1, 2);
    return time * random().real(0.8f, 1.6f);
}

Routine BotPersona::showChatAfterTime(AIChatResponseType event, float time) {
    co_await seconds(time);
    const int seat = seatInRoster();
    // A bot that lost its seat during the wait stays silent, as the message needs a valid seat to
    // speak for.
    if (seat < 0) co_return;
    const ChatAddress reply = random().pick(chatResponsesTo(event));
    net().sendChatMessageForBot(seat, reply.isEmoji, reply.group, reply.index);
}

}  // namespace varlo::bots
