#pragma once

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace varlo::shell {

/// The stack of visited scenes behind every Back button, on the persistent object "LastSceneType".
class LastSceneType final : public Component {
public:
    static constexpr const char* kObjectName = "LastSceneType";

    static LastSceneType* find(const World& world) { return world.find<LastSceneType>(kObjectName); }

    /// The scene that Back should load now; it stays on the stack. Pre-game rooms and matches are passed over, since
    /// they cannot be entered again by loading them.
    std::string popLastSceneType();
    /// What `popLastSceneType` would return.
    std::string peakLastSceneType() const;
    const std::string& getCurrentSceneType() const { return sceneStack.back(); }
    void clearStackExceptHome();

    void addBugSnapIfApplicable();
    /// Writes the player's balances into the header of the scene.
    void addPlayerCoinInfo();

    /// Bottom first. No name stands next to itself.
    std::vector<std::string> sceneStack;
    /// "balls" opens the store on its balls tab.
    std::string store_type_id;
    bool debugEnabled = false;
    std::string bugSnapTemplate;
    /// The course picked for a solo game.
    std::string selectedLevelName;

private:
    void start() override;
    void OnLevelFinishedLoading(const std::string& scene);
    /// The index of the entry that Back returns to, or the size of the stack when there is none.
    size_t entryBelowTop() const;
};

/// What a Back button does.
void goBack(World& world);

/// Loads the store, leaving it the marker that opens its coin panel.
void openStoreOnCoins(World& world);
/// Removes that marker, and tells whether there was one.
bool consumeShowCoins(World& world);

}  // namespace varlo::shell
