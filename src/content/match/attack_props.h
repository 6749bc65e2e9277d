#pragma once

#include "engine/core/context.h"
#include "engine/core/library.h"

namespace varlo::match {
class GameController;
}

namespace varlo::content {

/// The two mines, and a picture of each attack.
void addAttackTemplates(Library& library, Context& context);
/// The boot, the sledgehammer, the rings, the hand and the particle effects of one match.
void addAttackProps(match::GameController& game);

/// Three of those on their own. The first two are hidden.
GameObject& addBoot(World& world);
GameObject& addSledgeHammer(World& world, std::function<void()> onHit);
void addAttackEffects(World& world);

}  // namespace varlo::content
