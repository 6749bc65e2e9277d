/*
 * Builds what a course is played on: hoops, stakes, attack platforms, and the strip and arrow that
 * help with aiming. Pieces that come and go, such as gems, completion markers and numbers, are
 * registered as templates, and the controllers on the standing pieces refer to the markers and
 * numbers by name. Model functions are handed to the renderers, while the builders add colliders,
 * tags, layers and controllers around them. Drawn and solid shapes share the size constants below,
 * so a change to one of these moves both.
 */
#include "content/match/course_pieces.h"

#include "content/match/attack_models.h"
#include "engine/core/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/ui/look.h"
#include "game/layers.h"
#include "game/match/attacks/attack_kinds.h"
#include "game/match/attacks/attack_platform_controller.h"
#include "game/match/camera/camera_controller.h"
#include "game/match/camera/see_through.h"
#include "game/match/control/hit_pointer_controller.h"
#include "game/match/game_controller.h"
#include "game/match/looks/looks.h"
#include "game/match/tags.h"
#include "game/match/targets/next_hoop_arrow_controller.h"
#include "game/match/targets/number_controller.h"
#include "game/match/targets/whicket_completion_controller.h"

namespace varlo::content {
namespace {

using namespace render;
using match::NumberController;
using match::WhicketCompletionController;
using physics::Collider;

// The radius of the hoop's tube and also of the capsules that make it solid.
constexpr float kWire = 0.15f;
/// From a hoop's middle to the centre of each leg.
constexpr float kHalfSpan = 1.45f;
constexpr float kHoopHeight = 2.5f;
constexpr float kStakeRadius = 0.3f;
constexpr float kStakeHeight = 3.2f;
constexpr float kGemHeight = 0.5f;
constexpr float kPlatformRadius = 1.5f;
constexpr float kBounce = 0.7f;
// The library registers the marker under this name and each hoop's rail asks for it by the same
// name.
constexpr const char* kMarkerTemplate = "CompletionMarker";

constexpr Color kViolet = Color::hex(0xA55CFF);
const Material kLightShaft{.blend = Blend::Alpha, .unlit = true, .twoSided = true};

/// Turns for ever, and floats a little up and down.
void hover(GameObject& object, float height, float period) {
    // A loop holds one full turn and one full sine wave, so the pose at its end equals the pose at
    // its start and the repeat shows no jump. With a height of 0.85 the object moves between 0.77
    // and 0.93. The whole local position is overwritten, so an object that hovers has to be
    // centred on its parent.
    const auto pose = [&object, height](float t) {
        object.setLocalEuler({0, 360 * t, 0}).setLocalPosition({0, height + 0.08f * std::sin(2 * kPi * t), 0});
    };
    // Sets the first pose at once, without waiting for the animator's first step.
    pose(0);
    object.add<Animator>().define("Hover", {.duration = period, .apply = pose, .loops = true}).play("Hover");
}

void buildGem(GameObject& gem) {
    gem.setTag(match::tags::kGem).setLayer(layers::kOffMap).setLocalPosition(kUp * kGemHeight);
    // Too narrow to be touched from outside the legs.
    gem.add<Collider>(physics::Box{{0.1f, 2, 1.2f}}, kUp * 0.5f).setTrigger(true);

    GameObject& jewel = gem.createChild("Jewel");
    jewel.add<MeshRenderer>(
        [] {
            return lathe({{0, -0.5f}, {0.46f, 0.12f}, {0.28f, 0.38f}, {0, 0.38f}}, 6).flat();
        },
        Material{.highlight = 1});
    hover(jewel, 0.85f, 3);

    GameObject& glow = gem.createChild("Glow");
    const auto curtain = [] {
        // The flat sheet is turned upright, so its first side becomes the height. The gem sits 0.5
        // above the foot of the hoop, hence the lift of 1.25 - 0.5 = 0.75: the sheet then runs
        // from -0.5 to 2 around the gem, which is 0 to 2.5 in the hoop and fills the opening.
        return plane({kHoopHeight, 2 * kHalfSpan})
            .turn({0, 0, 90})
            .move(kUp * (kHoopHeight / 2 - kGemHeight))
            .gradient(Color::hex(0xFFF7B0, 0.62f), Color::hex(0xFFF7B0, 0.12f));
    };
    glow.add<MeshRenderer>(curtain, kLightShaft).castsShadow = false;
    glow.createChild("Sparkles")
        .setLocalPosition(kUp * 0.8f)
        .add<ParticleEmitter>(ParticleStyle{.shape = ParticleShape::Star,
                                            .burst = 0,
                                            .rate = 5,
                                            .playOnStart = true,
                                            .speed = {0.3f, 0.8f},
                                            .radius = 0.6f,
                                            .spin = 90,
                                            .size = {0.2f, 0.4f}});
}

void buildNumber(GameObject& number, std::string text) {
    const auto model = [text = std::move(text)] {
        // The rim is the same text in thicker strokes, set 0.14 further along z so that the two
        // layers do not share a plane. Its closer spacing makes up for the thicker strokes; change
        // weight and spacing together or the letters drift apart from their rims.
        const Mesh rim = letters(text, {.weight = 0.4f, .depth = 0.16f, .spacing = -0.02f, .sides = 6});
        return letters(text, {.spacing = 0.14f, .sides = 8}).add(Mesh{rim}.paint(ui::kInk).move({0, 0, 0.14f}));
    };
    number.setLayer(layers::kOffMap).setLocalScale(1.15f);
    number.add<MeshRenderer>(model, Material{.color = ui::kCoin, .unlit = true}).castsShadow = false;
}

// The child holds only the controller. The meshes are the templates that addCoursePieceTemplates
// registers under the controller's resource location. The controller is returned so that a stake
// can mark it as its own.
NumberController& addNumber(GameObject& target, float height) {
    return target.createChild("Number").setLocalPosition(kUp * height).add<NumberController>();
}

Mesh hoopModel() {
    const std::vector<Vec3> arch{
        {0, 0, -kHalfSpan}, {0, kHoopHeight, -kHalfSpan}, {0, kHoopHeight, kHalfSpan}, {0, 0, kHalfSpan}};
    // One foot is modelled at the +z leg, and mirroring along z supplies the one at the other leg.
    const Mesh foot = cylinder(0.24f, 0.2f, 10, 0.05f).paint(ui::kSecondary).move({0, 0, kHalfSpan});
    return tube(roundCorners(arch, 0.4f), kWire, 8).addMirrored(foot, kForward);
}

/// The markers are bands round the crossbar.
void addMarkerRail(GameObject& hoop) {
    constexpr float kScale = 0.34f;
    const Quat alongTheBar = fromEuler({0, -90, 0});
    // The middle of a row of four markers, 0 to 3 spacings from the start, lies 1.5 spacings along
    // it.
    const Vec3 middle =
        WhicketCompletionController::StartCompletionPosition + WhicketCompletionController::CompletionSpacing * 1.5f;
    GameObject& rail = hoop.createChild("Completion").setLocalRotation(alongTheBar).setLocalScale(kScale);
    // Solves for the rail's position: a point of the rail lands at position + rotation * point *
    // scale, and the middle of the row has to land on the middle of the crossbar. Changing the
    // scale, the start or the spacing therefore keeps the row centred.
    rail.setLocalPosition(kUp * kHoopHeight - alongTheBar * middle * kScale);
    rail.add<WhicketCompletionController>().completionObject = kMarkerTemplate;
}

void showHoop(GameObject& hoop, match::CameraController& camera) {
    auto& look = hoop.add<match::SeeThrough>();
    look.camera = camera;
    look.solid = hoop.add<MeshRenderer>(hoopModel, Material{.emission = kWhite.shaded(0.25f)});
    look.solid->isStatic = true;
    // The ghost draws the same mesh as the solid, which is why the solid is added first.
    // SeeThrough holds both renderers and the camera.
    look.ghost = hoop.add<MeshRenderer>(look.solid->sharedMesh(),
                                        Material{.color = kWhite.withAlpha(0.3f), .blend = Blend::Alpha});
    look.ghost->castsShadow = false;
}

void buildHoop(GameObject& hoop, match::CameraController& camera) {
    showHoop(hoop.setLayer(layers::kWicket), camera);
    // Each leg's capsule is 3.5 long around a height of 0.75, so it reaches from -1 to 2.5. The
    // rounded lower end lies underground, and a ball on the ground meets the straight side.
    for (const float z : {-kHalfSpan, kHalfSpan})
        hoop.add<Collider>(physics::Capsule{kWire, kHoopHeight + 1}, Vec3{0, kHoopHeight / 2 - 0.5f, z}).bounce =
            kBounce;
    // Round, so that no ball can come to rest on it.
    GameObject& bar = hoop.createChild("Crossbar").setLocalPosition(kUp * kHoopHeight).setLocalEuler({90, 0, 0});
    // A capsule stands upright by itself, so the bar has its own child, which is pitched by 90
    // degrees to lie along z between the legs.
    bar.add<Collider>(physics::Capsule{kWire, 2 * kHalfSpan}).bounce = kBounce;
    addMarkerRail(hoop);
    addNumber(hoop, kHoopHeight + 0.65f);
}

Mesh stakeModel() {
    Mesh stake = cylinder(kStakeRadius, kStakeHeight - 0.3f, 12, 0.05f);
    for (int color = 0; color < match::kColorCount; ++color) {
        // Bands are 0.34 high and start 0.52 apart, which leaves gaps of 0.18: the first covers
        // 0.75 to 1.09 and the second starts at 1.27. A fifth would reach from 2.83 to 3.17, past
        // the top of the shaft at 2.9. The extra radius of 0.015 lifts the paint clear of the
        // shaft's surface.
        const float height = 0.75f + 0.52f * static_cast<float>(color);
        stake.add(cylinder(kStakeRadius + 0.015f, 0.34f, 12).paint(match::paintOf(color)).move(kUp * height));
    }
    return stake.add(sphere(0.36f, 12).paint(ui::kCoin).move(kUp * (kStakeHeight - 0.1f)))
        .add(cylinder(0.7f, 0.04f, 16).paint(ui::kCream));
}

void buildStake(GameObject& stake) {
    stake.setTag(match::tags::kStake);
    stake.add<MeshRenderer>(stakeModel, Material{.emission = kWhite.shaded(0.25f)}).isStatic = true;
    // Sunk by 1 like the legs of a hoop: 4.2 long around a height of 1.1, from -1 to 3.2.
    stake.add<Collider>(physics::Capsule{kStakeRadius, kStakeHeight + 1}, kUp * (kStakeHeight / 2 - 0.5f)).bounce =
        kBounce;
    addNumber(stake, kStakeHeight + 0.65f).isStake = true;
}

/// A whirl of three arms around z.
Mesh portalModel() {
    // The angle grows with the distance from the centre, at 150 degrees per unit, and that bends
    // the arm into a spiral. It starts at 22.5 degrees for 0.15 and ends near 185 degrees for
    // 1.23.
    std::vector<Vec3> arm;
    for (float out = 0.15f; out < kPlatformRadius - 0.2f; out += 0.12f)
        arm.push_back(angleAxis(out * 150, kUp) * kForward * out);
    return Mesh{}.addAround(tube(arm, 0.02f, 0.09f, 4), 3).paint(lerp(kViolet, kWhite, 0.65f)).turn({90, 0, 0});
}

Mesh platformModel() {
    // The disc's top is at 0.05. The ring's tube rises through it and the star lies 0.02 above it,
    // so neither shares a plane with the disc.
    return lathe({{kPlatformRadius + 0.15f, 0}, {kPlatformRadius, 0.05f}, {0, 0.05f}}, 24)
        .paint(Color::hex(0x3D3163))
        .add(torus(kPlatformRadius - 0.15f, 0.07f, 24, 6).paint(kViolet).move(kUp * 0.04f))
        .add(polygon(star(5, 0.95f, 0.45f)).paint(ui::kCoin).move(kUp * 0.07f));
}

Mesh arrowModel() {
    // The outline starts 0.55 from the origin and its tip is at 1.8, so turning the object swings
    // the arrow around a centre that stays empty.
    const std::vector<Vec2> outline{{0.55f, -0.13f}, {1.15f, -0.13f}, {1.15f, -0.36f}, {1.8f, 0},
                                    {1.15f, 0.36f},  {1.15f, 0.13f},  {0.55f, 0.13f}};
    return extrude(outline, 0.14f, 0.03f).turn({90, 0, 0});
}

}  // namespace

void addCoursePieceTemplates(Library& library) {
    library.addTemplate("GemPrefab", buildGem);
    // The cylinder is centred before it is laid along x, which the rail turns onto the crossbar.
    // At the rail's scale of 0.34 its radius of 0.58 becomes about 0.2, just wider than the wire's
    // 0.15, so it shows as a band around it.
    library.addTemplate(kMarkerTemplate, [](GameObject& marker) {
        marker
            .add<MeshRenderer>([] { return cylinder(0.58f, 1.1f, 12, 0.1f).move(kUp * -0.55f).point(kRight); },
                               Material{.highlight = 0.5f})
            .castsShadow = false;
    });
    for (size_t index = 0; index < NumberController::numberLocations.size(); ++index) {
        const std::string name{NumberController::numberLocations[index]};
        library.addTemplate(std::string{NumberController::resourceLocation} + name,
                            [index](GameObject& number) { buildNumber(number, numberLabel(static_cast<int>(index))); });
    }
}

// Labels come from the position in the table, not from the name: index 0 reads "1". The exceptions
// are "midpoint" and "end". at() checks the index, so one outside the table fails and does not
// read past its end.
std::string numberLabel(int index) {
    const std::string_view name = NumberController::numberLocations.at(index);
    if (name == "midpoint") return "TURN";
    return name == "end" ? "END" : std::to_string(index + 1);
}

void addTargetModel(World& world, const CourseTarget& target) {
    GameObject& piece = world.create("Target").setPosition(target.position).setEuler({0, target.yaw, 0});
    const auto model = target.kind == TargetKind::Stake ? stakeModel : hoopModel;
    // Repeats the emission that showHoop and buildStake use, which keeps pictures and match alike.
    piece.add<MeshRenderer>(model, Material{.emission = kWhite.shaded(0.25f)}).isStatic = true;
}

GameObject& addTarget(World& world, const CourseTarget& target, match::CameraController& camera) {
    const bool isStake = target.kind == TargetKind::Stake;
    GameObject& piece =
        world.create(isStake ? "Stake" : "Hoop").setPosition(target.position).setEuler({0, target.yaw, 0});
    isStake ? buildStake(piece) : buildHoop(piece, camera);
    return piece;
}

GameObject& addAttackPlatform(World& world, const Vec3& position) {
    GameObject& platform = world.create("AttackPlatform").setTag(match::tags::kAttackPlatform).setPosition(position);
    auto& pad = platform.add<MeshRenderer>(platformModel);
    pad.isStatic = true;
    pad.castsShadow = false;
    platform.add<Collider>(physics::Sphere{kPlatformRadius - 0.4f}, kUp * 0.5f).setTrigger(true);

    auto& controller = platform.add<match::AttackPlatformController>();
    controller.lightBeam = platform.createChild("LightBeam").setLayer(layers::kOffMap);
    const auto beam = [] {
        // An open cone that widens from 1.35 at the pad to 1.5 at a height of 3, while its colour
        // fades out to nothing.
        return lathe({{kPlatformRadius - 0.15f, 0}, {kPlatformRadius, 3}}, 20)
            .gradient(kViolet.shaded(1.2f).withAlpha(0.45f), kViolet.withAlpha(0));
    };
    controller.lightBeam->add<MeshRenderer>(beam, kLightShaft).castsShadow = false;
    // The whirl is modelled around z, so this pitch lays it flat above the pad.
    GameObject& portal =
        controller.lightBeam->createChild("Portal").setLocalPosition(kUp * 0.2f).setLocalEuler({90, 0, 0});
    portal.add<MeshRenderer>(portalModel, Material{.unlit = true}).castsShadow = false;
    portal.add<match::PortalRotator>();

    GameObject& icons = platform.createChild("Icons");
    hover(icons, 1.75f, 4);
    // All icons share one place under the hovering parent. The controller's list follows the order
    // of kAttackNames.
    for (const std::string_view attack : match::kAttackNames) {
        GameObject& icon = icons.createChild(std::string{attack} + "Icon");
        icon.add<MeshRenderer>([attack] { return attackEmblem(attack); }, Material{.highlight = 0.4f});
        controller.attacks.emplace_back(icon);
    }
    return platform;
}

void addAimingAids(match::GameController& game) {
    constexpr float kAboveAnyGround = 30;
    GameObject& strip =
        game.world().create("LeadingLines").setLayer(layers::kOffMap).setPosition(kUp * kAboveAnyGround);
    // The mesh is empty at first, so the strip draws nothing until it gets another.
    strip.add<MeshRenderer>(Mesh{}, kLightShaft).castsShadow = false;
    game.leadingLinesController = strip.add<match::HitPointerController>();

    GameObject& arrow = game.world().create("NextHoopPointerArrow").setLayer(layers::kOffMap).setActive(false);
    arrow.add<MeshRenderer>(arrowModel, Material{.emission = kWhite.shaded(0.2f)}).castsShadow = false;
    game.nextArrowController = arrow.add<match::NextHoopArrowController>();
}

}  // namespace varlo::content
