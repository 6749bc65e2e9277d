/*
 * Builds the title as a physical object: two lines of letter meshes, a ball on either side of the
 * upper line and a launcher that is given the title as its target. The letters are collected in a
 * list while they are placed, and the `LightUp` animation keeps a copy of that list to move and
 * light them. Sizes derive from the letter height and the lettering settings, so the layout
 * follows when those change.
 */
#include "content/shell/home/home_parts.h"
#include "engine/core/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "game/match/records/item_catalogue.h"
#include "game/match/tags.h"
#include "game/shell/home/home_decorations.h"

namespace varlo::content {
namespace {

constexpr float kLetterHeight = 2.85f;
// The upper line starts one letter height plus a gap of 0.2 above the lower one, at 3.05.
constexpr float kUpperLine = kLetterHeight + 0.2f;
constexpr render::Lettering kLettering{.weight = 0.27f, .depth = 0.34f, .spacing = 0.07f, .sides = 8};
constexpr Color kRestingGlow{0.3f, 0.24f, 0.1f};

// `place` is the letter's resting position. The animation measures from it, so replaying never
// lets a letter drift.
struct Letter {
    Ref<render::MeshRenderer> renderer;
    Vec3 place;
};

// Advances are for letters of height 1, hence the factor. An empty word has width 0.
float widthOf(std::string_view word) {
    float width = 0;
    for (const char character : word) width += render::letterAdvance(character, kLettering) * kLetterHeight;
    return width;
}

// Centres the word on x = 0 by starting half its width to the left, then puts each letter in the
// middle of its own advance. Two letters of width 2 would start at -2 and stand at -1 and 1.
void addWord(GameObject& title, std::string_view word, float height, Color bottom, Color top,
             std::vector<Letter>& letters) {
    float x = -widthOf(word) / 2;
    for (const char character : word) {
        const std::string text{character};
        const Vec3 place{x + widthOf(text) / 2, height, 0};
        // Captures by value, so the mesh recipe does not depend on the loop's locals.
        const auto mesh = [=] {
            // A dark slab behind each letter outlines it against the sky and the lawn alike.
            render::Mesh face = render::letters(text, kLettering).gradient(bottom, top);
            const render::Mesh plain = render::letters(text, kLettering);
            render::Mesh rim = plain;
            // Only the x and y of the normal count, so the outline grows sideways and not in
            // depth. The 0.045 is applied before the final scaling and ends up as about 0.13.
            for (render::Vertex& vertex : rim.vertices) vertex.position += Vec3{Vec2{vertex.normal} * 0.045f, 0};
            return face.add(rim.paint(ui::kInk).scale({1, 1, 0.6f}).move({0, 0, 0.1f}).material(1))
                .scale(kLetterHeight);
        };
        // The name is not unique: both words contain an L. Use the list of letters to reach one of
        // them, not the name.
        auto& renderer = title.createChild("Letter" + text)
                             .setLocalPosition(place)
                             .add<render::MeshRenderer>(mesh, render::Material{.emission = kRestingGlow});
        // Adds the second material slot, which the rim selects with `material(1)`. The glowing
        // face uses the first.
        renderer.materials.emplace_back();
        letters.push_back({renderer, place});
        x += widthOf(text);
    }
}

/// A wave of light runs from left to right, and each letter hops as it passes.
void lightUp(const std::vector<Letter>& letters, float t) {
    for (const Letter& letter : letters) {
        // Letters further right start later. At x = 0 the flash runs from t = 0.2 to 0.75 with its
        // peak at 0.475, and at x = 5 it starts at 0.35. Outside that window the clamp makes the
        // sine 0, which puts colour and position back at rest.
        const float lag = 0.2f + letter.place.x * 0.03f;
        const float glow = std::sin(clamp01((t - lag) / 0.55f) * kPi);
        letter.renderer->material().emission = lerp(kRestingGlow, Color{0.85f, 0.78f, 0.5f}, glow);
        letter.renderer->object().setLocalPosition(letter.place + kUp * (0.35f * glow));
    }
}

// The ball is a child of the title, so it is hidden and moved with it. Being kinematic, it hangs
// at its place instead of falling.
void addSpinningBall(GameObject& title, std::string_view type, std::string_view color, float x) {
    World& world = title.world();
    const auto& kind = world.context().shared<match::ItemCatalogue>().ball(type);
    GameObject& ball = world.instantiate(match::ballTemplate(kind, color), &title);
    ball.setLocalPosition({x, kUpperLine + 1.7f, 0}).setLocalScale(1.5f).require<physics::Body>().setKinematic(true);
    ball.add<shell::HomeSceneBallAnimator>();
}

// The launcher is an object of its own and not a child of the title, so hiding the title does not
// by itself switch it off.
void addLauncher(World& world, GameObject& title) {
    auto& launcher = world.create("HomeAI").add<shell::HomeAIScript>();
    launcher.titleLetters = title;
    launcher.minHitSpeed = 28;
    launcher.maxHitSpeed = 36;
    launcher.minTime = 4;
    launcher.maxTime = 8;
    launcher.ballScale = 1.1f;
    launcher.startY = 3;
    launcher.minDistance = 7.5f;
    launcher.maxDistance = 9.5f;
    launcher.maxBalls = 3;
}

}  // namespace

GameObject& buildTitle(World& world) {
    GameObject& title = world.create("VarloTolvan").setTag(match::tags::kHomeTitle).setPosition({0, 0, 2});
    std::vector<Letter> letters;
    addWord(title, "VARLO", kUpperLine, Color::hex(0xFF9A12), ui::kCoin, letters);
    addWord(title, "ZELKIN", 0, Color::hex(0xD9E9F5), kWhite, letters);
    // Must follow both `addWord` calls, because the lambda copies the list as it is at this point.
    title.add<Animator>().define("LightUp", {1.1f, [letters](float t) { lightUp(letters, t); }});
    const Vec3 solid{widthOf("ZELKIN"), kLetterHeight, kLettering.depth * kLetterHeight};
    // One box stands in for the lower word. It is centred on its offset, so raising it by half its
    // height puts its underside at y = 0, level with the foot of the letters.
    title.add<physics::Collider>(physics::Box{solid}, kUp * (kLetterHeight / 2)).bounce = 0.7f;

    const float beside = widthOf("VARLO") / 2 + 1.2f;
    addSpinningBall(title, "StripedBall", "Blue", beside);
    addSpinningBall(title, "BeachBall", "Red", -beside);
    addLauncher(world, title);
    return title;
}

}  // namespace varlo::content
