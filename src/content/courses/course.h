#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace varlo {
class Context;
class GameObject;
class Resources;
class World;
}  // namespace varlo

namespace varlo::content {

/// The tutorial's short course, which no lobby offers.
inline constexpr const char* kTutorialCourse = "Tutorial";

/// A point on the ground and a heading.
struct Place {
    Vec3 position;
    float yaw = 0;
};

enum class TargetKind { Hoop, Stake };

/// With yaw 0 a hoop's legs stand either side of it along z, so that balls pass along x.
struct CourseTarget : Place {
    TargetKind kind = TargetKind::Hoop;
};

/// Where the map's camera goes. It is orthographic and looks straight down, with +z at the top of the screen.
struct MapFraming {
    Vec3 position;
    Vec2 extent;  ///< The width and depth that must show.

    Vec3 euler() const { return {90, 0, 0}; }
    float orthographicSize(float aspect) const { return std::max(extent.y, extent.x / aspect) / 2; }
};

/// What a match needs to know of a course. Every position is on the ground, so a ball's centre is 0.5 above it.
struct CourseLayout {
    std::string id;
    /// Its yaw is the camera's first orbit angle: at 0 the player aims along -x, and at 90 along -z.
    Place tee;
    /// In order of play, each a separate piece; the last is a stake. The ground is level for 2 units around each.
    std::vector<CourseTarget> targets;
    /// Two of them, each on ground that is level for 2 units around.
    std::vector<Vec3> platforms;
    /// Minimum x, maximum x, minimum z and maximum z.
    Vec4 attackRect;
    /// The inner face of the wall, as x and z.
    std::vector<Vec2> outline;
    /// A ball outside this has left the course.
    Bounds playBounds;
    float gravity = -9.81f;
    /// The index of the number over each target, from 0.
    std::vector<int> lowerNumbers;
    int pointsPerHoop = 0;
    int pointsForGameCompletion = 0;
    int bonusPointsForWinning = 0;
    MapFraming map;
};

/// Reads courses/<id>.json. Throws a `DataError` that names the file and the field.
CourseLayout loadCourseLayout(const Resources& resources, std::string_view id);

/// Adds the object "Course" with the ground, water, walls, boundary, props, light and sky, and "MidpointAITarget"
/// where the course has one. The camera, the targets and the platforms are left to the caller, and so is gravity.
CourseLayout buildCourse(World& world, std::string_view id);

/// Adds the pictures "Courses/<id>", 16 wide to 10 high.
void addCoursePictures(Context& context);

/// Where the camera of a front-end screen stands to see the lawn at its best. It looks along +z.
inline constexpr Vec3 kBackdropCameraPosition{0, 5, -16};
inline constexpr Vec3 kBackdropCameraEuler{8, 0, 0};
inline constexpr float kBackdropFieldOfView = 45;

/// Adds and returns the object "Backdrop": the living lawn behind the front-end screens, with its light and sky but no
/// camera. Its ground is at y = 0, collides, and is clear of props for 14 units around the origin.
GameObject& buildLawnBackdrop(World& world);

}  // namespace varlo::content
