/*
 * Checks generated meshes by their volume and facing, the way from a world point to the screen and
 * back along a camera ray, and the loading of an SVG through Pictures. The mesh test rests on
 * volumeOf, where a hole or a reversed triangle changes the sum or fails the check inside. Each
 * test builds its own meshes, world or context, so no state passes between them.
 */
#include <fstream>

#include "engine/core/temp_folder.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/pictures.h"
#include "support/test_world.h"

namespace varlo::render {
namespace {

/// Right only for a closed mesh whose triangles all face outwards. It also checks that its normals do.
float volumeOf(const Mesh& mesh) {
    float volume = 0;
    const std::vector<uint32_t>& indices = mesh.subMeshes[0];
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vertex &a = mesh.vertices[indices[i]], &b = mesh.vertices[indices[i + 1]],
                     &c = mesh.vertices[indices[i + 2]];
        const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
        // Strictly greater, so a triangle without any area fails as well.
        EXPECT_GT(glm::dot(area, a.normal + b.normal + c.normal), 0);
        // Adds the signed volume of the tetrahedron between the triangle and the point (-1, -1,
        // -1); what lies outside a closed mesh cancels out. Measured from the origin instead, a
        // hole in a plane through the origin would go unnoticed, as its triangles would have added
        // 0.
        volume += glm::dot(a.position + 1.0f, area) / 6;
    }
    return volume;
}

TEST(MeshKit, SolidsAreClosedAndFaceOutwards) {
    const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The volumes follow from the usual formulas: the cone is π·1²·3/3 = π, the torus 2π²·2·0.5² =
    // 9.87, and the L has an area of 3 over a depth of 2. Scaling by -2 mirrors the box, which
    // would face inwards if its triangles were not reversed.
    const std::tuple<const char*, Mesh, float> solids[] = {
        {"box", box({1, 2, 3}), 6},
        {"mirrored", box({1, 2, 3}).scale({-2, 1, 1}), 12},
        {"rounded box", roundedBox({2, 2, 2}, 0.1f, 3), 7.95f},
        {"sphere", sphere(1, 48), 4.19f},
        {"icosphere", icosphere(1, 3), 4.19f},
        {"cone", cone(1, 3, 48).point({1, 1, 0}), kPi},
        {"torus", torus(2, 0.5f, 48, 32), 9.87f},
        {"extrusion", extrude(clockwiseL, 2, 0.02f), 6},
        {"tube", tube({{0, 0, 0}, {0, 0, 2}}, 1, 48, Ends::Round), 2 * kPi + 4.19f},
        {"flat-ended tube", tube({{0, 0, 0}, {2, 0, 0}}, 1, 48).smooth(30), 2 * kPi},
    };
    for (const auto& [name, mesh, volume] : solids) {
        SCOPED_TRACE(name);
        // Flat facets fall a little short of the curves they stand for, hence the 2%.
        EXPECT_NEAR(volumeOf(mesh), volume, volume * 0.02f);
    }
}

TEST(Camera, ATouchRayPassesThroughWhatShowsUnderIt) {
    test::TestWorld device;
    auto& camera = device.world.create("Camera").setPosition({3, 4, -5}).setEuler({20, 35, 0}).add<Camera>();
    // A viewport that starts away from the corner makes both conversions account for its offset.
    camera.viewportMin = {0.25f, 0.1f};
    const Vec3 point{8, 1, 4};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Ray ray = camera.screenRay(camera.worldToScreen(point));
        EXPECT_LT(glm::distance(ray.at(glm::distance(ray.origin, point)), point), 1e-3f);
    }
}

TEST(Pictures, AnSvgHasItsStatedSizeAndSurvivesAsPng) {
    // Declared before the context, so it is destroyed after it.
    const TempFolder assets;
    std::filesystem::create_directory(assets.path() / "images");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read. The rectangle fills the upper half: row 0 is red and row 3 transparent.
    std::ofstream{assets.path() / "images/Top.svg"}
        << R"(<svg stroke-width="3" viewBox="0 0 8 4"><rect width="8" height="2" fill="#F00"/></svg>)";
    Context context;
    context.make<Resources>(assets.path());
    auto& pictures = context.shared<Pictures>();

    EXPECT_EQ(pictures.get("Top")->size(), Vec2(8, 4));
    const Bitmap copy = Bitmap::fromFile(pictures.get("Top")->bitmap().png());
    EXPECT_EQ(copy.at(4, 0), Pixel::of({1, 0, 0}));
    EXPECT_EQ(copy.at(4, 3).a, 0);
    EXPECT_THROW(pictures.get("Missing"), DataError);
    EXPECT_THROW(Bitmap::fromFile("not an image"), DataError);
}

}  // namespace
}  // namespace varlo::render
