#pragma once

#include "engine/physics/body.h"

namespace varlo::net {

class GameNetworkManager;

/// The prototype's end of a shot: it hands the turn on when the struck ball has stopped.
class ServerTurnHandler final : public Component {
public:
    bool isInSwing = false;
    Ref<physics::Body> activeBall;
    Ref<GameNetworkManager> netManager;

private:
    void update() override;
};

}  // namespace varlo::net
