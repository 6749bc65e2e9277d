/*
 * Writes the height samples of the terrain on the component's own object. Changes to the whole
 * grid go through reshape, while a brush stroke touches just the square of samples around its
 * point.
 */
#include "game/shell/course_tools/terrain_tools.h"

#include "engine/core/log.h"
#include "engine/render/terrain.h"

namespace varlo::shell {
namespace {

// Each height is written as soon as it is computed. A heightAt that reads the terrain must
// therefore keep to its own sample, since some neighbours have already changed.
void reshape(render::Terrain& terrain, const std::function<float(int x, int z)>& heightAt) {
    for (int x = 0; x < terrain.resolution(); ++x)
        for (int z = 0; z < terrain.resolution(); ++z) terrain.setHeight(x, z, heightAt(x, z));
}

void logSize(const render::Terrain& terrain) {
    terrain.log().info("Heights Size:{}", terrain.resolution() * terrain.resolution());
}

}  // namespace

void TerrainEditor::start() {
    reshape(object().require<render::Terrain>(), [](int, int) { return 0.0f; });
}

void TerrainEditor::raiseTerrainAroundPoint(const Vec3& point, int radius, float appliedHeight) {
    brush(point, radius, appliedHeight, 1);
}

void TerrainEditor::lowerTerrainAroundPoint(const Vec3& point, int radius, float appliedHeight) {
    brush(point, radius, appliedHeight, -1);
}

void TerrainEditor::brush(const Vec3& point, int radius, float height, float direction) {
    auto& terrain = object().require<render::Terrain>();
    const int samples = terrain.resolution();
    // From world units to samples: on a terrain 200 wide with 100 samples a side, a point 50 from
    // its origin lands on sample 25.
    const Vec2 at = flat(point - object().position()) / flat(terrain.size()) * static_cast<float>(samples);
    // Clamping comes before the conversion to int, which a far-off point could overflow. At either
    // limit the loops below have nothing to visit.
    const glm::ivec2 centre{glm::clamp(at, Vec2(-radius), Vec2(samples + radius))};
    for (int x = std::max(0, centre.x - radius); x < std::min(samples, centre.x + radius); ++x) {
        for (int z = std::max(0, centre.y - radius); z < std::min(samples, centre.y + radius); ++z) {
            // The share falls from 1 at the centre to 0 at the radius. With radius 7 and height
            // 0.006, a sample 3.5 away moves by 0.003. In the corners of the square the share is
            // negative, and clamp01 turns it into no change.
            const float share = 1 - glm::distance(Vec2{x, z}, Vec2{centre}) / radius;
            terrain.setHeight(x, z, terrain.height(x, z) + direction * clamp01(share * height));
        }
    }
}

void RaiseLowerTerrainHeightUniversal::start() {
    auto& terrain = object().require<render::Terrain>();
    reshape(terrain, [&](int x, int z) { return terrain.height(x, z) + raiseAmount; });
    logSize(terrain);
}

void SmoothHill::start() {
    constexpr int kLoggedEvery = 20;
    auto& terrain = object().require<render::Terrain>();
    const int half = terrain.resolution() / 2;
    reshape(terrain, [&](int x, int z) {
        // With 100 samples a side, the sample at 25, 50 is 25 from the middle, which gives a share
        // of 0.5.
        const float share = 1 - glm::distance(Vec2{x, z}, Vec2(half)) / half;
        if (x % kLoggedEvery == 0 || z % kLoggedEvery == 0) log().info("Rel Distance:{}", share);
        return share * hillHeight;
    });
    logSize(terrain);
}

}  // namespace varlo::shell
