/*
 * Registers the match scenes and the templates they draw on, and assembles a scene when it is
 * opened. The course comes first, because its layout places everything else; then the camera, the
 * targets and platforms, the GameController with its fields, and last the screens. Later steps
 * read what earlier ones stored in the controller, so the order matters. The tutorial takes the
 * same path, with its own network and an extra screen.
 */
#include "content/match/match.h"

#include "content/courses/course.h"
#include "content/courses/outline.h"
#include "content/match/attack_props.h"
#include "content/match/course_pieces.h"
#include "content/match/match_screens.h"
#include "engine/device/input.h"
#include "engine/render/camera.h"
#include "game/layers.h"
#include "game/match/camera/camera_controller.h"
#include "game/match/game_controller.h"
#include "game/match/looks/looks.h"
#include "game/match/records/level_info.h"
#include "game/net/game_network_manager.h"
#include "game/scene_names.h"

namespace varlo::content {
namespace {

constexpr float kBallRadius = 0.5f;

/// It opens on a wider view of the tee, from which it glides in.
match::CameraController& addMatchCamera(World& world, const Place& tee) {
    constexpr float kOpeningDistance = 10;
    // The tee's yaw picks the side from which the camera looks. At a yaw of 0 it starts 10 along
    // +x and 8 up, about 12.8 from the tee, so kOpeningDistance is the distance along the ground.
    const float orbit = tee.yaw * kDegToRad;
    GameObject& eye = world.create("Main Camera").setTag(render::Camera::kMainTag);
    eye.setPosition(tee.position + Vec3{std::cos(orbit), 0.8f, std::sin(orbit)} * kOpeningDistance)
        .lookAt(tee.position);
    // A tablet gets a phone's width of view. On a wider screen the fix would push the hoops' numbers under the panels.
    if (world.context().get<device::Screen>().aspect() < match::FieldOfViewFixer::kAuthoredAspect)
        eye.add<match::FieldOfViewFixer>();
    eye.add<render::Camera>().layers = ~maskOf(layers::kLoading, layers::kShowcase);
    return eye.add<match::CameraController>();
}

/// The tutorial is a solo match that no pre-game room has set up.
net::GameNetworkManager& addTutorialNetwork(World& world) {
    auto& network = net::GameNetworkManager::create(world);
    network.levelID = kTutorialCourse;
    network.isSinglePlayer = true;
    network.multiplayerTypeIsOneOnOne = true;
    return network;
}

void buildMatchScene(World& world, std::string_view courseId) {
    const CourseLayout layout = buildCourse(world, courseId);
    const bool isTutorial = courseId == kTutorialCourse;
    // Outside the tutorial this stays null and is passed on to the controller as null.
    auto* network = isTutorial ? &addTutorialNetwork(world) : nullptr;
    // Made before the targets, since each hoop needs the camera for its see-through look.
    auto& camera = addMatchCamera(world, layout.tee);
    // The hoops must have made their gems before the controller hands out the first turn.
    std::vector<Ref<GameObject>> targets;
    targets.reserve(layout.targets.size());
    for (const CourseTarget& target : layout.targets) targets.emplace_back(addTarget(world, target, camera));
    std::vector<Ref<GameObject>> platforms;
    platforms.reserve(layout.platforms.size());
    for (const Vec3& position : layout.platforms) platforms.emplace_back(addAttackPlatform(world, position));

    auto& game = world.create(match::GameController::kObjectName).add<match::GameController>();
    game.networkManager = network;
    game.cameraController = camera;
    // The local lists are given away here, so later steps have to read game.Targets and
    // game.AttackPlatforms.
    game.Targets = std::move(targets);
    game.AttackPlatforms = std::move(platforms);
    game.lowerNumbers = layout.lowerNumbers;
    game.PointsPerHoop = layout.pointsPerHoop;
    game.PointsForGameCompletion = layout.pointsForGameCompletion;
    game.BonusPointsForWinning = layout.bonusPointsForWinning;
    game.Gravity = layout.gravity;
    game.attackRect = layout.attackRect;
    // The sign is turned round: a point 2 outside the outline gives -2, and one inside gives a
    // positive distance. The outline is copied into the function because the layout ends with this
    // scene builder while the controller lives on.
    game.distanceInsideWall = [wall = layout.outline](const Vec2& point) { return -distanceOutside(wall, point); };
    game.playBounds = layout.playBounds;
    // Raised by a ball's radius, so that a ball placed here touches the ground and does not sink
    // into it.
    game.StartPosition = world.create("StartPosition")
                             .setPosition(layout.tee.position + kUp * kBallRadius)
                             .setEuler({0, layout.tee.yaw, 0});
    addAimingAids(game);
    addAttackProps(game);

    // This sets game.display, which the map and the exit menu use, so it has to come before them.
    // The exit menu is added last, after the other panels on the canvas.
    const ui::Builder canvas = addMatchDisplay(game);
    addMap(game, layout);
    if (isTutorial) addTutorial(game, canvas);
    addResultsPanel(game, canvas);
    addExitMenu(game, canvas);
}

}  // namespace

void addMatch(Library& library, Context& context) {
    // Only the id is captured, as a view into the static list of courses. The scene itself is
    // built each time this function is called.
    for (const std::string_view id : match::LevelInfo::courseIDs)
        library.addScene(scenes::match(id), [id](World& world) { buildMatchScene(world, id); });
    library.addScene(scenes::kTutorial, [](World& world) { buildMatchScene(world, kTutorialCourse); });
    addCoursePieceTemplates(library);
    addAttackTemplates(library, context);
    addDisplayTemplates(library);
    addMapTemplates(library);
}

}  // namespace varlo::content
