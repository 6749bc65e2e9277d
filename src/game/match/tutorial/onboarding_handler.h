#pragma once

#include "engine/ui/element.h"

namespace varlo {
class Animator;
}

namespace varlo::match {

class GameController;

/// The steps of the tutorial: grab the ball, pass a hoop, read four pages, and go home.
class OnboardingHandler final : public Component {
public:
    void showNext();

    void onBallGrabbed();
    void onTurnBegan(bool afterPass);
    void onFingerLifted();

    Ref<GameController> gameController;
    Ref<GameObject> grabBallPromptPanel;
    Ref<GameObject> wicketPromptPanel;
    Ref<GameObject> attackExplanationPanel;
    Ref<GameObject> attackExplanationPanel1;
    Ref<GameObject> attackExplanationPanel2;
    Ref<GameObject> gamePointPanel;
    /// The finger that shows the first stroke, and what moves it.
    Ref<GameObject> touchAnimation;
    Ref<Animator> canvasAnimator;
    /// The next step to show.
    int current = 0;

private:
    void start() override { showNext(); }
    void lookAt(GameObject& piece) const;
};

/// Makes a text box breathe.
class TutorialTextHandler final : public ui::Element {
public:
    float maxScale = 1.03f;
    float minScale = 0.99f;
    float shiftAnimationTime = 0.9f;

private:
    void start() override { run(breathe()); }
    Routine breathe();
};

}  // namespace varlo::match
