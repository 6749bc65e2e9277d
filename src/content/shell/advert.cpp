/*
 * Builds the advert sheet: one hidden film for each entry in kAdverts, a progress bar, a countdown
 * and two buttons. The films share the same screen area and are handed to AdvertPlayer in table
 * order, along with the controls it has to update.
 */
#include "content/shell/shell_screens.h"
#include "engine/core/animator.h"
#include "engine/ui/builder.h"
#include "game/shell/ads/advert_player.h"

namespace varlo::content {
namespace {

using shell::AdvertPlayer;

struct Advert {
    const char* scenery;
    const char* star;
    const char* headline;
    const char* line;
};

constexpr Advert kAdverts[] = {
    {"Courses/Beach", "Balls/BallImages/RainbowBall", "Chase the Rainbow",
     "The finest ball of all is waiting in the store."},
    {"Courses/Moon", "Balls/BallImages/AlienBall", "One giant putt", "Low gravity and high stakes: play on the Moon."},
    {"Courses/Backyard", "Mallets/MalletImages/FlamingoMallet", "Better with friends",
     "Invite up to three of them to a private match."}};

/// The camera drifts in on the course while the star of the advert rocks in front of it.
ui::Builder addAdvert(const ui::Builder& screen, const Advert& advert) {
    const auto film = screen.group("Advert").clip().hidden();
    ui::Rect& scenery = film.image("Scenery", advert.scenery, {}).fill().cover().rect();
    ui::Rect& star = film.image("Star", advert.star, {340, 340}).y(10).rect();
    film.label("Headline", advert.headline, 104).top(30);
    film.label("Line", advert.line, 52).bottom(40);

    auto& animator = film.add<Animator>();
    // The lambda keeps references to both images, so they must live as long as the animator; all
    // three belong to the same film. The star has popped in after an eighth of the clip, then
    // rocks 14 degrees each way, two and a half swings in all.
    animator.define("Play", {AdvertPlayer::kLength, [&scenery, &star](float t) {
                                 scenery.setScale(1 + 0.15f * ease::out(t));
                                 star.setScale(ease::pop(clamp01(t * 8)));
                                 star.rotation = 14 * std::sin(t * 5 * kPi);
                             }});
    animator.play("Play");
    return film;
}

}  // namespace

void buildAdvert(GameObject& object) {
    const ui::Builder root{object};
    root.add<ui::Canvas>(50);
    auto& player = root.add<AdvertPlayer>();
    const auto card = root.popup("Sheet").card("Background", {1440, 960}).popIn();
    const auto screen = card.group("Screen").fill(28).bottom(190);
    for (const Advert& advert : kAdverts) player.adverts.emplace_back(addAdvert(screen, advert).object());

    player.progress = card.bar("Progress", {0, 18}, ui::kSecondary).fillWidth(28, 28).bottom(156);
    player.countdown = card.text("Countdown", "", 48).bottom(48);
    player.skipButton = card.button("SkipAdButton", "Skip", ui::Tone::Plain)
                            .width(240)
                            .right(28)
                            .bottom(26)
                            .onClick(player, &AdvertPlayer::close, ads::Outcome::Skipped);
    // Collect starts hidden, so at first Skip is the only button on show. Both call
    // AdvertPlayer::close, and just the outcome they pass tells it whether the advert was
    // finished.
    player.collectButton = card.button("CollectRewardButton", "Collect", ui::Tone::Primary)
                               .width(440)
                               .withIcon("Coin")
                               .bottom(26)
                               .hidden()
                               .onClick(player, &AdvertPlayer::close, ads::Outcome::Finished);
}

}  // namespace varlo::content
