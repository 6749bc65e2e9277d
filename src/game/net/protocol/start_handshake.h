#pragma once

#include <set>
#include <vector>

#include "game/net/network_part.h"

namespace varlo::net {

/// The host's start message, which it repeats until every device has confirmed it.
class StartHandshake final : public NetworkPart {
public:
    using NetworkPart::NetworkPart;

    void sendStartGameMessage();
    void handleStartGameMessage();
    void handleMessageConfirmed(int sender) { lastMsgConfirmedIDs_.insert(sender); }

private:
    void beginLoading();
    Routine resendUntilConfirmed();
    std::vector<int> unconfirmed() const;

    std::set<int> lastMsgConfirmedIDs_;
    RoutineHandle resending_;
};

}  // namespace varlo::net
