#pragma once

#include "engine/core/game_object.h"

namespace varlo::net {
class GameNetworkManager;
}

namespace varlo::account {

/// On the private lobby's title: takes over the home screen's choice between a one-on-one and a group match.
class PickAFriendTitlePanelController final : public Component {
public:
    Ref<net::GameNetworkManager> networkManager;

private:
    void start() override;
    void apply(bool isOneOnOne);
};

}  // namespace varlo::account
