#pragma once

#include "engine/core/component.h"

namespace varlo::ui {
class Image;
class Text;
}  // namespace varlo::ui

namespace varlo::account {
class PlayerHandler;
}

namespace varlo::shell {

class LevelBar;

/// The local player, as the home screen shows them.
class HomePlayerCard final : public Component {
public:
    void show(const account::PlayerHandler& player);

    Ref<ui::Image> picture;
    Ref<ui::Text> name;
    Ref<ui::Text> level;
    Ref<LevelBar> levelBar;
    Ref<ui::Text> gamesPlayed;
    Ref<ui::Image> ballIcon;
    Ref<ui::Text> ballName;
    Ref<ui::Image> malletIcon;
    Ref<ui::Text> malletName;
};

}  // namespace varlo::shell
