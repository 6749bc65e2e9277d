#pragma once

#include <deque>

#include "engine/core/game_object.h"

namespace varlo::shell {

/// Now and then strikes a ball at the home screen's title.
class HomeAIScript final : public Component {
public:
    /// A compass bearing: with an offset of 90, the heading from `start` to `end`.
    static float angleBetween2DPoints(const Vec2& start, const Vec2& end, float offsetDegrees);

    Ref<GameObject> titleLetters;
    float minHitSpeed = 0;
    float maxHitSpeed = 0;
    float minTime = 0;
    float maxTime = 0;
    float ballScale = 1;
    float startY = 0;
    float minDistance = 0;
    float maxDistance = 0;
    int maxBalls = 0;

    Ref<GameObject> nextBall;
    /// Those launched, oldest first.
    std::deque<Ref<GameObject>> balls;

private:
    void start() override { setNextTime(); }
    void update() override;
    void setNextTime();
    void applyBallHit();

    float currentTime_ = 0;
    float timeUntilNext_ = 0;
    float nextHitSpeed_ = 0;
};

/// Lets a button's text breathe, between 0.9 and 1.1 times its size.
class HomeButtonTextAnimator final : public Component {
public:
    float deltaSpeed = 0.001f;

private:
    void start() override { drawTarget(); }
    void update() override;
    void drawTarget();

    float nextScale_ = 1;
};

/// Tumbles a decorative ball slowly, its own way.
class HomeSceneBallAnimator final : public Component {
public:
    float getRandomFloat() const;

private:
    void start() override;
    void update() override;

    Vec3 rotation_;
};

}  // namespace varlo::shell
