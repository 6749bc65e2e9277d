/*
 * Takes a device from the front end into a public room with bots and presses start, leaving the
 * wait for the match scene to the caller.
 */
#include "bench/bot_match.h"

#include "game/account/player_handler.h"
#include "game/match/records/level_info.h"
#include "game/net/game_network_manager.h"
#include "game/scene_names.h"

namespace varlo::bench {

void startMatchWithBots(drive::Device& device, const std::string& course, bool oneOnOne) {
    // Enough for the dearest room, so no course is out of reach.
    account::PlayerHandler::find(device.world())->addCoins(match::LevelInfo::roomPrices.back());
    device.world().loadScene(scenes::kPublicLobby);
    device.wait(1).tap("Course" + course).tap(oneOnOne ? "OneOnOneButton" : "GroupButton");
    device.waitScene(scenes::kColorSelection).tap("OrangeButton");
    const Ref network{net::GameNetworkManager::find(device.world())};
    // Each player who has chosen takes a colour away: two players leave two, four leave none.
    device.driver().waitUntil("the bots", [&] { return network->getAvailableColors().size() == (oneOnOne ? 2u : 0u); });
    device.tap("StartAndLockGameButton");
}

}  // namespace varlo::bench
