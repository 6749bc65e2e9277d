#include <array>

#include "content/items/item_models.h"
#include "engine/render/mesh_kit.h"

namespace varlo::content {
namespace {

using namespace render;

constexpr float kRadius = 0.5f;
constexpr Color kIvory = Color::hex(0xFFF8E7);

/// Two thin rings, so that it can be seen to roll.
Mesh basicBall(const Color& paint) {
    const Mesh ring = torus(0.462f, 0.028f, 28, 6).paint(kIvory).move({0, 0.15f, 0});
    return sphere(kRadius, 28).paint(paint).addMirrored(ring, kUp).turn({0, 0, 20});
}

constexpr std::array kModels{
    BallModel{"BasicBall", basicBall},
};

}  // namespace

const BallModel& ballModel(std::string_view type) {
    const auto found = std::ranges::find(kModels, type, &BallModel::type);
    return found == kModels.end() ? kModels.front() : *found;
}

}  // namespace varlo::content
