/*
 * Settles which player may have a colour by asking the other devices. onColorSelected opens a
 * claim and notes one more answer owed by each other player. Answers and leavers clear those
 * debts, and a claim that is still open when none remain is confirmed and announced. The colour is
 * written to the seat only when the taken message is handled.
 */
#include "game/net/roster/color_claim.h"

#include "engine/core/analytics.h"
#include "engine/core/log.h"
#include "game/net/network_parts.h"
#include "game/net/protocol/codec.h"

namespace varlo::net {

void ColorClaim::onColorSelected(int color) {
    tmpColorIndex_ = color;
    claiming_ = true;
    // Debts add up over several choices: after two quick picks a player owes 2 answers, and the
    // first of them concerns the earlier colour.
    for (int id : rooms().otherPlayers()) ++answersOwed_[id];
    parts().events.raise(GetConfirmColorMsg{color});
    // With nobody else in the room no answer is owed, and the claim is confirmed at once.
    confirmWhenAllAnswered();
}

void ColorClaim::handleGetColorConfirmationMessage(int color, int askerID) {
    // A claim that has ended, granted or denied, stands in nobody's way.
    const bool contested = claiming_ && color == tmpColorIndex_;
    // If player 3 is claiming the colour that player 5 asks for, 3 denies it. If player 2 asks, 3
    // grants it and gives up its own claim.
    const bool denied = net_.colorTakenByIndex(color) >= 0 || (contested && rooms().localPlayerId() < askerID);
    // The asker may have granted this device's claim before making its own, and then nobody would deny either.
    if (contested && !denied) claiming_ = false;
    parts().events.raise(ConfirmColorMsg{askerID, denied}, {.caching = rooms::Caching::Add});
}

void ColorClaim::handleReceivedColorConfirmationMessage(const ConfirmColorMsg& answer, int sender) {
    const auto debt = answersOwed_.find(sender);
    // The checks run in this order so that only an answer meant for this device lowers the debt.
    // Going from 2 to 1 still returns here; going from 1 to 0 passes.
    if (answer.askerID != rooms().localPlayerId() || debt == answersOwed_.end() || --debt->second > 0) return;
    answersOwed_.erase(debt);
    if (answer.denied) claiming_ = false;
    confirmWhenAllAnswered();
}

void ColorClaim::onPlayerLeft(int playerID) {
    answersOwed_.erase(playerID);
    // The leaver may have been the last one still owing an answer.
    confirmWhenAllAnswered();
}

void ColorClaim::confirmWhenAllAnswered() {
    // A denied claim has already cleared claiming_ and ends silently. The exchange closes an open
    // one, so it is confirmed only once.
    if (answersOwed_.empty() && std::exchange(claiming_, false)) onColorConfirmed(tmpColorIndex_);
}

void ColorClaim::onColorConfirmed(int color) {
    // Another player's taken message may have arrived while the answers were awaited.
    if (net_.colorTakenByIndex(color) >= 0) return;
    if (net_.isSinglePlayer) {
        if (!rooms().offlineMode()) rooms().setOfflineMode(true);
        net_.service<Analytics>().send("New Solo Game", {{"Court", net_.levelID}});
    }
    net_.sendRemoteColorTakenEvent(color);
}

void ColorClaim::handleColorTakenMessage(int seat, int color) {
    // A seat may repeat the colour it already holds, even during play, as the roster does when a
    // leave has shifted the seats.
    if (const int holder = net_.colorTakenByIndex(color); holder != seat) {
        if (holder >= 0) throw BadEvent{"the colour is another's"};
        if (parts().phase != MatchPhase::Gathering) throw BadEvent{"the colours are settled"};
    }
    log().info("Player ID:{} Color Index:{}", seat, color);
    net_.participant(seat).selectedColor = color;
    if (net_.colorFinalizedCallback) net_.colorFinalizedCallback(seat);
}

}  // namespace varlo::net
