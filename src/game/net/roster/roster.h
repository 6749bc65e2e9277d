#pragma once

#include <vector>

#include "game/net/network_part.h"
#include "game/net/protocol/messages.h"

namespace varlo::net {

/// Who sits where. Before the start every player of the room has the seat of its rank among their ids, so all devices
/// agree without a word; afterwards seats are only ever removed.
class Roster final : public NetworkPart {
public:
    using NetworkPart::NetworkPart;

    /// By seat.
    std::vector<int> playerIDs() const;
    /// -1 for a player without one.
    int seatOf(int playerID) const;

    /// Tells everyone the local player's profile.
    void sendRemoteProfileInfo();
    void handleProfileInfoMessage(const ProfileInfoMsg& profile);

    void onPlayerJoined(int playerID);
    void onPlayerLeft(int playerID);
    void removePlayerAtIndexInColorSelection(int seat);
    /// Gives a seat a free colour unless it has one.
    void ensureColor(int seat);
    /// At the start: a bot that has not chosen yet gets a colour, and a player who has none loses its seat.
    void keepOnlyReadySeats();
    /// After the start, the host drops whoever is in the room without a seat.
    void dropStrangers();
    /// Leaves the local player alone, with a colour.
    void keepOnlyLocalSeat();
    void destroyRecords();

    /// These two append a filled record without a word to anyone. Nothing uses them at present.
    void setPlayerInfo(const ProfileInfoMsg& profile);
    void updateLocalUserInfo();

private:
    void seatRoomPlayers();
    void announceLocalSeat();
    void eraseSeat(int seat);
    void removePlayerAtIndexInGame(int seat);
};

}  // namespace varlo::net
