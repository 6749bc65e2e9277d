#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/texture.h"

namespace varlo::render {
class MeshRenderer;
}

namespace varlo::match {

/// The aim strip: scrolling stripes along its object's z, draped over the ground, whose length shows the power. Its
/// object has a mesh renderer and hangs above the highest ground, since the strip is dropped from there.
class HitPointerController final : public Component {
public:
    /// The strip is as wide as the texture is for a height of 1, in whole units.
    void setTexture(render::TexturePtr texture);
    /// For a length at full pull. It hides the strip.
    void regenerateMesh(float length);
    void showAt(const Vec3& ball);
    void setBallYPoint(float ballHeight);
    void setNewHitForce(float pull);
    /// Lays the strip at the ball's height above the ground, and never below the ball.
    void updatePoints();

private:
    void update() override;
    void generateInitialMesh();
    render::MeshRenderer& renderer() const;

    float width_ = 1;
    float length_ = 0;
    float ballYPos_ = 0;
    float worldBallYPos_ = 0;
    std::vector<Vec3> originalVertices_;
};

}  // namespace varlo::match
