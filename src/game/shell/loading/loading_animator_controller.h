#pragma once

#include <functional>

#include "engine/core/world.h"

namespace varlo::shell {

/// The overlay that covers a wait, at the root of the template "Popups/LoadingPrefab". After six seconds it gives up:
/// it calls `onFailCallback` and removes itself.
class LoadingAnimatorController final : public Component {
public:
    static constexpr const char* kTemplate = "Popups/LoadingPrefab";
    static constexpr const char* kPanelName = "LoadingPanel";

    /// Starts the animation over.
    void onBallReset();

    std::function<void()> onFailCallback;
    Ref<GameObject> mallet;
    Ref<GameObject> ball;
    Ref<GameObject> portal;
    /// Where the ball is simulated: a root of its own, which the camera neither tilts nor carries along.
    Ref<GameObject> stage;

private:
    void start() override;
    void onDestroy() override;
    Routine failAfterDelay(float delayTime);
    Routine PlayHitAfterDelay(float delayTime);
    Routine ShowPortalAfterDelay(float delayTime);
};

/// Covers a wait that a scene change will end. The overlay hangs under the main camera, so it ends with the scene.
LoadingAnimatorController& showLoadingOverlay(World& world);
/// The same, named "LoadingPanel", for a wait that `removeLoadingPanel` ends.
LoadingAnimatorController& showLoadingPanel(World& world, std::function<void()> onFail = {});
/// Does nothing when there is none.
void removeLoadingPanel(World& world);

}  // namespace varlo::shell
