#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "game/account/player_handler.h"

namespace varlo::ui {
class Button;
class Image;
class InputField;
class Rect;
class Text;
}  // namespace varlo::ui

namespace varlo::shell {
class LevelBar;
}

namespace varlo::account {

/// What the account, add-friends and picture screens share.
class AccountScreen : public Component {
protected:
    /// Throws in a scene that has no local player.
    PlayerHandler& player() const;
    void open(const char* scene) const;
};

/// Who someone is and how far they have come: the local player, or a friend.
struct ProfileView {
    void show(const std::string& shownName, const std::string& pictureName, int points, int gamesPlayed) const;

    Ref<ui::Image> picture;
    Ref<ui::Text> name;
    Ref<ui::Text> level;
    Ref<shell::LevelBar> progress;
    Ref<ui::Text> games;
};

class FriendCell;

/// A scrolling list of every friend.
struct FriendListView {
    void show(const std::vector<SocialFriend>& friends);

    Ref<GameObject> content;
    Ref<GameObject> emptyNote;
    std::vector<Ref<FriendCell>> cells;
};

}  // namespace varlo::account
