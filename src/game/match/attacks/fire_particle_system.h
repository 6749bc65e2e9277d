#pragma once

#include "engine/core/log.h"
#include "game/match/effects.h"

namespace varlo::match {

/// What happens when the sledgehammer's swing ends. `hammer` hangs one unit above the ball that it strikes.
struct FireParticleSystem {
    Ref<GameObject> hammer;
    std::function<void()> onHit;

    void operator()() const {
        World& world = hammer->world();
        world.context().get<Log>().info("On State Exit Called");
        effects::play(world, effects::kHammerDust, hammer->position() - kUp);
        onHit();
    }
};

}  // namespace varlo::match
