/*
 * Builds the loading overlay twice over: a drawn scene on a canvas, and a physics stage in the
 * world where an undrawn ball really rolls. `LoadingBallController` links the two, as it sits on
 * the physical ball and holds the picture and both portals. The constants are in stage units and
 * are multiplied by `kUnit` for the drawing, so that both versions agree. The controller's portal,
 * stage and ball have to be set before the ball's script is filled in from them.
 */
#include "content/shell/shell_screens.h"
#include "engine/core/animator.h"
#include "engine/physics/body.h"
#include "engine/ui/builder.h"
#include "game/layers.h"
#include "game/shell/loading/loading_animator_controller.h"
#include "game/shell/loading/loading_pieces.h"

namespace varlo::content {
namespace {

using shell::LoadingBallController;

// In units of the stage, whose floor is at height 0.
constexpr float kUnit = LoadingBallController::kMagnification;
// The height is the ball's radius of 1, so it starts resting on the floor.
constexpr Vec2 kTee{-9, 1};
constexpr Vec2 kFirstPortal{11.5f, 2.4f};
// Has the same x as the tee, which puts this portal straight above it.
constexpr Vec2 kOtherPortal{-9, 8.6f};

// The portal starts at scale 0, so it cannot be seen until `ShowPortal` runs. `stretch` turns the
// circle into an ellipse: {0.45, 1} makes 150 by 150 into an upright one 67.5 wide, and {1, 0.45}
// into a flat one. The animations hold a reference to the portal's own rect, so they must not
// outlive the portal.
ui::Builder addPortal(const ui::Builder& scene, std::string name, const Vec2& place, const Vec2& stretch, Color color) {
    const auto portal = scene.shape(std::move(name), {150, 150}, ui::kInk, ui::kRound).border(20, color);
    ui::Rect& rect = portal.at(place.x * kUnit, place.y * kUnit).rect();
    rect.setScale(0);
    portal.add<Animator>()
        .define("ShowPortal", {0.2f, [&rect, stretch](float t) { rect.setScale(stretch * ease::pop(t)); }})
        .define("HideAnimation", {0.2f, [&rect, stretch](float t) { rect.setScale(stretch * (1 - ease::in(t))); }});
    return portal;
}

/// Back, down on to the ball at a quarter of the swing, through, and slowly to rest.
float swingAngle(float t) {
    // Neighbouring pieces share their end values, -38, 4 and 24, and each divides by its own
    // length. Change a time or an angle in both pieces that meet there, or the mallet will jump.
    if (t < 0.15f) return lerp(0.0f, -38.0f, ease::out(t / 0.15f));
    if (t < 0.25f) return lerp(-38.0f, 4.0f, ease::in((t - 0.15f) / 0.1f));
    if (t < 0.4f) return lerp(4.0f, 24.0f, ease::out((t - 0.25f) / 0.15f));
    return lerp(24.0f, 0.0f, ease::inOut((t - 0.4f) / 0.6f));
}

ui::Builder addMallet(const ui::Builder& scene) {
    // The pivot is at the middle of the top edge, so the mallet turns about its grip and the head
    // describes the arc.
    const auto mallet = scene.group("Mallet", {100, 220}).at(kTee.x * kUnit - 94, 114).pivot({0.5f, 1});
    mallet.shape("Handle", {16, 190}, Color::hex(0xE0B070), 8).top();
    mallet.shape("Grip", {22, 64}, ui::kDanger, 10).top();
    const auto head = mallet.shape("Head", {104, 54}, Color::hex(0xA9683A), 14).bottom();
    for (const float x : {-30.0f, 30.0f}) head.shape("Band", {10, 54}, ui::kCream, 2).x(x);
    mallet.add<Animator>().define("Swing", {1, [&rect = mallet.rect()](float t) { rect.rotation = swingAngle(t); }});
    return mallet;
}

/// Returns the ball.
GameObject& furnishStage(GameObject& stage) {
    // The box is 2 high and centred at -1, which puts its top at height 0. Friction is 0 here and
    // on the ball, so the surfaces do not slow it.
    stage.createChild("Floor").add<physics::Collider>(physics::Box{{60, 2, 2}}, Vec3{0, -1, 0}).friction = 0;
    // A trigger reports the ball without stopping it. The box is 1 wide around x = 12.5, so its
    // near face is at 12 and a ball of radius 1 touches it when its centre reaches 11, just short
    // of the portal's centre at 11.5.
    stage.createChild("Portal")
        .add<physics::Collider>(physics::Box{{1, 8, 2}}, Vec3{kFirstPortal.x + 1, 2, 0})
        .setTrigger(true);
    GameObject& ball = stage.createChild("LoadingBall").setLocalPosition({kTee, 0});
    auto& body = ball.add<physics::Body>();
    body.planeBound = true;
    body.gravityScale = 7;
    ball.add<physics::Collider>(physics::Sphere{1}).friction = 0;
    return ball;
}

/// Each overlay plays in a lane of its own, far from any course.
Vec3 freeLane(Context& context) {
    struct Lanes {
        int used = 0;
    };
    // The count is shared through the context, so successive overlays get z = 0, 4, 8 and so on up
    // to 60. The seventeenth starts again at 0. The stage's boxes are 2 deep, which leaves a gap
    // of 2 between neighbours.
    return {0, -400, 4 * (context.shared<Lanes>().used++ % 16)};
}

}  // namespace

void buildLoadingOverlay(GameObject& object) {
    const ui::Builder overlay{object};
    overlay.add<ui::Canvas>(20);
    auto& controller = overlay.add<shell::LoadingAnimatorController>();
    const auto card = overlay.popup("Sheet").card("Background", {1200, 560});
    card.heading("LoadingText", "Loading").width(400).left(475).bottom(36).add<shell::LoadingTextAnimationScript>();
    const auto sky = card.shape("Sky", {}, ui::kSky, 20).fill(20).bottom(140);
    sky.get<ui::Image>().sheen = 0.4f;
    sky.shape("Lawn", {0, 56}, ui::kLawn, 20)
        .fillWidth()
        .bottom()
        .shape("Turf", {0, 24}, ui::kLawn.shaded(1.12f), 0)
        .fillWidth()
        .top();

    // A group without size, used as an origin. It sits 56 up, the height of the lawn, so height 0
    // on the stage is drawn at the top of the grass.
    const auto scene = sky.group("Scene", {0, 0}).bottom(56).x(60);
    controller.mallet = addMallet(scene);
    controller.portal = addPortal(scene, "FirstPortal", kFirstPortal, {0.45f, 1}, ui::kPrimary);
    // The stage is a separate object in the world and not a child of the overlay, so it does not
    // go away with the overlay by itself. The controller holds it.
    controller.stage =
        object.world().create("LoadingStage").setLayer(layers::kLoading).setPosition(freeLane(controller.context()));
    controller.ball = furnishStage(*controller.stage);

    auto& ball = controller.ball->add<LoadingBallController>();
    ball.loadingController = controller;
    ball.firstPortal = controller.portal;
    ball.otherPortal = addPortal(scene, "OtherPortal", kOtherPortal, {1, 0.45f}, ui::kSecondary);
    // The diameter is twice the collider's radius of 1, in drawing units. Change both together.
    const auto picture = scene.shape("Ball", Vec2{2 * kUnit}, ui::kDanger, ui::kRound);
    picture.shape("Stripe", {2 * kUnit - 2, 14}, kWhite, 4);
    ball.picture = picture;
}

}  // namespace varlo::content
