#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace varlo::render {
class MeshRenderer;
}

namespace varlo::match {

/// A mine or reverse mine. Until it is placed it is harmless, and turns red while it overlaps a ball.
class PlaceAttackController final : public Component {
public:
    /// A ball has entered it, or has left it.
    void setInInvalidPos();
    void setInValidPos();
    void setVisible(bool visible);
    /// Is seen and heard, and goes. What it does to the ball is the ball's business.
    void goOff();

    bool inValidPosition = true;
    bool placed = false;

private:
    struct StartColor {
        Ref<render::MeshRenderer> renderer;
        size_t material = 0;
        Color color;
        Color emission;
    };

    void awake() override;
    void showValidity();

    std::vector<StartColor> startColors_;
    int ballsInside_ = 0;
};

/// The next colour on the wheel: red, yellow, green, cyan, blue, magenta. Only a pure hue moves.
Color nextOnColorWheel(Color color);

/// Scrolls the arrows of a reverse mine and runs it through the colours of the rainbow.
class ReverseMineAnimatorController final : public Component {
public:
    /// The materials of its mesh; the first is left alone.
    enum Part : size_t { Top = 1, Dark, Light };

    Color currentColor{0, 0, 1, 1};

private:
    void update() override;
};

}  // namespace varlo::match
