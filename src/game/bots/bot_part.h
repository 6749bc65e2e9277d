#pragma once

#include <algorithm>

#include "engine/core/random.h"
#include "game/bots/ai_controller.h"
#include "game/net/game_network_manager.h"

namespace varlo::bots {

/// The base of a bot's collaborators.
class BotPart {
public:
    explicit BotPart(AIController& bot) : bot_(bot) {}

protected:
    ~BotPart() = default;

    int seat() const { return bot_.playerPosition; }
    /// Its seat as the roster has it now, or -1 once it has made way, for what it does a while after it decided to.
    int seatInRoster() const {
        const auto& roster = net().playersData;
        const auto found = std::ranges::find(roster, bot_.basePlayer);
        return found == roster.end() ? -1 : static_cast<int>(found - roster.begin());
    }
    Random& random() const { return bot_.random(); }
    net::GameNetworkManager& net() const { return *bot_.networkManager; }
    AIControllerQuerySource& queries() const { return *bot_.sourceGameDelegate; }
    match::GameController& game() const { return *bot_.localController; }
    match::PlayerController& pieces() const { return *bot_.basePlayer->playerController; }

    AIController& bot_;
};

}  // namespace varlo::bots
