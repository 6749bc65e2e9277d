/*
 * Records the scenes as they load and works out where Back leads. A pop only trims the stack down
 * to its target; the load that follows finds that name on top and adds nothing. Each load also
 * writes the balances into the new scene's labels. The request to open the coin panel travels
 * separately, as an object that survives the change to the store.
 */
#include "game/shell/startup/last_scene_type.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/widgets/text.h"
#include "game/account/player_handler.h"
#include "game/scene_names.h"

namespace varlo::shell {
namespace {

constexpr const char* kShowCoinsMarker = "showcoins";

/// A pre-game room or a match lives only as long as its connection, and a screen opened from one has ended it.
bool outlivesItsVisit(const std::string& scene) {
    return scene != scenes::kColorSelection && !scenes::isMatch(scene);
}

}  // namespace

void LastSceneType::start() {
    // Entered by hand, so that the stack is not empty before the first load is reported.
    sceneStack = {world().sceneName()};
    object().keepAcrossScenes();
    world().onSceneLoaded(*this, [this](const std::string& scene) { OnLevelFinishedLoading(scene); });
    addBugSnapIfApplicable();
}

void LastSceneType::OnLevelFinishedLoading(const std::string& scene) {
    // Home is the bottom of every path: reaching it forgets the scenes before it and leaves home
    // as the single entry.
    if (scene == scenes::kHome) sceneStack.clear();
    if (sceneStack.empty() || sceneStack.back() != scene) sceneStack.push_back(scene);

    std::string names;
    for (const std::string& name : sceneStack) {
        log().info("Name:{}", name);
        names += name + ", ";
    }
    log().info("Scene Stack: {}", names);

    addBugSnapIfApplicable();
    addPlayerCoinInfo();
}

std::string LastSceneType::popLastSceneType() {
    const size_t below = entryBelowTop();
    // The stack is left as it is here; loading home then clears it.
    if (below == sceneStack.size()) return scenes::kHome;
    sceneStack.resize(below + 1);
    return sceneStack.back();
}

std::string LastSceneType::peakLastSceneType() const {
    const size_t below = entryBelowTop();
    return below == sceneStack.size() ? scenes::kHome : sceneStack[below];
}

size_t LastSceneType::entryBelowTop() const {
    if (sceneStack.size() < 2) return sceneStack.size();
    // The top entry is the current scene.
    const auto below = std::find_if(sceneStack.rbegin() + 1, sceneStack.rend(), outlivesItsVisit);
    // The search runs downwards from the entry below the top, which is why two entries are needed.
    // With home, the colour selection and the store on top, the colour selection is skipped, `rend
    // - below` is 1 and the index is 0, which is home.
    return below == sceneStack.rend() ? sceneStack.size() : static_cast<size_t>(sceneStack.rend() - below - 1);
}

void LastSceneType::clearStackExceptHome() {
    sceneStack = {scenes::kHome};
}

void LastSceneType::addBugSnapIfApplicable() {
    GameObject* canvas = world().find("Canvas");
    if (debugEnabled && canvas) world().instantiate(bugSnapTemplate, canvas);
}

void LastSceneType::addPlayerCoinInfo() {
    const auto* player = account::PlayerHandler::find(world());
    if (!player) return;
    // The labels are found by name, and a scene that lacks one of them is simply not written to.
    for (const auto& [name, balance] :
         {std::pair{"RegularTicketsText", player->playerTicketsRegular}, {"CoinsAmountText", player->playerCoins}})
        if (auto* label = world().find<ui::Text>(name)) label->setText(std::to_string(balance));
}

void goBack(World& world) {
    LastSceneType* stack = LastSceneType::find(world);
    world.loadScene(stack ? stack->popLastSceneType() : scenes::kHome);
}

void openStoreOnCoins(World& world) {
    // One marker is enough for several requests. A second would survive `consumeShowCoins`, which
    // removes one, and open the coin panel again on a later visit.
    if (!world.find(kShowCoinsMarker)) world.create(kShowCoinsMarker).keepAcrossScenes();
    world.loadScene(scenes::kStore);
}

bool consumeShowCoins(World& world) {
    GameObject* marker = world.find(kShowCoinsMarker);
    if (marker) destroy(*marker);
    // The pointer is only compared with null here, as the object has just been given up.
    return marker != nullptr;
}

}  // namespace varlo::shell
