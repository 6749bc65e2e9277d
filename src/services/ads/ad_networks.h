#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"

namespace varlo::ads {

enum class Outcome { Failed, Skipped, Finished };

/// One showing of the house advert.
struct Showing {
    /// Which provider asks, 0 to 2; each has an advert of its own.
    int advert = 0;
    bool skippable = false;
    /// To be called when the advert is off the screen.
    std::function<void(Outcome)> close;
};

/// The screen that the three providers share. Every answer comes at the beginning of a later frame.
class AdStage final : public System {
public:
    /// Fails while another advert is showing, and without a presenter.
    void show(int advert, bool skippable, const std::function<void(Outcome)>& done);
    void post(std::function<void()> answer) { answers_.push_back(std::move(answer)); }
    void deliver() override;

    /// Draws the advert and its countdown.
    std::function<void(Showing)> presenter;

private:
    std::vector<std::function<void()>> answers_;
    bool showing_ = false;
};

/// The first provider: named placements, and a result for each showing. Its advert may be skipped.
class PlacementAds {
public:
    static constexpr std::string_view kRewardedPlacement = "rewardedVideo";

    explicit PlacementAds(AdStage& stage) : stage_(stage) {}

    void initialise(std::string_view gameId) { initialised_ = !gameId.empty(); }
    bool isReady(std::string_view placement) const { return initialised_ && placement == kRewardedPlacement; }
    void show(std::string_view placement, const std::function<void(Outcome)>& result);

private:
    AdStage& stage_;
    bool initialised_ = false;
};

/// The second provider: one advert is loaded at a time, and all that happens is told to one receiver as text.
class InterstitialAds {
public:
    using Receiver = std::function<void(const std::string& event)>;

    static constexpr const char* kRewardApproved = "reward-approved";
    static constexpr const char* kRewardedLoaded = "rewarded-loaded";
    static constexpr const char* kRewardedLoadFailed = "rewarded-load-failed";
    static constexpr const char* kRewardedHidden = "rewarded-hidden";

    explicit InterstitialAds(AdStage& stage) : stage_(stage) {}

    /// House adverts need no key, so any will do.
    void initialise(std::string_view /*sdkKey*/, Receiver receiver) { receiver_ = std::move(receiver); }
    void loadRewardedInterstitial();
    /// Reports a failure to load when none is loaded or it cannot be shown.
    void showRewardedInterstitial();

private:
    void tell(const char* event);

    AdStage& stage_;
    Receiver receiver_;
    bool loaded_ = false;
};

/// The third provider: videos are cached by location, and there is a handler for each of its two answers.
class CachedAds {
public:
    enum class Location { HomeScreen, MainMenu };

    explicit CachedAds(AdStage& stage) : stage_(stage) {}

    void setAutoCache(bool on) { autoCache_ = on; }
    void cacheRewardedVideo(Location location) { cached_.push_back(location); }
    /// Fails to load when nothing is cached for `location` and automatic caching is off.
    void showRewardedVideo(Location location);

    std::function<void(const std::string& errorName)> onFailedToLoad;
    std::function<void()> onCompleted;

private:
    AdStage& stage_;
    std::vector<Location> cached_;
    bool autoCache_ = false;
};

}  // namespace varlo::ads
