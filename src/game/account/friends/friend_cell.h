#pragma once

#include "engine/core/game_object.h"

namespace varlo::ui {
class Button;
class Image;
class Text;
}  // namespace varlo::ui

namespace varlo::account {

struct SocialFriend;

/// One friend in a list: picture, level and name, and "Pending" until both have agreed.
class FriendCell final : public Component {
public:
    static constexpr const char* kTemplate = "Friends/FriendCell";

    /// A filled cell at the end of `list`.
    static FriendCell& create(GameObject& list, const SocialFriend& person);

    void setSelected(bool selected) { highlight->setActive(selected); }

    Ref<ui::Button> button;
    Ref<ui::Image> picture;
    Ref<ui::Text> level;
    Ref<ui::Text> name;
    Ref<GameObject> pending;
    Ref<GameObject> highlight;
};

}  // namespace varlo::account
