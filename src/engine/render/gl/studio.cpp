/*
 * Draws pictures of small scenes into textures, within a time limit unless told to finish. Each
 * picture gets a temporary world, built by its scene builder and seen through its main camera, and
 * the world is gone once the texture is filled.
 */
#include "engine/render/gl/studio.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/device/input.h"
#include "engine/render/camera.h"
#include "engine/render/gl/scene_buffer.h"
#include "engine/render/pictures.h"

namespace varlo::render {
namespace {

constexpr std::chrono::milliseconds kShareOfFrame{6};

void develop(Gpu& gpu, const World& owner, const TexturePtr& picture, const Pictures::SceneBuilder& build) {
    // Declared before the world, so it outlives it. Log, resources and pictures are the owner's,
    // while the screen has the picture's size.
    Context context;
    context.provide(owner.context().get<Log>());
    context.provide(owner.context().get<Resources>());
    context.provide(owner.context().get<Pictures>());
    context.make<device::Screen>(device::Screen{picture->width(), picture->height()});
    World world{context, owner.library()};
    world.author([&] { build(world); });
    const Camera* camera = Camera::main(world);
    // Checked before the target is requested, so a scene that fails leaves here without one.
    if (world.firstFault() || !camera)
        throw DataError{"A picture cannot be drawn: " + world.firstFault().value_or("it has no main camera")};

    const ColorTarget& target = gpu.targetOf(picture);
    SceneBuffer buffer{gpu, target.size, Smoothing::Supersample};
    buffer.clear();
    ScenePass{gpu}.draw(*camera, buffer.surface(true));
    buffer.deliver(target.framebuffer, false);
    bindTexture(target.texture);
    setSampling({.mipmaps = true}, gpu.quality());
}

}  // namespace

void developPictures(Gpu& gpu, const World& world, const std::vector<TexturePtr>& wanted, bool finish) {
    const auto* pictures = world.context().find<Pictures>();
    if (!pictures) return;
    const auto deadline = std::chrono::steady_clock::now() + kShareOfFrame;
    for (const TexturePtr& picture : wanted) {
        // A picture with a target counts as drawn, and a texture without a scene is skipped.
        const Pictures::SceneBuilder* build = gpu.hasTarget(picture) ? nullptr : pictures->sceneOf(*picture);
        if (!build) continue;
        develop(gpu, world, picture, *build);
        // The time is checked after drawing, so a call makes at least one outstanding picture
        // however long it takes.
        if (!finish && std::chrono::steady_clock::now() > deadline) return;
    }
}

}  // namespace varlo::render
