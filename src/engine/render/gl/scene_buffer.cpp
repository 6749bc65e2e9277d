/*
 * Holds the buffers a scene is drawn into and delivers the result to another framebuffer, smoothed
 * in the chosen way. Drawing goes to surface(); deliver() resolves multisampling if there is any,
 * then draws the colour texture over the target. Supersampling draws at twice the width and height
 * and shrinks on delivery, while the edge filter works in the delivery shader.
 */
#include "engine/render/gl/scene_buffer.h"

namespace varlo::render {
namespace {

constexpr int kSamples = 4;  // which OpenGL ES 3 guarantees

void attach(GLuint renderbuffer, GLenum attachment, GLenum format, PixelSize size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

SceneBuffer::SceneBuffer(Gpu& gpu, PixelSize size, Smoothing smoothing)
    : gpu_(gpu), size_(size), smoothing_(smoothing), color_(smoothing == Smoothing::Supersample ? size * 2 : size) {
    const int samples = smoothing == Smoothing::Multisample ? kSamples : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, surface(false).framebuffer);
    if (samples > 0) attach(samples_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    // Depth has to match the colour buffer in size and samples; 0 samples gives plain storage.
    attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, color_.size, samples);
}

Surface SceneBuffer::surface(bool topDown) const {
    return {smoothing_ == Smoothing::Multisample ? multisampled_ : color_.framebuffer, color_.size, topDown};
}

void SceneBuffer::clear() const {
    glBindFramebuffer(GL_FRAMEBUFFER, surface(false).framebuffer);
    clearTo(kClear);
}

void SceneBuffer::deliver(GLuint framebuffer, bool blend) {
    if (smoothing_ == Smoothing::Multisample) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, color_.framebuffer);
        // The shader reads color_.texture, so the samples are first resolved into it, which needs
        // equal rectangles on both sides.
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size_.x, size_.y);
    setBlending(blend);
    bindTexture(color_.texture);
    gpu_.use(smoothing_ == Smoothing::EdgeFilter ? Shader::SmoothEdges : Shader::Copy).set("texel", 1.0f / Vec2{size_});
    gpu_.coverViewport();
    // Unbound, so that the texture is not still bound for reading when the scene is next drawn
    // into it.
    bindTexture(0);
}

}  // namespace varlo::render
