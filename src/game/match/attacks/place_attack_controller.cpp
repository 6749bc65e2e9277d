/*
 * Shows whether a mine may be placed where it is, plays its end, and animates the reverse mine's
 * colours. Balls that enter and leave are counted, and the count decides between the colours saved
 * in awake and plain red. The rainbow animation writes to the same materials, so it is switched
 * off while the red shows.
 */
#include "game/match/attacks/place_attack_controller.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/match/effects.h"
#include "game/match/tags.h"
#include "game/shell/sound/sounds_controller.h"

namespace varlo::match {

void PlaceAttackController::awake() {
    for (auto* renderer : object().allInChildren<render::MeshRenderer>())
        for (size_t i = 0; i < renderer->materials.size(); ++i)
            startColors_.push_back({renderer, i, renderer->material(i).color, renderer->material(i).emission});
}

void PlaceAttackController::setInInvalidPos() {
    // A count, not a flag: with two balls inside, one leaving must not make the position valid.
    ++ballsInside_;
    showValidity();
}

void PlaceAttackController::setInValidPos() {
    ballsInside_ = std::max(ballsInside_ - 1, 0);
    showValidity();
}

void PlaceAttackController::showValidity() {
    constexpr Color kInvalid{1, 0, 0, 1};
    inValidPosition = ballsInside_ == 0;
    // Left running, it would paint over the red on its next update.
    if (auto* animator = object().get<ReverseMineAnimatorController>()) animator->setEnabled(inValidPosition);
    for (const StartColor& start : startColors_) {
        render::Material& material = start.renderer->material(start.material);
        material.color = inValidPosition ? start.color : kInvalid;
        // A dark shell would stay dark under a tint alone.
        material.emission = inValidPosition ? start.emission : kInvalid.shaded(0.7f);
    }
}

void PlaceAttackController::setVisible(bool visible) {
    for (auto* renderer : object().allInChildren<render::MeshRenderer>()) renderer->setEnabled(visible);
}

void PlaceAttackController::goOff() {
    constexpr float kReverseMineLingers = 1;
    // Goes first because a reverse mine stays for another second, and its collider must not meet a
    // ball again in that time.
    object().require<physics::Collider>().setEnabled(false);
    if (object().tag() == tags::kMine) {
        effects::play(world(), effects::kMineExplosion, object().position());
        shell::playSound(world(), &shell::SoundsController::playHitMine);
        return destroy(object());
    }
    // It shows itself for a moment, or nobody could tell what threw the ball back.
    object().setName("SpentReverseMine");
    setVisible(true);
    after(kReverseMineLingers, [this] { destroy(object()); });
    shell::playSound(world(), &shell::SoundsController::playReverseMine);
}

Color nextOnColorWheel(Color color) {
    constexpr float kStep = 0.01f;
    // Rounds to whole hundredths, because the branches below compare with exactly 0 and 1 and
    // summed fractions could miss them. 0.99 becomes 99 + 1 steps, which is 1.
    const auto step = [](float& channel, float by) { channel = clamp01(std::round(channel / kStep + by) * kStep); };
    auto& [r, g, b, alpha] = color;
    // Each branch moves one channel until its end value hands over to the next branch. The six
    // legs take 100 calls each, so a full circuit takes 600.
    if (r == 1 && g < 1 && b == 0) {
        step(g, 1);
    } else if (r > 0 && g == 1 && b == 0) {
        step(r, -1);
    } else if (r == 0 && g == 1 && b < 1) {
        step(b, 1);
    } else if (r == 0 && g > 0 && b == 1) {
        step(g, -1);
    } else if (r < 1 && g == 0 && b == 1) {
        step(r, 1);
    } else if (r == 1 && g == 0 && b > 0) {
        step(b, -1);
    }
    return color;
}

void ReverseMineAnimatorController::update() {
    constexpr Vec2 kScroll{0, -0.01f};
    currentColor = nextOnColorWheel(currentColor);
    auto& mesh = object().require<render::MeshRenderer>();
    mesh.material(Top).textureOffset += kScroll;
    for (const Part part : {Top, Light}) mesh.material(part).color = mesh.material(part).emission = currentColor;
    mesh.material(Dark).color = currentColor.shaded(0.5f);
}

}  // namespace varlo::match
