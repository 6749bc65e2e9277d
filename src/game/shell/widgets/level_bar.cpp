/*
 * Sets the bar to the given fraction and labels it with level + 1.
 */
#include "game/shell/widgets/level_bar.h"

#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "game/match/records/base_player.h"

namespace varlo::shell {

void LevelBar::show(const match::BasePlayer& player) {
    show(player.playerLevel, player.percentToNextLevel());
}

void LevelBar::show(int level, float fraction) {
    bar->setValue(fraction);
    // Added as long long, so the highest int does not overflow.
    nextLevel->setNumber(level + 1LL);
}

}  // namespace varlo::shell
