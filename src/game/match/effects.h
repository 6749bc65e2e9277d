#pragma once

#include <string_view>

#include "engine/core/world.h"
#include "engine/render/particles.h"

/// The particle effects of a match scene, by the names of their objects.
namespace varlo::match::effects {

inline constexpr const char* kMineExplosion = "MineExplosion";
inline constexpr const char* kHammerDust = "HammerParticleSystem";
inline constexpr const char* kFreedTurf = "UnEmbedParticleSystem";

/// Does nothing in a scene without that effect.
inline void play(const World& world, std::string_view effect, const Vec3& position) {
    auto* emitter = world.find<render::ParticleEmitter>(effect);
    if (!emitter) return;
    emitter->object().setPosition(position);
    emitter->play();
}

}  // namespace varlo::match::effects
