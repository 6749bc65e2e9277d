/*
 * Builds the living lawn behind the front-end screens: a landscape shared through the context, six
 * drifting clouds and three butterflies. The moving objects keep no state between frames. Their
 * `Motion` functions work out place and scale from the time alone, so a skipped frame does no
 * harm.
 */
#include "content/courses/course.h"
#include "content/courses/landscape.h"
#include "content/courses/motion.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"

namespace varlo::content {
namespace {

using namespace render;

/// Every front-end screen shows the same lawn, so a device reads it once.
struct Lawn {
    explicit Lawn(Context& context)
        : landscape(
              std::make_shared<Landscape>(readLandscape(context.get<Resources>().record("backdrops/Lawn.json"), {}))) {}

    std::shared_ptr<const Landscape> landscape;
};

Mesh butterflyWings(const Color& color) {
    // Turning the wing by 40 degrees makes height grow from body to tip, so the paint below can
    // use it to fade from white to full colour, reached at a height of 1/6.
    const Mesh wing =
        disc(0.24f, 8).move({0.24f, 0, 0.13f}).add(disc(0.17f, 8).move({0.18f, 0, -0.17f})).turn({0, 0, 40});
    return Mesh{}.addMirrored(wing, kRight).paint([&](const Vec3& point) { return lerp(kWhite, color, point.y * 6); });
}

void addButterfly(GameObject& lawn, const Vec3& home, const Color& color) {
    GameObject& butterfly = lawn.createChild("Butterfly");
    butterfly.add<MeshRenderer>([color] { return butterflyWings(color); }, Material{.unlit = true, .twoSided = true});
    const auto placeAt = [home](float time) {
        // `home.x` shifts the phase, so butterflies with different homes do not fly in step. The
        // path stays within 4, 0.6 and 2.5 of home along x, y and z.
        const float t = time * 0.35f + home.x;
        return home + Vec3{4 * std::sin(t), 0.6f * std::sin(3.1f * t), 2.5f * std::sin(1.7f * t + 1)};
    };
    butterfly.add<Motion>([placeAt, home](GameObject& self, float time) {
        const float beat = std::sin(time * 16 + home.x);
        // Looking at the place it will reach 0.1 later turns the butterfly along its path.
        self.setLocalPosition(placeAt(time)).lookAt(placeAt(time + 0.1f));
        // The height scale swings between 0.05 and 1.45. The added 0.05 keeps it above 0, so the
        // wings do not collapse into a plane.
        self.setLocalScale({1 - 0.35f * beat, 0.7f + 0.7f * beat + 0.05f, 1});
    });
}

void addDriftingClouds(GameObject& lawn) {
    constexpr float kLap = 900, kSpeed = 2.2f;
    const Vec3 starts[] = {{0, 62, 330},   {150, 95, 380}, {290, 50, 310},
                           {430, 80, 350}, {590, 58, 340}, {740, 100, 400}};
    for (const Vec3& start : starts) {
        GameObject& cloud = lawn.createChild("Cloud");
        const PropLook look{kWhite, static_cast<uint32_t>(start.y)};
        cloud
            .add<MeshRenderer>([look] { return findProp("cloud")->make(look); }, Material{.unlit = true, .hazy = false})
            .castsShadow = false;
        cloud.add<Motion>([start](GameObject& self, float time) {
            // Runs x from -450 to 450 and then starts over, which takes 900 / 2.2, or about 409,
            // units of time.
            self.setLocalPosition({std::fmod(start.x + time * kSpeed, kLap) - kLap / 2, start.y, start.z});
        });
    }
}

}  // namespace

GameObject& buildLawnBackdrop(World& world) {
    GameObject& lawn = world.create("Backdrop");
    buildLandscape(lawn, world.context().shared<Lawn>().landscape, Solidity::Solid);
    addDriftingClouds(lawn);
    addButterfly(lawn, {-10, 2.2f, 3}, Color::hex(0xFFB020));
    addButterfly(lawn, {9, 2.8f, 6}, Color::hex(0xFF7BAC));
    addButterfly(lawn, {-4, 2, 13}, Color::hex(0x7CC8F8));
    return lawn;
}

}  // namespace varlo::content
