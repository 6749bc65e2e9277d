#pragma once

#include <functional>
#include <string>

#include "engine/ui/element.h"

namespace varlo::match {

/// `isFinal` is true for the last gem of a burst, which also arrives last.
using GemCallback = std::function<void(bool isFinal)>;

/// Bursts reward gems out of a target that was passed, and flies them to the player's panel.
class GemAddingController final : public Component {
public:
    /// From a point of the course to a point of the screen.
    void showExplosion(int number, const Vec3& startPosition, const Vec2& endPosition,
                       const GemCallback& gemDestroyCallback);

    /// The template of one gem.
    std::string gemSpritePrefab;
    Ref<GameObject> mainCanvas;
};

class GemSpriteController final : public ui::Element {
public:
    /// It calls back and destroys itself on arrival.
    void startAnimation(const Vec3& startPosition, const Vec2& endPosition, GemCallback callback, bool isFinal);

private:
    Routine fly(Vec3 startPos, Vec2 endPos, GemCallback callback, bool isFinal);
    /// Held to the screen, wherever the camera has gone.
    Vec2 onScreen(const Vec3& point) const;
};

}  // namespace varlo::match
