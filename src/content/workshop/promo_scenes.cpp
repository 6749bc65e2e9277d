/*
 * Sets up five scenes for promotional footage: a flight past the title, a showcase of the mallets,
 * and clips of the boot, mine and sledgehammer attacks. Each builder creates a camera and scenery,
 * then fills in the fields of a controller that runs the shot. The three clips share
 * buildClipStage, which must run before followWithCamera because that looks the camera up by name.
 */
#include "content/courses/course.h"
#include "content/items/item_models.h"
#include "content/match/attack_models.h"
#include "content/match/attack_props.h"
#include "content/shell/home/home_parts.h"
#include "content/workshop/workshop.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/match/attacks/place_attack_controller.h"
#include "game/match/camera/camera_controller.h"
#include "game/match/effects.h"
#include "game/match/looks/looks.h"
#include "game/match/looks/promo_cameras.h"
#include "game/match/looks/promo_clips.h"
#include "game/match/pieces/ball_controller.h"
#include "game/match/pieces/mallet_controller.h"
#include "game/match/pieces/player_controller.h"
#include "game/match/records/item_catalogue.h"
#include "game/shell/sound/sounds_controller.h"

namespace varlo::content {
namespace {

using shell::SoundsController;

/// On the open lawn of "Professional".
constexpr Vec3 kClipBall{24, 0.5f, -10};

// Also brings in the sounds controller under its expected name, since these scenes are opened
// directly and the clips play sounds through it.
GameObject& addCamera(World& world, const Vec3& position) {
    world.instantiate("Persistent/SoundsController").setName(SoundsController::kObjectName);
    GameObject& eye = world.create("Main Camera").setTag(render::Camera::kMainTag).setPosition(position);
    eye.add<render::Camera>();
    eye.add<match::FieldOfViewFixer>();
    return eye;
}

void buildFlight(World& world) {
    auto& flight = addCamera(world, {}).add<match::HomeForVideoCameraController>();
    buildLawnBackdrop(world);
    buildTitle(world);
    // The three lists run in parallel: entry i gives a point, the camera's angles there and
    // whether `sphereLerp` applies. Adding a stop means adding to all three.
    flight.pointsToGo = {{-4, 1.2f, -9}, {-7, 9, -14}, {7, 4, -12}, {0, 4, -11}};
    flight.angleAtPoints = {{-6, 18, 0}, {22, 26, 0}, {8, -26, 0}, {6, 0, 0}};
    flight.sphereLerp = {false, true, false, false};
}

// Lines up every mallet of the catalogue at one spot for PanScript, which gets them as a list with
// 4 as the time for each.
void buildShowcase(World& world) {
    constexpr Vec3 kStage{0, 2, 0};
    auto& pan = addCamera(world, kStage).add<match::PanScript>();
    buildCourse(world, "Professional");
    pan.targetPosition = world.create("Stage").setPosition(kStage);
    pan.timePerObj = 4;
    for (const match::MalletDataItem& item : world.context().shared<match::ItemCatalogue>().mallets()) {
        // The list is still empty for the first mallet only, so that one starts active and the
        // others wait hidden at the same place.
        GameObject& mallet = world.create(item.data_name).setPosition({0, 0.45f, 0}).setActive(pan.panObjects.empty());
        mallet.add<render::MeshRenderer>(malletModel(item.data_name).mesh, render::Material{.highlight = 0.3f});
        pan.panObjects.emplace_back(mallet);
    }
    // The last turn has something to end on.
    pan.panObjects.emplace_back(world.instantiate("Balls/Prefabs/RainbowBall/RainbowBallRed").setActive(false));
    // Here `back()` is the ball added just above, not a mallet.
    pan.panObjects.back()->setPosition(kStage).setLocalScale(3);
}

/// What the three clips share; returns the ball.
GameObject& buildClipStage(World& world, const Vec3& cameraOffset) {
    // The camera's place is relative to the ball, and it aims one unit above it. For the boot
    // clip, {9, 3, 0} puts it at {33, 3.5, -10}.
    addCamera(world, kClipBall + cameraOffset).lookAt(kClipBall + kUp);
    buildCourse(world, "Professional");
    addAttackEffects(world);
    return world.instantiate("Balls/Prefabs/StripedBall/StripedBallRed").setName("Ball").setPosition(kClipBall);
}

// Dereferences the result of the search directly, so the camera must already exist. The clips
// differ in their offset, but all hand this controller to their own script.
match::CameraController& followWithCamera(const World& world) {
    return world.find("Main Camera")->add<match::CameraController>();
}

// Wires the boot, the ball and the camera to the clip's controller. The stage comes first, since
// the camera and the ball are taken from it.
void buildBootClip(World& world) {
    GameObject& ball = buildClipStage(world, {9, 3, 0});
    GameObject& boot = addBoot(world).setPosition(kClipBall).setEuler({0, 40, 0}).setActive(true);
    auto& clip = world.create("Clip").add<match::BootHitVideoController>();
    clip.cameraController = followWithCamera(world);
    clip.boot = boot;
    clip.ballRigidBody = ball.require<physics::Body>();
    clip.ballController = ball.require<match::BallController>();
    clip.bootHitController = boot.require<match::MalletController>();
    // A swing is reported only by a boot that has an owner.
    clip.bootHitController->pController = world.create("Kicker").add<match::PlayerController>();
    // Takes the place of the usual effect of a hit: the boot reports contact, the sound plays, and
    // the clip itself moves on. The reference stays good after this function returns because it
    // refers to the component, not to a local object.
    clip.bootHitController->applyHitToBallCallback = [&clip] {
        shell::playSound(clip.world(), &SoundsController::playBootKick);
        clip.applyHitToBall();
    };
}

void buildMineClip(World& world) {
    constexpr Vec3 kAlongTheShot{-18, -0.5f, 8};
    auto& clip = world.create("Clip").add<match::MineVideoController>();
    // This call also creates the camera that followWithCamera looks for two lines below, so the
    // order matters.
    clip.ball = buildClipStage(world, {7, 3, 0});
    clip.ballController = clip.ball->require<match::BallController>();
    clip.cameraController = followWithCamera(world);
    // Works out at {6, 0, -2}: 18 back along x and 8 along z from the ball, and on the ground, as
    // the -0.5 cancels the ball's height.
    GameObject& mine =
        world.instantiate("Attacks/Prefabs/MinePrefab").setName("Mine").setPosition(kClipBall + kAlongTheShot);
    // Set by hand because no player places the mine in this scene.
    mine.require<match::PlaceAttackController>().placed = true;
}

void buildSledgehammerClip(World& world) {
    auto& clip = world.create("Clip").add<match::SledgehammerHitVideoController>();
    clip.ballController = buildClipStage(world, {6.5f, 2, -1}).require<match::BallController>();
    // Half a unit below the ball's centre, which is ground level, where the ring surrounds the
    // ball once it is driven in.
    clip.embeddedBallSurround = world.create("EmbeddedBallSurround").setPosition(kClipBall - kUp * 0.5f);
    clip.embeddedBallSurround->add<render::MeshRenderer>(embedRingModel).castsShadow = false;
    // The callback runs on the hammer's blow and passes it on to the clip, after the sound.
    clip.sledgeHammerParent = addSledgeHammer(world, [&clip] {
        shell::playSound(clip.world(), &SoundsController::playSledgehammerHit);
        clip.onSledgeHammerHit();
    });
    // The parent is moved to one unit above the ball; the animator is searched for among its
    // children.
    clip.sledgeHammerAnimator = clip.sledgeHammerParent->setPosition(kClipBall + kUp).getInChildren<Animator>();
}

}  // namespace

void addPromoScenes(Library& library) {
    library.addScene("PromoFlight", buildFlight);
    library.addScene("PromoShowcase", buildShowcase);
    library.addScene("PromoBoot", buildBootClip);
    library.addScene("PromoMine", buildMineClip);
    library.addScene("PromoSledgehammer", buildSledgehammerClip);
}

}  // namespace varlo::content
