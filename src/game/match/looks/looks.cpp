/*
 * Changes how objects look, without touching the match. Two components move a little on each
 * frame, so their pace follows the frame rate. The others work once, in start(), and do not follow
 * a later change of screen shape.
 */
#include "game/match/looks/looks.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace varlo::match {

void RainbowBallController::update() {
    float& offset = object().require<render::MeshRenderer>().material(1).textureOffset.y;
    // The remainder keeps the offset below 1: 0.998 plus 0.006 wraps to 0.004.
    offset = std::fmod(offset + speed, 1.0f);
}

void PortalRotator::update() {
    object().setLocalRotation(object().localRotation() * angleAxis(speed, kForward));
}

// The painter holds copies of the settings, so it does not depend on this component when it runs.
void GrassScript::start() {
    // Its own draws: how a lawn looks must not change how a seeded match goes.
    const auto paint = [width = pixWidth, height = pixHeight, darkest = minColor] {
        Random noise{1};
        render::Bitmap bitmap{width, height};
        // Draws below the floor are raised to it: at 0.85, a draw of 0.3 becomes 0.85 and 0.9
        // stays.
        for (render::Pixel& pixel : bitmap.pixels)
            pixel = render::Pixel::of(kWhite.shaded(std::max(noise.real(0, 1), darkest)));
        return bitmap;
    };
    object().require<render::MeshRenderer>().material().texture = std::make_shared<render::Texture>(
        pixWidth, pixHeight, paint, render::Sampling{.repeat = true, .mipmaps = true});
}

void FieldOfViewFixer::start() {
    auto& camera = object().require<render::Camera>();
    const float view = camera.fieldOfView;
    // This reduces to view * 1.62 / aspect: a view of 60 becomes 45 at an aspect of 2.16.
    camera.fieldOfView = (view * kAuthoredAspect) / (view * camera.aspect()) * view;
}

void ActiveHighlightViewController::start() {
    const device::Screen& screen = service<device::Screen>();
    log().info("ScreenHeight:{}", screen.height);
    const render::Camera* camera = render::Camera::main(world());
    if (!camera) return;

    const float depth = camera->object().position().z;
    const Vec3 corner = camera->screenToWorld({0, 0, depth});
    const float width = corner.x - camera->screenToWorld({screen.width, 0, depth}).x;
    const float height = corner.y - camera->screenToWorld({0, screen.height, depth}).y;
    const Vec3 size = object().require<render::MeshRenderer>().bounds().size();
    object().setLocalScale({width / size.x * 0.5f, 1, height / size.y});
    // Needs the scale set above. A mesh 4 wide in a view 20 wide is scaled by 2.5 and centred at
    // -5, so it spans -10 to 0.
    object().setPosition({size.x * object().localScale().x * -0.5f, 0, 0});
}

}  // namespace varlo::match
