#pragma once

#include "game/net/network_part.h"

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

    bool moneyWasTaken_ = false;
    bool hasRetriedPay_ = false;
};

}  // namespace varlo::net
