#pragma once

#include "engine/core/game_object.h"

namespace varlo::render {
class Camera;
}

// Controls of other ways to play a stroke, which no scene uses at present.
namespace varlo::match {

/// Shows one of a pair of buttons.
class PlayExploreButtonHandler final : public Component {
public:
    void switchState();
    void hideAll();

    Ref<GameObject> exploreButton;
    Ref<GameObject> playButton;
    /// True while it is the play button.
    bool state = true;
};

/// A sliding gauge that a touch stops, to set the speed of a stroke.
class SpeedSliderController final : public Component {
public:
    void show();
    void hide();

    Ref<GameObject> innerObject;
    float minSpeed = 0.1f;
    float maxSpeed = 1;
    float speedMod = 0;
    bool stopped = false;

private:
    void start() override { startPos_ = innerObject->localPosition().z; }
    void update() override;

    float startPos_ = 0;
};

/// Remembers where the parts of the whack button began.
class WhackButtonHandler final : public Component {
public:
    void resetPositions();

    Ref<GameObject> SpeedSelectTransform;
    Ref<GameObject> WhackButtonTransform;
    Ref<GameObject> WhackButtonTextTransform;

private:
    void start() override;

    Quat startSpeedSelectRotation_;
    float startWhackButtonPosition_ = 0;
    float startWhackButtonTextPosition_ = 0;
};

/// A map of two cameras: one draws the course once, and the other what moves on it.
class MapCamerasController final : public Component {
public:
    void showMap();
    void hideMap();

    Ref<render::Camera> activeCamera;
    Ref<render::Camera> nonActiveCamera;
};

}  // namespace varlo::match
