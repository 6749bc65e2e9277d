#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace varlo::match {

/// Orbits the match camera around a target, glides it from one target to the next, and keeps scenery out of its way.
class CameraController final : public Component {
public:
    static constexpr float kTransitionTime = 0.4f;
    /// How much farther away it stands at full pull.
    static constexpr float kMaxOffsetDistMod = 2;

    /// These do nothing for null or for the present target.
    void setNewTarget(GameObject* newTarget) { setNewTargetWithCustomAnimTime(newTarget, kTransitionTime); }
    void setNewTargetWithCustomAnimTime(GameObject* newTarget, float duration);
    /// Zero without a target.
    Vec3 getTargetPos() const;

    /// The hitting view, or else the view for looking around.
    void setHitEnabled(bool enabled);
    void setPlaceAttackModeEnabled();

    /// In radians. The camera stands in the direction (cos, 0, sin) of it from its target.
    float getCurrentAngle() const { return currentAngle_; }
    void setCurrentAngle(float angle) { currentAngle_ = angle; }
    /// Ignored during a transition.
    void updateCurrentAngle(float change);

    /// Backs away with the pull, 0 to 1.
    void setNewOffsetDistMod(float pull);
    /// Eases back from that.
    void resetOffsetDist();

    /// Hides the nearest piece of scenery between the camera and its target.
    void clearPath();
    void showAllHiddenObjects();
    void pauseRendering();
    void startRendering();

    Ref<GameObject> target;
    /// x is the distance from the target along the ground, and y the height above it. The camera looks at a point z
    /// above the target, which brings the far course out from under the players' panels.
    Vec3 viewingOffset{10.5f, 4.4f, 1.5f};
    Vec3 hittingOffset{8, 3.3f, 1.2f};
    Vec3 placeAttackOffset{11, 13, 0};
    bool hitEnabled = false;
    /// From waking until the first move to a target has ended, too.
    bool isInTransition = true;

private:
    void awake() override;
    void fixedUpdate() override;
    void lateUpdate() override;

    void setOffset(const Vec3& offset);
    void beginTransition(float duration);
    Routine goToNewTargetInTime(float duration);
    Routine lerpResetDistMod();
    Vec3 orbitPosition() const;
    Vec3 focusPosition() const { return getTargetPos() + kUp * lift_; }
    void place(Vec3 position, const Vec3& focus);
    void hideEnclosure();
    void hide(GameObject& scenery);

    float currentAngle_ = 0;
    float baseOffsetDist_ = 0;
    float offsetDist_ = 0;
    float height_ = 0;
    float lift_ = 0;
    Vec3 focus_{0};
    RoutineHandle transition_;
    RoutineHandle zoomReset_;
    std::vector<Ref<GameObject>> hiddenGameObjects_;
};

}  // namespace varlo::match
