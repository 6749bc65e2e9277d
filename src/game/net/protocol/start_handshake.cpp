/*
 * Moves the room from gathering to loading, on the host when it sends the start message and on the
 * others when they receive it. The host then collects confirmations and repeats the message to
 * those still missing.
 */
#include "game/net/protocol/start_handshake.h"

#include "game/net/network_parts.h"
#include "game/scene_names.h"

namespace varlo::net {
namespace {

constexpr float kResendPeriod = 5;
constexpr int kResends = 3;

}  // namespace

void StartHandshake::sendStartGameMessage() {
    beginLoading();
    lastMsgConfirmedIDs_.clear();
    parts().events.raise(StartGameMsg{rooms().localPlayerId()});
    resending_.stop();
    resending_ = net_.run(resendUntilConfirmed());
}

void StartHandshake::handleStartGameMessage() {
    // Confirms before the phase check, so that a repeat is answered as well; otherwise the host
    // would go on counting this device as missing.
    net_.sendMessageConfirmed();
    // A resend may have crossed the confirmation.
    if (parts().phase != MatchPhase::Gathering) return;
    // This player came in as the host was closing the room.
    if (!match::isColor(net_.participant(net_.localPlayerPosition).selectedColor)) return net_.leavePhotonUnityRoom();
    beginLoading();
    world().loadScene(scenes::match(net_.levelID));
}

void StartHandshake::beginLoading() {
    parts().roster.keepOnlyReadySeats();
    parts().phase = MatchPhase::Loading;
    if (net_.seatCount() <= 2) net_.multiplayerTypeIsOneOnOne = true;
    parts().roster.dropStrangers();
}

Routine StartHandshake::resendUntilConfirmed() {
    // The first message goes out at 0 seconds and repeats at 5, 10 and 15. If somebody is still
    // missing at 20, the host disconnects.
    for (int resends = 0;; ++resends) {
        co_await seconds(kResendPeriod);
        const std::vector<int> missing = unconfirmed();
        if (missing.empty()) co_return;
        if (resends == kResends) break;
        parts().events.raise(StartGameMsg{rooms().localPlayerId()}, {.targets = missing});
    }
    net_.returnHomeOnDisconnect = true;
    net_.didDisconnectOnPurpose = false;
    rooms().disconnect();
}

std::vector<int> StartHandshake::unconfirmed() const {
    std::vector<int> others = rooms().otherPlayers();
    std::erase_if(others, [this](int id) { return lastMsgConfirmedIDs_.contains(id); });
    return others;
}

}  // namespace varlo::net
