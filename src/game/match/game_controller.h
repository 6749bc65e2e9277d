#pragma once

#include <array>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/match/records/base_player.h"

namespace varlo::account {
class PlayerHandler;
}

namespace varlo::net {
class GameNetworkManager;
}

namespace varlo::shell {
class SoundsController;
}

namespace varlo::match {

class Attacks;
class CameraController;
class HitPointerController;
class MatchDisplay;
class NextHoopArrowController;
class OnboardingHandler;
class Placement;
class PlayerController;
class PostGamePanelHandler;
class Scoring;
class Seats;
class ShotWatch;
class Stroke;
class Turns;

/// The match on one device, on the object "GameController" of every match scene. It is the face that the network,
/// the bots, the balls and the buttons see; the work is done by its collaborators in control/ and attacks/.
///
/// Only the device whose participant has the turn simulates the balls. Every other holds them still and follows the
/// poses that it is sent. An operation that names a seat which is not in the roster does nothing.
class GameController final : public Component {
public:
    static constexpr const char* kObjectName = "GameController";
    static GameController* find(const World& world) { return world.find<GameController>(kObjectName); }

    GameController();
    ~GameController() override;

    // Seats.

    /// The seat's piece holder, made on first use.
    PlayerController* addPlayer(int playerNum);
    void setLocalPlayerPosition(int position);
    /// Builds the seat's ball and mallet, once. Its panel should be there already.
    void setPlayerBallColor(const std::string& type, int color, int position, const std::string& malletType);
    /// Call this while a leaver is still in the roster. It takes away its map marker, hoop markers, ring and pieces,
    /// renames the later seats' pieces, and moves down everything here that is kept by seat. The panels, the roster
    /// and the turn are left to the caller.
    void removeSeat(int seat);
    void addDummyPlayer();

    // Turns and poses.

    void setIsNewUsersTurn(int userPos);
    void updateCurrentPlayerText();
    void endTurn();
    void onPlayerTurnTimeout(int position);
    void stopStopWatch(int playerIndex);
    void syncStopWatchTime(float stopWatchTime);
    void onReceivedSwingFromPlayer(int playerID);
    void updateBall(int playerID, const Vec3& ballPosition, const Quat& ballRotation);
    void updateMallet(int playerID, const Vec3& malletPosition, const Quat& malletRotation);
    /// Stands the seat's mallet at its ball, ending any swing.
    void showPlayerMallet(int playerPos);
    /// The turn is the local participant's, or that of a bot on this device.
    bool simulatesShot() const;

    // Scoring and leaving.

    void onMadeItThroughTarget(GameObject& ball, GameObject& target, GameObject* gemHit);
    void setPlayerTargetCompletion(int seat, int completion);
    void removeAllMarkersForPlayer(int playerPos);
    /// Only the first call counts.
    void onGameWon(int playerIndex, int coinsWon, int ticketsWon);
    /// Closes the target choice, or cancels a placement, or else leaves the match.
    void onLeavePress();

    // Attacks.

    void giveAttack(int attackIndex, GameObject& ball);
    void onTappedUser(int pos);
    void enableBootAttackMode(int targetPlayerPos);
    void hideBoot();
    void applySledgeHammerHitToPlayer(int playerPos);
    void onSledgeHammerHit();
    void hideEmbedSurroundForPlayer(int playerPos);
    void addAttackAtPosition(const Vec3& pos, int attackType, int attackID, float rotation);
    /// An id that no mine or reverse mine of this match has had.
    int getCurrentAttackID();
    /// Shows the placed attack of that name going off, and removes it. No other object is ever touched.
    void setOffAttack(const std::string& name);

    // The roster, through the network manager. A look-up gives null for a seat that has no such thing.

    int seatCount() const;
    int localSeat() const;
    int currentSeat() const;
    BasePlayer* recordOf(int seat) const;
    /// Only once the seat's ball is built.
    PlayerController* piecesOf(int seat) const;
    /// Of every seat that has them, in order.
    auto allPieces() const {
        return std::views::iota(0, seatCount()) | std::views::filter([this](int seat) { return piecesOf(seat); }) |
               std::views::transform([this](int seat) -> PlayerController& { return *piecesOf(seat); });
    }
    account::PlayerHandler& localPlayer() const;
    bool isSolo() const;
    bool isTutorial() const { return static_cast<bool>(onboardingHandler); }

    Seats& seats() const;
    Turns& turns() const;
    Stroke& stroke() const;
    Scoring& scoring() const;
    Attacks& attacks() const;
    Placement& placement() const;
    ShotWatch& shotWatch() const;

    // Set by the scene.

    int PointsPerHoop = 0;
    int PointsForGameCompletion = 0;
    int BonusPointsForWinning = 0;
    float Gravity = -9.81f;
    float positionUpdatesPerSecond = 25;
    /// The tee. Its yaw is the camera's first orbit angle.
    Ref<GameObject> StartPosition;
    /// The hoops and stakes, in order of play.
    std::vector<Ref<GameObject>> Targets;
    std::vector<int> lowerNumbers;
    std::vector<Ref<GameObject>> AttackPlatforms;
    /// By seat, the ring around a ball that was driven into the ground.
    std::vector<Ref<GameObject>> EmbeddedBallSurrounds;
    /// Carries a `MalletController`.
    Ref<GameObject> Boot;
    Ref<GameObject> SledgeHammer;
    Ref<GameObject> handObject;
    /// Where attacks may be placed: minimum x, maximum x, minimum z and maximum z.
    Vec4 attackRect{0};
    /// Of a point's x and z; below 0 where that rectangle reaches past a bend or a rounded corner.
    std::function<float(const Vec2&)> distanceInsideWall;
    /// A ball outside this has left the course.
    Bounds playBounds{};
    Ref<CameraController> cameraController;
    Ref<HitPointerController> leadingLinesController;
    Ref<NextHoopArrowController> nextArrowController;
    Ref<MatchDisplay> display;
    Ref<PostGamePanelHandler> postGamePanelHandler;
    /// In the tutorial only.
    Ref<OnboardingHandler> onboardingHandler;

    // Set as the match goes.

    Ref<net::GameNetworkManager> networkManager;
    Ref<shell::SoundsController> soundsController;
    /// By seat, the detail card that a tap on a player's panel opens; filled by the network manager.
    std::array<Ref<GameObject>, kMaxSeats> PlayerInfoPanels;
    /// The local seat's pieces.
    Ref<PlayerController> player;
    Vec3 startPos{0};
    bool gameInPlay = false;
    /// It is the local participant's turn.
    bool hasControl = false;
    /// The local chat picker is open, and touches belong to it.
    bool chatShowing = false;

private:
    struct Parts;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void update() override;

    void joinTutorial();
    void showUserBestScoreForLevel();

    std::unique_ptr<Parts> parts_;
};

}  // namespace varlo::match
