/*
 * Shows rewarded videos from three providers in rotation and brings their different signals down
 * to one yes or no. onEnable and start wire up the providers, showVideoAd stores the callback and
 * asks one of them for a video, and the later event or result reaches that callback through
 * answer. One callback is held at a time, so a new request replaces the previous one.
 */
#include "game/shell/ads/ad_manager.h"

#include "engine/core/log.h"
#include "engine/device/platform.h"
#include "game/configuration.h"
#include "game/shell/ads/advert_player.h"
#include "services/ads/ad_networks.h"

namespace varlo::shell {

using ads::CachedAds;
using ads::InterstitialAds;
using ads::PlacementAds;

void AdManager::onEnable() {
    auto& cached = service<CachedAds>();
    cached.onFailedToLoad = guarded(*this, [this](const std::string& errorName) {
        log().info("Failed to load rewarded video:{}", errorName);
        answer(false);
    });
    cached.onCompleted = guarded(*this, [this] { answer(true); });
    cached.setAutoCache(true);
    cached.cacheRewardedVideo(CachedAds::Location::HomeScreen);
}

void AdManager::start() {
    // Captures the world and not this component, so the presenter does not depend on the manager's
    // lifetime.
    service<ads::AdStage>().presenter = [&world = world()](ads::Showing showing) {
        world.instantiate(AdvertPlayer::kTemplate).require<AdvertPlayer>().play(std::move(showing));
    };

    const auto& configuration = service<Configuration>();
    const bool onIos = service<device::DeviceInfo>().platform == device::PlatformKind::IOS;
    // Any platform other than iOS gets the Android id.
    service<PlacementAds>().initialise(onIos ? configuration.adsIosGameId : configuration.adsAndroidGameId);
    service<InterstitialAds>().initialise(configuration.adsSdkKey, guarded(*this, &AdManager::onInterstitialEvent));
    service<InterstitialAds>().loadRewardedInterstitial();
}

void AdManager::showVideoAd(std::function<void(bool)> callback) {
    videoAdCallback = std::move(callback);
    // Takes the current turn and stores the next: 0, 1, 2, then 0 again. The turn moves on before
    // the provider is asked.
    const int provider = std::exchange(currentAdProvider, (currentAdProvider + 1) % totalProviders);
    if (provider == 1) return service<InterstitialAds>().showRewardedInterstitial();
    if (provider == 2) return service<CachedAds>().showRewardedVideo(CachedAds::Location::MainMenu);

    auto& placements = service<PlacementAds>();
    if (placements.isReady(PlacementAds::kRewardedPlacement))
        placements.show(PlacementAds::kRewardedPlacement, guarded(*this, &AdManager::onPlacementResult));
}

void AdManager::onPlacementResult(ads::Outcome outcome) {
    switch (outcome) {
        case ads::Outcome::Failed:
            log().error("The ad failed to be shown.");
            return answer(false);
        case ads::Outcome::Skipped:
            return log().info("The ad was skipped before reaching the end.");
        case ads::Outcome::Finished:
            log().info("The ad was successfully shown.");
            return answer(true);
    }
}

void AdManager::onInterstitialEvent(const std::string& event) {
    const auto tells = [&](const char* what) { return event.find(what) != std::string::npos; };
    // These two are only logged; the positive answer waits for the event that the video was
    // hidden.
    if (tells(InterstitialAds::kRewardApproved) || tells(InterstitialAds::kRewardedLoaded)) {
        log().info("Rewarded ad event: {}", event);
    } else if (tells(InterstitialAds::kRewardedLoadFailed)) {
        answer(false);
    } else if (tells(InterstitialAds::kRewardedHidden)) {
        answer(true);
        // start loads a single video, so the next one has to be requested once that one is over.
        service<InterstitialAds>().loadRewardedInterstitial();
    }
}

void AdManager::answer(bool watched) const {
    // A provider's event can come before the first request, and calling an empty std::function
    // throws.
    if (videoAdCallback) videoAdCallback(watched);
}

}  // namespace varlo::shell
