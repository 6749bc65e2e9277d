#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace varlo::match {

/// Flies its camera from point to point, after a second at the first.
class HomeForVideoCameraController final : public Component {
public:
    std::vector<Vec3> pointsToGo;
    std::vector<Vec3> angleAtPoints;
    /// Whether the leg to that point swings around the origin rather than going straight.
    std::vector<bool> sphereLerp;
    float timeBetweenPoints = 3;

private:
    void start() override;
    Routine fly();
    void blendTowards(size_t next, float t);
};

/// Circles its camera around a place, and shows the next of its objects there after each full turn.
class PanScript final : public Component {
public:
    Ref<GameObject> targetPosition;
    std::vector<Ref<GameObject>> panObjects;
    float timePerObj = 3;
    float offsetDist = 5;

private:
    void start() override;
    void update() override;

    float turned_ = 0;
    size_t current_ = 0;
};

}  // namespace varlo::match
