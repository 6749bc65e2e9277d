#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/element.h"
#include "game/match/records/colors.h"

namespace varlo::render {
class Camera;
}

namespace varlo::ui {
class Image;
}

namespace varlo::match {

/// The course from above, with a marker on each participant's ball. Its object is a canvas of its own.
class MapController final : public ui::Element {
public:
    struct Marker {
        Ref<GameObject> pin;
        Ref<ui::Image> picture;
        Ref<GameObject> ball;
    };
    /// Something on the map that stays over a piece of the course.
    struct Label {
        Ref<GameObject> widget;
        Ref<GameObject> piece;
    };

    static constexpr float playerObjSize = 160;
    /// From a ball to the centre of its marker.
    static constexpr float kMarkerOffset = 40;

    void setOpen(bool open);
    void setPlayerNameForColorObject(int colorIndex, const std::string& profilePic, GameObject& ball);
    void removePlayerNameForColorObject(int colorIndex);

    Ref<render::Camera> mapCamera;
    /// The width and depth of the ground that must show.
    Vec2 extent{1};
    /// By colour index.
    std::array<Marker, kColorCount> colorPlayerObjects;
    std::vector<Label> labels;

private:
    void awake() override { setOpen(false); }
    void fixedUpdate() override { arrange(); }
    void arrange();
    /// From the centre of the map.
    Vec2 placeOf(const GameObject& piece) const;
};

/// The column of dots beside a hoop on the map: one for each participant who has passed it.
class MapCompletionDotController final : public Component {
public:
    static std::string objectName(int targetIndex) { return "map_wicket_completion" + std::to_string(targetIndex); }
    static constexpr bool servesTarget(int targetIndex) { return targetIndex != 0 && targetIndex != 5; }

    void addNewCompletionObject(const Color& color);
    void removeAllObjectsWithColor(const Color& color);

    /// The template of one dot.
    std::string dotPrefab;
    std::vector<Ref<ui::Image>> completionObjects;

private:
    void layOut();
};

}  // namespace varlo::match
