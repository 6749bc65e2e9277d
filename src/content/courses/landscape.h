#pragma once

#include <optional>
#include <string>

#include "content/courses/relief.h"
#include "content/courses/surfaces.h"
#include "content/props/props.h"
#include "engine/render/environment.h"

namespace varlo {
class GameObject;
class Record;
}  // namespace varlo

namespace varlo::content {

/// How a stretch of ground looks: a texture, tinted by a colour that wanders between two.
struct Cover {
    const Surface* surface = nullptr;
    Color color;
    Color otherColor;
    /// For each unit of height, so that hollows look deep and crests catch the light.
    float heightTint = 0;
};

/// Something laid over the ground: a lawn, a road, a painted line.
struct Patch {
    Cover cover;
    std::vector<Outline> pieces;  ///< Convex.
    /// Squares of this size are lighter and darker by turns, as a mower leaves them.
    std::optional<Vec2> stripes;
    bool bare = false;  ///< Nothing is scattered on it.
};

/// It fills all the land that is below its level.
struct Water {
    float level = 0;
    Color shallow;
    Color deep;
};

struct Placement {
    const Prop* prop = nullptr;
    PropLook look;
    Vec3 position;
    float yaw = 0;
    float scale = 1;

    float radius() const { return std::max(prop->size.x, prop->size.z) * scale / 2; }
};

/// A place, as its file describes it: everything of a course but the game that is played there.
struct Landscape {
    render::Atmosphere atmosphere;
    /// Where balls can go.
    Outline outline;
    const WallStyle* wall = nullptr;
    Relief relief;
    Cover ground;
    std::vector<Patch> patches;
    std::optional<Water> water;
    /// What stands on the course, and what is only seen.
    std::vector<Placement> obstacles;
    std::vector<Placement> scenery;

    /// From under the lowest ground to the lid.
    Bounds enclosure() const;
};

/// The match camera may be this far outside the outline, so nothing tall stands nearer.
inline constexpr float kCameraClearance = 10;
inline constexpr float kTallProp = 2.6f;

/// The ground is made level around each of `pads`. Throws a `DataError`.
Landscape readLandscape(const Record& record, const std::vector<Vec2>& pads);

/// Pictures are drawn in a world that has no physics.
enum class Solidity { Solid, LooksOnly };
void buildLandscape(GameObject& root, const std::shared_ptr<const Landscape>& landscape, Solidity solidity);

}  // namespace varlo::content
