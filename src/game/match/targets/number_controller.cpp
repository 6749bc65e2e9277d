/*
 * Keeps one number model at a time as a child, swaps it on request, and turns and scales its
 * holder each frame by where `target` is. `number` and `numVal` are set together in
 * `initWithNumber`, which `setNumber` reaches after destroying the old model.
 */
#include "game/match/targets/number_controller.h"

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/match/control/aim.h"
#include "game/scene_names.h"

namespace varlo::match {

void NumberController::setNumber(int num) {
    if (num == numVal) return;
    if (number) destroy(number->setParent(nullptr));
    number = nullptr;
    initWithNumber(num);
}

void NumberController::initWithNumber(int index) {
    if (index < 0) return;
    number = world().instantiate(std::string{resourceLocation}.append(numberLocations.at(index)), &object());
    numVal = index;

    // The usual colour is lost against a night sky.
    Color& color = number->require<render::MeshRenderer>().material().color;
    if (world().sceneName() == scenes::match("Moon")) color = kWhite;
    if (world().sceneName() == scenes::match("Halloween")) color = Color::hex(0xFF8C00);
}

void NumberController::setNumberActive(bool active) {
    if (number) number->setActive(active);
}

void NumberController::setTopDownEnabled(bool topDownEnabled) {
    if (topDownEnabled) object().setEuler({90, 0, 0});
}

void NumberController::lateUpdate() {
    if (!target) return;
    object().setEuler({0, angleBetween2DPoints(flat(target->position()), flat(object().position()), 90), 0});

    // It shrinks away before the camera can reach it, and grows to stay legible across the course.
    constexpr float kVanishesAt = 2;
    constexpr float kFullSizeAt = 14;
    constexpr float kLargest = 1.7f;
    const float distance = glm::distance(target->position(), object().position());
    // At a distance of 2 or less the size is 0, at 14 it is 1, and at 50 the root of 48 / 12 gives
    // 2, which is cut to 1.7 below. The inner maximum keeps the root from a negative argument.
    const float size = std::sqrt(std::max(distance - kVanishesAt, 0.0f) / (kFullSizeAt - kVanishesAt));
    object().setLocalScale(std::min(size, kLargest));
}

}  // namespace varlo::match
