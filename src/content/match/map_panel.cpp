/*
 * Builds the map: a camera that looks at the whole course without perspective, and a panel with a
 * label for each target and a marker for each colour. Everything is collected in a MapController,
 * which the match display then keeps. The controller's targets and display have to be set before
 * addMap runs.
 */
#include "content/match/course_pieces.h"
#include "content/match/match_screens.h"
#include "engine/render/camera.h"
#include "game/layers.h"
#include "game/match/display/map_controller.h"
#include "game/match/display/match_display.h"
#include "game/match/game_controller.h"

namespace varlo::content {
namespace {

using match::MapCompletionDotController;
using match::MapController;
using ui::Builder;

constexpr const char* kDot = "GameSceneUI/MapDot";

render::Camera& addMapCamera(World& world, const MapFraming& framing) {
    auto& camera =
        world.create("MapCamera").setPosition(framing.position).setEuler(framing.euler()).add<render::Camera>();
    camera.orthographic = true;
    // The match camera still draws the off-map layer. Leaving it out here clears the map of gems,
    // numbers, light beams and aiming aids.
    camera.layers = ~maskOf(layers::kOffMap, layers::kLoading, layers::kShowcase);
    return camera;
}

Builder addTargetLabel(const Builder& panel, const CourseLayout& layout, int index) {
    const bool isStake = layout.targets[index].kind == TargetKind::Stake;
    // A course may list which number a target shows; a target beyond the end of that list falls
    // back to its own index. With a list of two entries, target 2 gets label 2, which reads the
    // same as without a list.
    const std::string text = numberLabel(index < std::ssize(layout.lowerNumbers) ? layout.lowerNumbers[index] : index);
    const Builder label = panel.group("Target", {0, 0});
    // One or two characters fit a round badge of 56. Longer ones, such as "END" or "TURN", get a
    // pill 116 wide.
    const Vec2 size{text.size() > 2 ? 116 : 56, 56};
    label.shape("Badge", size, isStake ? ui::kCoin : ui::kCream, ui::kRound)
        .border(4, ui::kInk)
        .y(isStake ? 48 : 0)
        .text("Number", text, 34)
        .fill();
    if (!isStake && MapCompletionDotController::servesTarget(index)) {
        const Builder column = label.group(MapCompletionDotController::objectName(index), {0, 0}).at(46, 16);
        column.add<MapCompletionDotController>().dotPrefab = kDot;
    }
    return label;
}

/// Its point lies `kMarkerOffset` below its centre.
MapController::Marker addMarker(const Builder& panel, int color) {
    const Builder pin = panel.group(std::string{match::colorName(color)} + "Marker", {0, 0}).hidden();
    pin.shape("Point", {44, 44}, match::paintOf(color), 6).rotate(45).y(36 - MapController::kMarkerOffset);
    const Builder head = pin.shape("Head", {104, 104}, match::paintOf(color), ui::kRound).y(34);
    return {.pin = pin, .picture = head.portrait("Picture", "", 86)};
}

}  // namespace

void addMapTemplates(Library& library) {
    library.addTemplate(kDot, [](GameObject& object) {
        const Builder dot = Builder{object}.size(28, 28);
        dot.add<ui::Image>();
        dot.radius(ui::kRound).border(3);
    });
}

void addMap(match::GameController& game, const CourseLayout& layout) {
    const Builder panel = Builder::canvas(game.world(), "MapPanel", 1);
    // Stops touches from reaching what lies behind the map. It comes first, so the labels and the
    // button are added after it.
    panel.group("Glass").blockTouches();
    auto& map = panel.add<MapController>();
    map.mapCamera = addMapCamera(game.world(), layout.map);
    map.extent = layout.map.extent;
    // Pairs each label with the object of the same index, so game.Targets must keep the order of
    // the layout.
    for (int index = 0; index < std::ssize(layout.targets); ++index)
        map.labels.push_back({addTargetLabel(panel, layout, index), game.Targets[index]});
    for (int color = 0; color < match::kColorCount; ++color) map.colorPlayerObjects[color] = addMarker(panel, color);

    panel.iconButton("CloseMapButton", "Close")
        .top(kCornerGap)
        .right(kCornerGap)
        .onClick(*game.display, &match::MatchDisplay::hideMap);
    game.display->mapPanel = map;
}

}  // namespace varlo::content
