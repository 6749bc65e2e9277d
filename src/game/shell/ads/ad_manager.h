#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace varlo::ads {
enum class Outcome;
}

namespace varlo::shell {

/// Asks the three advert providers for a rewarded video, each in its turn. It sits on the object "Player".
class AdManager final : public Component {
public:
    /// `callback` hears whether the video was watched; of a skipped one it hears nothing.
    void showVideoAd(std::function<void(bool)> callback);

    std::function<void(bool)> videoAdCallback;
    int currentAdProvider = 0;
    static constexpr int totalProviders = 3;

private:
    void onEnable() override;
    void start() override;
    void onPlacementResult(ads::Outcome outcome);
    void onInterstitialEvent(const std::string& event);
    void answer(bool watched) const;
};

}  // namespace varlo::shell
