/*
 * Runs one advert, from its provider's request to the outcome it reports back. play shows the
 * advert and starts the countdown, which ends by trading the skip button for the collect button.
 * close hands over the outcome before it destroys the object.
 */
#include "game/shell/ads/advert_player.h"

#include <fmt/core.h>

#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"

namespace varlo::shell {

void AdvertPlayer::play(ads::Showing showing) {
    // Its provider waits for the answer, whatever becomes of the scene behind it.
    object().keepAcrossScenes();
    showing_ = std::move(showing);
    adverts.at(showing_.advert)->setActive(true);
    skipButton->setActive(showing_.skippable);
    run(countDown());
}

Routine AdvertPlayer::countDown() {
    co_await tween(kLength, [this](float t) {
        progress->setValue(t);
        // Rounded up: at t = 0.5 there are 2.5 seconds left and the text says 3.
        countdown->setText(fmt::format("Your reward in {}", std::ceil(kLength * (1 - t))));
    });
    countdown->object().setActive(false);
    skipButton->setActive(false);
    collectButton->setActive(true);
}

void AdvertPlayer::close(ads::Outcome outcome) {
    showing_.close(outcome);
    destroy(object());
}

}  // namespace varlo::shell
