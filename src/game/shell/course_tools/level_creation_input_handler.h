#pragma once

#include <optional>
#include <string>

#include "engine/core/game_object.h"

namespace varlo::ui {
class Text;
}

namespace varlo::shell {

class TerrainEditor;

/// The course-building scene: the left mouse button raises the ground and the right one lowers it.
class LevelCreationInputHandler final : public Component {
public:
    void onAddWicketPressed() const;
    void onRaisePressed() const;
    void onLowerPressed() const;
    void onObjectsPressed();
    void onObjectTypePressed(const std::string& type);
    void onObjectPressed(const std::string& objectID);
    void loadObjectsOfType(const std::string& type);

    Ref<GameObject> ObjectTypesPanel;
    Ref<GameObject> ObjectsPanel;
    Ref<ui::Text> ObjectsPanelTitle;
    Ref<TerrainEditor> terrainEditor;
    /// In samples.
    int raiseLowerRadius = 7;
    /// For each frame, as a fraction of the terrain's full height.
    float raiseLowerHeight = 0.006f;
    bool objectsPanelShowing = false;

private:
    void update() override;
    void hidePanels();

    /// Where the raising stroke began; nothing for one that began off the ground.
    std::optional<Vec3> activePoint_;
};

}  // namespace varlo::shell
