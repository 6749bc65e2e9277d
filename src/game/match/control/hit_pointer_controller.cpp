/*
 * Builds a flat strip of vertex pairs and keeps the flat points, from which each draping over the
 * ground starts. The texture has to be set before the mesh is generated, since it gives the width.
 * Draping in turn reads the position, ball height and scale set before it, so it has to be
 * repeated after they change.
 */
#include "game/match/control/hit_pointer_controller.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"

namespace varlo::match {
namespace {

constexpr float kMoveSpeed = -0.02f;
/// The rows before this one lie under the ball, and are not drawn.
constexpr uint32_t kFirstRow = 2;
constexpr float kReachBelowBall = 10;
constexpr float kReachBelowStrip = 80;
/// A scale of zero could not be undone.
constexpr float kLeastScale = 0.01f;

std::optional<float> groundBelow(const Component& asker, const Vec3& point, float reach) {
    const auto hit = asker.service<physics::Physics>().raycast({point, -kUp}, reach, maskOf(layers::kGround),
                                                               physics::Triggers::Ignore);
    return hit ? std::optional{hit->point.y} : std::nullopt;
}

}  // namespace

render::MeshRenderer& HitPointerController::renderer() const {
    return object().require<render::MeshRenderer>();
}

void HitPointerController::setTexture(render::TexturePtr texture) {
    // Integer division drops any fraction: 350 by 100 gives 3. The size is read before the pointer
    // is moved away.
    const int wholeUnits = texture->width() / texture->height();
    width_ = static_cast<float>(wholeUnits);
    renderer().material().texture = std::move(texture);
}

void HitPointerController::regenerateMesh(float length) {
    length_ = length;
    renderer().material().textureScale = {1, length};
    generateInitialMesh();
    object().setActive(false);
}

void HitPointerController::generateInitialMesh() {
    // A length of 10 gives rows 0 to 11, less than 1 apart, from z = -1 to z = 9.
    const auto lastRow = static_cast<uint32_t>(length_) + 1;
    render::Mesh& mesh = renderer().editMesh() = {};
    originalVertices_.clear();
    for (uint32_t row = 0; row <= lastRow; ++row) {
        const float z = length_ * static_cast<float>(row) / static_cast<float>(lastRow) - 1;
        const float v = static_cast<float>(row) / static_cast<float>(lastRow + 1);
        for (const float u : {0.0f, 1.0f}) {
            originalVertices_.emplace_back((u - 0.5f) * width_, 0, z);
            mesh.vertices.push_back({.position = originalVertices_.back(), .uv = {u, v}});
        }
    }
    auto& triangles = mesh.subMeshes.front();
    // The last quad starts at the row before the last, so left + 3 ends on the final vertex.
    for (uint32_t left = 2 * kFirstRow; left < 2 * lastRow; left += 2)
        triangles.insert(triangles.end(), {left + 3, left + 1, left + 2, left + 2, left + 1, left});
}

void HitPointerController::showAt(const Vec3& ball) {
    // The move comes first, since setBallYPoint looks for ground under the object's own x and z.
    object().setPosition({ball.x, object().position().y, ball.z}).setActive(true);
    setBallYPoint(ball.y);
}

void HitPointerController::setBallYPoint(float ballHeight) {
    const Vec3 position = object().position();
    worldBallYPos_ = ballHeight;
    // A ball at 2.5 over ground at 2 gives 0.5. Where no ground is found within reach, its height
    // counts as 0.
    ballYPos_ = ballHeight - groundBelow(*this, {position.x, ballHeight, position.z}, kReachBelowBall).value_or(0);
}

void HitPointerController::setNewHitForce(float pull) {
    object().setLocalScale({1, 1, std::max(pull, kLeastScale)});
    // The repeats shrink with the strip, so the stripes keep their length instead of being
    // squeezed.
    renderer().material().textureScale = {1, length_ * pull};
}

void HitPointerController::updatePoints() {
    render::Mesh& mesh = renderer().editMesh();
    for (size_t i = 0; i < originalVertices_.size(); ++i) {
        Vec3 point = object().toWorld(originalVertices_[i]);
        const auto ground = groundBelow(*this, point, kReachBelowStrip);
        // With the ball at 2.5 and 0.5 above its ground, ground at 3 puts the point at 3.5, while
        // ground at 1 would give 1.5 and is raised to 2.5.
        point.y = ground ? std::max(*ground + ballYPos_, worldBallYPos_) : worldBallYPos_;
        mesh.vertices[i].position = object().toLocal(point);
    }
}

void HitPointerController::update() {
    float& offset = renderer().material().textureOffset.y;
    offset = std::fmod(offset + kMoveSpeed, 1.0f);
}

}  // namespace varlo::match
