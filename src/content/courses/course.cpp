/*
 * Reads course files and turns them into layouts, playable worlds and pictures. `readCourse` does
 * the reading and checking for all three uses: `loadCourseLayout` keeps just the layout,
 * `buildCourse` also adds the solid ground, and `buildPicture` sets up a scene that is only looked
 * at. Nothing is cached here, so each use reads the file again.
 */
#include "content/courses/course.h"

#include <fmt/core.h>

#include "content/courses/landscape.h"
#include "content/items/item_models.h"
#include "content/match/course_pieces.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pictures.h"
#include "game/match/records/colors.h"

namespace varlo::content {
namespace {

constexpr size_t kMostTargets = 20;  // there are no more numbers
constexpr float kRoomAroundPieces = 2;
constexpr float kMapHeight = 80;
constexpr float kMapMargin = 7;
constexpr int kPictureWidth = 512, kPictureHeight = 320;

// The layout is what callers get. The other fields serve the builders in this file, and `midpoint`
// is empty for a course that names none.
struct Course {
    CourseLayout layout;
    std::shared_ptr<const Landscape> landscape;
    std::optional<Vec3> midpoint;
    Vec3 pictureFrom;
    Vec3 pictureTowards;
};

Record spotOf(const Record& target) {
    target.allowOnly({"hoop", "stake", "yaw"});
    // A target that has both keys counts as a stake, which agrees with the test for its kind in
    // `readRoute`.
    return target[target.has("stake") ? "stake" : "hoop"];
}

/// Where the tee, the targets and the platforms stand.
std::vector<Record> spotsOf(const Record& file) {
    std::vector<Record> spots = file["platforms"].items();
    spots.push_back(file["tee"]["at"]);
    for (const Record& target : file["targets"].items()) spots.push_back(spotOf(target));
    return spots;
}

Landscape readLandscapeOf(const Record& file) {
    const std::vector<Record> spots = spotsOf(file);
    std::vector<Vec2> pads;
    pads.reserve(spots.size());
    for (const Record& spot : spots) pads.push_back(spot.vec2());
    // The pads go in before any height is asked for, so the positions that `readRoute` takes from
    // the relief already lie on the finished ground.
    Landscape land = readLandscape(file["landscape"], pads);
    // Loops over the records and not over `pads`, so that `fail` is called on the very field that
    // is wrong. The distance is negative inside the outline: a spot 2.5 inside gives -2.5 and
    // passes, one 1.5 inside gives -1.5 and fails.
    for (const Record& spot : spots)
        if (distanceOutside(land.outline, spot.vec2()) > -kRoomAroundPieces)
            spot.fail("must be well inside the outline");
    return land;
}

void readRoute(const Record& file, const Relief& relief, CourseLayout& layout) {
    layout.tee = {relief.pointAt(file["tee"]["at"].vec2()), file["tee"].get("yaw", 0.0f)};
    for (const Record& target : file["targets"].items()) {
        const Place place{relief.pointAt(spotOf(target).vec2()), target.get("yaw", 0.0f)};
        // Must come before the target is added, while the size is still its index. The numbers
        // thus run 0, 1, 2 in order of play.
        layout.lowerNumbers.push_back(static_cast<int>(layout.targets.size()));
        layout.targets.push_back({place, target.has("stake") ? TargetKind::Stake : TargetKind::Hoop});
    }
    // `empty` is tested first because `back` on an empty vector is undefined. A course without
    // targets gets the same message.
    if (layout.targets.empty() || layout.targets.back().kind != TargetKind::Stake)
        file["targets"].fail("must end in a stake");
    if (layout.targets.size() > kMostTargets) file["targets"].fail(fmt::format("must be at most {}", kMostTargets));

    for (const Record& platform : file["platforms"].items())
        layout.platforms.push_back(relief.pointAt(platform.vec2()));
    if (layout.platforms.size() != 2) file["platforms"].fail("must be two");
}

Course readCourse(const Resources& resources, std::string_view id) {
    constexpr int kMostPoints = 1000;
    const Record file = resources.record(fmt::format("courses/{}.json", id));
    file.allowOnly({"points", "gravity", "tee", "targets", "platforms", "midpoint", "picture", "landscape"});
    // The landscape comes first, since the midpoint and the whole route take their heights from
    // its relief.
    Course course{.landscape = std::make_shared<Landscape>(readLandscapeOf(file)),
                  .pictureFrom = file["picture"]["from"].vec3(),
                  .pictureTowards = file["picture"]["towards"].vec3()};
    const Landscape& land = *course.landscape;
    if (file.has("midpoint")) course.midpoint = land.relief.pointAt(file["midpoint"].vec2());

    CourseLayout& layout = course.layout;
    layout.id = id;
    readRoute(file, land.relief, layout);
    const Rectangle area = boundsOf(land.outline);
    // The outline is flat, so its y is the world's z. Corners (-20, -30) and (20, 30) become -20,
    // 20, -30, 30.
    layout.attackRect = {area.min.x, area.max.x, area.min.y, area.max.y};
    layout.outline = land.outline;
    layout.playBounds = land.enclosure();
    layout.map = {atHeight(area.centre(), kMapHeight), area.grown(kMapMargin).size()};
    // The layout's own default stands in for a missing value, and passes the check below. A
    // gravity of 0 is refused as well.
    layout.gravity = file.get("gravity", layout.gravity);
    if (layout.gravity >= 0) file["gravity"].fail("must be below 0");
    layout.pointsPerHoop = file["points"]["perHoop"].integer(0, kMostPoints);
    layout.pointsForGameCompletion = file["points"]["forCompletion"].integer(0, kMostPoints);
    layout.bonusPointsForWinning = file["points"]["forWinning"].integer(0, kMostPoints);
    return course;
}

void buildPicture(World& world, const std::string& id) {
    constexpr float kFieldOfView = 42;
    constexpr int kRedSide = 1;
    const Course course = readCourse(world.context().get<Resources>(), id);
    buildLandscape(world.create("Course"), course.landscape, Solidity::LooksOnly);
    for (const CourseTarget& target : course.layout.targets) addTargetModel(world, target);
    // Positions in the layout are on the ground, and a ball's centre is 0.5 above it.
    world.create("Ball")
        .setPosition(course.layout.tee.position + kUp / 2.0f)
        .setEuler({20, 30, 40})
        .add<render::MeshRenderer>(ballModel("BasicBall").mesh(match::paintOf(kRedSide)),
                                   render::Material{.highlight = 1});
    GameObject& eye = world.create("Camera").setTag(render::Camera::kMainTag);
    eye.setPosition(course.pictureFrom).lookAt(course.pictureTowards).add<render::Camera>().fieldOfView = kFieldOfView;
}

}  // namespace

CourseLayout loadCourseLayout(const Resources& resources, std::string_view id) {
    return readCourse(resources, id).layout;
}

CourseLayout buildCourse(World& world, std::string_view id) {
    const Course course = readCourse(world.context().get<Resources>(), id);
    GameObject& root = world.create("Course");
    buildLandscape(root, course.landscape, Solidity::Solid);
    if (course.midpoint) root.createChild("MidpointAITarget").setPosition(*course.midpoint);
    return course.layout;
}

void addCoursePictures(Context& context) {
    // `id` is captured by value, because the scene may be built long after this loop and its
    // variable are gone. The course file itself is not read until then.
    for (const std::string& id : context.get<Resources>().list("courses"))
        context.shared<render::Pictures>().addScene("Courses/" + id, kPictureWidth, kPictureHeight,
                                                    [id](World& world) { buildPicture(world, id); });
}

}  // namespace varlo::content
