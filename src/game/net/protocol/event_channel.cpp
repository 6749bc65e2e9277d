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

}  // namespace

void EventChannel::raise(const Message& message, const rooms::EventOptions& options) {
    const rooms::Room* room = rooms().room();
    if (!room || room->players.size() < 2 || !isTimely(rulesOf(message).during, parts().phase)) return;
    rooms().raiseEvent(rulesOf(message).code, encode(message, parts().roster.playerIDs()), options);
}

void EventChannel::apply(const Message& message) {
    if (!colorSelectionSceneLoaded_) return eventCache_.push_back([this, message] { apply(message); });
    if (isTimely(rulesOf(message).during, parts().phase)) parts().handlers.handle(message, rooms().localPlayerId());
}

void EventChannel::send(const Message& message) {
    raise(message);
    apply(message);
}

void EventChannel::receive(uint8_t code, const rooms::Value& content, int sender) {
    if (mustWait(code)) return eventCache_.push_back([=, this] { receive(code, content, sender); });
    try {
        const Message message = decode(code, content, sender, parts().roster.playerIDs());
        admit(rulesOf(message), sender);
        lastHeard_[sender] = world().time();
        parts().handlers.handle(message, sender);
    } catch (const BadEvent& bad) {
        log().warning("Ignored event {} from player {}: {}", code, sender, bad.what());
    }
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

void EventChannel::admit(const Rules& rules, int sender) const {
    if (!isTimely(rules.during, parts().phase)) throw BadEvent{"out of time"};
    const int seat = parts().roster.seatOf(sender);
    if (seat < 0) throw BadEvent{"the sender has no seat"};
    if (rules.from == From::Master && sender != rooms().masterId()) throw BadEvent{"not from the host"};
    if (seat == net_.currentPlayer) return;
    if (rules.from == From::TurnHolder) throw BadEvent{"not the sender's turn"};
    // The master ends the turn of a device that has gone silent, and only once its time is up here too.
    if (rules.from == From::TurnHolderOrMaster && !(sender == rooms().masterId() && game().turns().overdue()))
        throw BadEvent{"not the sender's turn"};
}

}  // namespace varlo::net
