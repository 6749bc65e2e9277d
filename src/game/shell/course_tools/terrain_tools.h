#pragma once

#include "engine/core/game_object.h"

/// These three sit beside a terrain. Their heights are fractions of its full height.
namespace varlo::shell {

/// A cone-shaped brush, on a terrain that it flattens when it starts.
class TerrainEditor final : public Component {
public:
    /// `point` is in the world and `radius` in samples.
    void raiseTerrainAroundPoint(const Vec3& point, int radius, float appliedHeight);
    void lowerTerrainAroundPoint(const Vec3& point, int radius, float appliedHeight);

private:
    void start() override;
    void brush(const Vec3& point, int radius, float height, float direction);
};

class RaiseLowerTerrainHeightUniversal final : public Component {
public:
    float raiseAmount = 0;

private:
    void start() override;
};

/// Shapes the terrain into one hill that reaches its edges.
class SmoothHill final : public Component {
public:
    float hillHeight = 0;

private:
    void start() override;
};

}  // namespace varlo::shell
