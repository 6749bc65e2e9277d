/*
 * Turns the entries of the item catalogue into templates, which build a ball or mallet when
 * called, and into the pictures that show them. `addItems` walks the catalogue, and `addBall` and
 * `addMallet` look up a model by the item's `data_name` and register callbacks that hold a
 * reference to it. Balls in play and in pictures share `showBall`, but a pictured ball has no
 * body, collider or controller. Order matters while building: the body comes before the look, and
 * the look before the model's dress function, which may need both.
 */
#include "content/items/items.h"

#include <fmt/core.h>

#include "content/items/item_models.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pictures.h"
#include "game/layers.h"
#include "game/match/pieces/ball_controller.h"
#include "game/match/pieces/mallet_controller.h"
#include "game/match/records/colors.h"
#include "game/match/records/item_catalogue.h"
#include "game/match/tags.h"

namespace varlo::content {
namespace {

using render::Material;
using render::MeshRenderer;

constexpr Color kMetal = Color::hex(0xB9C2CC);
constexpr float kBallBounce = 0.85f;

Color paintNamed(std::string_view colorWord) {
    // The position in `kColorNames` is also the number that `paintOf` expects, so the order of
    // that list matters. A word that is not in it, the metal colour's name among them, gives
    // `kMetal`.
    const auto found = std::ranges::find(match::kColorNames, colorWord);
    return found == match::kColorNames.end() ? kMetal
                                             : match::paintOf(static_cast<int>(found - match::kColorNames.begin()));
}

// `model` is captured by reference and must outlive the renderer; the entries returned by
// `ballModel` do. The paint is a copy, since the caller's may be gone when the mesh is built.
void showBall(GameObject& ball, const BallModel& model, const Color& paint) {
    // It glows a little, so that it is the brightest thing on a dark course too.
    ball.add<MeshRenderer>([&model, paint] { return model.mesh(paint); },
                           Material{.emission = paint.shaded(0.3f), .highlight = 0.8f});
    // Comes after the renderer is added, because `flowRainbow` requires one to append its material
    // to.
    if (model.dress) model.dress(ball, paint);
}

void buildBall(GameObject& ball, const std::string& type, const Color& paint) {
    ball.setLayer(layers::kBall);
    if (type == match::tags::kBombBall) ball.setTag(type);

    // Has to be there before `showBall`, since the grenade's pin is hinged to this body and stays
    // fixed without one.
    auto& body = ball.add<physics::Body>();
    body.useGravity = false;
    body.drag = match::BallController::startDrag;
    body.angularDrag = match::BallController::startAngularDrag;
    auto& collider = ball.add<physics::Collider>(physics::Sphere{});
    collider.bounce = kBallBounce;
    collider.setEnabled(false);
    ball.add<match::BallController>().ballColor = paint;
    showBall(ball, ballModel(type), paint);
}

/// One chevron on a dark band, which shows on any ground. It points down the image, which is along the strip.
render::TexturePtr stripTexture(const Color& color) {
    constexpr int kHeight = 64;
    const auto paint = [ink = render::Pixel::of(color)] {
        // The band runs from y = -8 to 72, past both ends of the 64 high image, so repeated tiles
        // join without a gap. The chevron fills y = 1 to 63, one to a tile. The text is a format
        // string, so a literal brace added to the SVG would have to be doubled.
        return render::Bitmap::fromSvg(
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="64" viewBox="0 0 128 64">)"
                        R"(<rect x="12" y="-8" width="104" height="80" fill="#22303C" fill-opacity="0.38"/>)"

                        R"(<path d="M12 1L64 29L116 1V35L64 63L12 35z" fill="#{:02X}{:02X}{:02X}"/></svg>)",
                        ink.r, ink.g, ink.b));
    };
    return std::make_shared<render::Texture>(2 * kHeight, kHeight, paint,
                                             render::Sampling{.repeat = true, .mipmaps = true});
}

void addBall(Library& library, render::Pictures& pictures, const match::BallDataItem& item) {
    const auto addColor = [&](std::string_view word) {
        // The callback outlives this call, so it keeps its own type and paint instead of
        // references to `item` and `word`.
        library.addTemplate(match::ballTemplate(item, word), [type = item.data_name, paint = paintNamed(word)](
                                                                 GameObject& ball) { buildBall(ball, type, paint); });
    };
    std::ranges::for_each(match::kColorNames, addColor);
    // Metal is registered separately and gets its paint through the fallback in `paintNamed`.
    addColor(match::kMetalColorName);

    const BallModel& model = ballModel(item.data_name);
    pictures.addModel(
        match::ballImage(item),
        [&model, paint = paintNamed(item.default_color)](GameObject& ball) { showBall(ball, model, paint); },
        {.yaw = static_cast<float>(-item.start_offset)});
    pictures.add(match::leadingLinesImage(item), stripTexture(model.strip));
}

void addMallet(Library& library, render::Pictures& pictures, const match::MalletDataItem& item) {
    // The head's centre is 0.6 + 0.75 = 1.35 from the ball's, which puts the striking end at 0.6,
    // a gap of 0.1 from a ball of radius 0.5.
    constexpr Vec3 kBehindTheBall{0.6f + kMalletHeadReach, 0, 0};
    const MalletModel& model = malletModel(item.data_name);
    library.addTemplate(match::malletTemplate(item), [&model, kBehindTheBall](GameObject& mallet) {
        addMalletLooks(mallet.setTag(match::tags::kMallet), model.mesh, kBehindTheBall);
        // Child 0 is the regular look, because `addMalletLooks` creates it first. The transparent
        // look is not dressed.
        if (model.dress) model.dress(mallet.child(0));
    });
    // The picture gets the bare mesh without the dress function, so the steampunk mallet appears
    // there without steam.
    pictures.addModel(
        match::malletImage(item),
        [&model](GameObject& mallet) {
            mallet.add<MeshRenderer>([&model] { return model.mesh().turn({0, 0, -38}); }, Material{.highlight = 0.3f});
        },
        {.yaw = 20});
}

}  // namespace

void addMalletLooks(GameObject& mallet, render::Mesh (*mesh)(), const Vec3& offset) {
    // Both looks hold the same mesh object, so they cannot differ in shape.
    const auto shared = std::make_shared<render::LazyMesh>(mesh);
    const auto addLook = [&](const char* name, const Material& material) -> GameObject& {
        GameObject& look = mallet.createChild(name).setTag(match::tags::kMalletChild).setLocalPosition(offset);
        // The see-through look is blended and therefore casts no shadow.
        look.add<MeshRenderer>(shared, material).castsShadow = material.blend == render::Blend::Opaque;
        return look;
    };
    auto& controller = mallet.add<match::MalletController>();
    controller.RegularMallet = addLook("RegularMallet", {.highlight = 0.3f});
    // Starts inactive, so a new mallet shows its regular look alone.
    controller.TransparentMallet =
        addLook("TransparentMallet", {.color = kWhite.withAlpha(0.33f), .blend = render::Blend::Alpha})
            .setActive(false);
}

// An item whose type has no model of its own is still registered under its own names, with the
// basic look.
void addItems(Library& library, Context& context) {
    auto& pictures = context.shared<render::Pictures>();
    const auto& catalogue = context.shared<match::ItemCatalogue>();
    for (const auto& ball : catalogue.balls()) addBall(library, pictures, ball);
    for (const auto& mallet : catalogue.mallets()) addMallet(library, pictures, mallet);
}

}  // namespace varlo::content
