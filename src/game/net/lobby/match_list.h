#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/net/match_records.h"

namespace varlo::ui {
class Button;
class Image;
class Text;
}  // namespace varlo::ui

namespace varlo::net {

class GameNetworkManager;

/// One row of a `MatchList`.
class MatchCell final : public Component {
public:
    Ref<ui::Button> button;
    Ref<ui::Image> background;
    Ref<ui::Image> coursePicture;
    Ref<ui::Text> playerList;
    Ref<ui::Text> details;
    Ref<ui::Text> price;
};

/// The private matches that friends are running with this player, of which one can be selected. The home screen and
/// the private lobby each have one.
class MatchList final : public Component {
public:
    void add(PrivateMatchInfoJSON match);
    void onGameInProgressCellPressed(int index);
    /// Null while none is selected.
    const PrivateMatchInfoJSON* selected() const;
    size_t size() const { return matches_.size(); }

    std::string cellTemplate;
    /// The scrolling content that holds the cells.
    Ref<GameObject> content;
    /// Shown until the first match is listed.
    Ref<GameObject> emptyNote;
    Ref<ui::Button> joinButton;
    Color cellHighlightColor;

private:
    std::vector<PrivateMatchInfoJSON> matches_;
    std::vector<Ref<MatchCell>> cells_;
    int selectedMatchIndex_ = -1;
};

/// Its course and type, for a label.
std::string describeMatch(const PrivateMatchInfoJSON& match);

/// Whether the player has the coins for a room on that course. One who has too few is shown the popup that says so.
bool checkRoomPrice(World& world, const std::string& levelID);

/// Has a connected manager join that room, and records it as the player's current private match.
void joinPrivateMatch(GameNetworkManager& manager, const PrivateMatchInfoJSON& match);

}  // namespace varlo::net
