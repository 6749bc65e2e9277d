/*
 * Throws particles in world space and ages them in `update` until they are dropped. Bursts come
 * from `play` or the first start, and a steady stream from `update` while the emitter is emitting;
 * both go through `emit`.
 */
#include "engine/render/particles.h"

#include "engine/core/world.h"
#include "engine/render/stage.h"

namespace varlo::render {
namespace {

/// Evenly spread over the cap that reaches `cone` degrees from straight up.
Vec3 directionWithin(float cone, Random& random) {
    // Equal steps in height cover equal areas of a sphere, so an even draw of y spreads evenly. At
    // 90 degrees y runs from 0 to 1, the upper half.
    const float y = random.real(std::cos(cone * kDegToRad), 1);
    const float around = random.real(0, 2 * kPi);
    const float out = std::sqrt(std::max(0.0f, 1 - y * y));
    return {out * std::cos(around), y, out * std::sin(around)};
}

}  // namespace

void ParticleEmitter::awake() {
    Roll<ParticleEmitter>& emitters = context().shared<Stage>().emitters;
    emitters.enrol(*this);
    random_ = Random{emitters.members().size()};
}

void ParticleEmitter::start() {
    // If `play` came before the start, the exchange finds `emitting_` already true, and the burst
    // is not thrown twice.
    if (!style.playOnStart || std::exchange(emitting_, true)) return;
    emit(style.burst);
}

void ParticleEmitter::play() {
    for (ParticleEmitter* emitter : object().allInChildren<ParticleEmitter>()) {
        emitter->emitting_ = true;
        emitter->emit(emitter->style.burst);
    }
}

void ParticleEmitter::stop() {
    for (ParticleEmitter* emitter : object().allInChildren<ParticleEmitter>()) emitter->emitting_ = false;
}

void ParticleEmitter::emit(int count) {
    const auto draw = [this](const Spread& spread) { return random_.real(spread.least, spread.most); };
    const float scale = std::abs(object().scale().x);
    for (int i = 0; i < count; ++i) {
        const Vec3 offset = directionWithin(180, random_) * random_.real(0, style.radius);
        // The floor on `life` keeps `update` from dividing by zero.
        particles_.push_back({
            .position = object().toWorld(offset),
            .velocity = object().rotation() * directionWithin(style.cone, random_) * scale,
            .color = lerp(style.color, style.otherColor, random_.real(0, 1)),
            .size = draw(style.size) * scale,
            .angle = random_.real(0, 360),
            .spin = random_.real(-style.spin, style.spin),
            .life = std::max(draw(style.life), kFrameTime),
        });
        particles_.back().velocity *= draw(style.speed);
    }
}

void ParticleEmitter::update() {
    const float dt = deltaTime();
    for (Particle& particle : particles_) {
        particle.velocity.y -= style.gravity * dt;
        // With drag 2 and a step of 0.1 s, 0.8 of the velocity is left. The floor at 0 keeps a
        // long step from reversing it.
        particle.velocity *= std::max(0.0f, 1 - style.drag * dt);
        particle.position += particle.velocity * dt;
        particle.angle += particle.spin * dt;
        particle.age += dt / particle.life;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1; });

    if (!emitting_) return;
    // Fractions carry over: at 90 a second and 60 frames a second, 1.5 are owed, one is thrown and
    // 0.5 waits, so the next frame throws two.
    owed_ += style.rate * dt;
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    if (due > 0) emit(due);
}

}  // namespace varlo::render
