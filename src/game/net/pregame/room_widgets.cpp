/*
 * Draws the seats, colour buttons and ball of the pre-game room from the values passed to show().
 * Cards and buttons are set afresh on each call and keep nothing of the player, whereas the ball
 * preview remembers its template and animates itself between calls.
 */
#include "game/net/pregame/room_widgets.h"

#include "engine/core/animator.h"
#include "engine/physics/body.h"
#include "engine/ui/builder.h"
#include "game/account/profile/picture_catalogue.h"
#include "game/match/records/base_player.h"
#include "game/match/records/item_catalogue.h"

namespace varlo::net {
namespace {

std::string pictureOf(const match::BasePlayer& player) {
    return player.context().shared<account::PictureCatalogue>().image(player.profilePicName);
}

}  // namespace

void SeatCard::show(const match::BasePlayer* player, bool isHost) {
    // A newcomer has a seat a moment before its profile arrives.
    const bool seated = player && !player->ballType.empty();
    vacant->setActive(!seated);
    card->setActive(seated);
    if (!seated) return;
    picture->setPicture(pictureOf(*player));
    level->setNumber(player->playerLevel);
    name->setText(isHost ? player->playerName + " (HOST)" : player->playerName);

    const bool ready = match::isColor(player->selectedColor);
    detail->setActive(!ready);
    colorStatus->object().setActive(ready);
    colorStatus->color = match::paintOf(player->selectedColor);
    colorName->setText(std::string{match::colorName(player->selectedColor)});
}

void ColorChoice::show(const match::BasePlayer* holder) {
    button->setActive(!holder);
    taken->setActive(holder);
    if (holder) holderPicture->setPicture(pictureOf(*holder));
}

void BallPreview::show(const std::string& ballType, std::string_view colorName) {
    const std::string path = match::ballTemplate(context().shared<match::ItemCatalogue>().ball(ballType), colorName);
    // The exchange stores the new path and returns the old one, so a redraw with the same ball
    // neither rebuilds it nor restarts its hop.
    if (std::exchange(template_, path) == path) return;
    if (ball_) destroy(ball_->setActive(false));
    ball_ = world().instantiate(path, &object()).setLayer(object().layer());
    // Kinematic bodies are not moved by the physics, which leaves the position to hop().
    for (auto* body : ball_->allInChildren<physics::Body>()) body->setKinematic(true);
    // An earlier hop works on ball_ too, and would move the new ball alongside its own hop.
    stopRoutines();
    run(hop());
}

void BallPreview::update() {
    constexpr float kDegreesPerSecond = 50;
    yaw_ += kDegreesPerSecond * deltaTime();
    object().setLocalEuler({0, yaw_, 0});
}

Routine BallPreview::hop() {
    struct Bounce {
        float height;
        float time;
        float spin;
    };
    for (const Bounce bounce : {Bounce{0.42f, 0.5f, 640}, Bounce{0.12f, 0.27f, 220}, Bounce{0.03f, 0.14f, 60}}) {
        co_await tween(bounce.time, [this, &bounce](float t) {
            // A parabola that is zero at both ends and peaks halfway: at t = 0.5 the first bounce
            // gives 4 * 0.42 * 0.25 = 0.42.
            ball_->setLocalPosition({0, 4 * bounce.height * t * (1 - t), 0});
            // Adds to the steady turn in update(), so the first bounce spins at 640 + 50 = 690
            // degrees a second.
            yaw_ += bounce.spin * deltaTime();
        });
    }
}

void ColorButtonsLayoutController::start() {
    ui::Builder{object()}.fillHeight(topBar->height(), bottomBar->height());
}

void Spinner::update() {
    constexpr float kDegreesPerSecond = 240;
    // The remainder keeps the angle within one turn, where a growing one would lose precision:
    // -350 less 24 is -374, which becomes -14.
    rect().rotation = std::fmod(rect().rotation - kDegreesPerSecond * deltaTime(), 360.0f);
}

}  // namespace varlo::net
