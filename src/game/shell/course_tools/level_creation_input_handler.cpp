/*
 * Turns mouse strokes over the ground into terrain edits, and button presses into opening and
 * closing the object panels. Each frame with a button held casts a ray from the main camera
 * against the ground layer and hands the result to the terrain editor. The panels lead from the
 * object types to the objects of one type, and choosing an object closes both.
 */
#include "game/shell/course_tools/level_creation_input_handler.h"

#include "engine/core/log.h"
#include "engine/device/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/system.h"
#include "engine/ui/widgets/text.h"
#include "game/layers.h"
#include "game/shell/course_tools/terrain_tools.h"

namespace varlo::shell {

void LevelCreationInputHandler::update() {
    const device::Mouse& mouse = service<device::Input>().mouse();
    const render::Camera* camera = render::Camera::main(world());
    if (!camera || !(mouse.left.held || mouse.right.held)) return;
    // Forgets the last stroke before the two returns below, so a press on the interface or off the
    // ground leaves no point, and dragging on from there raises nothing.
    if (mouse.left.pressed) activePoint_.reset();
    if (context().shared<ui::System>().isOverInterface(mouse.position)) return;
    const auto hit = service<physics::Physics>().raycast(camera->screenRay(mouse.position), camera->farClip,
                                                         maskOf(layers::kGround));
    if (!hit) return;

    // Raising stays at the point where the press landed, while lowering follows the pointer. At
    // 0.006 a frame, the centre of the brush would take about 167 frames to cross the full height.
    if (mouse.left.pressed) activePoint_ = hit->point;
    if (mouse.left.held && activePoint_)
        terrainEditor->raiseTerrainAroundPoint(*activePoint_, raiseLowerRadius, raiseLowerHeight);
    if (mouse.right.held) terrainEditor->lowerTerrainAroundPoint(hit->point, raiseLowerRadius, raiseLowerHeight);
}

void LevelCreationInputHandler::onAddWicketPressed() const {
    log().info("Add Wicket Pressed");
}

void LevelCreationInputHandler::onRaisePressed() const {
    log().info("Raise Pressed");
}

void LevelCreationInputHandler::onLowerPressed() const {
    log().info("Lower Pressed");
}

void LevelCreationInputHandler::onObjectsPressed() {
    log().info("Objects Pressed");
    // A second press closes the panel of types and also the panel of objects opened from it.
    if (objectsPanelShowing) return hidePanels();
    ObjectTypesPanel->setActive(true);
    objectsPanelShowing = true;
}

void LevelCreationInputHandler::onObjectTypePressed(const std::string& type) {
    log().info("Object Type {} Pressed", type);
    loadObjectsOfType(type);
}

void LevelCreationInputHandler::loadObjectsOfType(const std::string& type) {
    log().info("Loading objects of type:{}", type);
    ObjectsPanelTitle->setText(type);
    ObjectsPanel->setActive(true);
}

void LevelCreationInputHandler::onObjectPressed(const std::string& objectID) {
    log().info("Object Pressed:{}", objectID);
    hidePanels();
}

// The flag is cleared along with the panels, or the next press of the objects button would close
// instead of open.
void LevelCreationInputHandler::hidePanels() {
    ObjectTypesPanel->setActive(false);
    ObjectsPanel->setActive(false);
    objectsPanelShowing = false;
}

}  // namespace varlo::shell
