/*
 * Reads a course's record into a Landscape and reports bad values through the record that holds
 * them. Shapes of every kind end up as convex pieces, whether they were written as paths, circles,
 * polygons or rectangles. The parts are read in order of need: the outline bounds the relief and
 * can fill a patch, the water level goes into the relief, and props are placed last on the land as
 * read so far.
 */
#include <limits>

#include "content/courses/landscape.h"
#include "content/courses/placing.h"
#include "engine/core/record.h"
#include "engine/render/mesh_kit.h"

namespace varlo::content {
namespace {

constexpr float kShadowMargin = 30;

// Whatever the record leaves out keeps its default. The shadowed box is not read here, since it
// follows from the outline.
render::Atmosphere readAtmosphere(const Record& record) {
    record.allowOnly({"towardsSun", "sun", "sunStrength", "skyLight", "groundLight", "zenith", "horizon", "haze"});
    const render::Atmosphere usual;
    const Vec2 haze = record.get("haze", Vec2{usual.hazeStart, usual.hazeHalf});
    return {.towardsSun = record.get("towardsSun", usual.towardsSun),
            .sun = record.get("sun", usual.sun),
            .sunStrength = record.get("sunStrength", usual.sunStrength),
            .skyLight = record.get("skyLight", usual.skyLight),
            .groundLight = record.get("groundLight", usual.groundLight),
            .zenith = record.get("zenith", usual.zenith),
            .horizon = record.get("horizon", usual.horizon),
            .hazeStart = haze.x,
            .hazeHalf = haze.y};
}

Outline readOutline(const Record& corners, float rounding) {
    Outline outline = corners.as<std::vector<Vec2>>();
    // Fewer than three corners also have no area, so later code can count on a first and a last
    // corner.
    if (areaOf(outline) == 0) corners.fail("must enclose an area");
    // Corners may be listed either way round. Walls and boundary need them anticlockwise, or they
    // would stand on the wrong side of the edge: (0,0), (0,2), (2,0) has area -2 and is turned
    // round.
    if (areaOf(outline) < 0) std::ranges::reverse(outline);
    return rounded(outline, rounding, true);
}

Landform readLandform(const Record& record) {
    record.allowOnly({"hill", "crater", "step", "to", "radius", "height"});
    const float height = record["height"].number();
    if (record.has("step")) {
        // Two equal points would give the step no direction.
        if (record["step"].vec2() == record["to"].vec2()) record["to"].fail("must differ from \"step\"");
        return {Landform::Kind::Step, record["step"].vec2(), record["to"].vec2(), 1, height};
    }
    const float radius = readPositive(record["radius"]);
    if (record.has("crater")) return {Landform::Kind::Crater, record["crater"].vec2(), {}, radius, height};
    return {Landform::Kind::Hill, record["hill"].vec2(), {}, radius, height};
}

Cover readCover(const Record& record) {
    const Surface* surface = findSurface(record["surface"].text());
    if (!surface) record["surface"].fail("is not a known surface");
    const Color color = record["color"].color();
    // Without a second colour both are the same, and the tint does not wander.
    return {surface, color, record.get("otherColor", color), record.get("heightTint", 0.0f)};
}

/// One quad for each stretch of the path, mitred to its neighbours.
void addRibbon(const std::vector<Vec2>& path, float width, std::vector<Outline>& pieces) {
    // The offset to the left edge at a point, lengthened at bends so that the ribbon keeps its
    // width. A right angle gives 1 / 0.707, about 1.41 times half the width. The floor of 0.5
    // stops a sharp turn at twice half the width. At an end of the path one direction comes from a
    // zero vector, so the larger product lets the other one decide.
    const auto leftAt = [&](size_t i) {
        const Vec2 in = normalized(path[i] - path[i > 0 ? i - 1 : 0]);
        const Vec2 out = normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
        const Vec2 along = normalized(in + out);
        return leftOf(along) * (width / 2 / std::max({glm::dot(along, in), glm::dot(along, out), 0.5f}));
    };
    // Written as i + 1 so that an empty path adds nothing, where size() - 1 would wrap round.
    for (size_t i = 0; i + 1 < path.size(); ++i)
        pieces.push_back(
            {path[i] - leftAt(i), path[i + 1] - leftAt(i + 1), path[i + 1] + leftAt(i + 1), path[i] + leftAt(i)});
}

void addPath(const Record& shape, std::vector<Outline>& pieces) {
    const std::vector<Vec2> path = readPath(shape["path"], shape.get("round", 0.0f));
    const float width = readPositive(shape["width"]);
    if (!shape.has("dash")) return addRibbon(path, width, pieces);
    const float dash = readPositive(shape["dash"]);
    // Stations are asked for at twice the dash, and each carries one dash centred on it, so gaps
    // are as long as dashes: a dash of 1.5 is repeated every 3.
    for (const Station& station : stationsAlong(path, 2 * dash))
        addRibbon({station.at - station.along * dash / 2.0f, station.at + station.along * dash / 2.0f}, width, pieces);
}

void addCircle(const Record& shape, std::vector<Outline>& pieces) {
    constexpr int kSides = 24;
    const Vec2 centre = shape["circle"].vec2();
    Outline rim = render::arc(centre, readPositive(shape["radius"]), 0, 360, kSides);
    // With a width it is a ring, half the width to each side of the radius, and "ragged" is not
    // read.
    if (shape.has("width")) {
        rim.push_back(rim[1]);  // to cover the joint
        return addRibbon(rim, readPositive(shape["width"]), pieces);
    }
    // The arc ends where it began, and the fan below closes itself.
    rim.pop_back();
    const float ragged = shape.get("ragged", 0.0f);
    // Each point moves along its own ray by up to `ragged` of its distance: 0.2 on a radius of 5
    // gives 4 to 6. The noise is read on a circle round the centre, so the edge has no seam and is
    // the same on every load.
    for (Vec2& point : rim)
        point += (point - centre) * ragged * (2 * noiseAt(centre + normalized(point - centre) * 1.5f) - 1);
    // A ragged rim can have dents, and pieces must be convex, so it is cut into triangles from the
    // centre.
    for (size_t i = 0; i < rim.size(); ++i) pieces.push_back({centre, rim[i], rim[(i + 1) % rim.size()]});
}

/// As one piece where it can be, since every piece is cut along every triangle of the ground under it.
void addFilled(const Outline& outline, std::vector<Outline>& pieces) {
    // Tests the turn at the next corner. The index comes from the address, so `corner` must be an
    // element of `outline` itself and not a copy. The small tolerance lets corners in a straight
    // line pass.
    const auto bulges = [&](const Vec2& corner) {
        const size_t i = &corner - outline.data(), count = outline.size();
        return cross(outline[(i + 1) % count] - corner, outline[(i + 2) % count] - corner) > -1e-4f;
    };
    if (std::ranges::all_of(outline, bulges)) return pieces.push_back(outline);
    for (Outline& triangle : trianglesOf(outline)) pieces.push_back(std::move(triangle));
}

// The word "course" fills the whole outline, already rounded. Otherwise the first key found
// decides, in the order path, circle, polygon, and then rectangle.
void addShape(const Record& shape, const Outline& course, std::vector<Outline>& pieces) {
    if (shape.isText()) {
        if (shape.text() != "course") shape.fail("must be \"course\" or a shape");
        return addFilled(course, pieces);
    }
    shape.allowOnly({"path", "circle", "polygon", "rectangle", "radius", "width", "dash", "round", "ragged"});
    if (shape.has("path")) return addPath(shape, pieces);
    if (shape.has("circle")) return addCircle(shape, pieces);
    const float rounding = shape.get("round", 0.0f);
    if (shape.has("polygon")) return addFilled(readOutline(shape["polygon"], rounding), pieces);
    const auto [min, max] = readRectangle(shape["rectangle"]);
    addFilled(rounded({min, {max.x, min.y}, max, {min.x, max.y}}, rounding, true), pieces);
}

Patch readPatch(const Record& record, const Outline& course) {
    record.allowOnly({"surface", "color", "otherColor", "heightTint", "shapes", "stripes", "bare"});
    Patch patch{.cover = readCover(record), .bare = record.get("bare", false)};
    for (const Record& shape : record["shapes"].items()) addShape(shape, course, patch.pieces);
    if (record.has("stripes")) {
        patch.stripes = record["stripes"].vec2();
        if (std::min(patch.stripes->x, patch.stripes->y) < 1) record["stripes"].fail("must be at least 1 each way");
    }
    return patch;
}

// A list that is left out counts as empty, which makes it optional.
std::vector<Record> listed(const Record& record, std::string_view key) {
    return record.has(key) ? record[key].items() : std::vector<Record>{};
}

}  // namespace

Landscape readLandscape(const Record& record, const std::vector<Vec2>& pads) {
    record.allowOnly({"atmosphere", "outline", "round", "wall", "landforms", "horizonHills", "ground", "patches",
                      "water", "obstacles", "scenery"});
    Landscape land;
    land.outline = readOutline(record["outline"], record.get("round", 0.0f));
    if (record.has("wall")) {
        land.wall = findWallStyle(record["wall"].text());
        if (!land.wall) record["wall"].fail("is not a known wall");
    }

    if (record.has("atmosphere")) land.atmosphere = readAtmosphere(record["atmosphere"]);
    const Rectangle shadowed = boundsOf(land.outline).grown(kShadowMargin);
    // Must follow readAtmosphere, whose result replaces the whole atmosphere.
    land.atmosphere.shadowed = {atHeight(shadowed.min, 0), atHeight(shadowed.max, 0)};

    if (record.has("water")) {
        const Record water = record["water"];
        land.water = {water["level"].number(), water["shallow"].color(), water["deep"].color()};
    }
    std::vector<Landform> landforms;
    for (const Record& form : listed(record, "landforms")) landforms.push_back(readLandform(form));
    // With no water the level is the lowest float, so that no ground counts as lying below it.
    land.relief = {boundsOf(land.outline), std::move(landforms), pads, record.get("horizonHills", 0.0f),
                   land.water ? land.water->level : std::numeric_limits<float>::lowest()};

    record["ground"].allowOnly({"surface", "color", "otherColor", "heightTint"});
    land.ground = readCover(record["ground"]);
    for (const Record& patch : listed(record, "patches")) land.patches.push_back(readPatch(patch, land.outline));
    // `place` is handed the land as well as the list, so cover, patches and relief are filled in
    // before this.
    for (const Record& entry : listed(record, "obstacles")) place(entry, land, land.obstacles);
    for (const Record& entry : listed(record, "scenery")) place(entry, land, land.scenery);
    return land;
}

}  // namespace varlo::content
