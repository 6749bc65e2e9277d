#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace varlo::physics {
class Body;
}

namespace varlo::match {

class BallController;
class MalletController;
class SmoothFollow;

/// One seat's pieces: it builds the ball and the mallet, works out the seat's stats from them, and switches the ball
/// between simulated, held, following and embedded.
class PlayerController final : public Component {
public:
    /// How far a sledgehammer drives a ball down.
    static constexpr float kEmbedDepth = 0.5f;

    void initPlayer(int seat);
    /// Names the holder and its pieces for that seat.
    void moveToSeat(int seat);
    /// A type that the catalogue does not know gets the basic item.
    void setMalletType(const std::string& type);
    void setBallTypeAndColor(const std::string& type, int color, const Vec3& teePosition);
    /// Turns the catalogue's ratings into the seat's stats, once both pieces are built.
    void finalizeCustomProperties();
    static std::string getColorNameForPosition(int color);

    /// The ball's main body.
    physics::Body& body() const;
    void setBallKinematic();
    void unsetBallKinematic();
    void setBallEmbeddedInGround();
    void unEmbedBall();
    void enableBallPhysics();
    void disableBallPhysics();
    /// These two leave an embedded ball alone unless forced.
    void addPhysics(bool force);
    void removePhysics(bool force);
    /// Holds the ball and eases it towards a pose.
    void followPose(const Vec3& position, const Quat& rotation);
    /// A ball that was following is put exactly at its last pose.
    void stopFollowing();

    void setMalletTransparent(bool transparent);
    void showMallet();
    void hideMallet();
    /// Since it was last asked.
    bool malletTransformDidChange();

    Ref<GameObject> playerMallet;
    Ref<MalletController> malletController;
    Ref<GameObject> playerBall;
    Ref<BallController> ballController;
    std::vector<Ref<physics::Body>> ballRigidBodies;
    Ref<SmoothFollow> ballSmoothFollow;
    /// Where the ball is made instead of on the tee; zero when unset.
    Vec3 savedBallPosition{0};
    /// Where the ball lay when all last stood still.
    Vec3 restingPlace{0};
    bool isLocalPlayer = false;
    bool hasSpawned = false;
    /// Off for a ball that waits, unseen, on the tee.
    bool physicsEnabled = false;
    bool stuckInGround = false;
    int playerIndex = 0;
    /// In seconds.
    float turnTime = 30;
    /// The speed of a stroke at full pull.
    float hitForce = 0;
    /// The length of the aim strip.
    float accuracy = 0;

private:
    void setCollidersEnabled(bool enabled);

    float tmpTurnTimeMod_ = 0;
    Vec3 lastKnownMalletPosition_{0};
    Quat lastKnownMalletRotation_;
};

}  // namespace varlo::match
