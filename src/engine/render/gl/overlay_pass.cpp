/*
 * Uploads an overlay's vertices and indices whole, then draws its batches in order with blending
 * on, each with its own texture and clip rectangle. Textured and plain batches use two variants of
 * one shader. The buffers are refilled by each draw(), and the scissor test is off again when it
 * ends.
 */
#include "engine/render/gl/overlay_pass.h"

namespace varlo::render {
namespace {

void clipTo(const std::optional<ScreenRect>& clip, PixelSize screen) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // Rounding corners rather than sizes lets neighbouring clips share an edge without gap or
    // overlap. On 800 by 600, (-10, 20.4) to (100.6, 50) gives corner (0, 20) and size (101, 30).
    const auto onScreen = [&](const Vec2& point) { return PixelSize{glm::round(glm::clamp(point, {}, Vec2{screen}))}; };
    const PixelSize corner = onScreen(clip->min), size = glm::max(onScreen(clip->max) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

OverlayPass::OverlayPass(Gpu& gpu) : gpu_(gpu) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    describeAttribute(0, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
    describeAttribute(1, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, uv));
    describeAttribute(2, 4, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, color));
}

void OverlayPass::draw(const OverlayMesh& mesh, GLuint framebuffer, PixelSize size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    setBlending(true);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(mesh.vertices) * GLsizeiptr{sizeof(OverlayVertex)}, mesh.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(mesh.indices) * GLsizeiptr{sizeof(uint32_t)}, mesh.indices.data(),
                 GL_STREAM_DRAW);

    for (size_t i = 0; i < mesh.batches.size(); ++i) {
        const OverlayMesh::Batch& batch = mesh.batches[i];
        // A batch ends where the next begins, so batches have to be sorted by firstIndex. Starts
        // of 0 and 6 among 9 indices give counts of 6 and 3.
        const size_t end = i + 1 < mesh.batches.size() ? mesh.batches[i + 1].firstIndex : mesh.indices.size();
        if (end == batch.firstIndex) continue;
        if (batch.texture) gpu_.bind(batch.texture);
        gpu_.use(Shader::Overlay, {.textured = batch.texture != nullptr}).set("screenSize", Vec2{size});
        clipTo(batch.clip, size);
        drawTriangles({batch.firstIndex, end - batch.firstIndex}, gpu_.stats);
    }
    // glClear obeys the scissor too, so leaving it on would clip later passes.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace varlo::render
