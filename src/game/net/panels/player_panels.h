#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/net/network_part.h"

namespace varlo::ui {
class Button;
}

namespace varlo::net {

class PlayerPanel;

/// The row of panels at the top of a match, under the scene's "PlayerInfoPanel".
class PlayerPanels final : public NetworkPart {
public:
    using NetworkPart::NetworkPart;

    /// Makes and fills the panel of the next seat.
    void addPlayerInfoAtPosition(int seat);
    /// After a leave: new panels for those who remain, with the present turn's stopwatch going on from `elapsed`.
    void rebuild(std::optional<float> elapsed);
    void hideAll();
    void updateLocalUserPointsInfo();
    std::string getIdentifierInfoForPosition(int seat) const;
    /// Nothing while the stopwatch is put away.
    std::optional<float> timeOfRunningTurn() const;

    /// Nothing calls this at present.
    void updateUIForAvailableColors();

private:
    void setupPlayerInfoUI(int seat);
    void addFriendWithPlayerName(ui::Button& button, const std::string& name);
    const std::string& templateOf(int seat) const;

    std::vector<Ref<PlayerPanel>> panels_;
};

}  // namespace varlo::net
