/*
 * Switches the overhead map on and off, and lays out its labels, ball markers and completion dots.
 * Labels and markers get their places from the map camera's view of their pieces, so they are
 * placed again at each fixed step. The column of dots is laid out only when a dot comes or goes.
 */
#include "game/match/display/map_controller.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/image.h"

namespace varlo::match {

void MapController::setOpen(bool open) {
    setEnabled(open);
    object().require<ui::Canvas>().setEnabled(open);
    mapCamera->object().setActive(open);
    // Places everything at once, rather than leaving the old places until the next fixed step.
    if (open) arrange();
}

void MapController::setPlayerNameForColorObject(int colorIndex, const std::string& profilePic, GameObject& ball) {
    Marker& marker = colorPlayerObjects[colorOrRed(colorIndex)];
    marker.ball = ball;
    marker.pin->setActive(true);
    marker.picture->setPicture(profilePic);
}

void MapController::removePlayerNameForColorObject(int colorIndex) {
    // Only hides the pin; the marker keeps its ball.
    colorPlayerObjects[colorOrRed(colorIndex)].pin->setActive(false);
}

Vec2 MapController::placeOf(const GameObject& piece) const {
    // The viewport runs from 0 to 1, so taking off a half puts the origin at the centre: on a map
    // 800 wide, 0.75 gives 200.
    return (Vec2{mapCamera->worldToViewport(piece.position())} - 0.5f) * rect().size();
}

void MapController::arrange() {
    // The size is half the height in view. For an extent of 20 by 30 at an aspect of 0.5, the
    // width needs a height of 40, more than 30, so the size is 20.
    mapCamera->orthographicSize = std::max(extent.y, extent.x / mapCamera->aspect()) / 2;
    for (const Label& label : labels) ui::rectOf(*label.widget).anchoredPosition = placeOf(*label.piece);
    for (const Marker& marker : colorPlayerObjects) {
        if (!marker.ball) continue;
        const Vec2 place = placeOf(*marker.ball);
        // Near the top it hangs under the ball, and its picture is turned back upright.
        const bool hangs = place.y + playerObjSize > rect().height() / 2;
        ui::Rect& pin = ui::rectOf(*marker.pin);
        // On a map 1000 high, a marker hangs once its ball is above 340.
        pin.anchoredPosition = place + Vec2{0, hangs ? -kMarkerOffset : kMarkerOffset};
        pin.rotation = marker.picture->rect().rotation = hangs ? 180 : 0;
    }
}

void MapCompletionDotController::addNewCompletionObject(const Color& color) {
    auto& dot = world().instantiate(dotPrefab, &object()).require<ui::Image>();
    dot.color = color;
    completionObjects.emplace_back(dot);
    layOut();
}

void MapCompletionDotController::removeAllObjectsWithColor(const Color& color) {
    const auto found = std::ranges::find_if(completionObjects, [&](const auto& dot) { return dot->color == color; });
    if (found == completionObjects.end()) return;
    // The object goes first, because erasing the reference invalidates `found`.
    destroy((*found)->object());
    completionObjects.erase(found);
    layOut();
}

void MapCompletionDotController::layOut() {
    float y = 0;
    for (const auto& dot : completionObjects) {
        dot->rect().anchoredPosition = {0, y};
        y -= dot->rect().height();
    }
}

}  // namespace varlo::match
