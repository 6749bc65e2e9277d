#pragma once

#include "engine/core/game_object.h"

namespace varlo::net {

/// Carries the choice of a one-on-one match into the private lobby, on the object "MultiplayerType".
class MultiplayerTypeController final : public Component {
public:
    static constexpr const char* kObjectName = "MultiplayerType";

    bool MultiplayerTypeIsOneOnOne = false;

private:
    void start() override { object().keepAcrossScenes(); }
};

/// The same from the home screen, on the object "LobbyInfo".
class LobbyInfo final : public Component {
public:
    static constexpr const char* kObjectName = "LobbyInfo";

    bool isOneOnOne = false;
    bool isPlayAlone = false;
};

}  // namespace varlo::net
