#include "game/net/protocol/event_channel.h"

#include "engine/core/log.h"
#include "game/match/control/turns.h"
#include "game/match/game_controller.h"
#include "game/net/network_parts.h"
#include "game/net/protocol/codec.h"

namespace varlo::net {
namespace {

bool isTimely(During during, MatchPhase phase) {
    switch (during) {
        case During::Room:
            return phase == MatchPhase::Gathering;
        case During::Play:
            return phase == MatchPhase::Playing;
        case During::PlayOrEnd:
            return phase == MatchPhase::Playing || phase == MatchPhase::Over;
        case During::Always:
            break;
    }
    return true;
}

/// Whether hearing it from a player shows that player's game at play. In play a colour is told only as the answer that
/// every device gives to a leave, of itself, so it tells nothing of whether the player in the turn is playing it.
bool showsPlay(const Message& message, MatchPhase phase) {
    return phase != MatchPhase::Playing || !std::holds_alternative<ColorTakenEvent>(message);
}

}  // namespace

void EventChannel::raise(const Message& message, const rooms::EventOptions& options) {
    const rooms::Room* room = rooms().room();
    if (!room || room->players.size() < 2 || !isTimely(rulesOf(message).during, parts().phase)) return;
    const uint8_t code = rulesOf(message).code;
    const rooms::Value content = encode(message, parts().roster.playerIDs());
    const int self = rooms().localPlayerId();
    if (!showsPlay(message, parts().phase)) return rooms().raiseEvent(code, content, options);
    if (!holdsTurn()) {
        rooms().raiseEvent(code, content, options);
        return heard(self);
    }
    // The holder is heard where its events stand in the room's order, so that it judges a hand-over of its turn
    // there as the others do: one that passed its events on their way finds it as silent as they did.
    rooms().raiseEvent(code, content, options, [channel = Ref<EventChannel>{this}, self] {
        if (channel) channel->heard(self);
    });
}

void EventChannel::apply(const Message& message) {
    if (!colorSelectionSceneLoaded_) return eventCache_.push_back([this, message] { apply(message); });
    if (isTimely(rulesOf(message).during, parts().phase)) parts().handlers.handle(message, rooms().localPlayerId());
}

void EventChannel::send(const Message& message) {
    raise(message);
    apply(message);
}

void EventChannel::handOverSilentTurn(int seat) {
    const rooms::Room* room = rooms().room();
    if (!room || room->players.size() < 2) return apply(UpdateCurrentPlayerMsg{seat});
    raise(UpdateCurrentPlayerMsg{seat}, {.targets = room->players});
}

void EventChannel::receive(uint8_t code, const rooms::Value& content, int sender) {
    if (mustWait(code)) return eventCache_.push_back([=, this] { receive(code, content, sender); });
    try {
        const Message message = decode(code, content, sender, parts().roster.playerIDs());
        if (admit(message, sender) == Admission::Kept) return;
        if (showsPlay(message, parts().phase)) heard(sender);
        parts().handlers.handle(message, sender);
    } catch (const BadEvent& bad) {
        log().warning("Ignored event {} from player {}: {}", code, sender, bad.what());
    }
}

int EventChannel::handerOfSilentTurns() const {
    const std::vector<int> players = rooms().players();
    if (players.empty()) return -1;
    const bool mastersTurn =
        net_.currentPlayer < net_.seatCount() && net_.participant(net_.currentPlayer).photonPlayerID == players.front();
    return mastersTurn && players.size() > 1 ? players[1] : players.front();
}

double EventChannel::lastHeardFrom(int playerID) const {
    const auto heard = lastHeard_.find(playerID);
    return heard == lastHeard_.end() ? -std::numeric_limits<double>::infinity() : heard->second;
}

void EventChannel::setColorSelectionSceneLoaded() {
    colorSelectionSceneLoaded_ = true;
    replay();
}

void EventChannel::inOrder(std::function<void()> action) {
    if (parts().phase == MatchPhase::Loading) return eventCache_.push_back(std::move(action));
    action();
}

void EventChannel::replay() {
    for (const auto& waiting : std::exchange(eventCache_, {}))
        if (!net_.object().doomed()) waiting();
}

bool EventChannel::mustWait(uint8_t code) const {
    if (!colorSelectionSceneLoaded_) return true;
    if (parts().phase != MatchPhase::Loading) return false;
    const auto rules = rulesOf(code);
    return rules && (rules->during == During::Play || rules->during == During::PlayOrEnd);
}

EventChannel::Admission EventChannel::admit(const Message& message, int sender) {
    const Rules rules = rulesOf(message);
    if (!isTimely(rules.during, parts().phase)) throw BadEvent{"out of time"};
    const int seat = parts().roster.seatOf(sender);
    if (seat < 0) throw BadEvent{"the sender has no seat"};
    if (rules.from == From::Master && sender != rooms().masterId()) throw BadEvent{"not from the host"};
    if (seat == net_.currentPlayer || rules.from == From::Anyone || rules.from == From::Master) return Admission::Now;
    if (takeKeptTakeOverFor(seat)) return Admission::Now;
    const auto* handOver = std::get_if<UpdateCurrentPlayerMsg>(&message);
    if (rules.from == From::TurnHolder || !handOver || sender != handerOfSilentTurns())
        throw BadEvent{"not the sender's turn"};
    return admitTakeOver(handOver->seat, sender);
}

EventChannel::Admission EventChannel::admitTakeOver(int seat, int sender) {
    // The master ends the turn of a device that has gone silent. A device that still hears it, from its ball's poses
    // or anything else, sees a turn under way, and a silent one still goes round in order.
    const match::Turns& turns = game().turns();
    if (seat != turns.seatAfter(net_.currentPlayer)) throw BadEvent{"not the next seat"};
    if (turns.silenceOfHolder() >= match::Turns::kSilenceBeforeBelievingTakeOver) return Admission::Now;
    // The turn may have reached this device later than the master, over a slower link. The hand-over waits for this
    // device's own silence, and is let go should the holder be heard first.
    keptTakeOver_ = KeptTakeOver{turns.number(), net_.participant(seat).photonPlayerID, sender, now()};
    log().info("Keeps the host's hand-over to seat {} for now: its holder is still heard", seat);
    if (!graceWait_.running()) graceWait_ = net_.run(takeOverAtOwnGrace());
    return Admission::Kept;
}

bool EventChannel::takeKeptTakeOverFor(int seat) {
    // A device whose own turn the master handed on, or that heard the holder once more, is out of step when the others
    // took that hand-over; the new holder's playing shows that they did. The master cannot vouch for itself.
    if (!keptTakeOver_ || keptTakeOver_->turn != game().turns().number() || seatOf(*keptTakeOver_) != seat ||
        seat == parts().roster.seatOf(keptTakeOver_->sender) ||
        longestSilenceOfHolder() < match::Turns::kSilenceBeforeFollowingTakeOver)
        return false;
    log().warning("Takes the host's hand-over to seat {}, which plays it", seat);
    takeOver(*keptTakeOver_);
    return true;
}

int EventChannel::seatOf(const KeptTakeOver& kept) const {
    return seatOrNextOf(kept.to, parts().roster.playerIDs());
}

void EventChannel::takeOver(const KeptTakeOver& kept) {
    const int seat = seatOf(kept);
    keptTakeOver_.reset();
    heard(kept.sender);
    parts().handlers.handle(UpdateCurrentPlayerMsg{seat}, kept.sender);
}

Routine EventChannel::takeOverAtOwnGrace() {
    for (;;) {
        co_await nextFrame();
        const match::GameController* game = net_.localController.get();
        if (!keptTakeOver_ || !game || !game->gameInPlay || keptTakeOver_->turn != game->turns().number()) co_return;
        // Heard again: the hand-over is kept only for the case that the others took it all the same.
        if (lastHeardFrom(net_.participant(net_.currentPlayer).photonPlayerID) > keptTakeOver_->keptAt) co_return;
        if (game->turns().silenceOfHolder() < match::Turns::kSilenceBeforeBelievingTakeOver) continue;
        log().info("Takes the host's hand-over to seat {} now that its holder is silent here too",
                   seatOf(*keptTakeOver_));
        co_return takeOver(*keptTakeOver_);
    }
}

bool EventChannel::holdsTurn() const {
    return parts().phase == MatchPhase::Playing && net_.localController &&
           parts().roster.seatOf(rooms().localPlayerId()) == net_.currentPlayer;
}

void EventChannel::heard(int playerID) {
    if (parts().phase == MatchPhase::Playing && net_.localController &&
        parts().roster.seatOf(playerID) == net_.currentPlayer) {
        const int turn = game().turns().number();
        if (holderSilence_.turn != turn) holderSilence_ = {turn, 0};
        holderSilence_.longest = std::max(holderSilence_.longest, game().turns().silenceOfHolder());
    }
    lastHeard_[playerID] = now();
}

float EventChannel::longestSilenceOfHolder() const {
    const match::Turns& turns = game().turns();
    return std::max(holderSilence_.turn == turns.number() ? holderSilence_.longest : 0, turns.silenceOfHolder());
}

double EventChannel::now() const {
    return match::Turns::now(net_.context());
}

}  // namespace varlo::net
