#include <array>

#include "content/items/item_models.h"
#include "engine/render/mesh_kit.h"

namespace varlo::content {
namespace {

using namespace render;

constexpr Color kAsh = Color::hex(0xEBC68A);
constexpr Color kOak = Color::hex(0xC98A4B);
constexpr Color kIvory = Color::hex(0xFFF8E7);
constexpr Color kLeather = Color::hex(0x2D6FB3);

/// A round piece of a head, from `from` to `to` along x.
Mesh barrel(float radius, float from, float to, float bevel = 0) {
    return cylinder(radius, to - from, 16, bevel).point(kRight).move({from, 0, 0});
}

Mesh handle(const Color& shaft, const Color& grip) {
    return cylinder(0.085f, 2.2f, 10)
        .paint(shaft)
        .add(cylinder(0.115f, 0.85f, 10, 0.03f).paint(grip).move({0, 2.1f, 0}))
        .add(sphere(0.15f, 10).paint(shaft).move({0, 2.98f, 0}));
}

Mesh basicMallet() {
    return barrel(0.38f, -kMalletHeadReach, kMalletHeadReach, 0.07f)
        .paint(kOak)
        .addMirrored(barrel(0.395f, 0.42f, 0.56f).paint(kIvory), kRight)
        .add(handle(kAsh, kLeather));
}

constexpr std::array kModels{
    MalletModel{"BasicMallet", basicMallet},
};

}  // namespace

const MalletModel& malletModel(std::string_view type) {
    const auto found = std::ranges::find(kModels, type, &MalletModel::type);
    return found == kModels.end() ? kModels.front() : *found;
}

}  // namespace varlo::content
