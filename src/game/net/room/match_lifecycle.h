#pragma once

#include <memory>

#include "game/net/network_part.h"

namespace varlo::account {
struct RoomFee;
}

namespace varlo::net {

/// A match from its first turn to its leaving, and the coins that go with it: fee, winnings and refund.
class MatchLifecycle final : public NetworkPart {
public:
    using NetworkPart::NetworkPart;

    void OnGameControllerReady();
    void onPayForRoomCompleted(bool success);
    void HandlePlayerWonMsg(int winner);
    void destroyAndGoToNewScene();
    void destroyActiveNetworkManager();
    /// The fee that the player's own leave would give up now: paid, and owed back by no rule.
    int feeKeptOnOwnLeave() const;

private:
    struct Rewards {
        int coins = 0;
        int tickets = 0;
    };

    void payForRoom();
    void setUpSeat(int seat);
    Rewards grantRewards(bool won);
    int takeWelcomeCoins();
    void countOnlineGame();
    bool isRunning() const;
    /// Whether a paid fee comes back on leaving this way.
    bool isRefunded(bool onPurpose) const;

    /// Null until the match asks for it.
    std::shared_ptr<account::RoomFee> fee_;
    bool hasRetriedPay_ = false;
};

}  // namespace varlo::net
