/*
 * Moves the home screen's decorations. The ball striker keeps one ball prepared with its delay and
 * speed, launches it when the time is up and then prepares the next; its start prepares the first.
 * The text and ball animators take a fixed step in each update, whatever the frame time.
 */
#include "game/shell/home/home_decorations.h"

#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/match/records/colors.h"
#include "game/match/records/item_catalogue.h"
#include "game/shell/sound/sounds_controller.h"

namespace varlo::shell {

float HomeAIScript::angleBetween2DPoints(const Vec2& start, const Vec2& end, float offsetDegrees) {
    const Vec2 away = start - end;
    // With an offset of 90 and an end on the +x side of the start, this is 180 + 90 = 270, and the
    // method returns 90, whose sine and cosine point along +x. An end along +y comes out as 360,
    // not 0.
    const float angle = std::atan2(away.y, away.x) * kRadToDeg + offsetDegrees;
    return 360 - (angle < 0 ? angle + 360 : angle);
}

void HomeAIScript::update() {
    currentTime_ += deltaTime();
    if (currentTime_ < timeUntilNext_) return;
    // The launch comes first, because setNextTime replaces both the prepared ball and its speed.
    applyBallHit();
    setNextTime();
    currentTime_ = 0;
}

void HomeAIScript::setNextTime() {
    constexpr int kColorsUsed = 3;
    timeUntilNext_ = random().real(minTime, maxTime);
    nextHitSpeed_ = random().real(minHitSpeed, maxHitSpeed);
    const auto& kind = context().shared<match::ItemCatalogue>().ball("AlienBall");
    GameObject& ball =
        world().instantiate(match::ballTemplate(kind, match::colorName(random().integer(0, kColorsUsed))));

    const float angle = random().real(0, 2 * kPi);
    // A random angle and distance put the ball on a ring around the title.
    const Vec2 spot = flat(titleLetters->position()) +
                      Vec2{std::cos(angle), std::sin(angle)} * random().real(minDistance, maxDistance);
    ball.setPosition({spot.x, startY, spot.y}).setLocalScale(ball.localScale().x * ballScale);
    ball.require<physics::Collider>().setEnabled(true);
    ball.require<physics::Body>().useGravity = true;
    nextBall = ball;
}

void HomeAIScript::applyBallHit() {
    if (std::ssize(balls) > maxBalls) {
        destroy(*balls.front());
        balls.pop_front();
    }
    playSound(world(), &SoundsController::playBallHit);
    const float heading =
        angleBetween2DPoints(flat(nextBall->position()), flat(titleLetters->position()), 90) * kDegToRad;
    // The y component is 0, so the ball leaves level, whatever the heights of ball and title.
    nextBall->require<physics::Body>().setVelocity(Vec3{std::sin(heading), 0, std::cos(heading)} * nextHitSpeed_);
    balls.push_back(nextBall);
}

void HomeButtonTextAnimator::drawTarget() {
    nextScale_ = static_cast<float>(random().integer(900, 1100)) / 1000;
}

void HomeButtonTextAnimator::update() {
    const Vec3 scale = object().localScale();
    const float gap = nextScale_ - scale.x;
    // Also when the two are exactly equal, or the text would stand still for good.
    if (std::abs(gap) < deltaSpeed) drawTarget();
    // This step still uses the gap measured before a new target was drawn. Depth is left alone,
    // and the test for 0 is needed because copysign would give a full step even then.
    if (gap != 0) object().setLocalScale(scale + Vec3{1, 1, 0} * std::copysign(deltaSpeed, gap));
}

float HomeSceneBallAnimator::getRandomFloat() const {
    // Whole thousandths, from -0.5 to 0.5.
    return static_cast<float>(random().integer(0, 1000) - 500) / 1000;
}

void HomeSceneBallAnimator::start() {
    rotation_ = {getRandomFloat(), getRandomFloat(), getRandomFloat()};
}

void HomeSceneBallAnimator::update() {
    // Multiplied on the right, the turn is about the ball's own axes.
    object().setLocalRotation(object().localRotation() * fromEuler(rotation_));
}

}  // namespace varlo::shell
