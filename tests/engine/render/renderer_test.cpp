/*
 * Draws small worlds offscreen with a Renderer and checks the colours of single pixels. The
 * Drawing fixture joins a display, a renderer and a first camera to a TestWorld; a test adds
 * blocks, overlays or an emitter and then reads pixels through at(), which captures a fresh
 * picture on each call, so a change to the world shows in the next check. Under the fixture's
 * orthographic camera one unit is 10 pixels: a 2-unit block at x = 3 covers pixels 70 to 90. Patch
 * lays a tint or a texture over the screen, to test what is painted above the scene.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/particles.h"
#include "engine/render/pictures.h"
#include "support/test_world.h"

namespace varlo::render {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A textured rectangle over the screen.
struct Patch : Overlay {
    Patch(ScreenRect where, Color tint, TexturePtr image = nullptr) : rect(where), color(tint), texture(image) {}

    // The corners run clockwise from the bottom left. Screen y grows upwards while the texture's v
    // is 1 at the bottom, so the image's first row lands at the top.
    void paint(OverlayMesh& mesh) override {
        mesh.use(texture, clip);
        mesh.quad({rect.min, {0, 1}, color}, {{rect.min.x, rect.max.y}, {0, 0}, color}, {rect.max, {1, 0}, color},
                  {{rect.max.x, rect.min.y}, {1, 1}, color});
    }

    ScreenRect rect;
    Color color;
    TexturePtr texture;
    std::optional<ScreenRect> clip;
};

/// A screen 100 pixels square, whose camera looks along +z and sees from -5 to 5.
struct Drawing : testing::Test, test::TestWorld {
    Drawing() { screen = {100, 100}; }

    Camera& addCamera() {
        auto& added = world.create("Camera").setPosition({0, 0, -10}).add<Camera>();
        added.orthographic = true;
        added.clear = Clear::Color;
        added.background = kBlack;
        return added;
    }
    // Unlit, so a pixel inside the block equals its paint exactly and can be compared without a
    // tolerance.
    MeshRenderer& addBlock(const Vec3& position, const Color& color) {
        return world.create("Block").setPosition(position).add<MeshRenderer>(box(Vec3{2}).paint(color),
                                                                             Material{.unlit = true});
    }
    /// From the bottom left, as screen positions are.
    Pixel at(int x, int y) { return renderer.capture(world).at(x, screen.height - 1 - y); }

    // The order of these members counts: the renderer is built from the display, and the camera
    // needs the base class's world, which exists before any member.
    Display display{{.size = {100, 100}, .offscreen = true}};
    Renderer renderer{display, context.get<Resources>()};
    Camera& camera = addCamera();
};

TEST_F(Drawing, ShowsTheNearestThingOnTheCamerasLayersWhereTheCameraSaysItIs) {
    addBlock({3, 3, 0}, kRed);
    addBlock({3, 3, 4}, kGreen);
    addBlock({3, 3, -4}, kBlue).object().setLayer(5);
    // Blue is the nearest block, with its front at z = -5, but the mask leaves its layer out.
    // Red's front at z = -1 then has to hide green's at z = 3.
    camera.layers = maskOf(0);
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        // This is the centre of red's front face as the camera itself projects it, so one check
        // serves both projections.
        const Vec3 point = camera.worldToScreen({3, 3, -1});
        EXPECT_EQ(at(static_cast<int>(point.x), static_cast<int>(point.y)), Pixel::of(kRed));
        EXPECT_EQ(at(20, 20), Pixel::of(kBlack));
    }
}

TEST_F(Drawing, EdgesAreSmoothedAtAllButTheLowestQuality) {
    // Turned so that its edges cross pixels at a slant. Straight ones would lie on the pixel
    // boundaries at 40 and 60, with nothing to blend.
    addBlock({}, kWhite).object().setEuler({0, 0, 20});
    for (const Quality quality : {Quality::Low, Quality::Medium, Quality::High}) {
        const Bitmap picture = Renderer{display, context.get<Resources>(), quality}.capture(world);
        const auto blended =
            std::ranges::count_if(picture.pixels, [](Pixel each) { return each.g > 30 && each.g < 225; });
        EXPECT_EQ(picture.at(50, 50), Pixel::of(kWhite));
        EXPECT_EQ(blended > 20, quality != Quality::Low);
    }
}

TEST_F(Drawing, StaticThingsShareADrawCallYetEachCanBeHiddenRecolouredOrReplaced) {
    const auto addStatic = [&](float x) -> MeshRenderer& {
        MeshRenderer& block = addBlock({x, 0, 0}, kWhite);
        block.isStatic = true;
        return block;
    };
    // One static block gives the count to compare with, so the check does not depend on how many
    // calls the rest of a frame takes.
    MeshRenderer& left = addStatic(-3);
    renderer.draw(world);
    const int callsForOne = renderer.stats().drawCalls;
    MeshRenderer &middle = addStatic(0), &right = addStatic(3);
    renderer.draw(world);
    EXPECT_EQ(renderer.stats().drawCalls, callsForOne);

    // These changes come after the blocks have been drawn together, so the shared draw has to pick
    // up the new state of each block.
    middle.setEnabled(false);
    right.material().color = kRed;
    EXPECT_EQ(at(20, 50), Pixel::of(kWhite));
    EXPECT_EQ(at(50, 50), Pixel::of(kBlack));
    EXPECT_EQ(at(80, 50), Pixel::of(kRed));

    destroy(left.object());
    frames();
    EXPECT_EQ(at(20, 50), Pixel::of(kBlack));
}

TEST_F(Drawing, ShadowsFallAwayFromTheSunAndFollowWhatMoves) {
    camera.object().setPosition({0, 10, 0}).setEuler({90, 0, 0});
    world.create("Air").add<Environment>(Atmosphere{.towardsSun = {-1, 1, 0}, .shadowed = {Vec3{-6}, Vec3{6}}});
    world.create("Ground").add<MeshRenderer>(plane({20, 20}),
                                             Material{.color = kGreen.shaded(0.8f), .receivesShadows = true});
    addBlock({-2, 4, 3}, kRed).isStatic = true;
    MeshRenderer& mover = addBlock({-2, 4, -3}, kRed);

    // The light moves as far along +x as it falls, so a block at x = -2 and height 4 throws its
    // shadow around x = 2, pixel 70, clear of the blocks themselves at pixels 20 to 40. Their z of
    // 3 and -3 give rows 80 and 20, and row 50 between them is lit.
    const int lit = at(70, 50).g;
    EXPECT_LT(at(70, 80).g, lit - 30);
    EXPECT_LT(at(70, 20).g, lit - 30);
    // The shadow has to leave row 20 and arrive at row 50, which fails if the one drawn before is
    // kept.
    mover.object().setPosition({-2, 4, 0});
    EXPECT_EQ(at(70, 20).g, lit);
    EXPECT_LT(at(70, 50).g, lit - 30);
}

TEST_F(Drawing, OverlaysAreClippedBlendedAndOrderedAmongCameras) {
    addBlock({0, 0, 0}, kBlue).object().setLayer(1);
    camera.layers = maskOf(0);
    // An alpha of 0.6 over black leaves 0.6 of the red. The clip ends at pixel 70, so pixel 80
    // stays black.
    world.create("Canvas").add<Patch>(ScreenRect{{0, 0}, {100, 100}}, kRed.withAlpha(0.6f)).clip = {{0, 0}, {70, 100}};
    EXPECT_EQ(at(50, 50), Pixel::of(kRed.shaded(0.6f)));
    EXPECT_EQ(at(80, 50), Pixel::of(kBlack));

    Camera& above = addCamera();
    // Clearing depth alone keeps the colours drawn so far. The blue block, which the first camera
    // skips, now covers the overlay at the centre, while pixel 10 still shows it.
    above.clear = Clear::Depth;
    above.order = 1;
    EXPECT_EQ(at(50, 50), Pixel::of(kBlue));
    EXPECT_EQ(at(10, 50), Pixel::of(kRed.shaded(0.6f)));
}

TEST_F(Drawing, EditedMeshesAndTexturesShowTheirChanges) {
    const auto texture = std::make_shared<Texture>(Bitmap{2, 2, Pixel::of(kRed)});
    MeshRenderer& block = addBlock({}, kWhite);
    block.material().texture = texture;
    // This capture makes the renderer draw the texture and the mesh once before they are edited;
    // without it, a stale copy could not be noticed.
    EXPECT_EQ(at(50, 50), Pixel::of(kRed));

    std::ranges::fill(texture->edit().pixels, Pixel::of(kGreen));
    block.editMesh().move({3, 0, 0});
    EXPECT_EQ(at(80, 50), Pixel::of(kGreen));
    EXPECT_EQ(at(50, 50), Pixel::of(kBlack));
}

TEST_F(Drawing, PicturesOfModelsAndCameraTargetsShowUprightOnATransparentGround) {
    // Red over green tells at once when a picture is upside down, and a shape one unit wide leaves
    // pixel 10 uncovered.
    const auto buildFlag = [](GameObject& model) {
        model.add<MeshRenderer>(
            box({1, 5, 1}).paint(kRed).move({0, 2.5f, 0}).add(box({1, 5, 1}).paint(kGreen).move({0, -2.5f, 0})),
            Material{.unlit = true});
    };
    int builds = 0;
    auto& pictures = context.shared<Pictures>();
    pictures.addModel("Flag", [&](GameObject& model) { ++builds, buildFlag(model); }, {.pitch = 0});
    buildFlag(world.create("Flag").setLayer(1));
    Camera& filming = addCamera();
    filming.background = kClear;
    filming.target = std::make_shared<Texture>(100, 100);
    // With no layers this camera adds just its blue ground beneath the patch, so blue at pixel 10
    // means that the texture is transparent there.
    camera.layers = 0;
    camera.background = kBlue;

    auto& patch = world.create("Canvas").add<Patch>(ScreenRect{{0, 0}, {100, 100}}, kWhite);
    for (const TexturePtr& texture : {pictures.get("Flag"), filming.target}) {
        patch.texture = texture;
        EXPECT_EQ(at(50, 75), Pixel::of(kRed));
        EXPECT_EQ(at(50, 25), Pixel::of(kGreen));
        EXPECT_EQ(at(10, 50), Pixel::of(kBlue));
    }
    EXPECT_EQ(builds, 1);
}

TEST_F(Drawing, ABurstShowsThenDiesAwayWithoutDrawingOnTheGamesRandomNumbers) {
    // Without speed the particles stay over the centre pixel for as long as they live.
    world.create("Effect").add<ParticleEmitter>(ParticleStyle{.speed = {0, 0}, .size = {3, 3}, .color = kRed}).play();
    frames();
    EXPECT_GT(at(50, 50).r, 200);
    wait(1.1f);
    EXPECT_EQ(at(50, 50), Pixel::of(kBlack));
    // The world's generator still has to give the first number of a seed of 1, so the emitter must
    // have taken none from it.
    EXPECT_EQ(random.bits(), Random{1}.bits());
}

}  // namespace
}  // namespace varlo::render
