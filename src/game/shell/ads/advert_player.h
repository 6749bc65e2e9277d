#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "services/ads/ad_networks.h"

namespace varlo::ui {
class Bar;
class Text;
}  // namespace varlo::ui

namespace varlo::shell {

/// Shows one of the game's own adverts over everything else, at the root of the template "Popups/Advert".
class AdvertPlayer final : public Component {
public:
    static constexpr const char* kTemplate = "Popups/Advert";
    static constexpr float kLength = 5;

    void play(ads::Showing showing);
    void close(ads::Outcome outcome);

    /// One for each provider.
    std::vector<Ref<GameObject>> adverts;
    Ref<ui::Bar> progress;
    Ref<ui::Text> countdown;
    Ref<GameObject> skipButton;
    /// Appears when the advert has run to its end.
    Ref<GameObject> collectButton;

private:
    Routine countDown();

    ads::Showing showing_;
};

}  // namespace varlo::shell
