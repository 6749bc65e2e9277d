/*
 * Lets the local participant position a mine, and mirrors the mines that others place.
 * enablePlaceAttackMode creates the object, joystick or touch input moves it, and the place button
 * either commits a mine or first opens a turning step for a reverse mine. commit and cancel both
 * end in leavePlaceAttackMode, which undoes the mode's display and physics state. Placed attacks
 * are kept in placed_ and found again by a name made of kind and id, so every device has to give
 * the same attack the same id.
 */
#include "game/match/attacks/placement.h"

#include "engine/core/log.h"
#include "engine/device/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/layers.h"
#include "game/match/attacks/attacks.h"
#include "game/match/attacks/hand_controller.h"
#include "game/match/attacks/place_attack_controller.h"
#include "game/match/camera/camera_controller.h"
#include "game/match/control/stroke.h"
#include "game/match/control/turns.h"
#include "game/match/display/joysticks.h"
#include "game/match/display/match_display.h"
#include "game/match/effects.h"
#include "game/match/game_controller.h"
#include "game/match/pieces/player_controller.h"
#include "game/match/records/level_curve.h"
#include "game/match/tags.h"
#include "game/net/game_network_manager.h"
#include "game/shell/sound/sounds_controller.h"

namespace varlo::match {
namespace {

using shell::playSound;
using shell::SoundsController;

/// Units a frame, at full deflection.
constexpr float kJoystickStep = 0.6f;
// Scaled by the touch's distance from the centre in screen heights: a quarter of the height away
// moves 0.2 units.
constexpr float kTouchStep = 0.8f;
/// Less than a ball's radius: an attack begins at the ball, and must be able to leave one that lies against the wall.
constexpr float kWallClearance = 0.4f;
// The cast starts 30 units above the attack and runs 50, so it finds ground up to 20 units below
// it.
constexpr float kDropHeight = 30;
constexpr float kDropReach = 50;
/// As the group and index of an emoji: this participant is placing an attack.
constexpr int kPlacingMarker = -1;

std::string_view nameOf(int attackType) {
    return attackType == kReverseMineType ? kReverseMineAttack : kMineAttack;
}

std::optional<physics::Hit> groundUnder(const GameObject& attack) {
    return attack.world().context().get<physics::Physics>().raycast(
        {attack.position() + kUp * kDropHeight, -kUp}, kDropReach, maskOf(layers::kGround), physics::Triggers::Ignore);
}

}  // namespace

void Placement::enablePlaceAttackMode() {
    game_.networkManager->sendChatMessage(true, kPlacingMarker, kPlacingMarker);
    inPlaceAttackMode = true;
    // Leaving the mode does not clear this, so a reverse mine cancelled while turning would
    // otherwise make the next attack skip its positioning step.
    turning_ = false;
    const int type = game_.attacks().activeAttack == kReverseMineAttack ? kReverseMineType : kMineType;
    activeAttackObject = makeAttack(type, game_.player->body().position()).setEuler({0, cameraYaw(), 0});
    game_.cameraController->setPlaceAttackModeEnabled();
    game_.cameraController->setNewTarget(activeAttackObject.get());

    MatchDisplay& display = *game_.display;
    display.showBackButton(true);
    display.showPlaceButton();
    display.setPlaceButtonText("Place");
    display.setTurnText("Drag the mine to place it");
    display.joystickHandler->showPositionJoystick(
        guarded(game_, [this](float x, float y, int id) { handleJoystickValueUpdate(x, y, id); }));
    game_.handObject->require<HandController>().playHandAnimation(*activeAttackObject, cameraYaw());
}

// The position is set before the drop, since the ground is looked for under the object's current
// place.
GameObject& Placement::makeAttack(int attackType, const Vec3& position) {
    GameObject& attack = game_.world().instantiate(fmt::format("Attacks/Prefabs/{}Prefab", nameOf(attackType)));
    dropToGround(attack.setPosition(position));
    return attack;
}

void Placement::onPlaceAttackPressed() {
    if (!activeAttackObject) return;
    turning_ ? finalizeReverseMineRotation() : placeCurrentAttack();
}

void Placement::placeCurrentAttack() {
    // An attack that overlaps a ball stays in hand, and the press has no effect.
    if (!activeAttackObject->require<PlaceAttackController>().inValidPosition) return;
    if (game_.attacks().activeAttack == kMineAttack) return commit(kMineType);

    // A reverse mine needs a heading too. Its position is settled now, and the next press of the
    // same button reaches finalizeReverseMineRotation.
    game_.log().info("Enabling Set Rotation");
    turning_ = true;
    MatchDisplay& display = *game_.display;
    display.setPlaceButtonText("Done");
    display.setTurnText("Rotate mine to set direction");
    display.joystickHandler->hidePositionJoystick();
    display.joystickHandler->showRotationJoystick(
        guarded(game_, [this](float x, float y, int id) { handleJoystickValueUpdate(x, y, id); }));
    game_.handObject->require<HandController>().playHandRotationAnimation();
}

void Placement::finalizeReverseMineRotation() {
    game_.log().info("Finalizing Rotation");
    commit(kReverseMineType);
}

void Placement::commit(int attackType) {
    // The reference is taken now because leavePlaceAttackMode clears activeAttackObject, and the
    // object is still needed for the message.
    GameObject& attack = *activeAttackObject;
    // The counter holds the next free id: at 3, this attack becomes Mine3 and the counter moves to
    // 4.
    const int id = counterOf(attackType)++;
    attack.setName(fmt::format("{}{}", nameOf(attackType), id)).require<PlaceAttackController>().placed = true;
    placed_.emplace_back(attack);
    leavePlaceAttackMode(false);
    playSound(game_.world(), &SoundsController::playButtonTouch);
    game_.networkManager->sendAttackInfo(game_.localSeat(), attack.position(), attack.euler().y, attackType, id);
}

void Placement::cancel() {
    // Must come before leavePlaceAttackMode, which forgets the object without destroying it.
    if (activeAttackObject) destroy(*activeAttackObject);
    game_.handObject->setActive(false);
    leavePlaceAttackMode(true);
}

void Placement::leavePlaceAttackMode(bool showAttackButton) {
    inPlaceAttackMode = false;
    activeAttackObject = nullptr;
    game_.attacks().enableAllBallPhysics();
    game_.networkManager->sendHideChatMessage();
    game_.display->hidePlaceButton(showAttackButton);
    game_.display->joystickHandler->hideJoysticks();
    game_.display->showBackButton(false);
}

void Placement::onReturnFromAttackMode() {
    game_.attacks().spend();
    game_.display->hideAttackButton();
    game_.turns().resetPlayerNameText();
    game_.stroke().address();
}

void Placement::addAttackAtPosition(const Vec3& position, int attackType, int attackID, float rotation) {
    // The device in control made its object in commit, and a second one would double it. What
    // remains there is to spend the attack and return to the ball.
    if (game_.hasControl) return onReturnFromAttackMode();
    int& counter = counterOf(attackType);
    // Keeps later local ids clear of those received: id 4 lifts a counter of 2 to 5, while a late
    // id 1 leaves it alone. The saturating sum cannot overflow on the largest id.
    counter = std::max(counter, addSaturating(attackID, 1));

    GameObject& attack = makeAttack(attackType, position).setEuler({0, rotation, 0});
    auto& state = attack.setName(fmt::format("{}{}", nameOf(attackType), attackID)).require<PlaceAttackController>();
    state.placed = true;
    state.setVisible(false);
    placed_.emplace_back(attack);
}

int& Placement::counterOf(int attackType) {
    return attackType == kReverseMineType ? currentReverseMineID_ : currentMineID_;
}

int Placement::getCurrentAttackID() {
    // A bot takes its id before it says which kind it places.
    currentMineID_ = std::max(currentMineID_, currentReverseMineID_);
    return currentMineID_++;
}

void Placement::setOffAttack(const std::string& name) {
    // Entries can outlive their objects, so the reference is tested before its name is read. An
    // unknown name is ignored.
    const auto found = std::ranges::find_if(placed_, [&](const auto& each) { return each && each->name() == name; });
    if (found == placed_.end()) return;
    (*found)->require<PlaceAttackController>().goOff();
    placed_.erase(found);
}

void Placement::handleJoystickValueUpdate(float xVal, float yVal, int joystickID) {
    if (!activeAttackObject) return;
    if (joystickID == JoystickController::kPosition) return handlePositionJoystickInput(xVal, yVal);
    handleRotationJoystickInput(xVal, yVal);
}

void Placement::handlePositionJoystickInput(float xDelta, float yDelta) {
    game_.log().info("Angle Moving:{}", std::atan2(yDelta, xDelta));
    // moveAttack normalizes the direction, so the stick's strength has to be passed as a distance:
    // half deflection along one axis gives 0.3 units.
    moveAttack({xDelta, yDelta}, kJoystickStep * (std::abs(xDelta) + std::abs(yDelta)));
}

void Placement::handleRotationJoystickInput(float xPos, float yPos) {
    // It throws a ball against its own heading, which is the way that the joystick points.
    activeAttackObject->setEuler({0, cameraYaw() - std::atan2(yPos, xPos) * kRadToDeg - 90, 0});
}

void Placement::handleAttackModeInput(const Vec2& touchPosition) {
    const Vec2 screen = game_.service<device::Screen>().size();
    const Vec2 fromCentre = touchPosition - screen / 2.0f;
    if (!activeAttackObject) return;
    moveAttack(fromCentre, kTouchStep * glm::length(fromCentre) / screen.y);
    if (const auto ground = groundUnder(*activeAttackObject))
        game_.log().info("Attack Mode Hit:{}", ground->object().name());
}

void Placement::moveAttack(const Vec2& direction, float distance) {
    // Turning the step by the camera's yaw makes up on the stick or screen lead away from the
    // camera, whichever way it looks.
    const Vec3 step = angleAxis(cameraYaw(), kUp) * normalized(Vec3{direction.x, 0, direction.y}) * distance;
    const Vec3 to = activeAttackObject->position() + step;
    const Vec4& area = game_.attackRect;
    // attackRect holds the lower and upper x bounds, then the lower and upper z bounds, and its
    // edges are excluded.
    const bool inArea = area.x < to.x && to.x < area.y && area.z < to.z && to.z < area.w;
    // A step that fails either test is dropped whole, so the attack stays where it was and does
    // not slide along the wall.
    if (inArea && game_.distanceInsideWall(flat(to)) > kWallClearance)
        dropToGround(activeAttackObject->setPosition(to));
}

void Placement::dropToGround(GameObject& attack) const {
    const auto hit = groundUnder(attack);
    // Without a hit on something tagged as ground the attack keeps the height it has.
    if (hit && hit->object().tag() == tags::kGround) attack.setPosition(hit->point);
}

float Placement::cameraYaw() const {
    return game_.cameraController->object().localEuler().y;
}

}  // namespace varlo::match
