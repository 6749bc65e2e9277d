/*
 * Draws a world from what its stage lists. Cameras and overlays are sorted into tiers, the
 * pictures and target textures in use are drawn first, and the tiers then go onto the screen from
 * the bottom up. `draw` and `capture` run the same frame, one into the window and the other into a
 * texture that is read back. `Frame` keeps the GPU objects between frames.
 */
#include "engine/render/renderer.h"

#include <thread>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/scene_buffer.h"
#include "engine/render/gl/studio.h"
#include "engine/render/stage.h"

namespace varlo::render {
namespace {

/// Cameras that draw one after another, and then the overlays that come before the next camera.
struct Tier {
    std::vector<const Camera*> cameras;
    OverlayMesh overlays;
};

std::vector<Tier> tiersOf(const Stage& stage) {
    std::vector<Camera*> cameras = stage.cameras.live();
    std::vector<Overlay*> overlays = stage.overlays.live();
    std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });
    // Both sorts are stable and the rolls run oldest first, so the older comes first at equal
    // order.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    std::ranges::stable_sort(overlays, {}, &Overlay::order);

    // There is one tier from the start, so `back()` is valid and overlays are painted even when no
    // camera is live.
    std::vector<Tier> tiers(1);
    auto overlay = overlays.begin();
    for (const Camera* camera : cameras) {
        // The strict comparison puts cameras before overlays of the same order. With cameras at 0
        // and 10 and an overlay at 5, the first tier holds camera 0 and the overlay, and the
        // second holds camera 10.
        for (; overlay != overlays.end() && (*overlay)->order < camera->order; ++overlay)
            (*overlay)->paint(tiers.back().overlays);
        // A new tier begins only when triangles were really added, so an overlay that paints
        // nothing does not split the cameras around it.
        if (!tiers.back().overlays.indices.empty()) tiers.emplace_back();
        tiers.back().cameras.push_back(camera);
    }
    for (; overlay != overlays.end(); ++overlay) (*overlay)->paint(tiers.back().overlays);
    return tiers;
}

/// The textures in use that have no pixels of their own.
std::vector<TexturePtr> drawnTextures(const Stage& stage, const std::vector<Tier>& tiers) {
    std::vector<TexturePtr> textures;
    const auto note = [&](const TexturePtr& texture) {
        if (texture && texture->drawnByCamera()) textures.push_back(texture);
    };
    for (const Tier& tier : tiers)
        for (const OverlayMesh::Batch& batch : tier.overlays.batches) note(batch.texture);
    for (const MeshRenderer* renderer : stage.meshes.live())
        for (const Material& material : renderer->materials) note(material.texture);
    return textures;
}

Smoothing smoothingFor(Quality quality) {
    if (quality == Quality::High) return Smoothing::Multisample;
    return quality == Quality::Medium ? Smoothing::EdgeFilter : Smoothing::None;
}

PixelSize screenSizeOf(const World& world) {
    const auto& screen = world.context().get<device::Screen>();
    // At least one pixel each way, so that no buffer is made with a zero size and no aspect
    // divides by zero.
    return glm::max(PixelSize{screen.width, screen.height}, 1);
}

}  // namespace

// Defined here to keep the GL types out of the header.
class Renderer::Frame {
public:
    Frame(const Resources& resources, Quality quality) : gpu_(resources, quality) {
        gpu_.use(Shader::Surface);  // a driver that cannot draw the game says so at the start
    }

    void draw(const World& world, GLuint screen, bool finishPictures) {
        gpu_.stats = {};
        gpu_.sweep();
        const Stage& stage = world.context().shared<Stage>();
        // The tiers come first because painting the overlays is what reveals the textures they
        // use.
        const std::vector<Tier> tiers = tiersOf(stage);
        const std::vector<TexturePtr> shown = drawnTextures(stage, tiers);
        developPictures(gpu_, world, shown, finishPictures);
        // A camera with a target draws only if that texture is in use. `shown` holds no null, so
        // the cameras of the screen are passed over here.
        for (const Camera* camera : stage.cameras.live())
            if (std::ranges::find(shown, camera->target) != shown.end()) drawIntoTarget(*camera);

        const PixelSize size = screenSizeOf(world);
        glBindFramebuffer(GL_FRAMEBUFFER, screen);
        clearTo(kBlack);
        for (const Tier& tier : tiers) {
            if (!tier.cameras.empty()) {
                SceneBuffer& buffer = sized(screenBuffer_, size);
                buffer.clear();
                for (const Camera* camera : tier.cameras) scene_.draw(*camera, buffer.surface(false));
                // The flag is false for the first tier alone; later ones arrive over a picture
                // that is already there.
                buffer.deliver(screen, &tier != tiers.data());
            }
            if (!tier.overlays.indices.empty()) overlays_.draw(tier.overlays, screen, size);
        }
    }

    const FrameStats& stats() const { return gpu_.stats; }

private:
    // Reuses the buffer while the size stays the same. The screen and the targets have one each,
    // so that their differing sizes do not force a rebuild every frame.
    SceneBuffer& sized(std::optional<SceneBuffer>& buffer, PixelSize size) {
        if (buffer && buffer->size() == size) return *buffer;
        return buffer.emplace(gpu_, size, smoothingFor(gpu_.quality()));
    }

    void drawIntoTarget(const Camera& camera) {
        const ColorTarget& target = gpu_.targetOf(camera.target);
        SceneBuffer& buffer = sized(targetBuffer_, target.size);
        buffer.clear();
        scene_.draw(camera, buffer.surface(true));
        buffer.deliver(target.framebuffer, false);
    }

    // Declared before the passes and buffers that use it, so it is built first and destroyed last.
    Gpu gpu_;
    ScenePass scene_{gpu_};
    OverlayPass overlays_{gpu_};
    std::optional<SceneBuffer> screenBuffer_;
    std::optional<SceneBuffer> targetBuffer_;
};

Quality qualityFor(const Display& display) {
    constexpr unsigned kProcessorsForFilter = 4;
    if (!display.software()) return Quality::High;
    // The count may be 0 when the system cannot tell, which gives Low.
    return std::thread::hardware_concurrency() >= kProcessorsForFilter ? Quality::Medium : Quality::Low;
}

Renderer::Renderer(Display& /*display*/, const Resources& resources, Quality quality)
    : frame_(std::make_unique<Frame>(resources, quality)) {}

// Here `Frame` is complete, as `unique_ptr` needs in order to delete it.
Renderer::~Renderer() = default;

void Renderer::draw(const World& world) {
    // Framebuffer 0 is the window's own.
    frame_->draw(world, 0, false);
}

Bitmap Renderer::capture(const World& world) {
    const ColorTarget target{screenSizeOf(world)};
    frame_->draw(world, target.framebuffer, true);

    Bitmap picture{target.size.x, target.size.y};
    target.bind();
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // OpenGL returns the bottom row first, so rows are swapped about the middle: of 5 rows, 0 and
    // 1 change places with 4 and 3, and 2 stays.
    for (int y = 0; y < picture.height / 2; ++y)
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + picture.width, &picture.at(0, picture.height - 1 - y));
    // Whatever alpha the drawing left is overwritten, so the picture is opaque.
    for (Pixel& pixel : picture.pixels) pixel.a = 0xFF;
    return picture;
}

const FrameStats& Renderer::stats() const {
    return frame_->stats();
}

}  // namespace varlo::render
