/*
 * Gathers the parts that work for one network manager, along with the match phase that they share.
 * Each is built from the same manager, and a `NetworkPart` reaches the others through `parts()`.
 */
#pragma once

#include "game/net/panels/player_panels.h"
#include "game/net/protocol/event_channel.h"
#include "game/net/protocol/event_handlers.h"
#include "game/net/protocol/pose_stream.h"
#include "game/net/protocol/start_handshake.h"
#include "game/net/room/match_lifecycle.h"
#include "game/net/room/room_connection.h"
#include "game/net/roster/bot_seats.h"
#include "game/net/roster/color_claim.h"
#include "game/net/roster/roster.h"

namespace varlo::net {

/// The collaborators behind one `GameNetworkManager`.
struct NetworkParts {
    // Must stay first: members are initialised in the order declared, and the parts below are
    // built from it.
    GameNetworkManager& manager;
    MatchPhase phase = MatchPhase::Gathering;

    RoomConnection connection{manager};
    MatchLifecycle lifecycle{manager};
    EventChannel events{manager};
    EventHandlers handlers{manager};
    PoseStream poses{manager};
    StartHandshake handshake{manager};
    Roster roster{manager};
    ColorClaim colors{manager};
    BotSeats bots{manager};
    PlayerPanels panels{manager};
};

}  // namespace varlo::net
