/*
 * Makes each persistent object only when none of its name exists, so coming back to such a scene
 * keeps the objects and their state.
 */
#include "game/shell/startup/singletons_add_script.h"

#include "engine/core/world.h"
#include "game/shell/sound/sounds_controller.h"
#include "game/shell/startup/last_scene_type.h"

namespace varlo::shell {

void SingletonsAddScript::start() {
    ensure("Player");
    ensure("ChatData");
    ensure(LastSceneType::kObjectName);
    ensure(SoundsController::kObjectName);
}

void SingletonsAddScript::ensure(const std::string& name) {
    if (world().find(name)) return;
    // The name is set explicitly because this check and the `find` functions look for exactly that
    // name.
    world().instantiate("Persistent/" + name).setName(name);
}

}  // namespace varlo::shell
