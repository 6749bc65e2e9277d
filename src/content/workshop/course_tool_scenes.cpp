/*
 * Registers three scenes for trying out the terrain tools, all on the same raised plot.
 * CourseBuilder adds an input handler, a terrain editor and a set of buttons, while TerrainHill
 * and TerrainLevel only attach scripts that shape the plot. buildPlot supplies the backdrop,
 * camera and terrain, and returns the terrain object so that each scene can add its own components
 * to it.
 */
#include "content/courses/course.h"
#include "content/workshop/workshop.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/terrain.h"
#include "engine/ui/builder.h"
#include "game/layers.h"
#include "game/match/looks/looks.h"
#include "game/shell/course_tools/level_creation_input_handler.h"
#include "game/shell/course_tools/terrain_tools.h"

namespace varlo::content {
namespace {

using shell::LevelCreationInputHandler;

constexpr int kSamples = 65;
constexpr Vec3 kPlotSize{20, 6, 20};
constexpr float kPlotLevel = 0.4f;

/// A raised plot of terrain on the lawn, with a camera that looks down on it.
GameObject& buildPlot(World& world) {
    buildLawnBackdrop(world);
    GameObject& camera = world.create("Main Camera").setTag(render::Camera::kMainTag).setPosition({0, 13, -19});
    camera.lookAt({0, 1, 0}).add<render::Camera>().fieldOfView = 50;
    camera.add<match::FieldOfViewFixer>();

    world.create("Bed")
        .add<render::MeshRenderer>([] {
            return render::roundedBox({kPlotSize.x + 0.6f, 2 * kPlotLevel - 0.05f, kPlotSize.z + 0.6f}, 0.15f)
                .paint(Color::hex(0xC98A4B));
        })
        .castsShadow = false;
    // Terrain extends from its corner, so it is shifted back by half its size: from -10 to 10 on
    // both axes, centred on the bed and in the camera's view.
    GameObject& plot = world.create("Terrain").setPosition({-kPlotSize.x / 2, kPlotLevel, -kPlotSize.z / 2});
    plot.setLayer(layers::kGround).add<render::Terrain>(kSamples, kPlotSize);
    plot.add<match::GrassScript>();
    return plot;
}

// Makes the two object panels, both hidden, and gives them to the handler, whose callbacks also
// receive the presses.
void addObjectPanels(const ui::Builder& canvas, LevelCreationInputHandler& handler) {
    const auto types = canvas.card("ObjectTypesPanel", {420, 420}).left(40).y(60).hidden();
    const auto typeList = types.column("Types");
    // The string is at once the object's name, the label and the argument of the callback, so
    // rewording a button changes what the handler receives.
    for (const char* type : {"Trees", "Fences", "Props"})
        typeList.button(type, type)
            .onClick(handler, &LevelCreationInputHandler::onObjectTypePressed, std::string{type});
    handler.ObjectTypesPanel = types;

    const auto objects = canvas.card("ObjectsPanel", {420, 540}).right(40).y(60).hidden();
    handler.ObjectsPanelTitle = objects.heading("Title").top(32);
    const auto objectList = objects.column("Sizes").fillHeight(110, 0);
    // As with the types, the handler gets the size as this text.
    for (const char* id : {"Small", "Medium", "Large"})
        objectList.button(id, id).onClick(handler, &LevelCreationInputHandler::onObjectPressed, std::string{id});
    handler.ObjectsPanel = objects;
}

// The handler is made first because the buttons bind to it, and it gets its editor before there is
// a button to press.
void buildCourseBuilder(World& world) {
    auto& handler = world.create("InputHandler").add<LevelCreationInputHandler>();
    // The editor is a component of the terrain object itself, next to the terrain it works on.
    handler.terrainEditor = buildPlot(world).add<shell::TerrainEditor>();

    const auto canvas = ui::Builder::canvas(world);
    canvas.label("Hint", "Hold the left button to raise the ground, and the right one to lower it", 44).top(40);
    const auto tools = canvas.row("Tools").height(120).bottom(30);
    tools.button("AddWicketButton", "Add Wicket").onClick(handler, &LevelCreationInputHandler::onAddWicketPressed);
    tools.button("RaiseButton", "Raise").onClick(handler, &LevelCreationInputHandler::onRaisePressed);
    tools.button("LowerButton", "Lower").onClick(handler, &LevelCreationInputHandler::onLowerPressed);
    tools.button("ObjectsButton", "Objects", ui::Tone::Primary)
        .onClick(handler, &LevelCreationInputHandler::onObjectsPressed);
    addObjectPanels(canvas, handler);
}

}  // namespace

void addCourseToolScenes(Library& library) {
    library.addScene("CourseBuilder", buildCourseBuilder);
    library.addScene("TerrainHill", [](World& world) { buildPlot(world).add<shell::SmoothHill>().hillHeight = 0.9f; });
    library.addScene("TerrainLevel", [](World& world) {
        // A hill sunk into its bed leaves only the summit.
        GameObject& plot = buildPlot(world);
        plot.add<shell::SmoothHill>().hillHeight = 0.9f;
        // Negative, so it lowers: by half of the hill's height of 0.9.
        plot.add<shell::RaiseLowerTerrainHeightUniversal>().raiseAmount = -0.45f;
    });
}

}  // namespace varlo::content
