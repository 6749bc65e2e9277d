/*
 * Keeps the camera on a circle around its target, from an angle, a distance and a height. In each
 * late update it is placed there directly, unless a transition routine is gliding it there. Both
 * ways share one placing step, which lifts the camera off the ground and remembers the point
 * looked at, where the next glide begins. With a target, fixed updates show the hidden scenery
 * again and then hide afresh what is in the way.
 */
#include "game/match/camera/camera_controller.h"

#include "engine/core/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"

namespace varlo::match {
namespace {

constexpr LayerMask kScenery = maskOf(layers::kEnvironmentObstacles, layers::kEnvironmentObjects);
/// Scenery in the last stretch before the target stands beside it rather than in front of it.
constexpr float kClearedShare = 0.8f;
// Taken once a frame, however long the frame lasts, so undoing a full pull of 2 takes about 40
// frames.
constexpr float kZoomResetStep = 0.05f;
/// The least that the camera stays above the ground, and away from what it may show.
constexpr float kClearance = 1;
constexpr float kHighestGround = 40;

void setObjectVisible(GameObject& scenery, bool visible) {
    for (auto* renderer : scenery.allInChildren<render::MeshRenderer>()) renderer->setEnabled(visible);
}

}  // namespace

void CameraController::awake() {
    setOffset(hittingOffset);
    focus_ = object().toWorld(kForward * hittingOffset.x);
}

void CameraController::setNewTargetWithCustomAnimTime(GameObject* newTarget, float duration) {
    if (!newTarget || target == newTarget) return;
    target = newTarget;
    beginTransition(duration);
}

Vec3 CameraController::getTargetPos() const {
    return target ? target->position() : Vec3{0};
}

void CameraController::setHitEnabled(bool enabled) {
    hitEnabled = enabled;
    setOffset(enabled ? hittingOffset : viewingOffset);
}

void CameraController::setPlaceAttackModeEnabled() {
    hitEnabled = false;
    setOffset(placeAttackOffset);
}

// Setting both distances drops any pull, and a reset that is still running finds nothing left to
// do. Without a target only the numbers change, and the next glide brings them in.
void CameraController::setOffset(const Vec3& offset) {
    baseOffsetDist_ = offsetDist_ = offset.x;
    height_ = offset.y;
    lift_ = offset.z;
    if (target) beginTransition(kTransitionTime);
}

void CameraController::updateCurrentAngle(float change) {
    if (!isInTransition) currentAngle_ += change;
}

void CameraController::setNewOffsetDistMod(float pull) {
    zoomReset_.stop();
    offsetDist_ = baseOffsetDist_ + kMaxOffsetDistMod * pull;
}

void CameraController::resetOffsetDist() {
    zoomReset_.stop();
    zoomReset_ = run(lerpResetDistMod());
}

Routine CameraController::lerpResetDistMod() {
    while (offsetDist_ != baseOffsetDist_) {
        offsetDist_ = moveTowards(offsetDist_, baseOffsetDist_, kZoomResetStep);
        co_await nextFrame();
    }
}

void CameraController::beginTransition(float duration) {
    // The new move takes over from wherever the last had got to; two at once would jump when the shorter ended.
    transition_.stop();
    transition_ = run(goToNewTargetInTime(duration));
}

// The start is copied because placing the camera overwrites its position and focus at every step.
// The end is worked out anew each time, so the glide still arrives when the target, angle or
// offset changes on the way.
Routine CameraController::goToNewTargetInTime(float duration) {
    const Vec3 from = object().position();
    const Vec3 fromFocus = focus_;
    isInTransition = true;
    co_await tween(duration, [this, from, fromFocus](float progress) {
        const float t = ease::inOut(progress);
        if (target) place(lerp(from, orbitPosition(), t), lerp(fromFocus, focusPosition(), t));
    });
    // A glide that a newer one stopped does not get here, so the flag holds until the last has
    // ended.
    isInTransition = false;
}

void CameraController::lateUpdate() {
    if (target && !isInTransition) place(orbitPosition(), focusPosition());
}

Vec3 CameraController::orbitPosition() const {
    return getTargetPos() + Vec3{offsetDist_ * std::cos(currentAngle_), height_, offsetDist_ * std::sin(currentAngle_)};
}

void CameraController::place(Vec3 position, const Vec3& focus) {
    // The cast runs from 40 above the camera to 1 below it, and so finds ground over the camera
    // too. With the camera at 3 and ground at 2.5 it is raised to 3.5; with ground at 1 it stays
    // at 3.
    const auto ground =
        service<physics::Physics>().linecast(position + kUp * kHighestGround, position - kUp * kClearance,
                                             maskOf(layers::kGround), physics::Triggers::Ignore);
    if (ground) position.y = ground->point.y + kClearance;
    focus_ = focus;
    object().setPosition(position).lookAt(focus);
}

void CameraController::fixedUpdate() {
    if (!target) return;
    if (hitEnabled && !isInTransition) {
        clearPath();
    } else {
        showAllHiddenObjects();
    }
    hideEnclosure();
}

void CameraController::clearPath() {
    showAllHiddenObjects();
    const Vec3 eye = object().position();
    // With the target 10 away the cast ends after 8.
    const auto hit = service<physics::Physics>().linecast(eye, lerp(eye, getTargetPos(), kClearedShare), kScenery,
                                                          physics::Triggers::Ignore);
    if (hit) hide(hit->object());
}

/// A cast never hits what holds its start, so whatever the camera is inside has to be found from above.
void CameraController::hideEnclosure() {
    const Vec3 eye = object().position();
    const auto hit = service<physics::Physics>().linecast(eye + kUp * kHighestGround, eye - kUp * kClearance, kScenery,
                                                          physics::Triggers::Ignore);
    // Scenery whose underside is at least 1 above the eye is merely overhead and stays visible.
    // For an eye at 5, a lowest point of 5.5 is hidden and one of 6 is not.
    if (hit && hit->collider->bounds().min.y < eye.y + kClearance) hide(hit->object());
}

// Only the renderers go off, so a later cast can still hit the piece. It may be listed twice,
// which does no harm when it is shown again.
void CameraController::hide(GameObject& scenery) {
    setObjectVisible(scenery, false);
    hiddenGameObjects_.emplace_back(scenery);
}

void CameraController::showAllHiddenObjects() {
    for (const auto& scenery : hiddenGameObjects_)
        if (scenery) setObjectVisible(*scenery, true);
    hiddenGameObjects_.clear();
}

void CameraController::pauseRendering() {
    object().require<render::Camera>().setEnabled(false);
}

void CameraController::startRendering() {
    object().require<render::Camera>().setEnabled(true);
}

}  // namespace varlo::match
