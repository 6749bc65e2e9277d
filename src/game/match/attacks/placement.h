#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace varlo::match {

class GameController;

/// Mines and reverse mines: placing the local participant's, copying the others', and setting them off. Devices know
/// a placed attack by its name, which is unique within a match.
class Placement {
public:
    explicit Placement(GameController& game) : game_(game) {}

    /// Begins placing the attack that is held.
    void enablePlaceAttackMode();
    /// The place button: a reverse mine takes one press for its place and one for its direction.
    void onPlaceAttackPressed();
    /// The attack stays in hand.
    void cancel();

    void handleJoystickValueUpdate(float xVal, float yVal, int joystickID);
    /// Moves the attack as far as a touch lies from the centre of the screen.
    void handleAttackModeInput(const Vec2& touchPosition);

    void addAttackAtPosition(const Vec3& position, int attackType, int attackID, float rotation);
    int getCurrentAttackID();
    void setOffAttack(const std::string& name);

    bool inPlaceAttackMode = false;
    Ref<GameObject> activeAttackObject;

private:
    GameObject& makeAttack(int attackType, const Vec3& position);
    void placeCurrentAttack();
    void finalizeReverseMineRotation();
    void commit(int attackType);
    void leavePlaceAttackMode(bool showAttackButton);
    void onReturnFromAttackMode();

    void handlePositionJoystickInput(float xDelta, float yDelta);
    void handleRotationJoystickInput(float xPos, float yPos);
    /// `direction` is on the screen, and up is away from the camera.
    void moveAttack(const Vec2& direction, float distance);
    void dropToGround(GameObject& attack) const;
    float cameraYaw() const;
    int& counterOf(int attackType);

    GameController& game_;
    std::vector<Ref<GameObject>> placed_;
    bool turning_ = false;
    int currentMineID_ = 0;
    int currentReverseMineID_ = 0;
};

}  // namespace varlo::match
