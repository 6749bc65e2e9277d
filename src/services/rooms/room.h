#pragma once

#include <map>
#include <string>
#include <vector>

namespace varlo::rooms {

using Properties = std::map<std::string, std::string>;

/// A room that has this property, not empty, admits only those who give it. It is never listed or matched on.
inline constexpr const char* kPasswordProperty = "password";

struct RoomOptions {
    std::string name;   ///< Empty lets the service choose.
    std::string lobby;  ///< Empty for the default lobby.
    int seats = 2;
    bool visible = true;
    /// Whether a leaver's events go from the event cache.
    bool cleanUpCache = true;
    Properties properties;
    /// The properties that the lobby lists and that a random join can ask for.
    std::vector<std::string> listedProperties;
};

struct Room {
    std::string name;
    int seats = 0;
    bool open = true;
    bool visible = true;
    Properties properties;
    /// In the order of joining, which is ascending. Ids start at 1 and are never given twice in one room.
    std::vector<int> players;
};

enum class Caching { None, Add, Remove };

struct EventOptions {
    /// An unreliable event is dropped for a receiver that has fallen behind.
    bool reliable = true;
    /// `Add` also hands the event to whoever joins later. `Remove` delivers nothing, and takes the sender's own
    /// cached events of that code (of every code, for 0) out of the cache.
    Caching caching = Caching::None;
    bool masterOnly = false;
    /// Every other player when empty.
    std::vector<int> targets;
};

}  // namespace varlo::rooms
