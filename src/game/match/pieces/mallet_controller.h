#pragma once

#include <functional>

#include "engine/core/game_object.h"

namespace varlo::match {

class PlayerController;

/// The swing of a mallet or of the boot. Its object's origin is the centre of the ball that it addresses, and it
/// strikes along its own -x.
class MalletController final : public Component {
public:
    static constexpr float kSwingTime = 0.12f;

    void setTransparent(bool transparent);
    /// About the world's vertical axis.
    void setMalletRotation(float degrees);
    /// Ends any swing, and makes the present place its place of rest.
    void resetMalletPosition();
    void setNewOffset(const Vec3& offset);
    void setNewRotation(const Vec3& degrees);
    /// Swings to a position in the world, and calls `onHitBall` there.
    void swing(const Vec3& position);
    /// Calls back when the mallet has an owner.
    void onHitBall();

    Ref<PlayerController> pController;
    Ref<GameObject> RegularMallet;
    Ref<GameObject> TransparentMallet;
    std::function<void()> applyHitToBallCallback;
    Vec3 lastValidPosition{0};
    bool inSwing = false;

private:
    void update() override;

    Vec3 startPos_{0};
    Vec3 startRotation_{0};
    Vec3 swingEndRotation_{0};
    float curTime_ = 0;
};

}  // namespace varlo::match
