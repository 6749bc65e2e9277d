/*
 * Keeps textures by name and leaves their pixels for later. An SVG's texture holds a closure that
 * paints it, while a model or scene gets a blank texture and a builder filed under that texture's
 * address. `addModel` wraps its builder in a scene that also makes a camera fitted to the model. A
 * renderer asks `sceneOf` for the builder when it has such a texture to fill.
 */
#include "engine/render/pictures.h"

#include <charconv>
#include <optional>

#include <fmt/core.h>

#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace varlo::render {
namespace {

/// The numbers in one attribute of a tag.
std::vector<float> attribute(std::string_view tag, std::string_view name) {
    // White space before and `=` after are both needed, so `width` is not found inside
    // `stroke-width`.
    const auto startsAttribute = [&](size_t at) { return std::isspace(tag[at - 1]) && tag[at + name.size()] == '='; };
    size_t at = tag.find(name);
    while (at != tag.npos && !(at + name.size() + 2 < tag.size() && startsAttribute(at))) at = tag.find(name, at + 1);
    if (at == tag.npos) return {};

    std::vector<float> numbers;
    // Steps over the name, the `=` and the opening quote.
    const char* next = tag.data() + at + name.size() + 2;
    // Parsing stops at the first character that is not part of a number, so "64px" gives 64. The
    // loop's own increment steps over the one separator.
    for (float number = 0; next < tag.end(); ++next) {
        const auto [end, error] = std::from_chars(next, tag.end(), number);
        if (error != std::errc{}) break;
        numbers.push_back(number);
        next = end;
        if (next == tag.end() || (*next != ' ' && *next != ',')) break;
    }
    return numbers;
}

/// Read from the opening tag alone, so that a run without a screen never paints the image.
std::optional<Vec2> statedSize(std::string_view svg) {
    const size_t start = svg.find("<svg");
    if (start == svg.npos) return std::nullopt;
    // Without a `>` the count is still far past the end, and `substr` cuts it to the rest of the
    // text.
    const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
    const auto width = attribute(tag, "width"), height = attribute(tag, "height"), box = attribute(tag, "viewBox");
    if (width.size() == 1 && height.size() == 1) return Vec2{width[0], height[0]};
    // A viewBox of "0 0 64 32" gives 64 by 32.
    if (box.size() == 4) return Vec2{box[2], box[3]};
    return std::nullopt;
}

/// Every vertex under `model`, as seen from a camera at the origin turned by `view`.
std::vector<Vec3> pointsSeen(const GameObject& model, const Quat& view) {
    std::vector<Vec3> points;
    for (const MeshRenderer* renderer : model.allInChildren<MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->object().activeInHierarchy()) continue;
        // The conjugate of a unit quaternion is its inverse, so this undoes the camera's turn and
        // leaves z as the depth along its view.
        for (const Vertex& vertex : renderer->mesh().vertices)
            points.push_back(glm::conjugate(view) * renderer->object().toWorld(vertex.position));
    }
    return points;
}

void frame(World& world, const GameObject& model, const Portrait& portrait) {
    const Quat view = fromEuler({portrait.pitch, portrait.yaw, 0});
    const std::vector<Vec3> points = pointsSeen(model, view);
    // Starting at the first point keeps the origin out of the box when the model stands away from
    // it.
    Bounds seen = points.empty() ? Bounds{} : Bounds{points[0], points[0]};
    for (const Vec3& point : points) seen.include(point);

    GameObject& eye = world.create("Camera").setTag(Camera::kMainTag).setRotation(view);
    // The box was measured in the camera's turned space, so the position is turned back into the
    // world's. It lies one unit in front of the nearest point, and the far plane then leaves one
    // unit behind the furthest.
    eye.setPosition(view * Vec3{Vec2{seen.centre()}, seen.min.z - 1});
    auto& camera = eye.add<Camera>();
    const float aspect = static_cast<float>(portrait.width) / static_cast<float>(portrait.height);
    camera.orthographic = true;
    // Half the height of the view. Points 4 wide and 1 high at aspect 2 need a height of 2, so
    // half is 1, and a fill of 0.92 widens it to about 1.09. The 0.01 keeps an empty model from
    // giving 0.
    camera.orthographicSize = std::max({seen.size().y, seen.size().x / aspect, 0.01f}) / 2 / portrait.fill;
    camera.farClip = seen.size().z + 2;
    camera.clear = Clear::Color;
    camera.studioLight = true;
}

}  // namespace

TexturePtr Pictures::find(std::string_view name) {
    if (const auto known = textures_.find(name); known != textures_.end()) return known->second;

    const auto& resources = context_.get<Resources>();
    const std::string file = fmt::format("images/{}.svg", name);
    // A miss is not remembered, so a picture added under this name later is still found.
    if (!resources.exists(file)) return nullptr;
    std::string svg = resources.read(file);
    const std::optional<Vec2> size = statedSize(svg);
    if (!size || size->x < 1 || size->y < 1) throw DataError{fmt::format("{}: states no size", file)};

    auto texture = std::make_shared<Texture>(
        static_cast<int>(size->x), static_cast<int>(size->y), [svg = std::move(svg)] { return Bitmap::fromSvg(svg); },
        Sampling{.repeat = false, .mipmaps = true});
    add(std::string{name}, texture);
    return texture;
}

TexturePtr Pictures::get(std::string_view name) {
    TexturePtr texture = find(name);
    if (!texture) throw DataError{fmt::format("There is no picture \"{}\"", name)};
    return texture;
}

void Pictures::add(const std::string& name, TexturePtr texture) {
    TexturePtr& slot = textures_[name];
    // Scenes are keyed by address, so the old entry must go before the slot releases its texture;
    // a new texture at the same address would otherwise inherit the scene.
    scenes_.erase(slot.get());
    slot = std::move(texture);
}

void Pictures::addModel(const std::string& name, ModelBuilder build, const Portrait& portrait) {
    addScene(name, portrait.width, portrait.height, [build = std::move(build), portrait](World& world) {
        GameObject& model = world.create("Model");
        build(model);
        frame(world, model, portrait);
    });
}

void Pictures::addScene(const std::string& name, int width, int height, SceneBuilder build) {
    const auto texture = std::make_shared<Texture>(width, height);
    // `add` drops the scene of any picture it replaces and keeps the new texture alive, so the key
    // filed next stays valid.
    add(name, texture);
    scenes_[texture.get()] = std::move(build);
}

const Pictures::SceneBuilder* Pictures::sceneOf(const Texture& texture) const {
    const auto scene = scenes_.find(&texture);
    // Points into the map, and so holds until the picture is replaced.
    return scene == scenes_.end() ? nullptr : &scene->second;
}

}  // namespace varlo::render
