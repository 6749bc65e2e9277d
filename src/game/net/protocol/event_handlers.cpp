/*
 * Carries out an arrived message on this device. One visit over the `Message` variant picks the
 * entry for its type, which calls straight into the match or another network part, or goes through
 * a method below when there is more to check, count or look up. A check that fails throws a
 * `BadEvent`, so the checks here stand ahead of the first change. Placed attacks and hammer blows
 * add to their user's `attacksUsed` as the message arrives, while the boot goes through
 * `countKick` when it is put away.
 */
#include "game/net/protocol/event_handlers.h"

#include <fmt/core.h>

#include "game/bots/chat/user_chat_handler.h"
#include "game/match/attacks/attacks.h"
#include "game/match/game_controller.h"
#include "game/match/pieces/player_controller.h"
#include "game/net/network_parts.h"
#include "game/net/pregame/color_selection_handler.h"
#include "game/net/protocol/codec.h"

namespace varlo::net {
namespace {

// Merges the lambdas into one callable that picks its overload by the argument's type. It has no
// catch-all, so a type added to `Message` does not compile until `handle` has an entry for it;
// that is why even the message without effect has an empty one.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace

// `sender` is a player id, not a seat. It goes only to the colour requests and confirmations and
// to the handshake, whose messages do not name their sender's seat.
void EventHandlers::handle(const Message& message, int sender) {
    NetworkParts& all = parts();
    const Overloaded table{
        [&](const ColorTakenEvent& m) { all.colors.handleColorTakenMessage(m.seat, m.color); },
        [&](const UpdateBallMsg& m) { game().updateBall(m.seat, m.position, m.rotation); },
        [&](const UpdateMalletMsg& m) { game().updateMallet(m.seat, m.position, m.rotation); },
        [&](const SyncStopWatchMsg& m) { game().syncStopWatchTime(m.runTime); },
        [&](const GameWonMsg& m) { net_.HandlePlayerWonMsg(m.winner); },
        [&](const AttackPlacedMsg& m) { OnAttackPlaced(m); },
        [&](const HideEmbedMsg& m) { game().hideEmbedSurroundForPlayer(m.seat); },
        [&](const SledgeHammerAttackMsg& m) { HandleSledgeHammerAttackMsg(m); },
        [&](const AttackSetOffMsg& m) { game().setOffAttack(m.objectName); },
        [&](const BootAttackEnabledMsg& m) { HandleBootAttackMsg(m); },
        [&](const ShowMineExplosionMsg&) {},
        [&](const UpdateCurrentPlayerMsg& m) { net_.UpdateCurrentPlayer(m.seat); },
        [&](const SwingMsg& m) { game().onReceivedSwingFromPlayer(m.seat); },
        [&](const PlayerWicketCompletionMsg& m) { handleWicketCompletionMsg(m.seat, m.progress); },
        [&](const UpdatePlayerOldPosMsg& m) { handleUpdatePlayerOldPosMsg(m); },
        [&](const ChatMsg& m) { handleChatMsg(m); },
        [&](const HideBootAttackMsg& m) { handleHideBootAttackMsg(m.seat); },
        [&](const GetConfirmColorMsg& m) { all.colors.handleGetColorConfirmationMessage(m.color, sender); },
        [&](const ConfirmColorMsg& m) { all.colors.handleReceivedColorConfirmationMessage(m, sender); },
        [&](const ProfileInfoMsg& m) { all.roster.handleProfileInfoMessage(m); },
        [&](const StartGameMsg&) { all.handshake.handleStartGameMessage(); },
        [&](const HideChatMsg& m) { handleHideChatMsg(m.seat); },
        [&](const ConfirmLastMsg&) { all.handshake.handleMessageConfirmed(sender); },
        [&](const StartCountdownMsg&) { handleStartCountdownMessage(); },
        [&](const StopCountdownMsg&) { handleStopCountdownMsg(); },
    };
    std::visit(table, message);
}

void EventHandlers::OnAttackPlaced(const AttackPlacedMsg& placed) {
    ++net_.participant(placed.seat).attacksUsed;
    game().addAttackAtPosition(placed.position, placed.type, placed.id, placed.rotation);
}

void EventHandlers::HandleSledgeHammerAttackMsg(const SledgeHammerAttackMsg& attack) {
    // Comes before the hit because it throws when attacker and target are the same seat, so such a
    // blow neither counts nor lands.
    countTargetedAttack(attack.attacker, attack.target);
    game().applySledgeHammerHitToPlayer(attack.target);
}

void EventHandlers::HandleBootAttackMsg(const BootAttackEnabledMsg& attack) {
    // The boot is used only when it kicks, which may be in a later turn.
    if (attack.attacker == attack.target) throw BadEvent{"an attack on oneself"};
    game().enableBootAttackMode(attack.target);
}

void EventHandlers::handleHideBootAttackMsg(int attacker) {
    // The kicker puts the boot away a moment after its kick; a boot that never kicked goes with the turn.
    game().attacks().countKick(attacker);
    game().hideBoot();
}

void EventHandlers::countTargetedAttack(int attacker, int target) {
    if (attacker == target) throw BadEvent{"an attack on oneself"};
    ++net_.participant(attacker).attacksUsed;
}

// Restored positions pass through this check too. With six targets, progress 0 to 5 is taken and 6
// throws.
void EventHandlers::handleWicketCompletionMsg(int seat, int progress) {
    // The last target is a win, never progress.
    if (progress >= std::ssize(game().Targets)) throw BadEvent{"progress beyond the course"};
    game().setPlayerTargetCompletion(seat, progress);
}

void EventHandlers::handleUpdatePlayerOldPosMsg(const UpdatePlayerOldPosMsg& old) {
    // Has to come first: it throws on progress beyond the course, and the saved position and
    // completion erased below must survive a refused message.
    handleWicketCompletionMsg(old.seat, old.progress);
    const match::BasePlayer& player = net_.participant(old.seat);
    net_.savedUserBallPos.erase(player.playerName);
    net_.savedUserCompletion.erase(player.playerName);

    match::PlayerController* pieces = player.playerController.get();
    if (!pieces) return;
    // Without a ball there is nothing to move yet, so the position is only kept with the pieces.
    if (!pieces->playerBall) {
        pieces->savedBallPosition = old.position;
        return;
    }
    // Progress 0 leaves the ball's visibility and physics as they are. From 1 on the ball is
    // shown, and its physics is started unless it already runs.
    if (old.progress > 0) {
        pieces->playerBall->setActive(true);
        if (!pieces->physicsEnabled) pieces->enableBallPhysics();
    }
    pieces->followPose(old.position, Quat{});
}

void EventHandlers::handleChatMsg(const ChatMsg& chat) {
    if (auto* bubbles = bubblesOf(chat.seat)) bubbles->showChat(chat.group, chat.index, chat.kind == ChatMsg::kEmoji);
    // Group and index both at -1, the least that `ChatMsg` lets in, also make the bots respond;
    // group -1 with index 2 reaches the bubbles alone. The bots respond even when the seat has no
    // bubbles to show.
    if (chat.group < 0 && chat.index < 0) parts().bots.respond(bots::AIChatResponseType::Scared, chat.seat);
}

void EventHandlers::handleHideChatMsg(int seat) {
    if (auto* bubbles = bubblesOf(seat)) bubbles->hideCurrentChat();
}

void EventHandlers::handleStartCountdownMessage() {
    if (auto* room = ColorSelectionHandler::find(world())) room->startCountdown();
}

void EventHandlers::handleStopCountdownMsg() {
    if (auto* room = ColorSelectionHandler::find(world())) room->stopCountdown();
}

// Null when there is no panel, and the callers then skip the display. Outside play the panel is
// found by name, such as "Player2Panel" for seat 2; in play it is the one that the participant
// holds.
bots::UserChatHandler* EventHandlers::bubblesOf(int seat) const {
    if (!game().gameInPlay) return world().find<bots::UserChatHandler>(fmt::format("Player{}Panel", seat));
    const GameObject* panel = net_.participant(seat).uiPlayerInfo.get();
    return panel ? panel->get<bots::UserChatHandler>() : nullptr;
}

}  // namespace varlo::net
