/*
 * Builds courses into a test world and probes the result with physics casts and distance checks.
 * The parameterised tests run once for each ID in LevelInfo::courseIDs, with a new world and
 * layout each time. The plain tests below them build the Road course on its own, feed the loader
 * damaged copies of a sound course file, and measure the shapes that props make. In both ways of
 * building a course, the physics is made before buildCourse is called.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "content/courses/course.h"
#include "content/courses/landscape.h"
#include "engine/core/temp_folder.h"
#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "game/layers.h"
#include "game/match/records/level_info.h"
#include "support/test_world.h"

namespace varlo::content {
namespace {

constexpr Vec3 kBallHeight{0, 0.5f, 0};
// The ground counts as an obstacle too, so a rise between two points blocks a cast just as a prop
// does. That is why casts with this mask start at ball height.
constexpr LayerMask kInTheWay = maskOf(layers::kEnvironmentObjects, layers::kEnvironmentObstacles, layers::kGround);

// Members are initialised in the order they are declared, so physics must stay above layout:
// buildCourse then runs in a world that already has it.
struct Course : testing::TestWithParam<std::string_view>, test::TestWorld {
    physics::Physics& physics = context.make<physics::Physics>(world);
    const CourseLayout layout = buildCourse(world, GetParam());
};

TEST_P(Course, OpensAlongAClearLineThroughItsFirstTwoTargets) {
    EXPECT_THAT(layout.targets.size(), testing::AllOf(testing::Ge(7u), testing::Le(9u)));
    // A yaw of 0 aims along -x, and a yaw of 90 along -z.
    const Vec3 aim{-std::cos(layout.tee.yaw * kDegToRad), 0, -std::sin(layout.tee.yaw * kDegToRad)};
    for (const CourseTarget& target : {layout.targets[0], layout.targets[1]}) {
        // A cosine above 0.999 allows about 2.5 degrees between the aim and the way to the target.
        EXPECT_GT(glm::dot(normalized(target.position - layout.tee.position), aim), 0.999f);
        EXPECT_FALSE(physics.linecast(layout.tee.position + kBallHeight, target.position + kBallHeight, kInTheWay));
    }
}

TEST_P(Course, PiecesStandOnLevelGroundWithRoomAroundThemAndNoWayOut) {
    std::vector<Vec3> spots = layout.platforms;
    for (const CourseTarget& target : layout.targets) spots.push_back(target.position);
    for (const Vec3& spot : spots) {
        SCOPED_TRACE(fmt::format("at {} {}", spot.x, spot.z));
        // There must be a boundary overhead, within 20 units, as well as at the sides.
        EXPECT_TRUE(physics.raycast({spot + kUp, kUp}, 20, maskOf(layers::kBoundary)));
        // Steps of 7 degrees give 52 headings, from 0 to 357.
        for (int heading = 0; heading < 360; heading += 7) {
            const Vec3 way = angleAxis(static_cast<float>(heading), kUp) * kForward;
            // The ray starts 1 above the spot's height, 2 units out, and ends 1 below it.
            const auto ground = physics.raycast({spot + way * 2.0f + kUp, -kUp}, 2, maskOf(layers::kGround));
            // The next line dereferences the hit, so a miss has to end the test here.
            ASSERT_TRUE(ground);
            ASSERT_NEAR(ground->point.y, spot.y, 0.03f);
            ASSERT_FALSE(physics.raycast({spot + kBallHeight, way}, 2.5f, kInTheWay));
            // Cast from 8 up. The boundary must be met in this direction, and at a point that
            // playBounds still contains.
            const auto side = physics.raycast({spot + kUp * 8.0f, way}, 200, maskOf(layers::kBoundary));
            ASSERT_TRUE(side && layout.playBounds.contains(side->point));
        }
    }
}

TEST_P(Course, NothingTallStandsWhereTheCameraGoes) {
    const Record file = context.get<Resources>().record(fmt::format("courses/{}.json", GetParam()));
    const Landscape land = readLandscape(file["landscape"], {});
    for (const Placement& thing : land.scenery) {
        const Vec3 size = thing.prop->size * thing.scale;
        if (thing.prop->kind != PropKind::Solid || size.y <= kTallProp) continue;
        // The distance is to the thing's centre, so half its narrower side is taken off: something
        // 4 by 10 counts as 2 nearer.
        const float toCourse = distanceOutside(land.outline, flat(thing.position)) - std::min(size.x, size.z) / 2;
        EXPECT_GE(toCourse, kCameraClearance - 1)
            << thing.prop->name << " at " << thing.position.x << " " << thing.position.z;
    }
}

// The course ID becomes the test's name, so it must be unique and hold only what GoogleTest
// accepts in a name.
INSTANTIATE_TEST_SUITE_P(Every, Course, testing::ValuesIn(match::LevelInfo::courseIDs),
                         [](const auto& each) { return std::string{each.param}; });

TEST(Road, GoesOutPastItsMidpointAndComesBack) {
    test::TestWorld device;
    device.context.make<physics::Physics>(device.world);
    const CourseLayout road = buildCourse(device.world, "Road");
    const float midpoint = Ref {
        device.world.find("MidpointAITarget")
        } -> position().x;
    EXPECT_LT(road.tee.position.x, midpoint);
    // Targets 1 to 3 lie beyond the midpoint. Target 0 and those from 4 on lie on the tee's side.
    for (size_t i = 0; i < road.targets.size(); ++i)
        EXPECT_EQ(road.targets[i].position.x > midpoint, i >= 1 && i <= 3) << i;
}

TEST(CourseFile, AMistakeIsReportedWithItsFileAndField) {
    const std::string sound = Resources{}.read("courses/Tutorial.json");
    const TempFolder assets;
    std::filesystem::create_directory(assets.path() / "courses");
    // Each row gives the text to replace, its faulty replacement, and a word that the error must
    // contain. The first row spells out std::tuple because the bare braces after it take their
    // type from it.
    for (const auto& [right, wrong, field] : {std::tuple{"\"pavilion\"", "\"palace\"", "prop"},
                                              {"\"boards\"", "\"moat\"", "wall"},
                                              {"\"horizonHills\"", "\"horizonHils\"", "horizonHils"},
                                              {"\"stake\"", "\"hoop\"", "targets"},
                                              {"[-4, 0]", "[-400, 0]", "hoop"}}) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before it is loaded. Each round overwrites the last.
        std::ofstream{assets.path() / "courses/Faulty.json"} << replaceAll(sound, right, wrong);
        EXPECT_THAT([&] { loadCourseLayout(Resources{assets.path()}, "Faulty"); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::HasSubstr("Faulty.json"), testing::HasSubstr(field))));
    }
}

TEST(PropKit, EveryPropIsAsTallAsItSaysAndStandsOnTheGround) {
    for (const Prop* prop : allProps()) {
        const Bounds bounds = prop->make({prop->color}).bounds();
        EXPECT_TRUE(isFinite(bounds.size())) << prop->name;
        // Other kinds of prop, and those with a part.make, are only checked for a finite size.
        if (prop->kind != PropKind::Solid || prop->part.make) continue;
        // The tolerance is 30 percent: a prop that says 10 may measure from 7 to 13.
        EXPECT_NEAR(bounds.max.y, prop->size.y, 0.3f * prop->size.y) << prop->name;
        EXPECT_LT(bounds.min.y, 0.1f) << prop->name;
    }
}

}  // namespace
}  // namespace varlo::content
