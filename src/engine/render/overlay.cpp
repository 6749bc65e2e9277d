/*
 * Puts an overlay on the stage's roll when it wakes.
 */
#include "engine/render/overlay.h"

#include "engine/render/stage.h"

namespace varlo::render {

void Overlay::awake() {
    context().shared<Stage>().overlays.enrol(*this);
}

}  // namespace varlo::render
