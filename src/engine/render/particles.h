#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace varlo::render {

enum class ParticleShape { Puff, Glow, Chip, Star };

/// A value drawn anew for each particle.
struct Spread {
    float least = 0;
    float most = 0;
};

struct ParticleStyle {
    ParticleShape shape = ParticleShape::Puff;
    bool additive = false;
    int burst = 20;  ///< At each `play`.
    float rate = 0;  ///< A second, from `play` until `stop`.
    bool playOnStart = false;

    Spread life{0.5f, 1};
    Spread speed{2, 5};
    float cone = 180;   ///< How far from the emitter's up they may fly; 180 is every way.
    float radius = 0;   ///< How far from the emitter they may begin.
    float gravity = 0;  ///< Downwards; smoke has less than 0.
    float drag = 0;
    float spin = 0;  ///< At most, in degrees a second.

    Spread size{0.3f, 0.6f};
    float endScale = 1;
    /// Each particle's colour lies between these two, and is multiplied by `endTint` as it ages.
    Color color = kWhite;
    Color otherColor = color;
    Color endTint = kWhite.withAlpha(0);
};

/// Throws flat particles that face the camera. They take their size from the emitter's scale, and stay behind when it
/// moves on.
class ParticleEmitter final : public Component {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float life = 0;
        float age = 0;  ///< From 0 to 1.
    };

    explicit ParticleEmitter(const ParticleStyle& initial = {}) : style(initial) {}

    /// These also reach the other emitters on its object and below, so that one effect can be made of several.
    void play();
    void stop();

    const std::vector<Particle>& particles() const { return particles_; }

    ParticleStyle style;

private:
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override { particles_.clear(); }
    void emit(int count);

    std::vector<Particle> particles_;
    Random random_{1};  ///< Its own: looks must not change how a seeded match goes.
    bool emitting_ = false;
    float owed_ = 0;
};

}  // namespace varlo::render
