/*
 * Enrols each Environment with the shared Stage when it awakes.
 */
#include "engine/render/environment.h"

#include "engine/render/stage.h"

namespace varlo::render {

void Environment::awake() {
    context().shared<Stage>().environments.enrol(*this);
}

}  // namespace varlo::render
