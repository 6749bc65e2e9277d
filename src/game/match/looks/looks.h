#pragma once

#include "engine/core/game_object.h"

/// Small components that only change how their object looks.
namespace varlo::match {

/// Scrolls the texture of its mesh's second material, by `speed` a frame.
class RainbowBallController final : public Component {
public:
    float speed = 0.006f;

private:
    void update() override;
};

/// Turns its object about z, by `speed` degrees a frame.
class PortalRotator final : public Component {
public:
    float speed = 4;

private:
    void update() override;
};

/// Gives its mesh a texture of grey noise, none of it darker than `minColor`.
class GrassScript final : public Component {
public:
    int pixWidth = 128;
    int pixHeight = 128;
    float minColor = 0.85f;

private:
    void start() override;
};

/// Keeps about the same width in its camera's view, whatever the shape of the screen.
class FieldOfViewFixer final : public Component {
public:
    static constexpr float kAuthoredAspect = 1.62f;

private:
    void start() override;
};

/// Sizes its flat mesh to cover half of the main camera's view.
class ActiveHighlightViewController final : public Component {
private:
    void start() override;
};

}  // namespace varlo::match
