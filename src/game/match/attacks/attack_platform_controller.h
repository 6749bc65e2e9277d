#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace varlo::match {

/// A pad on the course that shows the attacks in turn, and gives one to a ball that rolls over it.
class AttackPlatformController final : public Component {
public:
    void shutOffPlatform() { setOn(false); }
    void turnOnPlatform() { setOn(true); }

    float timeBetweenAttacks = 0.25f;
    /// One icon for each attack that it can give.
    std::vector<Ref<GameObject>> attacks;
    Ref<GameObject> lightBeam;
    bool platformEnabled = true;

private:
    void start() override { turnOnPlatform(); }
    void fixedUpdate() override;
    void setOn(bool on);

    float currentTime_ = 0;
    size_t currentIndex_ = 0;
};

}  // namespace varlo::match
