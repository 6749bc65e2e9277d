#include "game/shell/startup/last_scene_type.h"

#include "engine/core/log.h"
#include "engine/ui/widgets/text.h"
#include "game/account/player_handler.h"
#include "game/scene_names.h"

namespace varlo::shell {
namespace {

constexpr const char* kShowCoinsMarker = "showcoins";

}  // namespace

void LastSceneType::start() {
    sceneStack = {world().sceneName()};
    object().keepAcrossScenes();
    world().onSceneLoaded(*this, [this](const std::string& scene) { OnLevelFinishedLoading(scene); });
    addBugSnapIfApplicable();
}

void LastSceneType::OnLevelFinishedLoading(const std::string& scene) {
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
    std::string previous = peakLastSceneType();
    if (sceneStack.size() >= 2) sceneStack.pop_back();
    return previous;
}

std::string LastSceneType::peakLastSceneType() const {
    return sceneStack.size() < 2 ? scenes::kHome : sceneStack[sceneStack.size() - 2];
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
    for (const auto& [name, balance] :
         {std::pair{"RegularTicketsText", player->playerTicketsRegular}, {"CoinsAmountText", player->playerCoins}})
        if (auto* label = world().find<ui::Text>(name)) label->setText(std::to_string(balance));
}

void goBack(World& world) {
    LastSceneType* stack = LastSceneType::find(world);
    world.loadScene(stack ? stack->popLastSceneType() : scenes::kHome);
}

void openStoreOnCoins(World& world) {
    if (!world.find(kShowCoinsMarker)) world.create(kShowCoinsMarker).keepAcrossScenes();
    world.loadScene(scenes::kStore);
}

bool consumeShowCoins(World& world) {
    GameObject* marker = world.find(kShowCoinsMarker);
    if (marker) destroy(*marker);
    return marker != nullptr;
}

}  // namespace varlo::shell
