#pragma once

#include "game/net/network_part.h"
#include "game/net/protocol/messages.h"

namespace varlo::bots {
class UserChatHandler;
}

namespace varlo::net {

/// What each message does on arrival.
class EventHandlers final : public NetworkPart {
public:
    using NetworkPart::NetworkPart;

    /// Throws a `BadEvent`, having changed nothing, for a message that makes no sense in this match.
    void handle(const Message& message, int sender);

private:
    void OnAttackPlaced(const AttackPlacedMsg& placed);
    void HandleSledgeHammerAttackMsg(const SledgeHammerAttackMsg& attack);
    void HandleBootAttackMsg(const BootAttackEnabledMsg& attack);
    void handleHideBootAttackMsg(int attacker);
    void handleWicketCompletionMsg(int seat, int progress);
    void handleUpdatePlayerOldPosMsg(const UpdatePlayerOldPosMsg& old);
    void handleChatMsg(const ChatMsg& chat);
    void handleHideChatMsg(int seat);
    void handleStartCountdownMessage();
    void handleStopCountdownMsg();

    void countTargetedAttack(int attacker, int target);
    bots::UserChatHandler* bubblesOf(int seat) const;
};

}  // namespace varlo::net
