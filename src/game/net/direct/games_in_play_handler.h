#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace varlo::net {

class GameNetworkManager;

/// The prototype's list of running matches, which never got as far as showing any. The game's own is `MatchList`.
class GamesInPlayHandler final : public Component {
public:
    void listMatches(const std::vector<std::vector<std::string>>& /*playerLists*/,
                     const std::vector<std::string>& /*matchNames*/,
                     const std::vector<std::string>& /*matchPasswords*/) const {}

    std::string NetworkManagerPrefab;
    std::string MatchCellPrefab;
    Ref<GameObject> GamesInPlayPanel;
    Ref<GameObject> GamesInPlayScrollView;
    Ref<GameNetworkManager> networkManager;
};

}  // namespace varlo::net
