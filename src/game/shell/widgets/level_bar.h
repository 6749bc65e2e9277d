#pragma once

#include "engine/core/component.h"

namespace varlo::ui {
class Bar;
class Text;
}  // namespace varlo::ui

namespace varlo::match {
class BasePlayer;
}

namespace varlo::shell {

/// A player's progress towards the next level, whose number stands at the bar's end.
class LevelBar final : public Component {
public:
    void show(const match::BasePlayer& player);
    void show(int level, float fraction);

    Ref<ui::Bar> bar;
    Ref<ui::Text> nextLevel;
};

}  // namespace varlo::shell
