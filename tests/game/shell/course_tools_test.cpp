/*
 * Drives a simulated builder device through the course-building scenes and checks what happens to
 * the terrain. The fixture opens a scene, turns shares of the terrain's size into world points and
 * holds mouse buttons over them. Heights are measured by casting a ray down onto the collision
 * ground, and one test compares that with the drawn mesh. open() has to come first, because the
 * helpers look up the terrain and camera of the running scene.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/terrain.h"
#include "game/layers.h"
#include "game/shell/course_tools/terrain_tools.h"

namespace varlo::shell {
namespace {

struct CourseTools : testing::Test {
    drive::Device& open(const char* scene) {
        device.options.scene = scene;
        return device.start().wait(0.1f);
    }
    render::Terrain& terrain() { return device.find<render::Terrain>("Terrain"); }
    // Shares run from 0 to 1 along the two ground axes and the height stays 0, so {0.5, 0.5} is
    // the middle at base level.
    Vec3 pointAt(const Vec2& share) { return terrain().object().toWorld(Vec3{share.x, 0, share.y} * terrain().size()); }

    /// Above the flat terrain, by what a ball would hit.
    float solidHeightAt(const Vec3& point) {
        const auto hit =
            device.context().get<physics::Physics>().raycast({point + kUp * 50.0f, -kUp}, 100, maskOf(layers::kGround));
        return hit.value().point.y - point.y;
    }

    void hold(device::MouseButton button, const Vec3& point, float duration) {
        device.input().mouseMove(render::Camera::main(device.world())->worldToScreen(point));
        device.input().mouseButton(button, true);
        device.wait(duration).input().mouseButton(button, false);
        device.wait(0.1f);
    }

    drive::Driver driver;
    drive::Device& device = driver.device("builder");
};

TEST_F(CourseTools, TheMouseRaisesAndLowersGroundThatIsSeenAndSolid) {
    open("CourseBuilder");
    const Vec3 middle = pointAt({0.5f, 0.5f});
    hold(device::MouseButton::Left, middle, 0.5f);
    const float raised = solidHeightAt(middle);
    EXPECT_GT(raised, 0.8f);
    EXPECT_NEAR(terrain().object().require<render::MeshRenderer>().bounds().max.y - middle.y, raised, 0.2f);

    // The hill now stands over the flat middle, so the pointer aims halfway up it. This hold is
    // half as long as the first, hence only a quarter of the height has to go.
    hold(device::MouseButton::Right, middle + kUp * raised * 0.5f, 0.25f);
    EXPECT_LT(solidHeightAt(middle), raised * 0.75f);
}

TEST_F(CourseTools, LoweringUndoesRaisingAtTheEdgesTooAndBothIgnoreWhatLiesBeyond) {
    auto& editor = open("CourseBuilder").find<TerrainEditor>("Terrain");
    for (const Vec2& share : {Vec2{0.001f, 0.001f}, {0.999f, 0.5f}, {0.999f, 0.999f}}) {
        editor.raiseTerrainAroundPoint(pointAt(share), 5, 0.1f);
        device.wait(0.05f);
        EXPECT_NEAR(solidHeightAt(pointAt(share)), 0.1f * terrain().size().y, 0.05f);
        editor.lowerTerrainAroundPoint(pointAt(share), 5, 0.1f);
        // For a share of 0.001 this lies a million terrain widths outside, and it must not disturb
        // the height just brought back to 0.
        editor.lowerTerrainAroundPoint(pointAt(share * -1e9f), 5, 0.1f);
        device.wait(0.05f);
        EXPECT_NEAR(solidHeightAt(pointAt(share)), 0, 0.01f);
    }
}

TEST_F(CourseTools, TheObjectPanelsOpenInTurnAndCloseTogether) {
    open("CourseBuilder").tap("Objects").tap("Fences");
    EXPECT_EQ(device.textOf("ObjectsPanel"), "Fences");
    device.tap("Small");
    EXPECT_FALSE(device.has("ObjectsPanel") || device.has("ObjectTypesPanel"));
    EXPECT_EQ(device.logged("Object Pressed:Small"), 1);
}

TEST_F(CourseTools, TheShapersMakeAHillAndShiftIt) {
    for (const auto& [scene, summit] : {std::pair{"TerrainHill", 0.9f}, {"TerrainLevel", 0.45f}}) {
        open(scene);
        EXPECT_NEAR(solidHeightAt(pointAt({0.5f, 0.5f})), summit * terrain().size().y, 0.01f) << scene;
        EXPECT_EQ(terrain().height(0, 0), 0) << scene;
        // Both scenes run on the same device, so this run must end before open() starts the next.
        device.quit();
    }
}

}  // namespace
}  // namespace varlo::shell
