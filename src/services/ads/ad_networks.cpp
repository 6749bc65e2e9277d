/*
 * Three advert providers with different interfaces share one stage, which shows one advert at a
 * time. A provider checks its own readiness, asks the stage to show, and turns the outcome into
 * its own kind of answer. Answers are queued and run by `deliver`, not inside the call that caused
 * them.
 */
#include "services/ads/ad_networks.h"

#include <memory>
#include <utility>

namespace varlo::ads {

void AdStage::show(int advert, bool skippable, const std::function<void(Outcome)>& done) {
    if (showing_ || !presenter) return post([done] { done(Outcome::Failed); });
    showing_ = true;
    // Copies of this callback share one flag, so a second close is ignored and cannot clear
    // `showing_` for a later advert.
    presenter({advert, skippable, [this, done, closed = std::make_shared<bool>()](Outcome outcome) {
                   if (std::exchange(*closed, true)) return;
                   showing_ = false;
                   post([done, outcome] { done(outcome); });
               }});
}

// The count is taken first, so what an answer posts waits for the next call. Each is removed
// before it runs, as posting may reallocate the vector.
void AdStage::deliver() {
    // One at a time, so that an answer that throws loses none of the others.
    for (size_t due = answers_.size(); due > 0; --due) {
        const auto answer = std::move(answers_.front());
        answers_.erase(answers_.begin());
        answer();
    }
}

void PlacementAds::show(std::string_view placement, const std::function<void(Outcome)>& result) {
    if (!isReady(placement)) return stage_.post([result] { result(Outcome::Failed); });
    stage_.show(0, true, result);
}

void InterstitialAds::loadRewardedInterstitial() {
    loaded_ = true;
    tell(kRewardedLoaded);
}

void InterstitialAds::showRewardedInterstitial() {
    if (!loaded_) return tell(kRewardedLoadFailed);
    stage_.show(1, false, [this](Outcome outcome) {
        if (outcome != Outcome::Finished) return tell(kRewardedLoadFailed);
        loaded_ = false;
        tell(kRewardApproved);
        tell(kRewardedHidden);
    });
}

void InterstitialAds::tell(const char* event) {
    stage_.post([this, event] {
        if (receiver_) receiver_(event);
    });
}

void CachedAds::showRewardedVideo(Location location) {
    const auto fail = [this](const char* errorName) {
        if (onFailedToLoad) onFailedToLoad(errorName);
    };
    // Erases each entry for the location, so caching it twice still gives one showing.
    if (std::erase(cached_, location) == 0 && !autoCache_) return stage_.post([fail] { fail("NotCached"); });
    stage_.show(2, false, [this, fail](Outcome outcome) {
        if (outcome != Outcome::Finished) return fail("NotShown");
        if (onCompleted) onCompleted();
    });
}

}  // namespace varlo::ads
