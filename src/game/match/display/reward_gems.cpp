/*
 * Makes a burst of gem sprites, each of which flies by a routine of its own. A gem goes from the
 * start to a scattered point, then on to the end point, where it calls back and destroys itself.
 * The last gem made is the final one, and its fixed times are what bring it in last.
 */
#include "game/match/display/reward_gems.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/device/input.h"
#include "engine/render/camera.h"

namespace varlo::match {
namespace {

constexpr float explosionDistance = 5;
constexpr float explosionTimeMin = 0.05f;
constexpr float explosionTimeMax = 0.1f;
constexpr float movementTimeMin = 0.4f;
constexpr float movementTimeMax = 0.6f;
// The final gem flies for 0.13 + 0.7 = 0.83 s, and the others for at most 0.1 + 0.6 = 0.7 s.
constexpr float kFinalExplosionTime = explosionTimeMax + 0.03f;
constexpr float kFinalMovementTime = movementTimeMax + 0.1f;

}  // namespace

void GemAddingController::showExplosion(int number, const Vec3& startPosition, const Vec2& endPosition,
                                        const GemCallback& gemDestroyCallback) {
    // With a number of 0 there is no gem, and so no callback.
    for (int i = 0; i < number; ++i) {
        auto& gem = world().instantiate(gemSpritePrefab, mainCanvas.get()).require<GemSpriteController>();
        gem.startAnimation(startPosition, endPosition, gemDestroyCallback, i == number - 1);
    }
}

void GemSpriteController::startAnimation(const Vec3& startPosition, const Vec2& endPosition, GemCallback callback,
                                         bool isFinal) {
    run(fly(startPosition, endPosition, std::move(callback), isFinal));
}

// Takes its arguments by value, because the routine outlives the call that started it.
Routine GemSpriteController::fly(Vec3 startPos, Vec2 endPos, GemCallback callback, bool isFinal) {
    const float explosionTime = isFinal ? kFinalExplosionTime : random().real(explosionTimeMin, explosionTimeMax);
    const float movementTime = isFinal ? kFinalMovementTime : random().real(movementTimeMin, movementTimeMax);
    const auto scatter = [this] { return random().real(0, explosionDistance); };
    // Both points are projected once, so a camera that moves later does not bend the flight.
    const Vec2 from = onScreen(startPos);
    const Vec2 burst = onScreen(startPos + Vec3{scatter(), scatter(), scatter()});

    co_await tween(explosionTime, [&](float t) { rect().setScreenPosition(lerp(from, burst, t)); });
    co_await tween(movementTime, [&](float t) { rect().setScreenPosition(lerp(burst, endPos, t)); });
    if (callback) callback(isFinal);
    destroy(object());
}

Vec2 GemSpriteController::onScreen(const Vec3& point) const {
    const Vec2 screen = service<device::Screen>().size();
    const auto* camera = render::Camera::main(world());
    const Vec3 seen = camera ? camera->worldToScreen(point) : Vec3{0};
    // A point behind the camera has no positive z and gives the centre of the screen, as does a
    // world without a main camera.
    return seen.z > 0 ? glm::clamp(Vec2{seen}, Vec2{0}, screen) : screen / 2.0f;
}

}  // namespace varlo::match
