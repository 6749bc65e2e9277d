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
/// the private lobby each have one. It lists only matches that still run: one that no friend's record names any more,
/// or that the room service no longer has, leaves it.
class MatchList final : public Component {
public:
    void add(PrivateMatchInfoJSON match);
    /// What the record of that friend names now: `runningName`, or no match of this player's when it is empty.
    void onRecordRead(const std::string& friendID, const std::string& runningName);
    /// For a match found gone, as by a join that the room service refused.
    void remove(const std::string& matchName);
    void removeSelected();
    void onGameInProgressCellPressed(int index);
    /// Null while none is selected.
    const PrivateMatchInfoJSON* selected() const;
    size_t size() const { return entries_.size(); }

    std::string cellTemplate;
    /// The scrolling content that holds the cells.
    Ref<GameObject> content;
    /// Shown while no match is listed.
    Ref<GameObject> emptyNote;
    Ref<ui::Button> joinButton;
    Color cellHighlightColor;

private:
    struct Entry {
        PrivateMatchInfoJSON match;
        Ref<MatchCell> cell;
        /// The friends whose records name it; none for a match that came by invitation.
        std::vector<std::string> listedBy;
    };

    int indexOf(const std::string& matchName) const;

    std::vector<Entry> entries_;
    int selectedMatchIndex_ = -1;
};

/// Its course and type, for a label.
std::string describeMatch(const PrivateMatchInfoJSON& match);

/// Whether the player has the coins for a room on that course. One who has too few is shown the popup that says so.
bool checkRoomPrice(World& world, const std::string& levelID);

/// Has a connected manager join that room, and records it as the player's current private match.
void joinPrivateMatch(GameNetworkManager& manager, const PrivateMatchInfoJSON& match);

}  // namespace varlo::net
