/*
 * Drives the texts, buttons and panels over a match, and the switch to the map. Growing and
 * shrinking the place button are routines, and starting either one stops the other, so that they
 * don't scale the same buttons against each other. Opening the map turns off this canvas and the
 * match camera's rendering, and closing it turns both on again.
 */
#include "game/match/display/match_display.h"

#include "engine/core/analytics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "game/match/camera/camera_controller.h"
#include "game/match/display/map_controller.h"

namespace varlo::match {
namespace {

constexpr float kButtonSwapTime = 0.25f;

}  // namespace

std::string attackImage(std::string_view attack) {
    return std::string{"Attacks/Images/"}.append(attack);
}

void MatchDisplay::setTurnText(std::string text) {
    currentPlayerNameText->setText(std::move(text));
}

void MatchDisplay::showScorePanel(int bestScore) {
    scorePanel->setActive(true);
    bestScoreText->setText(bestScore > 0 ? std::to_string(bestScore) : "n/a");
    showStrokes(0);
}

void MatchDisplay::showStrokes(int strokes) {
    currentScoreText->setNumber(strokes);
}

void MatchDisplay::showBackButton(bool shown) {
    backButton->setActive(shown);
    exitButton->setActive(!shown);
    mapButton->setActive(!shown);
}

void MatchDisplay::showAttackButton(std::string_view attack) {
    attackPicture->setPicture(attackImage(attack));
    attackButtonHolder->setActive(true);
    // Back to full size, since a finished swap to the place button leaves it inactive at scale 0.
    attackButton->setLocalScale(1).setActive(true);
}

void MatchDisplay::showPlaceButton() {
    stopRoutines();
    run(growPlaceButton());
}

Routine MatchDisplay::growPlaceButton() {
    placeAttackButton->setActive(true);
    co_await tween(kButtonSwapTime, [this](float t) {
        placeAttackButton->setLocalScale(t);
        attackButton->setLocalScale(1 - t);
    });
    // Waits for the tween to end, so that the button is seen to shrink.
    attackButton->setActive(false);
}

void MatchDisplay::hidePlaceButton(bool showAttackButton) {
    stopRoutines();
    run(shrinkPlaceButton(showAttackButton));
}

Routine MatchDisplay::shrinkPlaceButton(bool showAttackButton) {
    // At scale 0 the attack button can be active already without showing while the place button
    // shrinks.
    attackButton->setLocalScale(0).setActive(showAttackButton);
    co_await tween(kButtonSwapTime, [this](float t) { placeAttackButton->setLocalScale(1 - t); });
    placeAttackButton->setActive(false);
    // Starts only after the first tween, so this swap takes 0.5 s in all, against 0.25 s for
    // growPlaceButton().
    if (showAttackButton) co_await tween(kButtonSwapTime, [this](float t) { attackButton->setLocalScale(t); });
}

void MatchDisplay::setPlaceButtonText(std::string text) {
    placeAttackButtonText->setText(std::move(text));
}

void MatchDisplay::showMap() {
    service<Analytics>().send("Pressed Map");
    setMapOpen(true);
}

void MatchDisplay::hideMap() {
    setMapOpen(false);
}

void MatchDisplay::setMapOpen(bool open) {
    object().require<ui::Canvas>().setEnabled(!open);
    open ? cameraController->pauseRendering() : cameraController->startRendering();
    mapPanel->setOpen(open);
}

void MatchDisplay::clearForResults() {
    // Closing the map also turns on this canvas, which an open map keeps off.
    hideMap();
    for (const auto& each : {mapButton, exitButton, exitMenu, scorePanel, attackButtonHolder}) each->setActive(false);
    currentPlayerNameText->object().setActive(false);
}

}  // namespace varlo::match
